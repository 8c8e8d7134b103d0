/*
 * Moves settings between a CAppConfig and a profile file through one Exchange call per key, with a
 * flag for the direction. The two real settings go first; the sample sections follow in a
 * throwaway struct, so reading them discards their values. The "vyn2" helpers each open the file
 * for a single key.
 */
#include "app/AppConfig.h"

#include <array>
#include <string>

#include "app/ProfileFile.h"

namespace nuvel {

namespace {

// The sample sections: written with the settings, read back and dropped.
struct CSampleSections {
  int m_nInt = 0;
  double m_dDouble = 0.0;
  std::string m_strString;
  CPoint m_ptPoint;
  std::array<int, 2> m_arInt{};
  CRect m_Rect;
  std::string m_strProject;
  int yu1 = 0;
  int yu2 = 0;
  std::string m_str1;
};

// Each Exchange call sits left of `&& ok`, so it still runs after an earlier failure. The result
// is false if any key failed.
bool ExchangeSamples(CProfileFile& f, bool read, CSampleSections& s) {
  const std::array<int, 2> noInts{};
  bool ok = f.Exchange(read, "m_nInt", s.m_nInt, 0, "Section");
  ok = f.Exchange(read, "m_dDouble", s.m_dDouble, 0.0) && ok;
  ok = f.Exchange(read, "m_strString", s.m_strString, "") && ok;
  ok = f.Exchange(read, "m_ptPoint", s.m_ptPoint, CPoint{}) && ok;
  ok = f.Exchange(read, "m_arInt", std::span<int>(s.m_arInt), noInts) && ok;
  ok = f.Exchange(read, "m_Rect", s.m_Rect, CRect{}, "Rect") && ok;
  ok = f.Exchange(read, "m_strProject", s.m_strProject, "", "Project") && ok;
  ok = f.Exchange(read, "yu1", s.yu1, 0, "Self") && ok;
  ok = f.Exchange(read, "yu2", s.yu2, 0) && ok;
  ok = f.Exchange(read, "m_str1", s.m_str1, "") && ok;
  return ok;
}

}  // namespace

// The samples are a local struct, so a read drops what it finds and a write stores their zero
// defaults.
bool ExchangeAppConfig(CProfileFile& file, bool read, CAppConfig& config) {
  bool ok = file.Exchange(read, "m_nLanguage", config.m_nLanguage, 0, "Language");
  ok = file.Exchange(read, "m_nShowDebugForm", config.m_nShowDebugForm, 0, "Other") && ok;
  CSampleSections samples;
  return ExchangeSamples(file, read, samples) && ok;
}

CAppConfig ReadAppConfig(const std::filesystem::path& file) {
  CProfileFile profile(file);
  CAppConfig config;
  ExchangeAppConfig(profile, true, config);
  return config;
}

bool WriteAppConfig(const std::filesystem::path& file, const CAppConfig& config) {
  CProfileFile profile(file);
  // A copy is made because Exchange takes the config by non-const reference even when writing.
  CAppConfig copy = config;
  return ExchangeAppConfig(profile, false, copy);
}

int ReadVynType(const std::filesystem::path& file) {
  // A missing file or key reads as 1.
  return CProfileFile(file, "vyn2").GetInt("ivyntype", 1);
}

bool WriteVynType(const std::filesystem::path& file, int value) {
  return CProfileFile(file, "vyn2").WriteInt("ivyntype", value);
}

std::string ReadLastPort(const std::filesystem::path& file) {
  return CProfileFile(file, "vyn2").GetString("lastport", "");
}

bool WriteLastPort(const std::filesystem::path& file, const std::string& port) {
  return CProfileFile(file, "vyn2").WriteString("lastport", port);
}

// Returns the first matching index. An empty port never matches and gives 0, the same as no match
// at all. For example, with table {"/dev/ttyS0", "/dev/ttyUSB0"}, "/dev/ttyUSB0" gives 1 and ""
// gives 0.
int PortIndexOf(const std::vector<std::string>& table, const std::string& port) {
  for (size_t i = 0; i < table.size(); ++i)
    if (!port.empty() && table[i] == port) return static_cast<int>(i);
  return 0;
}

}  // namespace nuvel
