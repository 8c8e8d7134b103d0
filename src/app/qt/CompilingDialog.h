#pragma once
// The "Compiling" window: a modeless window that runs the program check of a
// write in steps from the event loop, appends the check's report lines as
// they come, shows a progress bar over the checked blocks, and offers
// "Download" only when the report ends with the all-clear line. Opening a
// new one destroys the one that is open.

#include <QDialog>
#include <QPointer>
#include <memory>

#include "app/WriteCommand.h"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace nuvel {

// A write's check run as the Compiling window drives it.
class CCompilingJob {
 public:
  virtual ~CCompilingJob() = default;
  // One step of the check run; false once it has ended.
  virtual bool Step() = 0;
  // The report so far: its lines and whether Download is enabled.
  virtual const CCompilingReport& Report() const = 0;
  // Progress: steps done of the run's total.
  virtual int Done() const = 0;
  virtual int Total() const = 0;
  // The window's Download: starts the write of the checked diagram.
  virtual void Download() = 0;
};

class CCompilingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CCompilingDialog(QWidget* parent = nullptr);
  ~CCompilingDialog() override;

  // Destroys the open window, if any, then shows a new one centred over
  // `parent` that runs the job; the window deletes itself when closed.
  static CCompilingDialog* Open(QWidget* parent, std::unique_ptr<CCompilingJob> job);
  // The window that is open, or none.
  static CCompilingDialog* Current();

  // Shows the report: the lines not yet shown are appended, the progress is
  // `done` of `total` steps, and Download follows the report.
  void ShowReport(const CCompilingReport& report, int done, int total);
  QPushButton* DownloadButton() const { return m_download; }
  QString Text() const;
  // Whether the check is still running.
  bool Running() const;

 private:
  void RunStep();
  void OnDownload();

  QPlainTextEdit* m_text = nullptr;
  QProgressBar* m_progress = nullptr;
  QPushButton* m_download = nullptr;
  QTimer* m_steps = nullptr;
  std::unique_ptr<CCompilingJob> m_job;
  int m_nShownLines = 0;
};

}  // namespace nuvel
