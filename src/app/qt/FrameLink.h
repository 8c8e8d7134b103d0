#pragma once
// The main frame's line to the controller: the Qt scheduler, the
// communication library (the serial link over the port table, or another
// one a test hands in), the port slots and the communication engine.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comm/ComPort.h"
#include "comm/CommWnd.h"
#include "comm/qt/QtScheduler.h"

namespace nuvel {

namespace comm {
class CSerialLink;
}

// Makes the communication library on the frame's scheduler; none given: the serial link.
using CommLibraryFactory = std::function<std::unique_ptr<comm::ICommLibrary>(CScheduler&)>;

class CFrameLink {
 public:
  CFrameLink(const CommLibraryFactory& factory, comm::CCommHost& host, CMessageHost& messages);
  ~CFrameLink();
  CFrameLink(const CFrameLink&) = delete;
  CFrameLink& operator=(const CFrameLink&) = delete;

  // The serial link opens COM port n as entry n - 1 of this table.
  void SetPortTable(const std::vector<std::string>& table);

  comm::CCommWnd& Engine() { return *m_pEngine; }
  comm::CComPort& Port() { return *m_pPort; }

 private:
  comm::CQtScheduler m_scheduler;
  std::unique_ptr<comm::ICommLibrary> m_pLibrary;
  comm::CSerialLink* m_pSerial = nullptr;  // the library, when it is the serial link
  std::unique_ptr<comm::CComPort> m_pPort;
  std::unique_ptr<comm::CCommWnd> m_pEngine;
};

}  // namespace nuvel
