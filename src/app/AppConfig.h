#pragma once
// The settings of "config.ini": the user-interface language and the
// communication library's debug window, written together with a few sample
// sections that nothing reads; and the "ivyntype" choice of the
// Configuration dialog.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nuvel {

class CProfileFile;

struct CAppConfig {
  int32_t m_nLanguage = 0;
  int32_t m_nShowDebugForm = 0;
};

// Reads ("Language"/"m_nLanguage", "Other"/"m_nShowDebugForm") or writes
// them with the sample sections, by the direction flag. Reading also reads
// the sample sections back and drops them. False when a write failed.
bool ExchangeAppConfig(CProfileFile& file, bool read, CAppConfig& config);

// A missing file gives the defaults.
CAppConfig ReadAppConfig(const std::filesystem::path& file);
bool WriteAppConfig(const std::filesystem::path& file, const CAppConfig& config);

// Section "vyn2", key "ivyntype": 0 or 1, default 1.
int ReadVynType(const std::filesystem::path& file);
bool WriteVynType(const std::filesystem::path& file, int value);

// The port the Configuration dialog opened last (its device path), section
// "vyn2", key "lastport"; empty when none was chosen yet.
std::string ReadLastPort(const std::filesystem::path& file);
bool WriteLastPort(const std::filesystem::path& file, const std::string& port);
// The entry of `table` to preselect for the remembered port: its index, or 0.
int PortIndexOf(const std::vector<std::string>& table, const std::string& port);

}  // namespace nuvel
