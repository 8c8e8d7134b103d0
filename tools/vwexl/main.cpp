// vwexl: a virtual Kavo Wexl controller on a pseudo-terminal, for trying
// Nuvel and its command-line tool without hardware. The first line of its
// output is the slave path to open as the serial port; frames read from it
// are answered by the virtual controller core, with optional pacing at 9600
// baud and injected faults (lost, damaged, busy, delayed, repeated and late
// replies, and memory writes spoiled with their checksum kept), drawn from
// --seed so that a run can be repeated. Replies leave in the order of their
// requests, as a controller on a serial line answers. A small prompt on
// stdin sets inputs and prints outputs ("help" lists commands).
// While the controller runs, the program written into it is executed with
// the simulation engine (ProgramRunner), so monitoring shows live states.

#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "Console.h"
#include "ProgramRunner.h"
#include "Pty.h"
#include "base/Version.h"
#include "comm/FrameStream.h"
#include "comm/VirtualWexl.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
  g_stop = 1;
}

using Clock = std::chrono::steady_clock;

// 10 bits (start, 8 data, stop) at 9600 baud, and a whole 26-byte frame.
constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);
constexpr auto kFrameLineTime =
    std::chrono::duration_cast<std::chrono::microseconds>(kByteTime * nuvel::comm::kFrameSize);

struct Pending {
  Clock::time_point due;
  nuvel::comm::Frame frame;
};

std::string Hex(const nuvel::comm::Frame& f) {
  std::string s;
  char b[4];
  for (uint8_t x : f) {
    std::snprintf(b, sizeof b, "%02X ", x);
    s += b;
  }
  if (!s.empty()) s.pop_back();
  return s;
}

bool WriteAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd pfd{fd, POLLOUT, 0};
        ::poll(&pfd, 1, 100);
        continue;
      }
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

}  // namespace

constexpr int kUsageError = 2;

int main(int argc, char** argv) {
  CLI::App app{"vwexl - a virtual Kavo Wexl controller on a pseudo-terminal"};
  app.set_version_flag("--version", std::string("vwexl ") + NUVEL_VERSION);
  app.footer(
      "Exit status: 0 ended by quit, Ctrl+C or a signal; 1 the pseudo-terminal could not be "
      "made; 2 the command line is wrong.");
  int model = 5, station = 0, password = nuvel::comm::kDefaultPassword;
  bool pace = false, verbose = false;
  int drop = 0, corrupt = 0, busy = 0, delay = 0, busyCode = 251;
  int duplicate = 0, late = 0, lateMs = 1100, sameSum = 0;
  unsigned seed = 1;
  app.add_option("--model", model, "hardware model byte (1-7)")->check(CLI::Range(0, 255));
  app.add_option("--station", station, "station address (0-254)")->check(CLI::Range(0, 254));
  app.add_option("--password", password, "controller password (0000-9999)")
      ->check(CLI::Range(0, 9999));
  app.add_flag("--pace", pace,
               "pace the line as 9600 baud carries it: a request takes its line time to arrive, "
               "and reply bytes leave one byte time apart");
  app.add_option("--drop", drop, "per cent of requests left unanswered")->check(CLI::Range(0, 100));
  app.add_option("--corrupt", corrupt, "per cent of replies with a spoiled byte")
      ->check(CLI::Range(0, 100));
  app.add_option("--delay", delay, "extra delay of every reply in ms")->check(CLI::Range(0, 60000));
  app.add_option("--busy", busy, "per cent of requests answered busy")->check(CLI::Range(0, 100));
  app.add_option("--busy-code", busyCode, "the busy reply: 251 or 252")
      ->check(CLI::IsMember({251, 252, 254}));
  app.add_option("--duplicate", duplicate, "per cent of replies sent twice")
      ->check(CLI::Range(0, 100));
  app.add_option("--late", late,
                 "per cent of replies held back by --late-ms more (past the one-second wait)")
      ->check(CLI::Range(0, 100));
  app.add_option("--late-ms", lateMs, "how long a late reply is held back, in ms (default 1100)")
      ->check(CLI::Range(0, 60000));
  app.add_option("--corrupt-same-sum", sameSum,
                 "per cent of record, position and comment writes stored with two bytes changed "
                 "so that the 8-bit checksum still fits (only a read-back shows it)")
      ->check(CLI::Range(0, 100));
  app.add_option("--seed", seed, "seed of the fault generator (the same seed, the same faults)");
  std::string voice = "2.1";
  app.add_option("--voice", voice,
                 "voice module: its version (1.0, 1.5, 2.0, 2.1 ...; default 2.1) or none");
  app.add_flag("-v,--verbose", verbose, "log every frame on stderr");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version end well; every usage error ends with status 2.
    return app.exit(e) == 0 ? 0 : kUsageError;
  }

  nuvel::comm::CVirtualWexl wexl;
  wexl.m_nModel = model;
  wexl.m_nStation = station;
  wexl.m_nPassword = password;
  if (!nuvel::vwexl::SetVoiceModule(wexl, voice)) {
    std::fprintf(stderr, "vwexl: --voice takes a version such as 1.0 or 2.1, or none\n");
    return kUsageError;
  }
  wexl.SetFaults({.nDropPercent = drop,
                  .nCorruptPercent = corrupt,
                  .nBusyPercent = busy,
                  .nBusyCode = busyCode,
                  .nDelayMs = delay,
                  .nDuplicatePercent = duplicate,
                  .nLatePercent = late,
                  .nLateMs = lateMs,
                  .nSameSumCorruptPercent = sameSum,
                  .nSeed = seed});

  nuvel::vwexl::CPty pty;
  std::string error;
  if (!pty.Open(error)) {
    std::fprintf(stderr, "vwexl: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", pty.SlavePath().c_str());
  std::fflush(stdout);

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGPIPE, SIG_IGN);

  const bool interactive = ::isatty(STDIN_FILENO);
  if (interactive) {
    std::printf("vwexl: model %d, station %d; type help for commands\nvwexl> ", model, station);
    std::fflush(stdout);
  }

  nuvel::vwexl::CProgramRunner runner(wexl);
  nuvel::comm::CFrameStream stream;
  std::vector<Pending> pending;
  // Replies leave in order: none is due before the one queued before it.
  Clock::time_point lastDue{};
  auto queue = [&](Clock::time_point due, const nuvel::comm::Frame& frame) {
    due = std::max(due, lastDue);
    lastDue = due;
    pending.push_back({due, frame});
  };
  std::string inputLine;
  bool stdinOpen = true;
  bool quit = false;
  while (!g_stop && !quit) {
    int timeout = -1;
    const auto now = Clock::now();
    for (const Pending& p : pending) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(p.due - now).count();
      const int t = ms < 0 ? 0 : static_cast<int>(ms);
      timeout = timeout < 0 ? t : std::min(timeout, t);
    }
    // A running program takes a pass every few milliseconds.
    if (wexl.m_bRunning) {
      timeout = timeout < 0 ? nuvel::vwexl::CProgramRunner::kPassMs
                            : std::min(timeout, nuvel::vwexl::CProgramRunner::kPassMs);
    }
    pollfd fds[2] = {{pty.Master(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    const int n = ::poll(fds, stdinOpen ? 2 : 1, timeout);
    if (n < 0 && errno != EINTR) break;

    if (n > 0 && (fds[0].revents & POLLIN)) {
      uint8_t buffer[512];
      const ssize_t r = ::read(pty.Master(), buffer, sizeof buffer);
      if (r > 0) {
        stream.Feed(std::span<const uint8_t>(buffer, static_cast<size_t>(r)));
        while (auto frame = stream.Next()) {
          const nuvel::comm::CAnswer answer = wexl.Answer(*frame);
          if (verbose) std::fprintf(stderr, "<- %s\n", Hex(*frame).c_str());
          if (answer.bReply) {
            // Paced, the request itself took its line time to arrive: the
            // reply leaves that long after the frame was complete here.
            const auto lineTime = pace ? kFrameLineTime : std::chrono::microseconds(0);
            const auto now = Clock::now();
            queue(now + std::chrono::milliseconds(answer.nDelayMs) + lineTime, answer.frame);
            if (answer.bDuplicate) {
              queue(now + std::chrono::milliseconds(answer.nDuplicateDelayMs) + lineTime,
                    answer.frame);
            }
          } else if (verbose) {
            std::fprintf(stderr, "   (no reply)\n");
          }
        }
      }
    }
    if (stdinOpen && n > 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
      char buffer[256];
      const ssize_t r = ::read(STDIN_FILENO, buffer, sizeof buffer);
      if (r <= 0) {
        stdinOpen = false;
      } else {
        inputLine.append(buffer, static_cast<size_t>(r));
        size_t eol;
        while ((eol = inputLine.find('\n')) != std::string::npos) {
          const std::string line = inputLine.substr(0, eol);
          inputLine.erase(0, eol + 1);
          const std::string out = nuvel::vwexl::Execute(wexl, line, quit);
          if (!out.empty()) std::printf("%s\n", out.c_str());
          if (interactive && !quit) std::printf("vwexl> ");
          std::fflush(stdout);
        }
      }
    }
    // The written program, while the controller runs.
    const int loadedBefore = runner.LoadedBlocks();
    if (runner.Step() && interactive) {
      std::printf("\n%s\nvwexl> ", nuvel::vwexl::OutputsLine(wexl).c_str());
      std::fflush(stdout);
    }
    if (verbose && runner.LoadedBlocks() != loadedBefore && wexl.m_bRunning) {
      std::fprintf(stderr, "   program: %d blocks%s%s\n", runner.LoadedBlocks(),
                   runner.Error().empty() ? "" : ", ", runner.Error().c_str());
    }
    // Replies that are due, in order.
    const auto t = Clock::now();
    for (auto it = pending.begin(); it != pending.end();) {
      if (it->due > t) {
        ++it;
        continue;
      }
      if (verbose) std::fprintf(stderr, "-> %s\n", Hex(it->frame).c_str());
      if (pace) {
        // Byte k leaves k byte times after the first: no drift from sleeping.
        const auto start = Clock::now();
        for (size_t k = 0; k < it->frame.size(); ++k) {
          std::this_thread::sleep_until(start + k * kByteTime);
          WriteAll(pty.Master(), &it->frame[k], 1);
        }
        std::this_thread::sleep_until(start + it->frame.size() * kByteTime);
      } else {
        WriteAll(pty.Master(), it->frame.data(), it->frame.size());
      }
      it = pending.erase(it);
    }
  }
  return 0;
}
