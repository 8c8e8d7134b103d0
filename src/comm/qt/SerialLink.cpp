#include "comm/qt/SerialLink.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>

#include "comm/PortTable.h"

namespace nuvel::comm {

CSerialLink::CSerialLink() : m_port(std::make_unique<QSerialPort>()) {
  QObject::connect(m_port.get(), &QSerialPort::readyRead, m_port.get(), [this] { OnReadyRead(); });
}

CSerialLink::~CSerialLink() {
  m_alive.reset();
  CommClose();
}

void CSerialLink::SetHandle(ICommReceiver* window, int) {
  m_pReceiver = window;
}

int CSerialLink::Commopen(int port, int baud, int dataBits, int stopBits, int parity, int,
                          const char* dial) {
  CommClose();
  m_strDial = dial ? dial : "";
  const std::string path = PortPath(m_table, port);
  if (path.empty()) return 0;
  m_port->setPortName(QString::fromStdString(path));
  m_port->setBaudRate(baud);
  m_port->setDataBits(dataBits == 7 ? QSerialPort::Data7 : QSerialPort::Data8);
  m_port->setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
  m_port->setParity(parity == 0 ? QSerialPort::NoParity
                                : (parity == 1 ? QSerialPort::OddParity : QSerialPort::EvenParity));
  m_port->setFlowControl(QSerialPort::NoFlowControl);
  return m_port->open(QIODevice::ReadWrite) ? 1 : 0;
}

int CSerialLink::SendData(const uint8_t* frame) {
  if (!m_port->isOpen()) return 0;
  const qint64 n = m_port->write(reinterpret_cast<const char*>(frame), kFrameSize);
  return n < 0 ? 0 : static_cast<int>(n);
}

int CSerialLink::ReceiveData(uint8_t* buffer) {
  if (m_received.empty()) return 0;
  const size_t n = std::min<size_t>(m_received.size(), kReceiveBufferSize);
  std::copy_n(m_received.begin(), n, buffer);
  m_received.clear();
  return static_cast<int>(n);
}

void CSerialLink::CommClose() {
  if (m_port && m_port->isOpen()) m_port->close();
  m_stream.Clear();
  m_received.clear();
}

void CSerialLink::OnReadyRead() {
  const QByteArray bytes = m_port->readAll();
  m_stream.Feed(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                         static_cast<size_t>(bytes.size())));
  while (auto frame = m_stream.Next()) {
    m_received.assign(frame->begin(), frame->end());
    // The library posts its message: the receiver runs from the event loop.
    QTimer::singleShot(0, m_port.get(), [this, alive = std::weak_ptr<bool>(m_alive)] {
      if (!alive.expired() && m_pReceiver) m_pReceiver->OnCommReceive(kFrameSize);
    });
  }
}

}  // namespace nuvel::comm
