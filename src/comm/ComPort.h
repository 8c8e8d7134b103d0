#pragma once
// CComPort: the two communication library slots ("Comm32Dll" and
// "VYNcomm") and the routing of the calls between them. A missing library
// leaves its slot empty; calls to it are skipped and "Commopen" fails.

#include <string>

#include "comm/CommLibrary.h"

namespace nuvel::comm {

class CComPort {
 public:
  // Either library may be missing; "CreateResource" is called on each present one.
  CComPort(ICommLibrary* first, ICommLibrary* second);
  ~CComPort();
  CComPort(const CComPort&) = delete;
  CComPort& operator=(const CComPort&) = delete;

  // After the Configuration dialog, "Commopen", "SendData" and "ReceiveData"
  // go to the second library.
  void UseSecond(bool use) { m_bUseSecond = use; }
  bool UsesSecond() const { return m_bUseSecond; }

  void SetHandle(ICommReceiver* window, int messageId);  // both libraries
  // "Commopen" on the active library with 9600 8N1, the mode byte and the
  // dial string, then "ShowDebugForm" with the debug-window setting.
  // Returns true when the line is open.
  bool Open(int port);
  int Send(const uint8_t* frame);  // 26 when accepted
  int Receive(uint8_t* buffer);    // 30-byte buffer, zero-filled first
  void Close();                    // "CommClose", "ShowDebugForm" 0, on both
  // The active library's reason for the last failed open; empty when it gives none.
  std::string LastOpenError() const;

  int m_nMode = 2;
  std::string m_strDial;
  int m_nShowDebugForm = 0;

 private:
  ICommLibrary* Active() const { return m_bUseSecond ? m_pSecond : m_pFirst; }
  ICommLibrary* m_pFirst;
  ICommLibrary* m_pSecond;
  bool m_bUseSecond = false;
};

}  // namespace nuvel::comm
