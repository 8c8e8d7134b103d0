#include "print/qt/QtPrintLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

#include "print/PageSheet.h"
#include "print/PrintFlow.h"
#include "print/PrintableView.h"
#include "print/qt/PagePainter.h"

namespace nuvel {

namespace {

QString PrinterLabel(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return CQtPrintLibrary::kPdfPrinterName;
  return printer.printerName();
}

}  // namespace

CQtPrintLibrary::CQtPrintLibrary(QWidget* parent)
    : m_pParent(parent), m_pPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    m_pPrinter->setOutputFormat(QPrinter::PdfFormat);
  }
  FollowPageCode();
}

CQtPrintLibrary::~CQtPrintLibrary() = default;

bool CQtPrintLibrary::PrintsToPdf() const {
  return m_pPrinter->outputFormat() == QPrinter::PdfFormat;
}

void CQtPrintLibrary::UsePdfFile(const QString& path) {
  m_pPrinter->setOutputFormat(QPrinter::PdfFormat);
  m_pPrinter->setOutputFileName(path);
  m_bPaperChosen = false;
  FollowPageCode();
}

bool CQtPrintLibrary::UseSystemPrinter(const QString& name) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return false;
  m_pPrinter->setOutputFormat(QPrinter::NativeFormat);
  m_pPrinter->setPrinterName(name);
  m_pPrinter->setPageOrientation(QPageLayout::Landscape);
  return true;
}

void CQtPrintLibrary::FollowPageCode() {
  // The PDF file takes the paper of the page it shows; a real printer keeps
  // its paper, turned to landscape.
  if (!PrintsToPdf() || m_bPaperChosen) {
    m_pPrinter->setPageOrientation(QPageLayout::Landscape);
    return;
  }
  CSize page = SheetSize(m_nPageCode);
  if (m_pPage) page = m_pPage->Size();
  m_pPrinter->setPageLayout(PaperForPage(m_nPageCode, page));
}

void CQtPrintLibrary::SetWorkingType(int pageCode) {
  m_nPageCode = pageCode;
  FollowPageCode();
}

int CQtPrintLibrary::GetPageSettingType() {
  switch (m_pPrinter->pageLayout().pageSize().id()) {
    case QPageSize::A4:
      return pages::kA4;
    case QPageSize::A3:
      return pages::kA3;
    case QPageSize::A2:
      return pages::kA2;
    default:
      return pages::kCustom;
  }
}

int CQtPrintLibrary::LoadPage(CPrintPage& page, const std::string& name) {
  m_pPage = &page;
  m_bFitToPaper = false;
  m_dZoom = 1.0;
  QString job = QFileInfo(QString::fromStdString(name)).completeBaseName();
  if (job.endsWith(QStringLiteral(".wex"), Qt::CaseInsensitive)) job.chop(4);
  m_pPrinter->setDocName(job.isEmpty() ? QStringLiteral("Nuvel") : job);
  FollowPageCode();
  return 0;
}

void CQtPrintLibrary::SetPrintType(int type) {
  m_bFitToPaper = type == 1;
}

int CQtPrintLibrary::Zoom(float scale) {
  if (!ScalingInRange(scale) && scale != kA2OnA4Scale) return 1;
  m_dZoom = scale;
  return 0;
}

void CQtPrintLibrary::Print() {
  m_strError.clear();
  m_nSheets = 0;
  if (!m_pPage) {
    m_strError = "no page to print";
    return;
  }
  const bool ask = PrintsToPdf() && m_pPrinter->outputFileName().isEmpty();
  if (ask) {
    const QString suggested = QDir::home().filePath(
        (m_pPrinter->docName().isEmpty() ? QStringLiteral("Nuvel") : m_pPrinter->docName()) +
        QStringLiteral(".pdf"));
    const QString path = m_fnAskPdfPath ? m_fnAskPdfPath(suggested) : suggested;
    if (path.isEmpty()) {
      m_pPage = nullptr;
      return;  // the user chose not to write a file
    }
    m_pPrinter->setOutputFileName(path);
  }
  m_nSheets = PaintPages(*m_pPrinter, *m_pPage, m_bFitToPaper, m_dZoom);
  // A file asked for this printout is not written over by the next one.
  const QString written = m_pPrinter->outputFileName();
  if (ask) m_pPrinter->setOutputFileName({});
  if (m_nSheets == 0) {
    m_strError = PrintsToPdf() ? "cannot write " + written.toStdString()
                               : "the printer " + m_pPrinter->printerName().toStdString() +
                                     " did not take the page";
  }
  m_pPage = nullptr;
}

void CQtPrintLibrary::Preview() {
  if (!m_pPage) return;
  QPrintPreviewDialog dialog(m_pPrinter.get(), m_pParent);
  dialog.setWindowTitle(QObject::tr("Print preview"));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* p) {
    if (m_pPage) PaintPages(*p, *m_pPage, m_bFitToPaper, m_dZoom);
  });
  dialog.exec();
  m_pPage = nullptr;
}

void CQtPrintLibrary::PrintSetup() {
  const QString before = PrinterLabel(*m_pPrinter) + m_pPrinter->outputFileName();
  QPrintDialog dialog(m_pPrinter.get(), m_pParent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  m_nSetupReturn =
      accepted && PrinterLabel(*m_pPrinter) + m_pPrinter->outputFileName() != before ? 0 : 1;
}

std::string CQtPrintLibrary::GetPrinterName() {
  return PrinterLabel(*m_pPrinter).toStdString();
}

void CQtPrintLibrary::PageSetup() {
  QPageSetupDialog dialog(m_pPrinter.get(), m_pParent);
  if (dialog.exec() == QDialog::Accepted) m_bPaperChosen = true;
}

std::string CQtPrintLibrary::GetPageSize() {
  return m_pPrinter->pageLayout().pageSize().name().toStdString();
}

std::string CQtPrintLibrary::DefaultPrinterName() {
  // The printer starts as the system's default one; after Printer Setup it is
  // the one chosen there, which is the one that prints.
  return GetPrinterName();
}

std::string CQtPrintLibrary::DefaultPaperSize() {
  m_pPrinter->setPageOrientation(QPageLayout::Landscape);
  return GetPageSize();
}

}  // namespace nuvel
