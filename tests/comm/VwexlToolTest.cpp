// End-to-end check of the vwexl program: it prints its pseudo-terminal on
// the first line and answers frames written there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Version.h"
#include "comm/FrameStream.h"
#include "comm/RuleF.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace nuvel::comm {
namespace {

class Vwexl : public test::CChildProcess {
 public:
  explicit Vwexl(std::vector<std::string> args) : CChildProcess(VWEXL_PATH, std::move(args)) {
    m_slave = ReadLine();
  }
  ~Vwexl() {
    if (m_fd >= 0) ::close(m_fd);
  }
  bool OpenSlave() {
    m_fd = ::open(m_slave.c_str(), O_RDWR | O_NOCTTY);
    if (m_fd < 0) return false;
    termios tio{};
    ::tcgetattr(m_fd, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_fd, TCSANOW, &tio);
    return true;
  }
  std::optional<Frame> Ask(const Frame& request, int timeoutMs = 2000) {
    EXPECT_EQ(::write(m_fd, request.data(), request.size()), 26);
    return Listen(timeoutMs);
  }
  // The next frame that arrives. Bytes read past a frame stay in the stream
  // for the next call: two replies may come in one read.
  std::optional<Frame> Listen(int timeoutMs = 2000) {
    if (auto f = m_stream.Next()) return f;
    for (;;) {
      pollfd p{m_fd, POLLIN, 0};
      if (::poll(&p, 1, timeoutMs) <= 0) return std::nullopt;
      uint8_t buffer[64];
      const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
      if (n <= 0) return std::nullopt;
      m_stream.Feed(std::span<const uint8_t>(buffer, static_cast<size_t>(n)));
      if (auto f = m_stream.Next()) return f;
    }
  }
  const std::string& Slave() const { return m_slave; }

 private:
  int m_fd = -1;
  std::string m_slave;
  CFrameStream m_stream;
};

TEST(VwexlTool, PrintsItsSlaveAndAnswersFrames) {
  Vwexl tool({"--model", "2", "--station", "4", "--password", "1234"});
  ASSERT_EQ(tool.Slave().rfind("/dev/", 0), 0u) << tool.Slave();
  ASSERT_TRUE(tool.OpenSlave());
  CVYNRuleF f;
  f.Reset(4);
  f.m_nEnteredPassword = 1234;
  f.BuildFrame(make::Simple(req::kReadModel));
  auto reply = tool.Ask(f.SendFrame());
  ASSERT_TRUE(reply);
  f.SetReceived(*reply);
  ASSERT_TRUE(f.Check().bValid);
  f.Decode();
  EXPECT_EQ(f.m_model.nInputs, 6);
  f.BuildFrame(make::Simple(req::kReadPassword));
  reply = tool.Ask(f.SendFrame());
  ASSERT_TRUE(reply);
  f.SetReceived(*reply);
  ASSERT_TRUE(f.Check().bValid);
  EXPECT_EQ(f.Decode().nOut, 1);
  // Inputs set at the prompt show in the status reply.
  tool.Command("in 2 1");
  EXPECT_EQ(tool.ReadLine(), "I2 = 1");
  f.BuildFrame(make::Simple(req::kReadStatus));
  reply = tool.Ask(f.SendFrame());
  ASSERT_TRUE(reply);
  EXPECT_EQ((*reply)[5], 0x02);
}

// Repeated and held-back replies: every reply comes twice, after the
// request's own delay, and the faults follow the seed.
TEST(VwexlTool, DuplicateAndLateRepliesArriveTwice) {
  Vwexl tool({"--duplicate", "100", "--late", "100", "--late-ms", "150", "--seed", "4"});
  ASSERT_TRUE(tool.OpenSlave());
  const Frame request = MakeFrame(0, 11, std::vector<uint8_t>{0xFF}, 0);
  const auto first = tool.Ask(request);
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)[kOffFunction], 253);
  const auto second = tool.Listen();
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, *first);
}

TEST(VwexlTool, DroppedRequestsGetNoReply) {
  Vwexl tool({"--drop", "100"});
  ASSERT_TRUE(tool.OpenSlave());
  EXPECT_FALSE(tool.Ask(MakeFrame(0, 2, {}, 0), 300));
}

// The program run to its end: exit status and standard output.
struct CToolRun {
  int exitCode = -1;
  std::string out;
};

CToolRun RunVwexl(const std::string& args) {
  const test::CTempDir dir;
  const std::string out = (dir / "out.txt").string();
  const std::string command =
      std::string(VWEXL_PATH) + " " + args + " </dev/null >" + out + " 2>/dev/null";
  const int status = std::system(command.c_str());
  CToolRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = test::ReadText(out);
  return run;
}

TEST(VwexlTool, VersionAndUsageErrors) {
  const CToolRun version = RunVwexl("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("vwexl ") + NUVEL_VERSION + "\n");
  for (const char* args : {"--no-such-option", "--model 300", "--model x", "--voice abc", "extra"})
    EXPECT_EQ(RunVwexl(args).exitCode, 2) << args;
}

}  // namespace
}  // namespace nuvel::comm
