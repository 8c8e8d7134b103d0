#pragma once
// The printing back end on Qt's printing. The printer is a QPrinter at high
// resolution: a system printer chosen in Qt's print dialog, or a PDF file.
// The paper is chosen in Qt's page setup dialog; the preview is Qt's print
// preview. The page is drawn as vectors on every sheet (PagePainter.h).
//
// Without any system printer the back end offers the PDF file printer, so
// that printing works on a machine without a print service.

#include <QPointer>
#include <QPrinter>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "print/PrintLibrary.h"

namespace nuvel {

class CQtPrintLibrary : public CPrintLibrary {
 public:
  // The name shown for the PDF file printer.
  static constexpr const char* kPdfPrinterName = "PDF file";

  explicit CQtPrintLibrary(QWidget* parent = nullptr);
  ~CQtPrintLibrary() override;

  // Prints into a PDF file whose paper follows the page code (command line).
  void UsePdfFile(const QString& path);
  // Prints on the named system printer; false when there is no such printer.
  bool UseSystemPrinter(const QString& name);
  // Asks where a PDF goes when printing to the PDF printer without a file
  // name; without it the file is "<document>.pdf" in the home folder.
  std::function<QString(const QString& suggested)> m_fnAskPdfPath;

  QPrinter& Printer() { return *m_pPrinter; }
  // What went wrong in the last Print, empty when it worked.
  const std::string& LastError() const { return m_strError; }
  int PagesPrinted() const { return m_nSheets; }

  // ---- CPrintLibrary
  void SetWorkingType(int pageCode) override;
  int GetPageSettingType() override;
  int LoadPage(CPrintPage& page, const std::string& name) override;
  void SetPrintType(int type) override;
  int Zoom(float scale) override;
  void Print() override;
  void Preview() override;
  void PrintSetup() override;
  int PrintSetupReturn() override { return m_nSetupReturn; }
  std::string GetPrinterName() override;
  void PageSetup() override;
  std::string GetPageSize() override;
  std::string DefaultPrinterName() override;
  std::string DefaultPaperSize() override;

 private:
  bool PrintsToPdf() const;
  void FollowPageCode();

  QPointer<QWidget> m_pParent;
  std::unique_ptr<QPrinter> m_pPrinter;
  CPrintPage* m_pPage = nullptr;
  int m_nPageCode = 4;
  bool m_bFitToPaper = false;
  double m_dZoom = 1.0;
  int m_nSetupReturn = 1;
  bool m_bPaperChosen =
      false;  // the page setup dialog chose the paper; it no longer follows the page
  int m_nSheets = 0;
  std::string m_strError;
};

}  // namespace nuvel
