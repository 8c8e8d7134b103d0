/*
 * Routes the frame's printing commands to the active child view, either a logic editor or an
 * emulation view, found through the active child frame's kind and its command target. Print and
 * preview run the shared print flow through a Qt print host over the owned print library and the
 * settings kept between runs. Label and page size edits report the document as changed to the
 * frame. Page Setup keeps the paper text the library reports. The constructor hooks the library's
 * PDF path question and the recording editors' table printer to this object, and the destructor
 * unhooks the table printer.
 */
#include "app/qt/FramePrinting.h"

#include <QFileDialog>
#include <QFileInfo>

#include "app/qt/ChildFrame.h"
#include "app/qt/EmulationPrinting.h"
#include "app/qt/MainFrame.h"
#include "app/qt/QtText.h"
#include "app/qt/ViewContract.h"
#include "base/CommandIds.h"
#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "editor/ViewPrinting.h"
#include "editor/qt/EditorView.h"
#include "editor/qt/RecordingEditor.h"
#include "print/LabelFields.h"
#include "print/PageSizeCommand.h"
#include "print/PrintStrings.h"
#include "print/qt/PrintDialogs.h"
#include "print/qt/QtPrintHost.h"
#include "print/qt/QtPrintLibrary.h"
#include "print/qt/TablePrinting.h"
#include "sim/qt/EmulationView.h"

namespace nuvel {

CFramePrinting::CFramePrinting(CMainFrame& frame)
    : m_frame(frame), m_pLib(std::make_unique<CQtPrintLibrary>(&frame)) {
  // The PDF save dialog starts at the suggested name unless the active document has a path; then
  // it starts beside that file with its base name and ".pdf", e.g. "/work/plant.wex" gives
  // "/work/plant.pdf", and completeBaseName drops only the last suffix, so "a.b.wex" gives
  // "a.b.pdf".
  m_pLib->m_fnAskPdfPath = [this](const QString& suggested) {
    QString start = suggested;
    if (CVynDoc* doc = m_frame.ActiveDocument()) {
      const auto path = m_frame.DocumentPath(*doc);
      if (!path.empty()) {
        const QFileInfo info(QString::fromStdString(path.string()));
        start = info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
      }
    }
    return QFileDialog::getSaveFileName(&m_frame, Tr("Print to PDF file"), start,
                                        Tr("PDF files (*.pdf)"));
  };
  // The starting working type; Print sets the document's own page size type before each run.
  m_pLib->SetWorkingType(4);
  // The clock switch's recording editors print their table on this printer.
  SetRecordingTablePrinter([this](QWidget* parent, const QString& title, const QStringList& headers,
                                  const QList<QStringList>& rows) {
    // Each call packs title, headers and rows into one table and prints it on the library's
    // printer, so these tables share the printer chosen in Print Setup.
    PrintTable(m_pLib->Printer(), parent, {title, headers, rows});
  });
}

CFramePrinting::~CFramePrinting() {
  // The hook captures this, so it is cleared before the object and its library are destroyed.
  SetRecordingTablePrinter({});
}

CEditorView* CFramePrinting::ActiveEditor() const {
  CChildFrame* frame = m_frame.ActiveFrame();
  // Null when no child frame is active or it is not a logic view; qobject_cast also gives null
  // when the command target is not an editor view.
  if (!frame || frame->Kind() != ChildViewKind::logic) return nullptr;
  return qobject_cast<CEditorView*>(FindCommandTarget(frame->View()));
}

CEmulationView* CFramePrinting::ActiveEmulation() const {
  CChildFrame* frame = m_frame.ActiveFrame();
  if (!frame || frame->Kind() != ChildViewKind::emulation) return nullptr;
  return qobject_cast<CEmulationView*>(FindCommandTarget(frame->View()));
}

bool CFramePrinting::OnCommand(int id) {
  switch (id) {
    case cmd::kPrint:
    case cmd::kPrintPreview:
      // An editor view wins over an emulation view; with neither, the command is still taken
      // (true) and does nothing.
      if (CEditorView* editor = ActiveEditor()) {
        Print(*editor, id == cmd::kPrintPreview);
      } else if (CEmulationView* emulation = ActiveEmulation()) {
        PrintEmulationView(emulation->View(), m_pLib->Printer(), &m_frame,
                           id == cmd::kPrintPreview);
      }
      return true;
    case cmd::kPrintLabel:
      if (CEditorView* editor = ActiveEditor()) EditLabel(*editor, &m_frame);
      return true;
    case cmd::kPageSize:
      if (CEditorView* editor = ActiveEditor()) ChoosePageSize(*editor);
      return true;
    case cmd::kPageSetup:
    case cmd::kPrintSetup:
      PageSetup();
      return true;
    default:
      return false;
  }
}

void CFramePrinting::Print(CEditorView& editor, bool preview) {
  CViewPrinting printing(editor.View());
  CQtPrintHost host(m_pLib.get(), &m_frame);
  // The host's title action opens the label dialog for this same editor, on the parent the host
  // passes.
  host.m_fnTitle = [this, &editor](QWidget* parent) { EditLabel(editor, parent); };
  // The document's page size type is set before the run so the printout uses the diagram's own
  // paper.
  m_pLib->SetWorkingType(editor.Document().m_nPageSizeType);
  RunPrint(printing, host, m_pLib.get(), m_settings, preview);
  // Errors are reported only for a real print; the message is the failure text, ": " and the
  // library's last error.
  if (!preview && !m_pLib->LastError().empty()) {
    m_frame.Messages().ShowText(
        LoadString(printtext::kFailedToPrint) + std::string(": ") + m_pLib->LastError(),
        MsgIcon::error);
  }
}

void CFramePrinting::EditLabel(CEditorView& editor, QWidget* parent) {
  CVynDoc& doc = editor.Document();
  CLabelDialog dialog(LabelFieldsOf(doc), parent);
  if (dialog.exec() != QDialog::Accepted) return;
  // Cancel, or fields that ApplyLabelFields reports as not applied, leave the document unmarked.
  if (!ApplyLabelFields(doc, dialog.Fields())) return;
  // The label is kept in the file: a changed label is a changed diagram.
  doc.SetModifiedFlag();
  // Every view of the document is repainted so a shown label takes the new text.
  editor.View().Host().UpdateAllViews();
  m_frame.DocumentChanged(doc);
}

void CFramePrinting::ChoosePageSize(CEditorView& editor) {
  CPageSizeDialog dialog(editor.Document(), &m_frame);
  if (dialog.exec() != QDialog::Accepted) return;
  CViewPrinting printing(editor.View());
  // Only an applied size reports a change; any other result leaves the frame untouched.
  if (ApplyPageSize(printing, dialog.Choice(), m_pLib.get()) == PageSizeResult::applied) {
    m_frame.DocumentChanged(editor.Document());
  }
}

void CFramePrinting::PageSetup() {
  m_pLib->PageSetup();
  // An empty answer, as after a cancelled setup, keeps the previous paper text.
  const std::string paper = m_pLib->GetPageSize();
  if (!paper.empty()) m_strPaperSize = paper;
}

}  // namespace nuvel
