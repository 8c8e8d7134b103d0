/*
 * Drives a QSerialPort for the engine. Commopen maps the port number through the port table,
 * configures and opens the device and, when the dial string is not blank, starts the modem dialer.
 * After that, readyRead sends each chunk of arriving bytes either to the dialer or to the frame
 * stream. While the dialer is not connected, sent frames wait in m_waiting; once it connects they
 * go out in order, followed by any data the dialer holds. Each complete frame is queued in
 * m_received and announced by a zero-delay timer. CommClose bumps m_nOpenGeneration, so
 * announcements queued before a close do nothing.
 */
#include "comm/qt/SerialLink.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>

#include "comm/PortTable.h"

namespace nuvel::comm {

CSerialLink::CSerialLink() : m_port(std::make_unique<QSerialPort>()) {
  // The port itself is the context object, so the connection ends when m_port is destroyed.
  QObject::connect(m_port.get(), &QSerialPort::readyRead, m_port.get(), [this] { OnReadyRead(); });
}

CSerialLink::~CSerialLink() {
  // Resetting m_alive first makes every weak pointer captured by a pending announcement expire, so
  // none of them calls into this object.
  m_alive.reset();
  CommClose();
}

// The message id is ignored: announcements always call OnCommReceive directly.
void CSerialLink::SetHandle(ICommReceiver* window, int) {
  m_pReceiver = window;
}

int CSerialLink::Commopen(int port, int baud, int dataBits, int stopBits, int parity, int,
                          const char* dial) {
  // Closing first empties the queues and bumps the generation, so a reopened line never delivers
  // bytes or announcements from the previous one.
  CommClose();
  m_strDial = dial ? dial : "";
  m_strOpenError.clear();
  const std::string path = PortPath(m_table, port);
  // An empty path from the table is reported as no such port, and the line stays closed.
  if (path.empty()) {
    m_strOpenError = "COM" + std::to_string(port) + ": no such port";
    return 0;
  }
  m_port->setPortName(QString::fromStdString(path));
  m_port->setBaudRate(baud);
  // Only 7 selects seven data bits and only 2 selects two stop bits. Parity 0 is none, 1 is odd
  // and any other value is even. The mode argument is not used.
  m_port->setDataBits(dataBits == 7 ? QSerialPort::Data7 : QSerialPort::Data8);
  m_port->setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
  m_port->setParity(parity == 0 ? QSerialPort::NoParity
                                : (parity == 1 ? QSerialPort::OddParity : QSerialPort::EvenParity));
  m_port->setFlowControl(QSerialPort::NoFlowControl);
  if (!m_port->open(QIODevice::ReadWrite)) {
    // The system's words, and what the user can do when the device itself
    // refuses this user (no permission) or is held by another program.
    CPortProbe probe = ProbePort(path);
    // The open just failed, so a probe that found the port usable is reported as failed. Qt's
    // error string is attached for the text.
    if (probe.access == CPortAccess::usable) probe.access = CPortAccess::failed;
    probe.systemError = m_port->errorString().toStdString();
    m_strOpenError = OpenFailureText(path, probe);
    return 0;
  }
  // A dial string made only of spaces counts as none, so "   " opens the line directly.
  m_bModem = m_strDial.find_first_not_of(' ') != std::string::npos;
  if (m_bModem) {
    // DTR is raised before the dialer's first command is written; CommClose drops it again.
    m_port->setDataTerminalReady(true);
    m_port->write(QByteArray::fromStdString(m_dialer.Start(m_strDial)));
  }
  return 1;
}

bool CSerialLink::Dialling() const {
  // Every modem state except connected counts as dialling, failed included.
  return m_bModem && m_dialer.State() != ModemState::connected;
}

int CSerialLink::SendData(const uint8_t* frame) {
  if (!m_port->isOpen()) return 0;
  // The caller must supply kFrameSize bytes. While dialling they are copied and reported as fully
  // sent; after a failed dial nothing is accepted.
  if (Dialling()) {
    if (m_dialer.State() == ModemState::failed) return 0;
    m_waiting.emplace_back(frame, frame + kFrameSize);
    return kFrameSize;
  }
  const qint64 n = m_port->write(reinterpret_cast<const char*>(frame), kFrameSize);
  // A write error (-1) becomes 0; otherwise the result is the count QSerialPort took into its
  // buffer.
  return n < 0 ? 0 : static_cast<int>(n);
}

int CSerialLink::ReceiveData(uint8_t* buffer) {
  if (m_received.empty()) return 0;
  // The buffer must hold kFrameSize bytes. The oldest frame is handed out first.
  std::copy_n(m_received.front().begin(), kFrameSize, buffer);
  m_received.pop_front();
  return kFrameSize;
}

void CSerialLink::CommClose() {
  if (m_port && m_port->isOpen()) {
    // Dropping DTR makes the modem hang up.
    if (m_bModem) m_port->setDataTerminalReady(false);
    m_port->close();
  }
  m_bModem = false;
  m_waiting.clear();
  m_stream.Clear();
  m_received.clear();
  // Announcements queued before this point carry the old generation and are skipped when they run.
  ++m_nOpenGeneration;
}

void CSerialLink::OnReadyRead() {
  const QByteArray bytes = m_port->readAll();
  const std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                      static_cast<size_t>(bytes.size()));
  // The whole chunk goes to one side. Bytes after the modem's reply come back from the dialer and
  // are framed in OnModemBytes.
  if (Dialling()) {
    OnModemBytes(span);
  } else {
    FeedFrames(span);
  }
}

void CSerialLink::OnModemBytes(std::span<const uint8_t> bytes) {
  const std::string command = m_dialer.Feed(bytes);
  // The dialer's next command, if any, is written before its state is checked.
  if (!command.empty()) m_port->write(QByteArray::fromStdString(command));
  if (m_dialer.State() == ModemState::failed) {
    // The engine's repeats run out and report the communication error.
    m_waiting.clear();
    return;
  }
  if (m_dialer.State() != ModemState::connected) return;
  // Held frames go out in the order they were sent, before any received data is framed.
  for (const auto& frame : m_waiting) {
    m_port->write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
  }
  m_waiting.clear();
  // Bytes that came in the same chunk after the modem's reply are line data, so they are framed
  // here rather than lost.
  const std::vector<uint8_t> rest = m_dialer.TakeDataBytes();
  FeedFrames(rest);
}

void CSerialLink::FeedFrames(std::span<const uint8_t> bytes) {
  m_stream.Feed(bytes);
  while (auto frame = m_stream.Next()) {
    // The frame is queued before its announcement, so ReceiveData can fetch it when the
    // announcement runs.
    m_received.push_back(*frame);
    // The library posts its message: the receiver runs from the event loop,
    // unless the line was closed in between.
    QTimer::singleShot(0, m_port.get(),
                       [this, alive = std::weak_ptr<bool>(m_alive), open = m_nOpenGeneration] {
                         // Example: a frame announced at generation 3 finds the counter at 4 after
                         // a close, so the announcement does nothing.
                         if (!alive.expired() && open == m_nOpenGeneration && m_pReceiver) {
                           m_pReceiver->OnCommReceive(kFrameSize);
                         }
                       });
  }
}

}  // namespace nuvel::comm
