#pragma once
// The serial-port communication library over QSerialPort: COM
// port number n opens entry n - 1 of the port table at 9600 baud, 8 data
// bits, 1 stop bit, no parity. Bytes that arrive are cut into 26-byte frame
// candidates (CFrameStream), damaged ones included, which the engine checks
// itself; each waits in order to be fetched and is announced to the receiver
// with wParam 26 through a queued call. Closing the line drops the frames
// not fetched and the announcements still queued.
// With a dial string the line first dials through the modem (CModemDialer);
// frames sent before the modem connects wait and go out on CONNECT.

#include <QSerialPort>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "comm/CommLibrary.h"
#include "comm/FrameStream.h"
#include "comm/ModemDialer.h"

namespace nuvel::comm {

class CSerialLink : public ICommLibrary {
 public:
  CSerialLink();
  ~CSerialLink() override;

  void SetPortTable(std::vector<std::string> table) { m_table = std::move(table); }

  void SetHandle(ICommReceiver* window, int messageId) override;
  int Commopen(int port, int baud, int dataBits, int stopBits, int parity, int mode,
               const char* dial) override;
  void ShowDebugForm(uint8_t show) override { m_nDebugForm = show; }
  int SendData(const uint8_t* frame) override;
  int ReceiveData(uint8_t* buffer) override;
  void CommClose() override;
  void CreateResource() override {}
  int CheckRece() override { return m_received.empty() ? 0 : 1; }
  std::string LastOpenError() const override { return m_strOpenError; }

  const std::string& Dial() const { return m_strDial; }

 private:
  void OnReadyRead();
  void FeedFrames(std::span<const uint8_t> bytes);
  void OnModemBytes(std::span<const uint8_t> bytes);
  bool Dialling() const;

  std::unique_ptr<QSerialPort> m_port;
  std::vector<std::string> m_table;
  ICommReceiver* m_pReceiver = nullptr;
  CFrameStream m_stream;
  std::deque<Frame> m_received;  // frames not fetched yet, oldest first
  std::string m_strDial;
  std::string m_strOpenError;
  CModemDialer m_dialer;
  bool m_bModem = false;
  std::vector<std::vector<uint8_t>> m_waiting;  // frames sent while dialling
  int m_nDebugForm = 0;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  uint32_t m_nOpenGeneration = 0;  // grows at every close
};

}  // namespace nuvel::comm
