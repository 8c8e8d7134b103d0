#pragma once
// The About box (dialog 100): the program's name and icon, its version
// field (control 1018) with "Version 6.3.4 ", the licence and the Qt version.

#include <QDialog>

class QLabel;

namespace nuvel {

class CAboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDialog(QWidget* parent = nullptr);
  QLabel* VersionField() const { return m_pVersion; }
  // The licence and the Qt version.
  QLabel* DetailsField() const { return m_pDetails; }

 private:
  QLabel* m_pVersion = nullptr;
  QLabel* m_pDetails = nullptr;
};

}  // namespace nuvel
