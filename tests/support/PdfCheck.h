#pragma once
// Looks into a PDF file written by the printing back end: its pages, the
// paper of the first page and, through pdftotext when it is installed, the
// text it carries as text.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>

namespace nuvel::test {

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Page objects ("/Type /Page", not "/Pages").
inline int PdfPageCount(const std::string& pdf) {
  static const std::regex page(R"(/Type\s*/Page(?![s\w]))");
  return static_cast<int>(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// Width and height of the first page's media box, in points.
struct CPdfBox {
  double width = 0;
  double height = 0;
};
inline std::optional<CPdfBox> PdfMediaBox(const std::string& pdf) {
  static const std::regex box(
      R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
  std::smatch m;
  if (!std::regex_search(pdf, m, box)) return std::nullopt;
  return CPdfBox{std::stod(m[3]) - std::stod(m[1]), std::stod(m[4]) - std::stod(m[2])};
}

// The text of the PDF as pdftotext reads it; nothing when pdftotext is missing.
inline std::optional<std::string> PdfText(const std::string& path) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) return std::nullopt;
  const std::string out = path + ".txt";
  const std::string command = "pdftotext -layout '" + path + "' '" + out + "'";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return ReadBytes(out);
}

// A fresh folder of its own under the system temporary folder, removed with the object.
class CUniqueTempFolder {
 public:
  CUniqueTempFolder() {
    std::string templ = (std::filesystem::temp_directory_path() / "nuvel-print-XXXXXX").string();
    if (mkdtemp(templ.data())) m_path = templ;
  }
  ~CUniqueTempFolder() {
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  CUniqueTempFolder(const CUniqueTempFolder&) = delete;
  CUniqueTempFolder& operator=(const CUniqueTempFolder&) = delete;
  std::string operator/(const std::string& file) const { return (m_path / file).string(); }

 private:
  std::filesystem::path m_path;
};

}  // namespace nuvel::test
