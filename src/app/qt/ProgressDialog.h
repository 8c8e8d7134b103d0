#pragma once
// The data-transfer progress dialog (resource 131): caption "Kavo Wexl",
// a line of text and a bar; Cancel stops the running operation.

#include <QDialog>
#include <functional>

class QProgressBar;

namespace nuvel {

class CProgressDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CProgressDialog(QWidget* parent = nullptr);
  QProgressBar* Bar() const { return m_pBar; }
  // Its top-left corner 150 pixels left of and 60 pixels above the screen centre.
  void PlaceOnScreen();

  std::function<void()> m_onCancel;

 protected:
  void reject() override;

 private:
  QProgressBar* m_pBar = nullptr;
};

}  // namespace nuvel
