#pragma once
// An in-process communication library whose line ends in a
// virtual controller: a frame handed to SendData is answered by the
// CVirtualWexl after the line latency plus the controller's delay, and the
// arrival is posted to the receiver with wParam 26, as the serial library
// does. Replies keep the order of their requests, as on a serial line: one
// held back holds back those after it. Frames that arrive before the
// receiver fetched the earlier ones wait in order. Tests can also inject
// frames and notifications of their own, and lose or hold back single
// requests through lineFault.

#include <deque>
#include <functional>
#include <vector>

#include "base/Scheduler.h"
#include "comm/CommLibrary.h"
#include "comm/Frame.h"
#include "comm/VirtualWexl.h"

namespace nuvel::comm {

class CInProcessLink : public ICommLibrary {
 public:
  // controller may be null: a line with nothing at its end.
  CInProcessLink(CScheduler& scheduler, CVirtualWexl* controller);
  ~CInProcessLink() override;

  void SetHandle(ICommReceiver* window, int messageId) override;
  int Commopen(int port, int baud, int dataBits, int stopBits, int parity, int mode,
               const char* dial) override;
  void ShowDebugForm(uint8_t show) override { m_nDebugForm = show; }
  int SendData(const uint8_t* frame) override;
  int ReceiveData(uint8_t* buffer) override;
  void CommClose() override;
  void CreateResource() override { ++m_nCreateResource; }
  int CheckRece() override { return static_cast<int>(m_received.size()); }
  std::string LastOpenError() const override { return m_bOpen ? std::string() : m_strOpenError; }

  // Queues bytes as one arrival (with wParam 26) and posts the notification with wParam.
  void Inject(std::span<const uint8_t> bytes, int wParam = kFrameSize);
  // Posts a notification without data.
  void Notify(int wParam);

  bool IsOpen() const { return m_bOpen; }

  // Settings and records for tests.
  int m_nLatencyMs = 30;       // line time of a request and its reply
  bool m_bAvailable = true;    // false: Commopen fails
  std::string m_strOpenError;  // the reason it gives for a failed open
  bool m_bAcceptSend = true;   // false: SendData returns 0
  // Called for every request handed to the controller: the extra delay of
  // its reply in ms, or kLost to lose the request on the line.
  static constexpr int kLost = -1;
  std::function<int(const Frame& request)> lineFault;
  std::vector<Frame> m_sent;
  int m_nOpenPort = 0;
  int m_nOpenMode = 0;
  std::string m_strDial;
  int m_nDebugForm = -1;
  int m_nCreateResource = 0;
  int m_nMessageId = 0;

 private:
  CScheduler& m_scheduler;
  CVirtualWexl* m_pController;
  ICommReceiver* m_pReceiver = nullptr;
  bool m_bOpen = false;
  void Deliver(const Frame& frame, int delayMs);

  std::deque<std::vector<uint8_t>> m_received;  // arrivals not fetched yet, oldest first
  std::vector<CScheduler::TimerId> m_pending;
  uint64_t m_nLastArrival = 0;  // replies arrive in order: none before this tick
};

}  // namespace nuvel::comm
