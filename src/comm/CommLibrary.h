#pragma once
// The outside communication library as an interface with its
// eight entry points. Implementations: the serial-port link (Qt, in
// comm/qt/) and the in-process link to the virtual controller (tests).
// A library reports arrivals only by posting: it calls the receiver given to
// SetHandle later, from the event loop, never from inside one of its calls.

#include <cstdint>
#include <string>

namespace nuvel::comm {

// The window that gets the registered message "CommDLLReceiveData".
class ICommReceiver {
 public:
  virtual ~ICommReceiver() = default;
  // wParam 26 announces a complete frame.
  virtual void OnCommReceive(int wParam) = 0;
};

constexpr int kDialStringSize = 100;
constexpr int kReceiveBufferSize = 30;

class ICommLibrary {
 public:
  virtual ~ICommLibrary() = default;
  // "SetHandle": the window and the id of the registered message.
  virtual void SetHandle(ICommReceiver* window, int messageId) = 0;
  // "Commopen": result greater than 0 means the line is open. dial points to
  // a zero-filled 100-byte buffer (empty string for a direct line).
  virtual int Commopen(int port, int baud, int dataBits, int stopBits, int parity, int mode,
                       const char* dial) = 0;
  // "ShowDebugForm": 1 shows the library's own debug window, 0 hides it.
  virtual void ShowDebugForm(uint8_t show) = 0;
  // "SendData": one 26-byte frame; returns the bytes sent.
  virtual int SendData(const uint8_t* frame) = 0;
  // "ReceiveData": fills a zero-filled 30-byte buffer; returns the count.
  virtual int ReceiveData(uint8_t* buffer) = 0;
  // "CommClose".
  virtual void CommClose() = 0;
  // "CreateResource": called once after loading.
  virtual void CreateResource() = 0;
  // "CheckRece": resolved, never called.
  virtual int CheckRece() = 0;
  // Why the last "Commopen" failed, in the system's words with the fix when
  // there is one; empty after a successful open or when the library cannot say.
  virtual std::string LastOpenError() const { return {}; }
};

}  // namespace nuvel::comm
