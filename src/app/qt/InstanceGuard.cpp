/*
 * Implements the one-copy-per-desktop guard over a local socket. DefaultName builds the socket
 * path from the display name and a folder private to the user. IsPrivate is checked before both
 * HandOver and Listen touch the socket, so a socket or folder owned by another user is never used.
 * A listening copy reads each connection line by line and emits every line as a command.
 */
#include "app/qt/InstanceGuard.h"

#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <filesystem>

#include "app/PrivateFolder.h"

namespace nuvel {

namespace {
// Upper bound for each blocking wait in HandOver: connecting, writing and disconnecting.
constexpr int kWaitMs = 2000;
}

QString CInstanceGuard::DefaultName() {
  // One copy per user and desktop: a start on another display (a second
  // seat, a remote session, Xvfb) opens its own window instead of handing
  // its file to a window the user cannot see.
  QString desktop = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (desktop.isEmpty()) desktop = qEnvironmentVariable("DISPLAY");
  // Characters outside letters, digits, dot, underscore and dash become "_", so DISPLAY ":0" gives
  // "nuvel-_0.sock".
  desktop.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
  const std::filesystem::path folder =
      HandOverFolder(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(),
                     QDir::tempPath().toStdString(), getuid());
  const QString file = QStringLiteral("nuvel-%1.sock").arg(desktop);
  return QString::fromStdString((folder / file.toStdString()).string());
}

CInstanceGuard::CInstanceGuard(QString name, QObject* parent)
    : CInstanceGuard(std::move(name), getuid(), parent) {}

CInstanceGuard::CInstanceGuard(QString name, unsigned uid, QObject* parent)
    : QObject(parent), m_strName(std::move(name)), m_nUid(uid) {}

bool CInstanceGuard::IsPrivate() const {
  const std::filesystem::path socket = m_strName.toStdString();
  // A relative name has no folder to check, so it is never treated as private.
  if (!socket.is_absolute()) return false;
  return EnsurePrivateFolder(socket.parent_path(), m_nUid) &&
         CheckOwnSocket(CFileFacts::Of(socket), m_nUid) == CPrivacy::ok;
}

bool CInstanceGuard::HandOver(const QString& command) const {
  if (!IsPrivate()) return false;
  QLocalSocket socket;
  socket.connectToServer(m_strName);
  // No copy answering in time gives false, so the caller goes on to listen as the first copy.
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(command.toUtf8());
  socket.write("\n");
  socket.waitForBytesWritten(kWaitMs);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWaitMs);
  return true;
}

bool CInstanceGuard::Listen() {
  if (!IsPrivate()) return false;
  m_pServer = new QLocalServer(this);
  // The server socket is created with access for its own user only.
  m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
  if (!m_pServer->listen(m_strName)) {
    // Nobody answered HandOver, so the socket is a leftover of a copy that died.
    QLocalServer::removeServer(m_strName);
    if (!m_pServer->listen(m_strName)) return false;
  }
  connect(m_pServer, &QLocalServer::newConnection, this, &CInstanceGuard::OnConnection);
  return true;
}

void CInstanceGuard::OnConnection() {
  // Several starts may arrive at once, so every pending connection is taken in one call.
  while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine()) {
        // A line is read only once its newline has arrived, is capped at 4096 bytes and is trimmed
        // of surrounding whitespace.
        const QByteArray line = socket->readLine(4096).trimmed();
        emit CommandReceived(QString::fromUtf8(line));
      }
    });
  }
}

}  // namespace nuvel
