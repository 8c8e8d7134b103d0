#include "app/qt/FrameLink.h"

#include "comm/qt/SerialLink.h"

namespace nuvel {

CFrameLink::CFrameLink(const CommLibraryFactory& factory, comm::CCommHost& host,
                       CMessageHost& messages) {
  if (factory) {
    m_pLibrary = factory(m_scheduler);
  } else {
    auto serial = std::make_unique<comm::CSerialLink>();
    m_pSerial = serial.get();
    m_pLibrary = std::move(serial);
  }
  // The link is the second library slot, the one the Configuration dialog selects.
  m_pPort = std::make_unique<comm::CComPort>(nullptr, m_pLibrary.get());
  m_pEngine = std::make_unique<comm::CCommWnd>(m_scheduler, *m_pPort, host, messages);
}

CFrameLink::~CFrameLink() {
  // The engine closes the line before the port and the library go.
  if (m_pEngine && m_pEngine->m_bLinkOpen) m_pEngine->CloseLine();
  m_pEngine.reset();
  m_pPort.reset();
}

void CFrameLink::SetPortTable(const std::vector<std::string>& table) {
  if (m_pSerial) m_pSerial->SetPortTable(table);
}

}  // namespace nuvel
