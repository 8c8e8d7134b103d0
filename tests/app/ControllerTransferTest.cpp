/*
 * Checks two controller-transfer steps on a document whose host records messages. The first runs
 * the write checks on a freshly built empty 6-input, 4-output diagram. The second rebuilds a read
 * diagram from an image with no blocks. After each step, the document must still point at the host
 * it was built with.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ControllerTransfer.h"
#include "compiler/VYNCoreRule.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"

namespace nuvel {
namespace {

// The frame's documents keep their own host through a write check or a read.
class CFrameLikeHost : public CDocHost {
 public:
  CMessageHost& Messages() override { return m_messages; }
  CRecordingMessageHost m_messages;
};

// InitNewDiagram runs after the counts are set, so it builds the new diagram from them.
void MakeEmptyDiagram(CVynDoc& doc, int inputs, int outputs) {
  doc.OnNewDocument();
  doc.m_nInputs = inputs;
  doc.m_nOutputs = outputs;
  doc.InitNewDiagram();
}

TEST(ControllerTransfer, TheWriteChecksRefuseAnEmptyDiagramAndLeaveItsHostInPlace) {
  CFrameLikeHost host;
  CVynDoc doc(&host);
  MakeEmptyDiagram(doc, 6, 4);
  const CWriteCheckRun run = RunWriteChecksCollected(doc, std::nullopt);
  EXPECT_EQ(run.result, WriteCheck::refused);
  EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), "0 Blocks Used"), run.lines.end());
  EXPECT_EQ(&doc.Host(), &host);
  // The refusal reaches the user only through run.lines, never as a message on the host.
  EXPECT_TRUE(host.m_messages.m_messages.empty());
}

TEST(ControllerTransfer, AnEmptyImageGivesABareDiagramOfTheControllersSize) {
  CFrameLikeHost host;
  CVynDoc doc(&host);
  CVYNCoreRule rule;
  std::vector<std::string> notes;
  // 12 and 8 become the document's input and output counts; with the trailing 0 no block is added
  // and the rebuilt document is left unmodified.
  const int added = RebuildReadDiagram(rule, doc, 12, 8, 0, notes);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(doc.m_nInputs, 12);
  EXPECT_EQ(doc.m_nOutputs, 8);
  EXPECT_FALSE(doc.m_bModified);
  EXPECT_EQ(&doc.Host(), &host);
}

}  // namespace
}  // namespace nuvel
