// The transfer file commands of the main frame: "FBD -> LAD" writes the
// active diagram's program for ladder-diagram software, "LAD -> FBD" makes a
// new diagram from such a file, with the window's dialogs and messages.

#include <QFileDialog>

#include "app/AppTexts.h"
#include "app/qt/ChildFrame.h"
#include "app/qt/FrameDialogs.h"
#include "app/qt/MainFrame.h"
#include "base/StringTable.h"
#include "app/TransferExport.h"
#include "app/TransferImporter.h"
#include "doc/RouteRepair.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

class CFrameTransferHost : public CTransferHost {
 public:
  explicit CFrameTransferHost(CMainFrame& frame) : m_frame(frame) {}
  CMessageHost& Messages() override { return m_frame.Messages(); }
  int TerminalCount(const CVynDoc&) const override { return m_frame.TerminalCount(); }
  std::optional<std::string> AskTransferFile(const std::string&) override {
    const QString path = m_frame.App().dialogs->AskTransferPath(&m_frame);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
  }
  CVynDoc* NewDocument() override {
    return m_frame.ShowDocument(std::make_unique<CVynDoc>(&m_frame.DocHost()),
                                LoadString(ids::kUntitled), {}, CDiagramLayout::sheet);
  }
  void SetDocumentTitle(CVynDoc& doc, const std::string& title) override {
    m_frame.RetitleDocument(doc, title);
  }
  void RefreshViews(CVynDoc& doc) override { m_frame.DocumentChanged(doc); }
  std::vector<CLineRouter*> EditorViews(CVynDoc&) override { return {&m_router}; }
  void SaveNewDocument(CVynDoc& doc) override {
    // The imported diagram is the first undo level and counts as changed
    // until it is stored.
    doc.SetModifiedFlag(true);
    doc.m_undo.Submit(doc);
    m_frame.SaveDiagram(doc, false);
  }

 private:
  CMainFrame& m_frame;
  CRouteRepairer m_router;
};

}  // namespace

void CMainFrame::OnExportTransfer() {
  CVynDoc* doc = ActiveDocument();
  if (!doc) return;
  CFrameTransferHost host(*this);
  const std::filesystem::path path = DocumentPath(*doc);
  if (!path.empty()) {
    ExportTransferFile(*doc, path.string(), *m_pRule, host);
    return;
  }
  // A diagram never saved has no name to take the transfer file's from: the
  // user names the file rather than a hidden ".vyn-fbd" landing in whatever
  // folder the program was started from.
  const QString chosen =
      m_app.dialogs->AskSavePath(this, QString::fromStdString(DocumentTitle(*doc)) +
                                           QString::fromLatin1(transfer::kExtension));
  if (chosen.isEmpty()) return;
  std::string file = chosen.toStdString();
  if (!file.ends_with(transfer::kExtension)) file += transfer::kExtension;
  ExportTransferFileTo(*doc, file, *m_pRule, host);
}

void CMainFrame::OnImportTransfer() {
  CFrameTransferHost host(*this);
  CTransferImporter importer(host);
  importer.ImportTransferFile();
  OnIdle();
}

}  // namespace nuvel
