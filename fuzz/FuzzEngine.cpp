/*
 * Drives the communication engine with a fuzz input as the controller's side of the line, and
 * records conversations with a virtual controller back into the same input form. Both build a rig
 * whose engine talks over an in-process line on a manual clock, start the job byte 0 chooses, and
 * let time pass only when the clock is advanced. The target feeds frames, short pieces and
 * notifications step by step; the recorder turns each reply the engine received, and the wait
 * before the next, into those steps.
 */
#include "FuzzEngine.h"

#include <algorithm>

#include "FuzzFixtures.h"
#include "FuzzInput.h"
#include "FuzzScratch.h"
#include "FuzzTargets.h"
#include "base/MessageHost.h"
#include "comm/CommWnd.h"
#include "comm/InProcessLink.h"

namespace nuvel::fuzz {

namespace {

// The main frame as the engine sees it: every dialog answered, nothing shown.
class CAnsweringCommHost : public comm::CCommHost {
 public:
  // Bit 7 of byte 0 arrives here; every password prompt is answered with the default password and
  // this Run-after choice.
  explicit CAnsweringCommHost(bool runAfter) : m_bRunAfter(runAfter) {}
  void PostProgress(int, int) override {}
  void ResultReady(int) override {}
  void SetProgressRange(int) override {}
  void CloseProgressDialog() override {}
  int OperationMark() const override { return m_nMark; }
  void SetOperationMark(int mark) override { m_nMark = mark; }
  bool ShowProgramRulesNote() override { return false; }
  std::optional<comm::CPasswordEntry> AskPassword(bool) override {
    return comm::CPasswordEntry{comm::kDefaultPassword, m_bRunAfter};
  }
  std::optional<comm::CChangePasswordEntry> AskChangePassword() override {
    return comm::CChangePasswordEntry{comm::kDefaultPassword, 1234};
  }
  std::optional<comm::CAddressEntry> AskChangeAddress() override {
    return comm::CAddressEntry{0, 7};
  }
  std::optional<comm::CFreeOutputEntry> AskFreeOutput(int) override {
    return comm::CFreeOutputEntry{3, true};
  }
  void ShowSetTimeDialog(const SYSTEMTIME&) override {}
  void SetProgramKindReadBack(int) override {}
  void SetVoiceVersion(double, bool) override {}
  void DirectRequestAnswered() override {}

 private:
  bool m_bRunAfter;
  int m_nMark = comm::mark::kNone;
};

// Hands every call to the line and, when asked, keeps what was received and when.
class CRecordingLibrary : public comm::ICommLibrary {
 public:
  CRecordingLibrary(comm::ICommLibrary& line, const CScheduler& clock)
      : m_line(line), m_clock(clock) {}
  void SetHandle(comm::ICommReceiver* window, int messageId) override {
    m_line.SetHandle(window, messageId);
  }
  int Commopen(int port, int baud, int dataBits, int stopBits, int parity, int mode,
               const char* dial) override {
    return m_line.Commopen(port, baud, dataBits, stopBits, parity, mode, dial);
  }
  void ShowDebugForm(uint8_t show) override { m_line.ShowDebugForm(show); }
  int SendData(const uint8_t* frame) override { return m_line.SendData(frame); }
  // Only non-empty reads are kept, stamped with the clock's tick when the engine pulls them, and
  // only while m_bRecord is set.
  int ReceiveData(uint8_t* buffer) override {
    const int count = m_line.ReceiveData(buffer);
    if (m_bRecord && count > 0)
      m_received.push_back({m_clock.TickCount(), std::vector<uint8_t>(buffer, buffer + count)});
    return count;
  }
  void CommClose() override { m_line.CommClose(); }
  void CreateResource() override { m_line.CreateResource(); }
  int CheckRece() override { return m_line.CheckRece(); }

  struct CArrival {
    uint64_t tick;
    std::vector<uint8_t> bytes;
  };
  bool m_bRecord = false;
  std::vector<CArrival> m_received;

 private:
  comm::ICommLibrary& m_line;
  const CScheduler& m_clock;
};

// Gives the mark the host holds while a job runs; both diagnosis jobs share one mark, and any job
// not listed gets none.
int MarkOf(int job) {
  switch (job) {
    case comm::op::kWrite:
      return comm::mark::kWrite;
    case comm::op::kRun:
      return comm::mark::kRun;
    case comm::op::kStop:
      return comm::mark::kStop;
    case comm::op::kMonitor:
      return comm::mark::kMonitor;
    case comm::op::kDiagnosisStart:
    case comm::op::kDiagnosisRefresh:
      return comm::mark::kDiagnosis;
    default:
      return comm::mark::kNone;
  }
}

// The engine with its clock, line and main frame, running one job.
struct CEngineRig {
  CEngineRig(uint8_t first, comm::CVirtualWexl* controller, comm::CCommImage& image)
      : link(clock, controller), host((first & 0x80) != 0) {
    port.UseSecond(true);
    engine.m_pImage = &image;
    engine.m_statusFolder = ScratchFolder();
    if (!engine.OpenLine()) FuzzFinding("engine: the in-process line did not open");
    // The job is chosen by remainder: byte 0x8D is 141, and 141 % 14 = 1, so the second job runs
    // with Run after ticked.
    const int job = kEngineJobs[first % kEngineJobCount];
    host.SetOperationMark(MarkOf(job));
    if (job == kEngineDirectClock) {
      engine.StartDirectRead(8);
    } else if (job == kEngineSetClock) {
      engine.SetControllerClock(SYSTEMTIME{2024, 2, 4, 29, 23, 59, 58, 0});
    } else {
      engine.StartOperation(job);
    }
    // Runs what starting the job left pending, before any time is made to pass.
    clock.RunPending();
  }

  // Declared in build order: the link and recorder take the clock, the port sends through the
  // recorder, and the engine takes clock, port, host and messages.
  CManualScheduler clock;
  comm::CInProcessLink link;
  CRecordingLibrary recorder{link, clock};
  comm::CComPort port{nullptr, &recorder};
  CAnsweringCommHost host;
  CRecordingMessageHost messages;
  comm::CCommWnd engine{clock, port, host, messages};
};

constexpr size_t kMaxRecordedReplies = 200;

// Long enough for every repeat, time-out and pause of a job to run out.
constexpr uint64_t kRunOutMs = 10'000;

}  // namespace

CFuzzOutcome FuzzEngine(std::span<const uint8_t> data) {
  CInputReader in(data);
  comm::CCommImage image = CompiledFixtureImage();
  CEngineRig rig(in.Byte(), nullptr, image);  // the input answers, not a controller

  for (int step = 0; step < kEngineMaxSteps && !in.AtEnd(); ++step) {
    const uint8_t control = in.Byte();
    switch (control & 0xC0) {
      case kEngineFrame:
      case kEngineShort: {
        // A short piece reads a length byte by remainder of 31 and then that many bytes: 0x40
        // followed by 45 reads 14 bytes.
        const size_t length = (control & 0xC0) == kEngineFrame ? comm::kFrameSize : in.Byte() % 31u;
        std::vector<uint8_t> bytes = in.Bytes(length);
        // Sealing only touches a piece of full frame length: byte 0 becomes the start byte and the
        // last byte the checksum of all the bytes before it.
        if ((control & kEngineSeal) && bytes.size() == comm::kFrameSize) {
          bytes[0] = comm::kStartByte;
          bytes.back() = comm::Checksum(std::span(bytes).first(comm::kFrameSize - 1));
        }
        rig.link.Inject(bytes, comm::kFrameSize);
        break;
      }
      case kEngineNotify:
        rig.link.Notify(in.Byte());
        break;
      default:
        break;  // silence
    }
    // Bits 0-3 count 80 ms units: control byte 0x47 lets 560 ms pass after its step.
    rig.clock.Advance(static_cast<uint64_t>(control & 0x0F) * kEngineTimeUnitMs);
  }
  rig.clock.Advance(kRunOutMs);
  return {true, {}};
}

// Runs the job against the controller for 60 s of clock with recording on, then writes byte 0
// followed, for each reply, by a control byte with its kind and up to 15 units of wait, a length
// byte if it is short, its bytes, and silent steps for the rest of the wait.
std::vector<uint8_t> RecordEngineConversation(uint8_t first, comm::CVirtualWexl& controller,
                                              comm::CCommImage& image,
                                              std::vector<uint8_t>& lineBytes) {
  CEngineRig rig(first, &controller, image);
  rig.recorder.m_bRecord = true;
  rig.clock.Advance(60'000);
  std::vector<uint8_t> input{first};
  // Each reply goes in at its time from the first, rounded up to the step unit.
  auto units = [&](uint64_t tick) {
    // Ticks count from the first reply and round up: a reply 170 ms after it is (170 + 79) / 80 =
    // 3 units.
    const uint64_t from = rig.recorder.m_received.front().tick;
    return (tick - from + kEngineTimeUnitMs - 1) / kEngineTimeUnitMs;
  };
  // The monitor asks without end; its first replies are enough.
  auto& arrivals = rig.recorder.m_received;
  if (arrivals.size() > kMaxRecordedReplies) arrivals.resize(kMaxRecordedReplies);
  for (size_t i = 0; i < arrivals.size(); ++i) {
    lineBytes.insert(lineBytes.end(), arrivals[i].bytes.begin(), arrivals[i].bytes.end());
    uint64_t wait =
        i + 1 < arrivals.size() ? units(arrivals[i + 1].tick) - units(arrivals[i].tick) : 0;
    const bool whole = arrivals[i].bytes.size() == comm::kFrameSize;
    // A wait of 40 units puts 15 on the reply's control byte, then silent steps of 15 and 10.
    const uint8_t first15 = static_cast<uint8_t>(std::min<uint64_t>(wait, 15));
    input.push_back(static_cast<uint8_t>((whole ? kEngineFrame : kEngineShort) | first15));
    if (!whole) input.push_back(static_cast<uint8_t>(arrivals[i].bytes.size()));
    input.insert(input.end(), arrivals[i].bytes.begin(), arrivals[i].bytes.end());
    for (wait -= first15; wait > 0; wait -= std::min<uint64_t>(wait, 15))
      input.push_back(static_cast<uint8_t>(kEngineSilent | std::min<uint64_t>(wait, 15)));
  }
  return input;
}

}  // namespace nuvel::fuzz
