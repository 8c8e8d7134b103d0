#pragma once
// One running copy per user and desktop. The first copy listens on a local
// socket named for the display, in a folder private to the user; a later
// start connects, hands over its command text (`[open("path")]`, or nothing)
// and ends. A socket or folder that another user owns is never used: the
// program then runs as a copy of its own.

#include <QObject>
#include <QString>

class QLocalServer;

namespace nuvel {

class CInstanceGuard : public QObject {
  Q_OBJECT
 public:
  // The socket path of this user's guard on this display: in the session's
  // run-time folder, else in "nuvel-<uid>" of the temporary folder.
  static QString DefaultName();

  // `name` is the socket's full path; `uid` the user it must belong to.
  explicit CInstanceGuard(QString name, QObject* parent = nullptr);
  CInstanceGuard(QString name, unsigned uid, QObject* parent = nullptr);

  // True when the socket's folder is (or has just been made) private to the
  // user and the socket, if there, is the user's own.
  bool IsPrivate() const;
  // Hands the text to a running copy; false when none answers or the socket
  // is not private.
  bool HandOver(const QString& command) const;
  // Starts listening as the first copy; a socket left by a copy that died is
  // taken over. False when listening fails or the socket is not private.
  bool Listen();

 signals:
  // A later start arrived with this text (possibly empty).
  void CommandReceived(const QString& command);

 private:
  void OnConnection();

  QString m_strName;
  unsigned m_nUid = 0;
  QLocalServer* m_pServer = nullptr;
};

}  // namespace nuvel
