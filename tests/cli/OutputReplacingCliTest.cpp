// Every file the tool writes is written whole or not at all: a full disk or
// a refused command leaves an older file as it was, nothing else behind, and
// exits non-zero with the system's reason.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "CliTestSupport.h"

namespace nuvel {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
  return std::string(NUVEL_FIXTURES) + "/" + name;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The tool run in a child process that may not write files larger than
// `limit` bytes, as on a disk that is full.
test::CliRun RunToolOnAFullDisk(const std::vector<std::string>& args, rlim_t limit) {
  int pipeFds[2];
  EXPECT_EQ(::pipe(pipeFds), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &fileSize);
    const test::CliRun run = test::RunTool(args);
    const std::string text = std::to_string(run.exitCode) + "\n" + run.err;
    if (::write(pipeFds[1], text.data(), text.size()) < 0) _exit(3);
    _exit(0);
  }
  ::close(pipeFds[1]);
  std::string text;
  char buffer[512];
  ssize_t n;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) text.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  test::CliRun run;
  const size_t line = text.find('\n');
  run.exitCode = line == std::string::npos ? -1 : std::stoi(text.substr(0, line));
  run.err = line == std::string::npos ? text : text.substr(line + 1);
  return run;
}

TEST(OutputReplacing, AFullDiskLeavesTheOlderOutputAndFails) {
  struct Case {
    const char* name;
    std::vector<std::string> args;  // the output's path follows
  };
  const std::string plan = Fixture("every_block.wex");
  std::vector<Case> cases = {
#ifdef NUVEL_CLI_PRINT  // printing and pictures need the build with Qt
      {"page.pdf", {"print", plan, "--pdf"}},
      {"page.png", {"print", plan, "--png"}},
      {"view.png", {"export-view", plan, "-o"}},
#endif
      {"run.vcd",
       {"simulate", Fixture("bench/mixed.wex"), "--inputs", Fixture("bench/mixed_inputs.csv"),
        "--vcd"}},
      {"plan.vyn-fbd", {"export-fbd", plan, "-o"}},
      {"plan.wex", {"save", plan, "-o"}},
      {"edited.wex", {"edit", plan, "-e", "zoom 150", "-o"}},
  };
  const std::string older = "an older output\n";
  for (const Case& c : cases) {
    test::TempFolder folder("full-disk-output");
    const fs::path out = folder.Path() / c.name;
    std::ofstream(out, std::ios::binary) << older;
    std::vector<std::string> args = c.args;
    args.push_back(out.string());
    // Every output is larger than 256 bytes, the older file smaller.
    const test::CliRun run = RunToolOnAFullDisk(args, 256);
    EXPECT_EQ(run.exitCode, 1) << c.name << ": " << run.err;
    // The system's reason; the printer's own file, too large as well, is
    // found unfinished before that.
    const bool pdf = out.extension() == ".pdf";
    EXPECT_NE(run.err.find("cannot write " + out.string() + ": " +
                           (pdf ? "the printer did not finish the PDF" : std::strerror(EFBIG))),
              std::string::npos)
        << c.name << ": " << run.err;
    EXPECT_EQ(Slurp(out), older) << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
        << c.name;
  }
}

// A run refused for its input table leaves the older dump as it was.
TEST(OutputReplacing, ARefusedSimulationLeavesTheOlderDump) {
  test::TempFolder folder("refused-vcd");
  const fs::path vcd = folder.Path() / "run.vcd";
  const fs::path table = folder.Path() / "in.csv";
  std::ofstream(vcd) << "an older dump\n";
  std::ofstream(table) << "t_ms,I1,X7\n0,1,0\n";
  const test::CliRun run = test::RunTool(
      {"simulate", Fixture("bench/mixed.wex"), "--inputs", table.string(), "--vcd", vcd.string()});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_EQ(Slurp(vcd), "an older dump\n");
}

#ifdef NUVEL_CLI_PATH
// Standard output on a full device: the table or file printed there did not
// arrive, and the tool says so.
TEST(OutputReplacing, AFullStandardOutputFails) {
  test::TempFolder folder("full-stdout");
  const std::string err = folder / "err.txt";
  std::vector<std::string> commands = {
      "info " + Fixture("every_block.wex"),
      "simulate " + Fixture("bench/mixed.wex") + " --inputs " + Fixture("bench/mixed_inputs.csv")};
#ifdef NUVEL_CLI_PRINT
  commands.push_back("print " + Fixture("every_block.wex") + " --pdf -");
#endif
  for (const std::string& args : commands) {
    const std::string command = std::string(NUVEL_CLI_PATH) + " " + args + " >/dev/full 2>" + err;
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << args;
    EXPECT_NE(Slurp(err).find("nuvel-cli: cannot write standard output"), std::string::npos)
        << args << ": " << Slurp(err);
  }
}
#endif

}  // namespace
}  // namespace nuvel
