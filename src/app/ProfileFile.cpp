/*
 * Reads and writes profile-format settings by scanning the whole file on every call. ReadLines
 * loads it, and SectionOfLine and KeyOfLine classify each line. ReadText returns the first
 * matching key of the current section, while WriteText edits the line list and writes it all back.
 * The typed getters and setters only convert values through the Format and Parse helpers;
 * TakeSection lets each of them switch the current section first, and the Exchange overloads pick
 * the getter or the setter by a flag.
 */
#include "app/ProfileFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>

#include "base/WholeFile.h"
#include "doc/DocFile.h"

namespace nuvel {

namespace {

constexpr std::string_view kWhite = " \t\r\n";

// Strips only blanks, tabs, carriage returns and line feeds from both ends; an all-blank text
// gives an empty view.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kWhite);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kWhite);
  return s.substr(first, last - first + 1);
}

// Compares byte by byte after tolower, so names of different length never match.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The section name of a "[name]" line, or nothing for other lines.
bool SectionOfLine(std::string_view line, std::string_view& name) {
  line = Trim(line);
  // A line such as " [ Ports ] x" yields "Ports"; text after the first "]" is ignored.
  if (line.size() < 2 || line.front() != '[') return false;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = Trim(line.substr(1, close - 1));
  return true;
}

bool KeyOfLine(std::string_view line, std::string_view& key, std::string_view& value) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  // A line whose text before "=" is blank is not a key line, while the value may be empty. Only
  // the first "=" splits, so "a=b=c" gives key "a" and value "b=c".
  return !key.empty();
}

// The file's lines; none for a file that is not there. Nothing when it is
// there and cannot be read whole (a pipe, a device, a file beyond the size
// any settings file has), so that a write never replaces what it could not read.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(file, bytes, error)) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec) || ec) return std::nullopt;
    return lines;
  }
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string line;
  while (std::getline(in, line)) {
    // Lines written by WriteText end in "\r\n"; getline leaves the "\r", which is dropped here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

// A stored value is one line: line breaks inside it would start new keys.
std::string OneLine(std::string_view value) {
  std::string out(value);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

// Values written in quotes are read without them.
std::string_view Unquote(std::string_view v) {
  // A value 'x' gives x, while a value that opens with one kind of quote and closes with the other
  // is kept whole.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

bool ParseInts(std::string_view text, std::span<int> out) {
  // "(a,b,...)" with optional blanks around the numbers.
  text = Trim(text);
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') return false;
  text = text.substr(1, text.size() - 2);
  for (size_t i = 0; i < out.size(); ++i) {
    const auto comma = text.find(',');
    const bool last = i + 1 == out.size();
    // The count must match the span exactly. With two slots, "(1,2,3)" fails because the last part
    // still holds a comma, and "(1)" fails because the first part finds none.
    if (last != (comma == std::string_view::npos)) return false;
    const std::string_view part = Trim(last ? text : text.substr(0, comma));
    const auto r = std::from_chars(part.data(), part.data() + part.size(), out[i]);
    // Each part must be a whole number with nothing left over, so "( 3, -4 )" reads 3 and -4, but
    // "(3x,4)" and "(+3,4)" fail.
    if (r.ec != std::errc() || r.ptr != part.data() + part.size()) return false;
    if (!last) text = text.substr(comma + 1);
  }
  return true;
}

std::string ArrayKey(std::string_view key, size_t i) {
  return std::string(key) + "_" + std::to_string(i);
}

}  // namespace

CProfileFile::CProfileFile(std::filesystem::path file, std::string section) {
  Open(std::move(file), std::move(section));
}

void CProfileFile::Open(std::filesystem::path file, std::string section) {
  m_pathFile = std::move(file);
  // Only the names are stored; the file is first touched by a read or a write.
  m_strSection = std::move(section);
}

void CProfileFile::TakeSection(std::string_view section) {
  // An empty name keeps the current section, which lets the typed methods pass their default empty
  // argument straight through.
  if (!section.empty()) m_strSection = std::string(section);
}

std::string CProfileFile::ReadText(std::string_view key, std::string_view def) const {
  bool inSection = false;
  // The file is read again on each call; a file that cannot be read counts as empty, so the
  // default comes back.
  for (const auto& line : ReadLines(m_pathFile).value_or(std::vector<std::string>{})) {
    std::string_view name, k, v;
    if (SectionOfLine(line, name)) {
      // Every section header resets the flag, so a key is found in any section of the matching
      // name, and the first match in file order wins.
      inSection = SameName(name, m_strSection);
    } else if (inSection && KeyOfLine(line, k, v) && SameName(k, key)) {
      return std::string(Unquote(v));
    }
  }
  return std::string(def);
}

bool CProfileFile::WriteText(std::string_view key, std::string_view value) {
  // A file that exists but could not be read is never overwritten.
  std::optional<std::vector<std::string>> read = ReadLines(m_pathFile);
  if (!read) return false;
  std::vector<std::string>& lines = *read;
  const std::string entry = std::string(key) + "=" + OneLine(value);
  bool inSection = false;
  size_t insertAt = std::string::npos;  // after the last non-empty line of the section
  bool done = false;
  for (size_t i = 0; i < lines.size() && !done; ++i) {
    std::string_view name, k, v;
    if (SectionOfLine(lines[i], name)) {
      // The scan ends at the header that follows the section, so only the first section of that
      // name is edited.
      if (inSection) break;
      inSection = SameName(name, m_strSection);
      if (inSection) insertAt = i + 1;
    } else if (inSection) {
      if (KeyOfLine(lines[i], k, v) && SameName(k, key)) {
        lines[i] = entry;
        done = true;
      } else if (!Trim(lines[i]).empty()) {
        // Blank lines do not move the insertion point, so a new key goes right after the section's
        // last entry and before any blank lines that separate it from the next section.
        insertAt = i + 1;
      }
    }
  }
  if (!done) {
    if (insertAt == std::string::npos) {
      // A missing section is appended at the end, after one blank line unless the file already
      // ends with one.
      if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
      lines.push_back("[" + m_strSection + "]");
      lines.push_back(entry);
    } else {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
    }
  }
  std::string text;
  // Every line, the last one included, ends in "\r\n".
  for (const auto& line : lines) text += line + "\r\n";
  std::string error;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  return WriteFileReplacing(m_pathFile, std::span<const uint8_t>(bytes, text.size()), error);
}

// ---- text forms ----------------------------------------------------------

std::string CProfileFile::FormatInt(int value) {
  return std::to_string(value);
}

std::string CProfileFile::FormatDouble(double value) {
  // Six significant digits in the shortest form, as "%g" gives, but always
  // with a decimal point whatever the user's locale.
  char buf[64];
  // For example, 0.5 gives "0.5" and 1234567.0 gives "1.23457e+06".
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
  return std::string(buf, r.ptr);
}

std::string CProfileFile::FormatPoint(CPoint value) {
  return "(" + std::to_string(value.x) + "," + std::to_string(value.y) + ")";
}

std::string CProfileFile::FormatRect(const CRect& r) {
  // Stored in the order top, left, bottom, right, which is the order GetRect expects when it reads
  // the four numbers back.
  return "(" + std::to_string(r.top) + "," + std::to_string(r.left) + "," +
         std::to_string(r.bottom) + "," + std::to_string(r.right) + ")";
}

int CProfileFile::ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars rejects a leading "+", so it is dropped first. Text that does not begin with a
  // number gives 0, and "12abc" gives 12 because trailing text is not checked.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return r.ec == std::errc() ? value : 0;
}

double CProfileFile::ParseDouble(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return r.ec == std::errc() ? value : 0.0;
}

// ---- reads ---------------------------------------------------------------

std::string CProfileFile::GetString(std::string_view key, std::string_view def,
                                    std::string_view section) {
  TakeSection(section);
  std::string text = ReadText(key, def);
  // A stored value of 300 characters comes back as its first 255.
  if (text.size() > kMaxStringRead) text.resize(kMaxStringRead);
  return text;
}

int CProfileFile::GetInt(std::string_view key, int def, std::string_view section) {
  TakeSection(section);
  // The default goes through its text form, so a missing key and a present key are parsed the same
  // way. A present key that is not a number gives 0, not `def`.
  return ParseInt(ReadText(key, FormatInt(def)));
}

bool CProfileFile::GetBool(std::string_view key, bool def, std::string_view section) {
  // Any non-zero number reads as true, so "2" and "-1" are true and a non-numeric value is false.
  return GetInt(key, def ? 1 : 0, section) != 0;
}

double CProfileFile::GetDouble(std::string_view key, double def, std::string_view section) {
  TakeSection(section);
  return ParseDouble(ReadText(key, FormatDouble(def)));
}

CPoint CProfileFile::GetPoint(std::string_view key, CPoint def, std::string_view section) {
  TakeSection(section);
  int v[2];
  // Unlike GetInt, a malformed stored point falls back to the default.
  if (!ParseInts(ReadText(key, FormatPoint(def)), v)) return def;
  return {v[0], v[1]};
}

CRect CProfileFile::GetRect(std::string_view key, const CRect& def, std::string_view section) {
  TakeSection(section);
  int v[4];  // top, left, bottom, right
  if (!ParseInts(ReadText(key, FormatRect(def)), v)) return def;
  // By FormatRect's order, v[0] is top and v[1] is left, so the values are passed as left, top,
  // right, bottom.
  return CRect(v[1], v[0], v[3], v[2]);
}

std::vector<int> CProfileFile::GetIntArray(std::string_view key, std::span<const int> defaults,
                                           std::string_view section) {
  TakeSection(section);
  std::vector<int> values(defaults.begin(), defaults.end());
  // The section is taken once above; GetInt with no section argument then keeps it for every
  // element.
  for (size_t i = 0; i < values.size(); ++i) values[i] = GetInt(ArrayKey(key, i), defaults[i]);
  return values;
}

// ---- writes --------------------------------------------------------------

bool CProfileFile::WriteString(std::string_view key, std::string_view value,
                               std::string_view section) {
  TakeSection(section);
  return WriteText(key, value);
}

bool CProfileFile::WriteInt(std::string_view key, int value, std::string_view section) {
  return WriteString(key, FormatInt(value), section);
}

bool CProfileFile::WriteBool(std::string_view key, bool value, std::string_view section) {
  return WriteInt(key, value ? 1 : 0, section);
}

bool CProfileFile::WriteDouble(std::string_view key, double value, std::string_view section) {
  return WriteString(key, FormatDouble(value), section);
}

bool CProfileFile::WritePoint(std::string_view key, CPoint value, std::string_view section) {
  return WriteString(key, FormatPoint(value), section);
}

bool CProfileFile::WriteRect(std::string_view key, const CRect& value, std::string_view section) {
  return WriteString(key, FormatRect(value), section);
}

bool CProfileFile::WriteIntArray(std::string_view key, std::span<const int> values,
                                 std::string_view section) {
  TakeSection(section);
  bool ok = true;
  // Each element rewrites the whole file. Writing goes on after a failure, and the result is false
  // if any write failed.
  for (size_t i = 0; i < values.size(); ++i) ok = WriteInt(ArrayKey(key, i), values[i]) && ok;
  return ok;
}

// ---- exchange ------------------------------------------------------------

namespace {
// Reads into `value` or writes it, by the direction flag.
template <typename T, typename Get, typename Put>
bool ExchangeWith(bool read, T& value, Get get, Put put) {
  if (read) {
    value = get();
    return true;
  }
  return put();
}
}  // namespace

bool CProfileFile::Exchange(bool read, std::string_view key, std::string& value,
                            std::string_view def, std::string_view section) {
  return ExchangeWith(
      read, value, [&] { return GetString(key, def, section); },
      [&] { return WriteString(key, value, section); });
}

bool CProfileFile::Exchange(bool read, std::string_view key, int& value, int def,
                            std::string_view section) {
  return ExchangeWith(
      read, value, [&] { return GetInt(key, def, section); },
      [&] { return WriteInt(key, value, section); });
}

bool CProfileFile::Exchange(bool read, std::string_view key, bool& value, bool def,
                            std::string_view section) {
  return ExchangeWith(
      read, value, [&] { return GetBool(key, def, section); },
      [&] { return WriteBool(key, value, section); });
}

bool CProfileFile::Exchange(bool read, std::string_view key, double& value, double def,
                            std::string_view section) {
  return ExchangeWith(
      read, value, [&] { return GetDouble(key, def, section); },
      [&] { return WriteDouble(key, value, section); });
}

bool CProfileFile::Exchange(bool read, std::string_view key, CPoint& value, CPoint def,
                            std::string_view section) {
  return ExchangeWith(
      read, value, [&] { return GetPoint(key, def, section); },
      [&] { return WritePoint(key, value, section); });
}

bool CProfileFile::Exchange(bool read, std::string_view key, CRect& value, const CRect& def,
                            std::string_view section) {
  return ExchangeWith(
      read, value, [&] { return GetRect(key, def, section); },
      [&] { return WriteRect(key, value, section); });
}

bool CProfileFile::Exchange(bool read, std::string_view key, std::span<int> values,
                            std::span<const int> defaults, std::string_view section) {
  if (!read) return WriteIntArray(key, values, section);
  TakeSection(section);
  for (size_t i = 0; i < values.size(); ++i)
    values[i] = GetInt(ArrayKey(key, i), i < defaults.size() ? defaults[i] : 0);
  return true;
}

}  // namespace nuvel
