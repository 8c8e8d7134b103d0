#pragma once
// Settings files in the profile format: "[section]" lines, then one
// "key=value" line per setting. Every read looks at the file as it is on
// disk and every write stores its value at once, so two objects opened on
// the same file never disagree. Section and key names compare without
// regard to case.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace nuvel {

class CProfileFile {
 public:
  static constexpr size_t kMaxStringRead = 255;

  CProfileFile() = default;
  explicit CProfileFile(std::filesystem::path file, std::string section = {});

  void Open(std::filesystem::path file, std::string section = {});
  void SetSection(std::string section) { m_strSection = std::move(section); }
  const std::string& Section() const { return m_strSection; }
  const std::filesystem::path& File() const { return m_pathFile; }

  // Reads: a missing key (or file) yields the default. Naming a section makes
  // it the current one; an empty name keeps the current section.
  std::string GetString(std::string_view key, std::string_view def, std::string_view section = {});
  int GetInt(std::string_view key, int def, std::string_view section = {});
  bool GetBool(std::string_view key, bool def, std::string_view section = {});
  double GetDouble(std::string_view key, double def, std::string_view section = {});
  CPoint GetPoint(std::string_view key, CPoint def, std::string_view section = {});
  CRect GetRect(std::string_view key, const CRect& def, std::string_view section = {});
  // Reads as many values as `defaults` holds, from the keys key_0, key_1, ...
  std::vector<int> GetIntArray(std::string_view key, std::span<const int> defaults,
                               std::string_view section = {});

  // Writes; false when the file could not be written.
  bool WriteString(std::string_view key, std::string_view value, std::string_view section = {});
  bool WriteInt(std::string_view key, int value, std::string_view section = {});
  bool WriteBool(std::string_view key, bool value, std::string_view section = {});
  bool WriteDouble(std::string_view key, double value, std::string_view section = {});
  bool WritePoint(std::string_view key, CPoint value, std::string_view section = {});
  bool WriteRect(std::string_view key, const CRect& value, std::string_view section = {});
  bool WriteIntArray(std::string_view key, std::span<const int> values,
                     std::string_view section = {});

  // Exchange: with `read` set the value is read into `value` (missing keys
  // give `def`), otherwise `value` is written. Returns false only when a
  // write failed.
  bool Exchange(bool read, std::string_view key, std::string& value, std::string_view def,
                std::string_view section = {});
  bool Exchange(bool read, std::string_view key, int& value, int def,
                std::string_view section = {});
  bool Exchange(bool read, std::string_view key, bool& value, bool def,
                std::string_view section = {});
  bool Exchange(bool read, std::string_view key, double& value, double def,
                std::string_view section = {});
  bool Exchange(bool read, std::string_view key, CPoint& value, CPoint def,
                std::string_view section = {});
  bool Exchange(bool read, std::string_view key, CRect& value, const CRect& def,
                std::string_view section = {});
  // The array keeps its size; each element's default is the matching one of `defaults`.
  bool Exchange(bool read, std::string_view key, std::span<int> values,
                std::span<const int> defaults, std::string_view section = {});

  // The text forms of the value kinds, as stored in the file.
  static std::string FormatInt(int value);
  static std::string FormatDouble(double value);
  static std::string FormatPoint(CPoint value);
  static std::string FormatRect(const CRect& value);
  static int ParseInt(std::string_view text);
  static double ParseDouble(std::string_view text);

 private:
  void TakeSection(std::string_view section);
  // The raw value text of a key in the current section, or `def`.
  std::string ReadText(std::string_view key, std::string_view def) const;
  bool WriteText(std::string_view key, std::string_view value);

  std::filesystem::path m_pathFile;
  std::string m_strSection;
};

}  // namespace nuvel
