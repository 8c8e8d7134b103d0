#pragma once
// Message boxes for the system layer, shown with QMessageBox over the main window.

#include <QPointer>
#include <QWidget>

#include "base/MessageHost.h"

namespace nuvel {

class CQtMessageHost : public CMessageHost {
 public:
  void SetParent(QWidget* parent) { m_pParent = parent; }
  MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                 const std::string& caption) override;
  void Beep(int kind) override;

 private:
  QPointer<QWidget> m_pParent;
};

}  // namespace nuvel
