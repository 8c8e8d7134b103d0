#pragma once
// The main frame's printing commands: Print and Print preview of the active
// editor or emulation view, the print label and page size dialogs, Page Setup and Print
// Setup. It owns the printing back end and the print settings that stay
// while the program runs.

#include <memory>
#include <string>

#include "print/PrintFlow.h"

class QWidget;

namespace nuvel {

class CEditorView;
class CEmulationView;
class CMainFrame;
class CQtPrintLibrary;

class CFramePrinting {
 public:
  explicit CFramePrinting(CMainFrame& frame);
  ~CFramePrinting();

  // Runs one of the printing commands; false for any other command.
  bool OnCommand(int id);
  CQtPrintLibrary& Library() { return *m_pLib; }
  CPrintSettings& Settings() { return m_settings; }
  // The paper text Page Setup and Print Setup took from the back end.
  const std::string& PaperSize() const { return m_strPaperSize; }

 private:
  CEditorView* ActiveEditor() const;
  CEmulationView* ActiveEmulation() const;
  void Print(CEditorView& editor, bool preview);
  void EditLabel(CEditorView& editor, QWidget* parent);
  void ChoosePageSize(CEditorView& editor);
  void PageSetup();

  CMainFrame& m_frame;
  std::unique_ptr<CQtPrintLibrary> m_pLib;
  CPrintSettings m_settings = InitialPrintSettings();
  std::string m_strPaperSize;
};

}  // namespace nuvel
