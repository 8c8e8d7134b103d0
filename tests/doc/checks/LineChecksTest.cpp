/*
 * Tests the document's line checks and the repairs built on them. CheckLines pushes output link
 * codes along drawn and label lines and reports wrong lines through the host.
 * ConnectUnlinkedInputs drops mismatched lines and draws the lines the pin codes call for.
 * ConvertTo12In8Out and SetBlockSizes reshape terminals and blocks, and the pin queries find lines
 * and blocks. The tests build fresh Diagrams, whose recording host keeps the messages so their
 * text and buttons can be read back.
 */
#include <gtest/gtest.h>

#include "doc/DocHost.h"
#include "doc/LineChecks.h"
#include "doc/VynDoc.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {
namespace {

// Gives the document a recording message host, so a test can read back each message the document
// sends to it.
class CRecordingDocHost : public CDocHost {
 public:
  CMessageHost& Messages() override { return m_messages; }
  CRecordingMessageHost m_messages;
};

struct Diagram {
  CRecordingDocHost host;
  CVynDoc doc{&host};

  // InitNewDiagram runs after the counts are set because the terminals it creates follow them: 6
  // and 4 give the 10 terminal blocks the last convert test counts.
  explicit Diagram(int inputs = 6, int outputs = 4) {
    doc.m_nInputs = inputs;
    doc.m_nOutputs = outputs;
    doc.InitNewDiagram();
  }
  // Pin 0 of links is the block's output code, as FindBlockByOutputCode shows. The 35 by 50 size
  // is what SetBlockSizes restores at zoom 1. The returned reference stays valid because only the
  // owning pointer moves into the document.
  CBlockObj& Add(int type, std::array<int32_t, 4> links, CPoint at = {300, 200}) {
    auto block = std::make_unique<CBlockObj>(type);
    block->m_pointLeftTop = at;
    block->m_nWidth = 35;
    block->m_nHeight = 50;
    block->m_nPinLink = links;
    CBlockObj& b = *block;
    EXPECT_TRUE(doc.AddBlock(std::move(block)));
    return b;
  }
  // Terminals are addressed by block number; the throw makes a test fail loudly when no block has
  // that number.
  CBlockObj& Terminal(int number) {
    for (auto& b : doc.m_listBlocks) {
      if (b->m_nNoBlock == number) return *b;
    }
    throw std::runtime_error("no terminal");
  }
  CConnectLineObj& Line(CBlockObj& from, int fromPin, CBlockObj& to, int toPin) {
    return *doc.AddAutoLine(from, fromPin, to, toPin);
  }
  // Builds a numbered line with only a start block and pin; CheckLines pairs label lines that
  // share m_nLineNo.
  CConnectLineObj& LabelLine(CBlockObj& at, int pin, int number) {
    auto line = std::make_unique<CConnectLineObj>();
    line->m_bNumbered = 1;
    line->m_nLineNo = number;
    line->m_pStartBlock = &at;
    line->m_nStartMidRelay = at.m_nMidRelay;
    line->m_nPinStartBlock = pin;
    CConnectLineObj& l = *line;
    doc.AddLine(std::move(line));
    return l;
  }
};

TEST(CheckLinesTest, PushesCodesAlongLinesAndReportsInputToInput) {
  Diagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {35, 1, 2, 23});
  CBlockObj& b2 = d.Add(types::kOr, {36, 23, 23, 23});
  CBlockObj& b3 = d.Add(types::kOr, {37, 23, 23, 23});
  d.Line(b1, 0, b2, 1);                     // drawn from the output
  d.Line(b3, 2, b1, 0);                     // drawn from the input
  d.Line(b2, 1, b3, 2).m_nPinEndBlock = 2;  // two inputs: wrong
  // b2 pin 1 takes 35 from b1, and b3 pin 2 takes it too although that line was drawn from b3's
  // input. The input-to-input line yields exactly one message, shown with an OK button.
  d.doc.CheckLines();
  EXPECT_EQ(b2.m_nPinLink[1], 35);
  EXPECT_EQ(b3.m_nPinLink[2], 35);
  ASSERT_EQ(d.host.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(d.host.m_messages.m_messages[0].text, "[1..2  ] Line is Wrong");
  EXPECT_EQ(d.host.m_messages.m_messages[0].buttons, MsgButtons::ok);
}

TEST(CheckLinesTest, LabelLinesCarryCodesBetweenPartners) {
  Diagram d;
  CBlockObj& source = d.Add(types::kAnd, {40, 1, 2, 23});  // drives M6
  CBlockObj& sink = d.Add(types::kOr, {0, 23, 23, 23});
  CBlockObj& orphan = d.Add(types::kOr, {0, 5, 23, 23});
  CBlockObj& toOutput = d.Add(types::kAnd, {14, 1, 23, 23});  // drives Q2
  d.Add(types::kAnd, {34, 1, 23, 23});                        // M0 taken
  d.LabelLine(source, 0, 4);
  d.LabelLine(sink, 1, 4);
  d.LabelLine(orphan, 1, 9);
  d.LabelLine(toOutput, 0, 7);
  d.LabelLine(sink, 2, 7);
  auto& broken = d.LabelLine(sink, 3, 8);
  broken.m_pStartBlock = nullptr;

  // Label 7 would tie toOutput's output code 14 to an input, so toOutput moves to 35, because the
  // fifth block already holds 34. The label line whose start block was cleared is marked deleted.
  d.doc.CheckLines();
  EXPECT_EQ(sink.m_nPinLink[1], 40);      // from its partner's output
  EXPECT_EQ(orphan.m_nPinLink[1], 23);    // no partner: open
  EXPECT_EQ(toOutput.m_nPinLink[0], 35);  // the output code gives way to the first free M
  EXPECT_EQ(broken.m_bDeleted, 1);
}

TEST(LineRepairTest, MissingLineIsAddedAfterOpening) {
  Diagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {0, 1, 23, 23});
  // Clearing the flag first shows that the repair itself sets m_bModified.
  d.doc.SetModifiedFlag(false);
  // b1 pin 1 wants link 1 and has no line, so a line from terminal 10 pin 0 is added; the second
  // call finds nothing to add and returns false.
  EXPECT_TRUE(d.doc.ConnectUnlinkedInputs());
  ASSERT_EQ(d.doc.m_listLines.size(), 1u);
  const CConnectLineObj& l = *d.doc.m_listLines[0];
  EXPECT_EQ(l.m_pStartBlock, &d.Terminal(10));
  EXPECT_EQ(l.m_nPinStartBlock, 0);
  EXPECT_EQ(l.m_pEndBlock, &b1);
  EXPECT_EQ(l.m_nPinEndBlock, 1);
  EXPECT_TRUE(d.doc.m_bModified);
  EXPECT_FALSE(d.doc.ConnectUnlinkedInputs());  // nothing left to repair
}

TEST(LineRepairTest, MismatchedLineIsReplacedAndOutputsJoinTheirTerminals) {
  Diagram d;
  CBlockObj& m1 = d.Add(types::kAnd, {35, 1, 23, 23});
  CBlockObj& m2 = d.Add(types::kAnd, {36, 2, 23, 23});
  CBlockObj& sink = d.Add(types::kOr, {13, 36, 23, 23});
  d.Line(m1, 0, sink, 1);  // carries 35 into a pin that wants 36
  EXPECT_TRUE(IsLinkMismatch(*d.doc.m_listLines[0]));
  // m1's line goes, and sink pin 1 is fed from m2, whose output is 36. Sink's output code 13 joins
  // terminal 50 pin 2, and m1 pin 1, wanting link 1, gets a line from terminal 10.
  d.doc.ConnectUnlinkedInputs();

  auto has = [&](CBlockObj* a, int pa, CBlockObj* z, int pz) {
    for (const auto& l : d.doc.m_listLines) {
      if (l->m_pStartBlock == a && l->m_nPinStartBlock == pa && l->m_pEndBlock == z &&
          l->m_nPinEndBlock == pz) {
        return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(has(&m1, 0, &sink, 1));
  EXPECT_TRUE(has(&m2, 0, &sink, 1));
  EXPECT_TRUE(has(&sink, 0, &d.Terminal(50), 2));  // the output to Q1
  EXPECT_TRUE(has(&d.Terminal(10), 0, &m1, 1));
}

TEST(ConvertTest, SmallDiagramsGrowToTwelveInputsAndEightOutputs) {
  struct Case {
    int inputs, outputs;
    int firstNewInput, firstInputId, firstNewOutput, firstOutputId;
  };
  // From 4/2 the first added input is terminal 14 with link 14 - 9 = 5, and the first added output
  // is 52 with link 52 - 37 = 15; from 6/4 they are 16 and 54. Either way, 12 + 8 terminals plus
  // the one added block make 21.
  for (const Case& c : {Case{4, 2, 14, 148, 52, 156}, Case{6, 4, 16, 150, 54, 156}}) {
    Diagram d(c.inputs, c.outputs);
    d.Add(types::kAnd, {0, 1, 23, 23});
    const int used = d.doc.m_nBlocksUsed;
    const int next = d.doc.m_nNextBlockNo;
    d.doc.ConvertTo12In8Out(12, 8);
    EXPECT_EQ(d.doc.m_nInputs, 12);
    EXPECT_EQ(d.doc.m_nOutputs, 8);
    EXPECT_EQ(d.doc.m_listBlocks.size(), 21u);
    const CBlockObj& in = d.Terminal(c.firstNewInput);
    EXPECT_EQ(in.m_nMidRelay, c.firstInputId);
    EXPECT_EQ(in.m_nPinLink[0], c.firstNewInput - 9);
    const CBlockObj& out = d.Terminal(c.firstNewOutput);
    EXPECT_EQ(out.m_nMidRelay, c.firstOutputId);
    EXPECT_EQ(out.m_nPinLink[0], c.firstNewOutput - 37);
    EXPECT_EQ(d.Terminal(57).m_nPinLink[0], 20);
    EXPECT_EQ(d.Terminal(57).m_bPinUsed, (std::array<int32_t, 4>{1, 0, 1, 0}));
    // Terminal 21 is the twelfth input counting from terminal 10, placed at 130 + 11 * 40 = 570.
    EXPECT_EQ(d.Terminal(21).m_pointLeftTop, (CPoint{60, 130 + 11 * 40}));
    // Added terminals neither count as used blocks nor take numbers from the block counter.
    EXPECT_EQ(d.doc.m_nBlocksUsed, used);
    EXPECT_EQ(d.doc.m_nNextBlockNo, next);
  }
  // Asking for 12 inputs with only 4 outputs converts nothing: the 6/4 diagram keeps its 10
  // terminals.
  Diagram unchanged(6, 4);
  unchanged.doc.ConvertTo12In8Out(12, 4);
  EXPECT_EQ(unchanged.doc.m_nInputs, 6);
  EXPECT_EQ(unchanged.doc.m_listBlocks.size(), 10u);
}

TEST(ConvertTest, BlockSizesFollowTheDocumentZoom) {
  struct Case {
    float zoom;
    int terminal, width, height;
  };
  // Sizes scale from 25 for terminals and 35 by 50 for blocks, cut to whole units: at 1.5, 35
  // gives 52; at 0.75, 25 gives 18 and 50 gives 37.
  for (const Case& c : {Case{1.0f, 25, 35, 50}, Case{1.5f, 37, 52, 75}, Case{0.75f, 18, 26, 37}}) {
    Diagram d;
    CBlockObj& b1 = d.Add(types::kAnd, {0, 1, 23, 23});
    b1.m_nWidth = 40;  // sizes drift when blocks are stretched by hand
    d.doc.m_fZoom = c.zoom;
    d.doc.SetBlockSizes();
    EXPECT_EQ(d.Terminal(10).m_nWidth, c.terminal) << c.zoom;
    EXPECT_EQ(d.Terminal(53).m_nHeight, c.terminal) << c.zoom;
    EXPECT_EQ(b1.m_nWidth, c.width) << c.zoom;
    EXPECT_EQ(b1.m_nHeight, c.height) << c.zoom;
  }
}

TEST(PinQueriesTest, LinesAtPinAndBlockByOutputCode) {
  Diagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {35, 1, 23, 23});
  CBlockObj& b2 = d.Add(types::kOr, {36, 35, 35, 23});
  d.Line(b1, 0, b2, 1);
  d.Line(b1, 0, b2, 2).m_bDeleted = 1;  // deleted lines count too
  std::vector<CConnectLineObj*> lines;
  // The count includes the deleted second line, so b1 pin 0 gives 2, while nothing ends at b2 pin
  // 3.
  EXPECT_EQ(d.doc.GetLinesAtPin(lines, b1, 0), 2);
  EXPECT_EQ(d.doc.GetLinesAtPin(lines, b2, 3), 0);
  // Output code 2 belongs to terminal 11, so terminals are searched like other blocks; an unused
  // code gives null.
  EXPECT_EQ(d.doc.FindBlockByOutputCode(36), &b2);
  EXPECT_EQ(d.doc.FindBlockByOutputCode(2), &d.Terminal(11));
  EXPECT_EQ(d.doc.FindBlockByOutputCode(99), nullptr);
}

}  // namespace
}  // namespace nuvel
