/*
 * Implements the modeless Compiling window, of which one at a time is tracked through a
 * function-local QPointer. Open destroys the tracked window, builds a new one that owns the job,
 * and starts a zero-interval timer. Each timeout runs one job step and refreshes the report and
 * progress until Step returns false. Download is honoured only once the timer has stopped and the
 * report allows it. The window then hides, schedules its own deletion and hands the job its
 * Download.
 */
#include "app/qt/CompilingDialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/qt/QtText.h"
#include "ui/qt/DialogFit.h"

namespace nuvel {

namespace {

// The QPointer turns null by itself when the window is destroyed, so Current cannot return a
// destroyed window.
QPointer<CCompilingDialog>& OpenWindow() {
  static QPointer<CCompilingDialog> window;
  return window;
}

}  // namespace

CCompilingDialog::CCompilingDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("compiling");
  setWindowTitle(Tr("Compiling"));
  setModal(false);
  auto* top = new QVBoxLayout(this);
  m_text = new QPlainTextEdit;
  m_text->setObjectName("report");
  m_text->setReadOnly(true);
  const QFontMetrics fm = m_text->fontMetrics();
  m_text->setMinimumSize(fm.averageCharWidth() * 60, fm.lineSpacing() * 12);
  top->addWidget(m_text, 1);
  m_progress = new QProgressBar;
  m_progress->setObjectName("progress");
  m_progress->setValue(0);
  top->addWidget(m_progress);
  auto* buttons = new QDialogButtonBox;
  m_download = buttons->addButton(Tr("Download"), QDialogButtonBox::AcceptRole);
  m_download->setObjectName("download");
  m_download->setEnabled(false);
  QPushButton* cancel = buttons->addButton(Tr("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName("cancel");
  connect(m_download, &QPushButton::clicked, this, &CCompilingDialog::OnDownload);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  top->addWidget(buttons);
  m_steps = new QTimer(this);
  // An interval of 0 fires each time the event loop is free, so the check runs step by step
  // without freezing the window.
  m_steps->setInterval(0);
  connect(m_steps, &QTimer::timeout, this, &CCompilingDialog::RunStep);
  FitDialogToContents(*this);
}

CCompilingDialog::~CCompilingDialog() = default;

CCompilingDialog* CCompilingDialog::Open(QWidget* parent, std::unique_ptr<CCompilingJob> job) {
  // The open window goes first, its unfinished check with it.
  delete OpenWindow().data();
  auto* window = new CCompilingDialog(parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Cancel, Escape and the title bar's close button all end the window.
  connect(window, &QDialog::finished, window, &QObject::deleteLater);
  OpenWindow() = window;
  window->m_job = std::move(job);
  window->ShowReport(window->m_job->Report(), 0, window->m_job->Total());
  if (parent) {
    const QRect over = parent->window()->geometry();
    window->move(over.center() - window->rect().center());
  }
  window->show();
  window->m_steps->start();
  return window;
}

CCompilingDialog* CCompilingDialog::Current() {
  return OpenWindow().data();
}

void CCompilingDialog::RunStep() {
  // Once Download has taken the job there is nothing to drive, so the timer just stops.
  if (!m_job) {
    m_steps->stop();
    return;
  }
  const bool more = m_job->Step();
  // The timer stops before ShowReport, so Running is already false there and the final report can
  // enable Download.
  if (!more) m_steps->stop();
  ShowReport(m_job->Report(), m_job->Done(), m_job->Total());
}

bool CCompilingDialog::Running() const {
  return m_steps->isActive();
}

void CCompilingDialog::OnDownload() {
  if (Running() || !m_job || !m_job->Report().DownloadEnabled()) return;
  // The window goes before the write starts, as the write may ask for a
  // password in a dialog of its own.
  std::unique_ptr<CCompilingJob> job = std::move(m_job);
  // A write that checks again opens a new window; this one is already going.
  OpenWindow() = nullptr;
  hide();
  deleteLater();
  job->Download();
}

void CCompilingDialog::ShowReport(const CCompilingReport& report, int done, int total) {
  const auto& lines = report.Lines();
  // Fewer lines than already shown means the report was reopened, so the text starts over;
  // otherwise only the lines past m_nShownLines are appended.
  if (static_cast<int>(lines.size()) < m_nShownLines) {
    m_text->clear();  // a report opened afresh
    m_nShownLines = 0;
  }
  for (size_t i = static_cast<size_t>(m_nShownLines); i < lines.size(); ++i)
    m_text->appendPlainText(Tr(lines[i]));
  m_nShownLines = static_cast<int>(lines.size());
  // A total of 0 still gives a range of 0 to 1, and done is clamped into the range; for example,
  // done 7 of total 5 shows a full bar.
  const int steps = std::max(total, 1);
  m_progress->setRange(0, steps);
  m_progress->setValue(std::clamp(done, 0, steps));
  m_download->setEnabled(!Running() && report.DownloadEnabled());
}

QString CCompilingDialog::Text() const {
  return m_text->toPlainText();
}

}  // namespace nuvel
