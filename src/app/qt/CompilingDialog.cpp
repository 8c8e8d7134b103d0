#include "app/qt/CompilingDialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt/QtText.h"
#include "ui/qt/DialogFit.h"

namespace nuvel {

CCompilingDialog::CCompilingDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("compiling");
  setWindowTitle(Tr("Compiling"));
  auto* top = new QVBoxLayout(this);
  m_text = new QPlainTextEdit;
  m_text->setObjectName("report");
  m_text->setReadOnly(true);
  const QFontMetrics fm = m_text->fontMetrics();
  m_text->setMinimumSize(fm.averageCharWidth() * 60, fm.lineSpacing() * 12);
  top->addWidget(m_text, 1);
  m_progress = new QProgressBar;
  m_progress->setObjectName("progress");
  top->addWidget(m_progress);
  auto* buttons = new QDialogButtonBox;
  m_download = buttons->addButton(Tr("Download"), QDialogButtonBox::AcceptRole);
  m_download->setObjectName("download");
  m_download->setEnabled(false);
  buttons->addButton(Tr("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  top->addWidget(buttons);
  FitDialogToContents(*this);
}

void CCompilingDialog::ShowReport(const CCompilingReport& report, int done, int total) {
  QString text;
  for (const auto& line : report.Lines()) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += Tr(line);
  }
  m_text->setPlainText(text);
  m_progress->setRange(0, std::max(total, 1));
  m_progress->setValue(std::clamp(done, 0, std::max(total, 1)));
  m_download->setEnabled(report.DownloadEnabled());
}

QString CCompilingDialog::Text() const {
  return m_text->toPlainText();
}

}  // namespace nuvel
