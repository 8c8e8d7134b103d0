/*
 * Routes calls to one of two communication libraries. Creation, SetHandle and Close reach every
 * library that is present, while Open, Send, Receive and LastOpenError go only to the one
 * UseSecond selects. When the active slot is empty, Open returns false and Send and Receive return
 * 0.
 */
#include "comm/ComPort.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace nuvel::comm {

CComPort::CComPort(ICommLibrary* first, ICommLibrary* second) : m_pFirst(first), m_pSecond(second) {
  if (m_pFirst) m_pFirst->CreateResource();
  if (m_pSecond) m_pSecond->CreateResource();
}

CComPort::~CComPort() {
  Close();
}

void CComPort::SetHandle(ICommReceiver* window, int messageId) {
  if (m_pFirst) m_pFirst->SetHandle(window, messageId);
  if (m_pSecond) m_pSecond->SetHandle(window, messageId);
}

bool CComPort::Open(int port) {
  ICommLibrary* lib = Active();
  if (!lib) return false;
  std::array<char, kDialStringSize> dial{};
  // Copies at most 99 bytes, so the last byte of the 100-byte buffer stays zero; a 150-character
  // dial string is cut to its first 99.
  std::memcpy(dial.data(), m_strDial.data(), std::min<size_t>(m_strDial.size(), dial.size() - 1));
  const int result = lib->Commopen(port, 9600, 8, 1, 0, m_nMode, dial.data());
  lib->ShowDebugForm(static_cast<uint8_t>(m_nShowDebugForm));
  return result > 0;
}

std::string CComPort::LastOpenError() const {
  const ICommLibrary* lib = Active();
  return lib ? lib->LastOpenError() : std::string();
}

int CComPort::Send(const uint8_t* frame) {
  ICommLibrary* lib = Active();
  return lib ? lib->SendData(frame) : 0;
}

int CComPort::Receive(uint8_t* buffer) {
  std::memset(buffer, 0, kReceiveBufferSize);
  ICommLibrary* lib = Active();
  return lib ? lib->ReceiveData(buffer) : 0;
}

void CComPort::Close() {
  for (ICommLibrary* lib : {m_pFirst, m_pSecond}) {
    if (!lib) continue;
    lib->CommClose();
    lib->ShowDebugForm(0);
  }
}

}  // namespace nuvel::comm
