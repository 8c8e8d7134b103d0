#pragma once
// The About box (dialog 100): the program's name and picture, and its
// version field (control 1018) with "Version 6.3.4 ".

#include <QDialog>

class QLabel;

namespace nuvel {

class CAboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDialog(QWidget* parent = nullptr);
  QLabel* VersionField() const { return m_pVersion; }

 private:
  QLabel* m_pVersion = nullptr;
};

}  // namespace nuvel
