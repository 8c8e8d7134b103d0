/*
 * Lets an option's "-" stand for standard input or output by swapping the name for a path in a
 * private temporary folder, which MakeFolder creates on first need and the destructor deletes with
 * everything in it. ReadsStdin and WritesStdout install CLI11 transforms that call InputFile or
 * OutputFile while the command line is parsed. InputFile copies the stream once and returns the
 * same path on every later call. OutputFile hands out numbered files and, on its first call,
 * points the output stream at the error stream's buffer. Finish restores that buffer and appends
 * each output file in the order it was handed out.
 */
#include "CliStdio.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "CliContext.h"
#include "base/WholeFile.h"

namespace nuvel {

namespace fs = std::filesystem;

CCliStdio::CCliStdio(std::istream& in, std::ostream& out, std::ostream& err)
    : m_in(in), m_out(out), m_err(err) {}

CCliStdio::~CCliStdio() {
  if (m_pOutBuffer) m_out.rdbuf(m_pOutBuffer);
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing; a folder that cannot be removed is
  // left behind without a message.
  if (!m_folder.empty()) fs::remove_all(m_folder, ec);
}

bool CCliStdio::MakeFolder(std::string& error) {
  if (!m_folder.empty()) return true;
  std::error_code ec;
  // mkdtemp replaces the trailing XXXXXX in the buffer itself, so on success pattern already holds
  // the folder's real name.
  std::string pattern = (fs::temp_directory_path(ec) / "nuvel-cli-XXXXXX").string();
  if (ec || !::mkdtemp(pattern.data())) {
    error = "no temporary folder for standard input or output";
    return false;
  }
  m_folder = pattern;
  return true;
}

fs::path CCliStdio::InputFile(std::string& error) {
  if (!m_input.empty()) return m_input;
  if (!MakeFolder(error)) return {};
  const fs::path file = m_folder / "stdin";
  std::ofstream copy(file, std::ios::binary);
  // Copied up to one byte beyond what any file the tool reads may hold, so
  // that an endless input ends here and the reader names the limit.
  std::vector<char> buffer(65536);
  // End of input sets failbit, so the loop stops at end of stream or once left reaches zero. A
  // short final read still has its partial count taken from gcount.
  for (uintmax_t left = kMaxWholeFileBytes + 1; left > 0 && m_in;) {
    m_in.read(buffer.data(),
              static_cast<std::streamsize>(std::min<uintmax_t>(buffer.size(), left)));
    const auto n = static_cast<size_t>(m_in.gcount());
    copy.write(buffer.data(), static_cast<std::streamsize>(n));
    left -= n;
  }
  // Reaching end of input is expected here; only bad() marks a real read error.
  if (!copy.flush() || m_in.bad()) {
    error = "standard input could not be read";
    return {};
  }
  m_input = file;
  return m_input;
}

fs::path CCliStdio::OutputFile(const std::string& suffix, std::string& error) {
  if (!MakeFolder(error)) return {};
  // The number is the count of files handed out so far, so two "-" outputs with ".png" get
  // stdout0.png and stdout1.png.
  const fs::path file = m_folder / ("stdout" + std::to_string(m_outputs.size()) + suffix);
  m_outputs.push_back(file);
  // rdbuf returns the buffer it replaces; only the first call stores it, so later calls cannot
  // overwrite the original with the error stream's buffer.
  if (!m_pOutBuffer) m_pOutBuffer = m_out.rdbuf(m_err.rdbuf());
  return file;
}

void CCliStdio::Finish() {
  if (m_pOutBuffer) m_out.rdbuf(m_pOutBuffer);
  m_pOutBuffer = nullptr;
  for (const fs::path& file : m_outputs) {
    std::ifstream bytes(file, std::ios::binary);
    // Inserting an empty or unopened streambuf sets failbit on m_out, so empty or missing files
    // are skipped.
    if (bytes && bytes.peek() != std::ifstream::traits_type::eof()) m_out << bytes.rdbuf();
  }
  m_out.flush();
  m_outputs.clear();
}

CLI::Option* ReadsStdin(CLI::Option* option, CCliContext& ctx) {
  return option->transform(CLI::Validator(
      [&ctx](std::string& value) -> std::string {
        // Any other value, or a context without stdio, passes unchanged; an empty return string
        // means CLI11 accepts the value.
        if (value != "-" || !ctx.stdio) return {};
        std::string error;
        const fs::path file = ctx.stdio->InputFile(error);
        value = file.string();
        // A non-empty string makes CLI11 reject the option with that text.
        return error;
      },
      "", "standard input"));
}

CLI::Option* WritesStdout(CLI::Option* option, CCliContext& ctx, const std::string& suffix) {
  return option->transform(CLI::Validator(
      [&ctx, suffix](std::string& value) -> std::string {
        if (value != "-" || !ctx.stdio) return {};
        std::string error;
        const fs::path file = ctx.stdio->OutputFile(suffix, error);
        value = file.string();
        return error;
      },
      "", "standard output"));
}

}  // namespace nuvel
