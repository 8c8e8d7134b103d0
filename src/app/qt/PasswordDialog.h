#pragma once
// The "Password" dialog of a program write or read: the controller password
// (four digits, default 7049) and "Run after write" or "Run after read".

#include <QDialog>

#include "comm/CommHost.h"

class QCheckBox;
class QLineEdit;

namespace nuvel {

class CPasswordDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CPasswordDialog(bool forWrite, QWidget* parent = nullptr);

  comm::CPasswordEntry Entry() const { return m_entry; }
  QLineEdit* Password() const { return m_pPassword; }
  QCheckBox* RunAfter() const { return m_pRunAfter; }
  // Shows the masked digits while ticked.
  QCheckBox* ShowDigits() const { return m_pShow; }

 public slots:
  void accept() override;

 private:
  comm::CPasswordEntry m_entry;
  QLineEdit* m_pPassword = nullptr;
  QCheckBox* m_pRunAfter = nullptr;
  QCheckBox* m_pShow = nullptr;
};

}  // namespace nuvel
