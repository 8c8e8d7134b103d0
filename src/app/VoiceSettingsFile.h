#pragma once
// The voice-module values remembered on this PC, in the "SR" section of the
// per-user stand-in for the drive-root "config.ini" (CAppPaths::DriveCConfigIni).

#include <filesystem>

#include "comm/CommHost.h"

namespace nuvel {

comm::CVoiceSettings LoadVoiceSettings(const std::filesystem::path& file);
// False when the file could not be written.
bool StoreVoiceSettings(const std::filesystem::path& file, const comm::CVoiceSettings& settings);

}  // namespace nuvel
