#pragma once
// The "Compiling" window: the program check's report lines while a program
// is checked before it is written, a progress bar over the checked blocks,
// and "Download", offered only when the report ends with the all-clear line.

#include <QDialog>

#include "app/WriteCommand.h"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace nuvel {

class CCompilingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CCompilingDialog(QWidget* parent = nullptr);
  // Shows the report: its lines, the progress of the check at `done` of
  // `total` steps, and Download when the report allows it.
  void ShowReport(const CCompilingReport& report, int done, int total);
  QPushButton* DownloadButton() const { return m_download; }
  QString Text() const;

 private:
  QPlainTextEdit* m_text = nullptr;
  QProgressBar* m_progress = nullptr;
  QPushButton* m_download = nullptr;
};

}  // namespace nuvel
