#include "app/ControllerTransfer.h"

#include "compiler/ProgramCheck.h"
#include "compiler/VYNCoreRule.h"
#include "doc/DocHost.h"
#include "doc/LinkRebuild.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// Report lines and message texts go to one list, in order.
class CCollectingHost : public CWriteHost, public CDocHost, public CMessageHost {
 public:
  explicit CCollectingHost(std::vector<std::string>& lines) : m_lines(lines) {}
  void OpenReport() override {}
  void AddReportLine(ReportKind, const std::string& text) override { m_lines.push_back(text); }
  CMessageHost& Messages() override { return *this; }
  MsgAnswer Show(const std::string& text, MsgIcon, MsgButtons buttons,
                 const std::string&) override {
    m_lines.push_back(text);
    return FirstButton(buttons);
  }
  void Beep(int) override {}

 private:
  std::vector<std::string>& m_lines;
};

// Lends the document a host for the length of one job.
class CHostSwap {
 public:
  CHostSwap(CVynDoc& doc, CDocHost& host) : m_doc(doc), m_previous(&doc.Host()) {
    doc.SetHost(&host);
  }
  ~CHostSwap() { m_doc.SetHost(m_previous); }
  CHostSwap(const CHostSwap&) = delete;
  CHostSwap& operator=(const CHostSwap&) = delete;

 private:
  CVynDoc& m_doc;
  CDocHost* m_previous;
};

}  // namespace

CWriteCheckRun RunWriteChecksCollected(CVynDoc& doc,
                                       const std::optional<std::filesystem::path>& lineTableFolder,
                                       int language) {
  CWriteCheckRun run;
  CCollectingHost report(run.lines);
  CHostSwap swap(doc, report);
  CWriteCheckOptions options;
  options.nLanguage = language;
  options.lineTableFolder = lineTableFolder;
  options.pLineTableError = &run.lineTableError;
  run.result = RunWriteChecks(doc, report, options);
  return run;
}

int DecodeReadImage(CVYNCoreRule& rule, CVynDoc& doc, int rebuiltLineMode,
                    std::vector<std::string>& notes) {
  CCollectingHost host(notes);
  CHostSwap swap(doc, host);
  doc.m_nRebuiltLineMode = rebuiltLineMode;
  // The blocks and label lines of the image, then the lines of the link codes.
  rule.m_nRecordCount = 0;
  const int added = rule.Decode(doc);
  ConnectAllByLinkCodes(doc, nullptr);
  CheckSharedOutputs(doc, host);
  doc.DropBrokenLabelLines();
  doc.SetModifiedFlag(false);
  return added;
}

int RebuildReadDiagram(CVYNCoreRule& rule, CVynDoc& doc, int inputs, int outputs,
                       int rebuiltLineMode, std::vector<std::string>& notes) {
  // The new document with the controller's inputs and outputs.
  doc.OnNewDocument();
  doc.m_nInputs = inputs;
  doc.m_nOutputs = outputs;
  doc.InitNewDiagram();
  return DecodeReadImage(rule, doc, rebuiltLineMode, notes);
}

}  // namespace nuvel
