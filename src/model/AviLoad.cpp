#include "model/AviLoad.h"

#include <filesystem>
#include <system_error>

#include "base/WholeFile.h"
#include "model/DrawAvi.h"
#include "model/StoredPath.h"

namespace nuvel {

namespace {

// Each text is followed by the file's path.
const char* TextOf(AviError error) {
  switch (error) {
    case AviError::notFound:
      return "Animation file not found: ";
    case AviError::notAvi:
      return "The designated file is not an animation file: ";
    case AviError::codec:
      return "The animation is compressed in a way that cannot be played (uncompressed and RLE "
             "animations can be): ";
    case AviError::tooLarge:
      return "The animation is too large to be played: ";
    case AviError::noVideo:
      return "The animation file holds no pictures: ";
    case AviError::noFrames:
      return "The animation file holds no frames: ";
    case AviError::damaged:
    case AviError::none:
      break;
  }
  return "The animation file is damaged: ";
}

bool Fail(CDrawAvi& avi, CMessageHost& messages, AviError error) {
  avi.m_pPlayer.reset();
  messages.ShowText(AviErrorMessage(error, avi.m_strPath), MsgIcon::error);
  return false;
}

}  // namespace

std::string AviErrorMessage(AviError error, const std::string& path) {
  return TextOf(error) + path;
}

bool LoadClip(CDrawAvi& avi, CMessageHost& messages, const std::filesystem::path& documentFolder) {
  const std::filesystem::path path = FindStoredFile(avi.m_strPath, documentFolder);
  std::error_code ec;
  if (avi.m_strPath.empty() || !std::filesystem::is_regular_file(path, ec)) {
    return Fail(avi, messages, AviError::notFound);
  }
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return Fail(avi, messages, AviError::notFound);
  if (size > CAviClip::kMaxFileSize) return Fail(avi, messages, AviError::tooLarge);
  std::vector<uint8_t> data;
  std::string why;
  if (!ReadWholeFile(path, data, why, CAviClip::kMaxFileSize)) {
    return Fail(avi, messages, AviError::notFound);
  }
  CAviClip clip;
  AviError error = clip.Parse(std::move(data));
  auto player = std::make_unique<CAviPlayer>(std::move(clip));
  if (error == AviError::none) error = player->Start();
  if (error != AviError::none) return Fail(avi, messages, error);
  avi.m_pPlayer = std::move(player);
  return true;
}

}  // namespace nuvel
