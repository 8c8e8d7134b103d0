#pragma once
// The note "Program Rules" shown before a program is written: the blocks'
// numbers must follow the order in which the program is processed. Its
// "Do not show anymore" box is what the dialog returns.

#include <QDialog>

class QCheckBox;

namespace nuvel {

class CProgramRulesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CProgramRulesDialog(QWidget* parent = nullptr);
  bool DoNotShowAgain() const;

 private:
  QCheckBox* m_box = nullptr;
};

}  // namespace nuvel
