#pragma once
// One running copy per user and desktop. The first copy listens on a local
// socket named for the user and the display; a later start connects, hands
// over its command text (`[open("path")]`, or nothing) and ends.

#include <QObject>
#include <QString>

class QLocalServer;

namespace nuvel {

class CInstanceGuard : public QObject {
  Q_OBJECT
 public:
  // The socket name of this user's guard on this display.
  static QString DefaultName();

  explicit CInstanceGuard(QString name, QObject* parent = nullptr);

  // Hands the text to a running copy; false when none answers.
  bool HandOver(const QString& command) const;
  // Starts listening as the first copy; a socket left by a copy that died is
  // taken over. False when listening fails.
  bool Listen();

 signals:
  // A later start arrived with this text (possibly empty).
  void CommandReceived(const QString& command);

 private:
  void OnConnection();

  QString m_strName;
  QLocalServer* m_pServer = nullptr;
};

}  // namespace nuvel
