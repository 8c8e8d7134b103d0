#pragma once
// "-" in place of a file name: standard input where a file is read, standard
// output where one is written. Standard input is copied once into a private
// temporary file that the command reads like any other; a file written for
// standard output goes to a temporary file (with the suffix its writer
// expects) and is copied to standard output when the command has ended.
// While a command writes to standard output, its own messages go to the
// error stream, so they never mix with the file's bytes.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace nuvel {

struct CCliContext;

class CCliStdio {
 public:
  CCliStdio(std::istream& in, std::ostream& out, std::ostream& err);
  ~CCliStdio();
  CCliStdio(const CCliStdio&) = delete;
  CCliStdio& operator=(const CCliStdio&) = delete;

  // The file holding standard input; empty with `error` set when it cannot be made.
  std::filesystem::path InputFile(std::string& error);
  // A new file whose bytes go to standard output at Finish; empty with
  // `error` set when it cannot be made.
  std::filesystem::path OutputFile(const std::string& suffix, std::string& error);
  // Gives standard output back and copies the files written for it there.
  void Finish();

 private:
  bool MakeFolder(std::string& error);

  std::istream& m_in;
  std::ostream& m_out;
  std::ostream& m_err;
  std::filesystem::path m_folder;
  std::filesystem::path m_input;
  std::vector<std::filesystem::path> m_outputs;
  std::streambuf* m_pOutBuffer = nullptr;  // standard output's, while messages go to err
};

// Lets "-" name standard input (ReadsStdin) or standard output (WritesStdout,
// with the suffix the command's writer wants, such as ".png") in an option.
CLI::Option* ReadsStdin(CLI::Option* option, CCliContext& ctx);
CLI::Option* WritesStdout(CLI::Option* option, CCliContext& ctx, const std::string& suffix = "");

}  // namespace nuvel
