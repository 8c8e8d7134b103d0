/*
 * Turns an animation object's path into a started, shared player, or into a shown error message.
 * LoadClip resolves the path and refuses a missing or oversized file before reading it. It then
 * asks the cache for an earlier result for the same unchanged file. Otherwise it reads, parses and
 * starts a new player, checks it against the cache's memory bound and records the outcome. Every
 * failure goes through Fail, which drops the object's player and shows TextOf's text with the path
 * appended.
 */
#include "model/AviLoad.h"

#include <filesystem>
#include <memory>
#include <new>
#include <system_error>

#include "base/WholeFile.h"
#include "model/AviClipCache.h"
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
    case AviError::noRoom:
      // The text names the bound.
      static_assert(CAviClipCache::kMaxBytes == size_t{256} << 20);
      return "The animations of this view would take more than 256 MB; this one is not played: ";
    case AviError::damaged:
    case AviError::none:
      break;
  }
  // Reached for damaged and for none alike.
  return "The animation file is damaged: ";
}

bool Fail(CDrawAvi& avi, CMessageHost& messages, AviError error) {
  avi.m_pPlayer.reset();
  messages.ShowText(AviErrorMessage(error, avi.m_strPath), MsgIcon::error);
  return false;
}

// Reads, checks and starts the clip of a plain file of at most the player's size.
AviError ReadClip(const std::filesystem::path& path, std::shared_ptr<CAviPlayer>& player) {
  std::vector<uint8_t> data;
  std::string why;
  // Any failure of ReadWholeFile counts as not found; its reason in `why` is not shown.
  if (!ReadWholeFile(path, data, why, CAviClip::kMaxFileSize)) return AviError::notFound;
  CAviClip clip;
  AviError error = clip.Parse(std::move(data));
  // A failed parse or start resets the player, so a non-null player only ever comes with
  // AviError::none.
  player = std::make_shared<CAviPlayer>(std::move(clip));
  if (error == AviError::none) error = player->Start();
  if (error != AviError::none) player.reset();
  return error;
}

}  // namespace

std::string AviErrorMessage(AviError error, const std::string& path) {
  return TextOf(error) + path;
}

bool LoadClip(CDrawAvi& avi, CMessageHost& messages, const std::filesystem::path& documentFolder,
              CAviClipCache* cache) {
  const std::filesystem::path path = FindStoredFile(avi.m_strPath, documentFolder);
  std::error_code ec;
  // An empty path fails as not found, whatever FindStoredFile returns for it.
  if (avi.m_strPath.empty() || !std::filesystem::is_regular_file(path, ec)) {
    return Fail(avi, messages, AviError::notFound);
  }
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return Fail(avi, messages, AviError::notFound);
  // Checked before reading, so an oversized file is reported as too large and never read.
  if (size > CAviClip::kMaxFileSize) return Fail(avi, messages, AviError::tooLarge);
  // Filled only when there is a cache; without one it stays default and is never used.
  CAviClipCache::CKey key;
  if (cache) {
    key = CAviClipCache::KeyOf(path);
    if (const auto found = cache->Find(key)) {
      // An earlier failed load is reported again without reading the file.
      if (!found->player) return Fail(avi, messages, found->error);
      avi.m_pPlayer = found->player;
      return true;
    }
  }
  std::shared_ptr<CAviPlayer> player;
  AviError error = AviError::none;
  try {
    error = ReadClip(path, player);
  } catch (const std::bad_alloc&) {
    // The machine has less memory than the limits allow: this clip is not played.
    player.reset();
    error = AviError::tooLarge;
  }
  // Bytes() counts the file and both decoded pictures; e.g. a 100 x 100 clip adds 40,000 pixel
  // bytes and 40,122 picture bytes to its file size.
  if (cache && error == AviError::none && !cache->Fits(player->Bytes())) {
    // Not remembered: the clip may fit once other clips have gone.
    return Fail(avi, messages, AviError::noRoom);
  }
  // Both successes and failures are remembered; the cache holds the player weakly, so only objects
  // keep it alive.
  if (cache) cache->Remember(key, player, error);
  if (error != AviError::none) return Fail(avi, messages, error);
  avi.m_pPlayer = std::move(player);
  return true;
}

}  // namespace nuvel
