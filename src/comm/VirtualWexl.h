#pragma once
// CVirtualWexl: the core of the virtual controller used by the vwexl tool
// and the in-process link of the tests. It answers the request frames as a
// Kavo Wexl would,
// keeping the controller memory as bytes by address, the
// password, station address, hardware model, clock and run state, and the
// input/output states shown by the status and monitor replies. It has no
// timing of its own: Answer() says whether and after which extra delay a
// reply goes out, and the link or the vwexl tool carries it.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "base/OleDate.h"
#include "comm/Frame.h"

namespace nuvel::comm {

// Where the live input, output and middle-relay states come from. The
// default is the controller's own kept state. While the controller runs, the
// vwexl tool's program runner (tools/vwexl/ProgramRunner) executes the
// written program on the simulation engine and writes the outputs and relays
// into that state; m_nMemoryGeneration tells it when to load the program again.
class IIoStateProvider {
 public:
  virtual ~IIoStateProvider() = default;
  // The 20 status bytes of reply 9 (monitor status area bytes 0-19).
  virtual void FillStatus(std::span<uint8_t, 20> status) = 0;
  // The 16 middle-relay bytes of reply 20 (status area bytes 30-45).
  virtual void FillMonitor(std::span<uint8_t, 16> relays) = 0;
};

struct CFaultOptions {
  int nDropPercent = 0;       // share of requests left without a reply
  int nCorruptPercent = 0;    // share of replies with one byte spoiled
  int nBusyPercent = 0;       // share of requests answered busy
  int nBusyCode = 251;        // the busy reply: 251 dialling/processing, 252 processing
  int nDelayMs = 0;           // extra delay of every reply
  int nDuplicatePercent = 0;  // share of replies sent twice
  int nDuplicateGapMs = 40;   // the second copy follows the first this much later
  int nLatePercent = 0;       // share of replies held back by nLateMs more
  int nLateMs = 1100;         // past the engine's one-second wait: it repeats first
  // Share of memory writes (record, position, comment chunks) stored with two
  // data bytes changed so that the frame's 8-bit sum is still right: the
  // controller takes them and answers done, and only a read-back shows it.
  int nSameSumCorruptPercent = 0;
  uint32_t nSeed = 1;  // seed of the fault generator
};

struct CAnswer {
  bool bReply = false;
  Frame frame{};
  int nDelayMs = 0;
  // A second copy of the same reply, nDuplicateDelayMs after the request.
  bool bDuplicate = false;
  int nDuplicateDelayMs = 0;
};

class CVirtualWexl {
 public:
  static constexpr int kMemorySize = 0x2000;

  CVirtualWexl();

  // Answers one received request, with the fault options applied.
  CAnswer Answer(std::span<const uint8_t> request);
  // The controller's own reply to a request, without faults; nothing for a
  // frame that is not addressed to it or is damaged.
  std::optional<Frame> Reply(std::span<const uint8_t> request);

  void SetFaults(const CFaultOptions& faults);
  const CFaultOptions& Faults() const { return m_faults; }

  // Returns the controller to its factory state: empty program, default
  // password, layout areas cleared. Station, model and faults stay.
  void FactoryReset();

  // Memory by address (memory map).
  uint8_t Peek(int address) const { return m_memory.at(static_cast<size_t>(address)); }
  std::span<const uint8_t> Memory() const { return m_memory; }
  void Poke(int address, std::span<const uint8_t> bytes);
  // Number of program records: the k of the terminator at 0x000C + 20 k,
  // minus 1; 0 for an empty controller.
  int ProgramRecordCount() const;

  // State.
  int m_nStation = 0;
  int m_nPassword = kDefaultPassword;
  int m_nModel = 5;
  bool m_bRunning = false;
  bool m_bNoLayout = false;
  // Inputs, outputs and relays the controller keeps itself.
  uint16_t m_nInputBits = 0;             // bit k = I(k+1)
  std::array<uint8_t, 12> m_byAnalog{};  // tenths of a volt, I1..I12
  uint8_t m_nOutputBits = 0;             // bit k = Q(k+1)
  std::array<uint8_t, 16> m_byRelays{};  // monitor bytes 30-45
  IIoStateProvider* m_pIo = nullptr;     // hook for the simulation engine
  // Voice module; without one the module's requests go unanswered.
  bool m_bVoiceModule = true;
  uint8_t m_nVoiceWhole = 2, m_nVoiceFraction = 1;  // version 2.1
  bool m_bIncomingPasswordOn = true, m_bDialOutPasswordOn = true;
  int m_nIncomingPassword = 1234, m_nDialOutPassword = 1234;
  uint8_t m_nFirstIncoming = 1, m_nFirstOutgoing = 1;
  std::array<int, 5> m_nVoiceSetting{};  // by sub-function 1-4

  // The clock: the wall-clock time plus an offset set by request 117.
  SYSTEMTIME Clock() const;
  void SetClock(const SYSTEMTIME& st);
  std::function<int64_t()> m_now;  // seconds since 1970; CurrentTimeSeconds by default

  // Grows with every change of the memory: a program runner reloads the
  // program when it differs from the one it loaded.
  uint32_t m_nMemoryGeneration = 0;

  // Counters for tests and the tool.
  int m_nRequests = 0;
  int m_nDropped = 0;
  int m_nDuplicated = 0;
  int m_nLate = 0;
  int m_nSameSumCorrupted = 0;

 private:
  Frame MakeReply(int function, std::span<const uint8_t> data, int address) const;
  Frame Done(int address) const;
  bool InRange(int address, int size) const {
    return address >= 0 && address + size <= kMemorySize;
  }
  void FillStatus(std::span<uint8_t, 20> status) const;
  bool Chance(int percent);
  // Two data bytes of a memory write changed with their sum kept.
  void SpoilKeepingTheSum(Frame& request);

  std::vector<uint8_t> m_memory;
  int64_t m_nClockOffset = 0;
  CFaultOptions m_faults;
  std::mt19937 m_random;
};

}  // namespace nuvel::comm
