#pragma once
// The printing back end, shaped by the calls the print flow makes: choose a
// printer and a paper, take the page, scale it, print or preview it. The
// shell implements it with Qt's printing (system printers, preview, PDF
// files); tests record the calls. Where no back end exists the flow still
// renders and copies the page but prints nothing.

#include <string>

namespace nuvel {

class CPrintPage;

class CPrintLibrary {
 public:
  virtual ~CPrintLibrary() = default;

  // The page code of the diagram the next pages come from.
  virtual void SetWorkingType(int pageCode) = 0;
  // The page setting type of the chosen paper: 4 A4, 3 A3, 2 A2, 1 any other.
  virtual int GetPageSettingType() = 0;
  // Takes the page to print; 0 on success. `name` names the print job.
  virtual int LoadPage(CPrintPage& page, const std::string& name) = 0;
  // 1: scale the page to the paper.
  virtual void SetPrintType(int type) = 0;
  // The scaling factor; 0 on success.
  virtual int Zoom(float scale) = 0;
  virtual void Print() = 0;
  virtual void Preview() = 0;

  // The printer dialog; PrintSetupReturn is 1 when nothing changed.
  virtual void PrintSetup() = 0;
  virtual int PrintSetupReturn() = 0;
  virtual std::string GetPrinterName() = 0;
  // The paper dialog and the paper it chose, as a text.
  virtual void PageSetup() = 0;
  virtual std::string GetPageSize() = 0;

  // The system's default printer and its paper, turned to landscape; empty
  // texts when there is none.
  virtual std::string DefaultPrinterName() = 0;
  virtual std::string DefaultPaperSize() = 0;
};

}  // namespace nuvel
