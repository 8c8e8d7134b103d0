#include "CliReadDiagram.h"

#include "compiler/ProgramCheck.h"
#include "compiler/VYNCoreRule.h"
#include "doc/DocHost.h"
#include "doc/LinkRebuild.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// Messages of the document and the checks become notes.
class CNoteHost : public CDocHost, public CMessageHost, public CCompileHost {
 public:
  explicit CNoteHost(std::vector<std::string>& notes) : m_notes(notes) {}
  CMessageHost& Messages() override { return *this; }
  MsgAnswer Show(const std::string& text, MsgIcon, MsgButtons buttons,
                 const std::string&) override {
    m_notes.push_back(text);
    return FirstButton(buttons);
  }
  void Beep(int) override {}

 private:
  std::vector<std::string>& m_notes;
};

}  // namespace

int RebuildReadDiagram(CVYNCoreRule& rule, CVynDoc& doc, int inputs, int outputs,
                       int rebuiltLineMode, std::vector<std::string>& notes) {
  CNoteHost host(notes);
  doc.SetHost(&host);
  // The new document with the controller's inputs and outputs.
  doc.OnNewDocument();
  doc.m_nInputs = inputs;
  doc.m_nOutputs = outputs;
  doc.InitNewDiagram();
  doc.m_nRebuiltLineMode = rebuiltLineMode;
  // The blocks and label lines of the image, then the lines of the link codes.
  rule.m_nRecordCount = 0;
  const int added = rule.Decode(doc);
  ConnectAllByLinkCodes(doc, nullptr);
  CheckSharedOutputs(doc, host);
  doc.DropBrokenLabelLines();
  doc.SetModifiedFlag(false);
  doc.SetHost(nullptr);
  return added;
}

}  // namespace nuvel
