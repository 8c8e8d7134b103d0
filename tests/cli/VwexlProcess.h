#pragma once
// vwexl and nuvel-cli as processes of their own, for the end-to-end tests
// over a pseudo-terminal.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "support/ChildProcess.h"

#if defined(VWEXL_PATH) && defined(NUVEL_CLI_PATH)

namespace nuvel {

// vwexl as a child process: its first output line is the pseudo-terminal,
// its standard input the prompt.
class CVwexl : public test::CChildProcess {
 public:
  explicit CVwexl(std::vector<std::string> args) : CChildProcess(VWEXL_PATH, std::move(args)) {
    m_pty = ReadLine();
  }
  // One prompt command and its one-line answer.
  std::string Ask(const std::string& command) {
    Command(command);
    return ReadLine();
  }
  std::vector<uint8_t> Peek(int address, int count) {
    char cmd[32];
    std::snprintf(cmd, sizeof cmd, "peek %04X %d", address, count);
    const std::string line = Ask(cmd);
    std::istringstream in(line.substr(line.find(':') + 1));
    std::vector<uint8_t> bytes;
    unsigned b;
    while (in >> std::hex >> b) bytes.push_back(static_cast<uint8_t>(b));
    return bytes;
  }
  const std::string& Pty() const { return m_pty; }

 private:
  std::string m_pty;
};

struct CProcessRun {
  int exitCode = -1;
  std::string out, err;
};

// nuvel-cli as a process of its own: the serial link needs its event loop.
// Its per-user folders (the temporary one, the data folder) lie in the
// test's own folder.
inline CProcessRun RunCliProcess(const test::TempFolder& dir, const std::string& args) {
  const std::string out = dir / "stdout.txt";
  const std::string err = dir / "stderr.txt";
  const std::string command = "XDG_RUNTIME_DIR=" + dir.Path().string() +
                              " XDG_DATA_HOME=" + (dir / "data") + " timeout 120 " +
                              NUVEL_CLI_PATH + " " + args + " >" + out + " 2>" + err;
  CProcessRun run;
  const int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  auto slurp = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  run.out = slurp(out);
  run.err = slurp(err);
  return run;
}

}  // namespace nuvel

#endif
