// The program write of a 127-record program through the communication
// engine, the Qt serial library and a pseudo-terminal to vwexl, against the
// line's own limit: frames x 26 bytes x 10 bits / 9600 baud, both
// directions. With --pace vwexl lets each request take its line time to
// arrive and sends each reply byte by byte at 9600 baud, so the ratio
// measured / limit shows what the engine and the link add to the line time.
// Unpaced, the same write shows the engine's own cost per frame.
//
// Not part of ctest: run build/bench/nuvel_comm_bench.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <string>
#include <vector>

#include "comm/CommWnd.h"
#include "comm/qt/QtScheduler.h"
#include "comm/qt/SerialLink.h"

// Passed to posix_spawn so vwexl inherits this process's environment.
extern char** environ;

namespace {

using namespace nuvel;
using namespace nuvel::comm;

// Runs vwexl with its standard output on a pipe and its input on /dev/null, and takes the first
// line it prints as the pseudo-terminal path. An empty Pty means the pipe failed, vwexl printed
// nothing for 5 s, or its output ended before a newline.
class CVwexlProcess {
 public:
  explicit CVwexlProcess(std::vector<std::string> args) {
    int out[2];
    // On failure m_pid and m_out stay -1, so the destructor does nothing.
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // argv points into the strings of args, which must stay alive until posix_spawn returns.
    args.insert(args.begin(), VWEXL_PATH);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn(&m_pid, VWEXL_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    m_out = out[0];
    char c;
    // Reads one byte at a time, so nothing after the newline is taken from the pipe.
    for (;;) {
      pollfd p{m_out, POLLIN, 0};
      if (::poll(&p, 1, 5000) <= 0 || ::read(m_out, &c, 1) != 1 || c == '\n') break;
      m_pty += c;
    }
  }
  // Stops vwexl and waits for it, so no child is left behind after the benchmark.
  ~CVwexlProcess() {
    if (m_pid > 0) {
      ::kill(m_pid, SIGTERM);
      int status = 0;
      ::waitpid(m_pid, &status, 0);
    }
    if (m_out >= 0) ::close(m_out);
  }
  const std::string& Pty() const { return m_pty; }

 private:
  pid_t m_pid = -1;
  int m_out = -1;
  std::string m_pty;
};

// The main frame as far as a write needs it: the password, the end.
class CBenchHost : public CCommHost {
 public:
  // The last count posted is kept as the frame count; the event loop's watch timer reads done and
  // failed.
  void PostProgress(int kind, int count) override {
    frames = count;
    if (kind == progress::kWriteFinished) done = true;
    if (kind == progress::kFailure) failed = true;
  }
  void ResultReady(int) override {}
  void SetProgressRange(int) override {}
  void CloseProgressDialog() override {}
  int OperationMark() const override { return mark; }
  void SetOperationMark(int m) override { mark = m; }
  bool ShowProgramRulesNote() override { return true; }
  // An empty entry lets the write go on without a prompt; the other questions answer as cancelled.
  std::optional<CPasswordEntry> AskPassword(bool) override { return CPasswordEntry{}; }
  std::optional<CChangePasswordEntry> AskChangePassword() override { return std::nullopt; }
  std::optional<CAddressEntry> AskChangeAddress() override { return std::nullopt; }
  std::optional<CFreeOutputEntry> AskFreeOutput(int) override { return std::nullopt; }
  void ShowSetTimeDialog(const SYSTEMTIME&) override {}
  void SetProgramKindReadBack(int) override {}
  void SetVoiceVersion(double, bool) override {}
  void DirectRequestAnswered() override {}

  bool done = false, failed = false;
  int frames = 0, mark = 0;
};

// 127 block records with positions, ten comments and four connection records.
CCommImage Image127() {
  CCommImage image;
  // Every connection starts empty; only the first four are filled below.
  for (auto& c : image.arConnections) c = CCommImage::kEmptyConnection;
  for (int i = 0; i < 127; ++i) {
    auto& slot = image.arRecords[static_cast<size_t>(i)];
    slot[0] = static_cast<uint8_t>(i + 1);
    slot[1] = static_cast<uint8_t>(1 + i % 6);
    slot[2] = 0x61;
    slot[3] = 0x62;
    slot[4] = 0x41;
    // For the last record, i = 126, this is 0x81 + 126 = 0xFF, so no value wraps; slots 20 and 22
    // likewise reach only 226 and 246.
    slot[5] = static_cast<uint8_t>(0x81 + i);
    slot[20] = static_cast<uint8_t>(100 + i);
    slot[22] = static_cast<uint8_t>(120 + i);
    // i = 0, 13, ..., 117 gives the ten comment records.
    if (i % 13 == 0) {
      slot[24] = static_cast<uint8_t>(i);
      slot[25] = 'B';
    }
  }
  for (int k = 0; k < 4; ++k)
    image.arConnections[static_cast<size_t>(k)] = {1, 100, 0, 50, 1, 60, 1};
  // Each counter is one more than the records (127) or connections (4) filled in.
  image.nRecordCounter = 128;
  image.nConnectionCount = 5;
  return image;
}

// QCoreApplication keeps argc and argv, so both live for the whole program.
int g_argc = 1;
char g_arg0[] = "nuvel_comm_bench";
char* g_argv[] = {g_arg0, nullptr};

void WriteThroughPty(benchmark::State& state, bool pace) {
  // Made once and never deleted; both benchmarks share it.
  if (!QCoreApplication::instance()) new QCoreApplication(g_argc, g_argv);
  // One vwexl process serves every iteration of a benchmark.
  CVwexlProcess vwexl(pace ? std::vector<std::string>{"--pace"} : std::vector<std::string>{});
  if (vwexl.Pty().empty()) {
    state.SkipWithError("vwexl did not start");
    return;
  }
  CCommImage image = Image127();
  int frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    // Scheduler, link, port and engine are made fresh each iteration, with only vwexl's
    // pseudo-terminal in the port table.
    CQtScheduler scheduler;
    CSerialLink link;
    link.SetPortTable({vwexl.Pty()});
    CComPort port(nullptr, &link);
    port.UseSecond(true);
    CBenchHost host;
    CRecordingMessageHost messages;
    CCommWnd engine(scheduler, port, host, messages);
    engine.m_nComPort = 1;
    if (!engine.OpenLine()) {
      state.SkipWithError("cannot open the pseudo-terminal");
      return;
    }
    engine.m_pImage = &image;
    // The 1 ms timer ends the loop on completion, on failure, or on any message from the engine.
    QEventLoop loop;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (host.done || host.failed || !messages.m_messages.empty()) loop.quit();
    });
    watch.start();
    // Only the time from the start of the write to the loop's end is reported, as manual time.
    const auto start = std::chrono::steady_clock::now();
    engine.StartOperation(op::kWrite);
    loop.exec();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    seconds += std::chrono::duration<double>(end - start).count();
    engine.CloseLine();
    // A failure or a message leaves done false and skips the benchmark.
    if (!host.done) {
      state.SkipWithError("the write did not complete");
      return;
    }
    frames = host.frames;
  }
  // Example: 130 frames give 130 x 26 x 10 / 9600 x 2 = 7.04 s.
  const double limit = frames * 26.0 * 10.0 / 9600.0 * 2.0;  // both directions
  // seconds sums every iteration, so this is the mean time of one write.
  const double perWrite = seconds / static_cast<double>(state.iterations());
  state.counters["frames"] = frames;
  state.counters["line_limit_s"] = limit;
  state.counters["write_s"] = perWrite;
  state.counters["ratio"] = perWrite / limit;
  state.counters["ms_per_frame"] = perWrite * 1000.0 / frames;
}

void BM_Write127RecordsPaced9600(benchmark::State& state) {
  WriteThroughPty(state, true);
}
// Three paced writes, each bound by the line time.
BENCHMARK(BM_Write127RecordsPaced9600)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Write127RecordsUnpaced(benchmark::State& state) {
  WriteThroughPty(state, false);
}
BENCHMARK(BM_Write127RecordsUnpaced)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
