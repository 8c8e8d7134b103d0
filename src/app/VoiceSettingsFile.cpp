/*
 * Keeps the four voice-module settings as integers in the "SR" section of an INI-style file
 * through CProfileFile. Loading gives each missing key its default: 0, 3, 1 and 1 in turn. Storing
 * first creates the file's folder.
 */
#include "app/VoiceSettingsFile.h"

#include "app/ProfileFile.h"

namespace nuvel {

namespace {
constexpr const char* kSection = "SR";
}

comm::CVoiceSettings LoadVoiceSettings(const std::filesystem::path& file) {
  CProfileFile ini(file, kSection);
  comm::CVoiceSettings s;
  s.nVoiceType = ini.GetInt("VoiceType", 0);
  s.nRingTimes = ini.GetInt("RingTimes", 3);
  s.nVoiceModule = ini.GetInt("VoiceModule", 1);
  s.nIncoming = ini.GetInt("Incoming", 1);
  return s;
}

bool StoreVoiceSettings(const std::filesystem::path& file, const comm::CVoiceSettings& s) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  CProfileFile ini(file, kSection);
  // The && chain stops at the first write that fails, so any later keys keep what the file held
  // before.
  return ini.WriteInt("VoiceType", s.nVoiceType) && ini.WriteInt("RingTimes", s.nRingTimes) &&
         ini.WriteInt("VoiceModule", s.nVoiceModule) && ini.WriteInt("Incoming", s.nIncoming);
}

}  // namespace nuvel
