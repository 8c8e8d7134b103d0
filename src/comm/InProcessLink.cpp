/*
 * Carries frames between the engine and a CVirtualWexl within the process. SendData records each
 * frame, lets an optional lineFault hook add delay or lose the frame, asks the controller for an
 * answer and schedules its delivery. When the timer fires, the frame is queued and a posted
 * notification reaches the receiver set by SetHandle, which fetches it with ReceiveData. CommClose
 * kills pending deliveries and drops queued frames.
 */
#include "comm/InProcessLink.h"

#include <algorithm>
#include <memory>

namespace nuvel::comm {

CInProcessLink::CInProcessLink(CScheduler& scheduler, CVirtualWexl* controller)
    : m_scheduler(scheduler), m_pController(controller) {}

CInProcessLink::~CInProcessLink() {
  CommClose();
}

void CInProcessLink::SetHandle(ICommReceiver* window, int messageId) {
  m_pReceiver = window;
  m_nMessageId = messageId;
}

int CInProcessLink::Commopen(int port, int, int, int, int, int mode, const char* dial) {
  m_nOpenPort = port;
  m_nOpenMode = mode;
  m_strDial = dial ? dial : "";
  // The open succeeds only when the link is marked available; port, mode and dial are only
  // recorded.
  m_bOpen = m_bAvailable;
  return m_bOpen ? 1 : 0;
}

int CInProcessLink::SendData(const uint8_t* frame) {
  // Returning 0 reports a refused send, whether the link is closed or set to refuse sends.
  if (!m_bOpen || !m_bAcceptSend) return 0;
  Frame f;
  std::copy_n(frame, kFrameSize, f.begin());
  m_sent.push_back(f);
  const int extra = lineFault ? lineFault(f) : 0;
  // A kLost result from the hook drops the reply; a duplicate answer is delivered twice.
  if (m_pController && extra != kLost) {
    const CAnswer answer = m_pController->Answer(f);
    if (answer.bReply) {
      Deliver(answer.frame, m_nLatencyMs + answer.nDelayMs + extra);
      if (answer.bDuplicate) Deliver(answer.frame, m_nLatencyMs + answer.nDuplicateDelayMs + extra);
    }
  }
  return kFrameSize;
}

void CInProcessLink::Deliver(const Frame& frame, int delayMs) {
  const uint64_t due = std::max(
      m_scheduler.TickCount() + static_cast<uint64_t>(std::max(delayMs, 0)), m_nLastArrival);
  m_nLastArrival = due;
  // The id is shared so the callback can remove its own timer from the pending list after
  // StartSingleShot returns it.
  auto id = std::make_shared<CScheduler::TimerId>(0);
  *id = m_scheduler.StartSingleShot(static_cast<int>(due - m_scheduler.TickCount()),
                                    [this, frame, id] {
                                      std::erase(m_pending, *id);
                                      // A frame that falls due after close is dropped.
                                      if (m_bOpen) Inject(frame);
                                    });
  m_pending.push_back(*id);
}

int CInProcessLink::ReceiveData(uint8_t* buffer) {
  if (m_received.empty()) return 0;
  const std::vector<uint8_t> bytes = std::move(m_received.front());
  m_received.pop_front();
  // Bytes beyond the receive buffer size are cut off.
  const size_t n = std::min<size_t>(bytes.size(), kReceiveBufferSize);
  std::copy_n(bytes.begin(), n, buffer);
  return static_cast<int>(n);
}

void CInProcessLink::CommClose() {
  m_bOpen = false;
  for (CScheduler::TimerId id : m_pending) m_scheduler.KillTimer(id);
  m_pending.clear();
  m_received.clear();
}

void CInProcessLink::Inject(std::span<const uint8_t> bytes, int wParam) {
  // Only a complete frame is kept for fetching; other counts announce bytes
  // that make no frame.
  if (wParam == kFrameSize) m_received.emplace_back(bytes.begin(), bytes.end());
  Notify(wParam);
}

void CInProcessLink::Notify(int wParam) {
  m_scheduler.Post([this, wParam] {
    if (m_pReceiver) m_pReceiver->OnCommReceive(wParam);
  });
}

}  // namespace nuvel::comm
