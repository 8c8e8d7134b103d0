/*
 * Drives the creation and opening of diagrams through a fake window set. The fake keeps every
 * document it is shown and logs each call as a short string, so a test can compare the exact order
 * of close, stop, ask, show, changed and save. Opened files come from a temporary folder that the
 * fixture prepares, and the fixture also points the debug log there. Some tests read that log back
 * and keep only its numbered opening-step lines. Further tests cover the controller type dialog's
 * checks, the type-to-size table, child frame titles and the blocks-used text.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "TempDir.h"
#include "app/Diagrams.h"
#include "app/FrameTitle.h"
#include "base/DebugLog.h"
#include "doc/DocFile.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "model/BlockFactory.h"
#include "model/Catalogue.h"
#include "model/ConnectLineObj.h"

namespace nuvel {
namespace {

using test::CTempDir;
using test::ReadText;
using test::WriteText;

// Keeps the documents it is given and records what it was asked to do.
class CFakeWindows : public CDiagramWindows, public CDocHost {
 public:
  int OpenDiagramCount() const override { return static_cast<int>(m_docs.size()); }
  // The last pushed document counts as active, so closing pops it and a newly shown document
  // becomes the active one.
  CVynDoc* ActiveDocument() override { return m_docs.empty() ? nullptr : m_docs.back().get(); }
  bool CloseActiveDiagram() override {
    m_log.push_back("close");
    // With m_bCancelClose set the document stays and false is returned, as when the close question
    // is cancelled.
    if (m_bCancelClose) return false;
    m_docs.pop_back();
    return true;
  }
  CVynDoc* ActivateOpenDocument(const std::filesystem::path& path) override {
    // Only the file name is kept, so tests can compare "plan.wex" whatever the temporary folder
    // is; a non-null m_pOpenElsewhere stands for a window already showing that file.
    m_strAskedPath = path.filename().string();
    return m_pOpenElsewhere;
  }
  void StopSimulationAndMonitor(CVynDoc&) override { m_log.push_back("stop"); }
  std::optional<CControllerTypeChoice> AskControllerType() override {
    m_log.push_back("ask");
    // An empty m_choice answers as a cancelled dialog.
    return m_choice;
  }
  CVynDoc* ShowDocument(std::unique_ptr<CVynDoc> doc, const std::string& title,
                        const std::filesystem::path&, CDiagramLayout layout) override {
    // The title goes into the log, so tests see whether the window was named "Untitled" or after
    // the opened file.
    m_log.push_back("show " + title);
    m_layouts.push_back(layout);
    m_docs.push_back(std::move(doc));
    return m_docs.back().get();
  }
  void DocumentChanged(CVynDoc&) override { m_log.push_back("changed"); }
  void SaveActiveDiagram() override { m_log.push_back("save"); }
  void SetTerminalCount(int count) override { m_nTerminalCount = count; }
  // The fake is its own document host, so documents created through it report into m_messages.
  CDocHost& DocHost() override { return *this; }
  CMessageHost& Messages() override { return m_messages; }
  std::filesystem::path UndoFolder() const override { return m_undoFolder; }

  void AddOpenDiagrams(int n) {
    // Blank filler documents; they only raise OpenDiagramCount and give CloseActiveDiagram
    // something to pop.
    for (int i = 0; i < n; ++i) m_docs.push_back(std::make_unique<CVynDoc>(this));
  }

  std::vector<std::unique_ptr<CVynDoc>> m_docs;
  std::vector<std::string> m_log;
  std::vector<CDiagramLayout> m_layouts;
  // Engaged by default, so AskControllerType answers with a choice holding the dialog's initial
  // checks unless a test clicks or resets it.
  std::optional<CControllerTypeChoice> m_choice = CControllerTypeChoice{};
  int m_nTerminalCount = 0;
  CRecordingMessageHost m_messages;
  // Empty unless a test sets it; the undo tests point it at a TEMP subfolder.
  std::filesystem::path m_undoFolder;
  bool m_bCancelClose = false;
  CVynDoc* m_pOpenElsewhere = nullptr;
  std::string m_strAskedPath;
};

// Counts live blocks numbered below kFirstFunctionBlockNo, which the tests use as the terminal
// count; deleted blocks stay in the list and are skipped, so a 6/4 diagram gives 10.
int TerminalCount(const CVynDoc& doc) {
  int n = 0;
  for (const auto& b : doc.m_listBlocks)
    if (!b->m_bDeleted && b->m_nNoBlock < kFirstFunctionBlockNo) ++n;
  return n;
}

using Log = std::vector<std::string>;

// The opening steps' lines of the debug log; other modules log in between.
std::string StepLines(const std::string& log) {
  // Splits the log at CRLF and keeps each line that starts with a digit and a colon, adding "|"
  // after each; "0: begin step 0\r\nother\r\n1: step 1 ok " gives "0: begin step 0|1: step 1 ok
  // |".
  std::string steps;
  size_t start = 0;
  while (start < log.size()) {
    const size_t end = log.find("\r\n", start);
    // For a last line without CRLF, end is npos and end - start wraps around; substr clamps it and
    // takes the rest of the string.
    const std::string line = log.substr(start, end - start);
    // The size check guards line[1] and also drops a bare "0:".
    if (line.size() > 2 && line[1] == ':' && std::isdigit(static_cast<unsigned char>(line[0])))
      steps += line + "|";
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return steps;
}

TEST(NewDiagram, TheChosenTypeGivesTheTerminals) {
  struct Case {
    CControllerTypeChoice::Button type;
    int inputs, outputs, terminals;
  };
  // The terminals are inputs plus outputs: 6 + 4 = 10 and 12 + 8 = 20.
  for (const Case& c : {Case{CControllerTypeChoice::kSixFour, 6, 4, 10},
                        Case{CControllerTypeChoice::kTwelveEight, 12, 8, 20}}) {
    CFakeWindows w;
    w.m_choice->Click(c.type);
    CVynDoc* doc = NewDiagram(w, true);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_nInputs, c.inputs);
    EXPECT_EQ(doc->m_nOutputs, c.outputs);
    EXPECT_EQ(doc->m_nSimType, 0);
    EXPECT_EQ(TerminalCount(*doc), c.terminals);
    EXPECT_EQ(w.m_nTerminalCount, c.terminals);
    // NewDiagram itself asks and shows, and nothing more; the "save" seen in the FileNew tests
    // comes from FileNew.
    EXPECT_EQ(w.m_log, (Log{"ask", "show Untitled"}));
    // A new diagram gets the sheet layout, while opened files get the document layout.
    EXPECT_EQ(w.m_layouts, std::vector{CDiagramLayout::sheet});
  }
}

TEST(NewDiagram, TheEmptyDiagramIsTheFirstUndoLevel) {
  CTempDir dir;
  CFakeWindows w;
  w.m_undoFolder = dir / "TEMP";
  CVynDoc* doc = NewDiagram(w, true);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->m_nUndoLevel, 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "TEMP" / doc->m_undo.FileNameFor(1)));
  // Level 1 exists on disk, but with nothing before it there is nothing to undo yet.
  EXPECT_FALSE(doc->m_undo.CanUndo());
  // Destroying the documents removes their undo files, so the folder ends up empty.
  w.m_docs.clear();
  EXPECT_TRUE(std::filesystem::is_empty(dir / "TEMP"));
}

TEST(NewDiagram, CancelMakesNothing) {
  CFakeWindows w;
  // An empty choice makes AskControllerType answer as cancelled.
  w.m_choice.reset();
  EXPECT_EQ(NewDiagram(w, true), nullptr);
  EXPECT_TRUE(w.m_docs.empty());
}

TEST(FileNew, WithTwoDiagramsOpenTheActiveOneClosesFirst) {
  // Only with more than one diagram open does FileNew close the active one first; with 0 or 1 open
  // the log starts at "ask".
  for (int open : {0, 1, 2}) {
    CFakeWindows w;
    w.AddOpenDiagrams(open);
    CReadBackRequest request;
    ASSERT_NE(FileNew(w, request), nullptr);
    const Log expected = open > 1 ? Log{"close", "ask", "show Untitled", "save"}
                                  : Log{"ask", "show Untitled", "save"};
    EXPECT_EQ(w.m_log, expected) << open;
  }
}

TEST(FileNew, AReadBackRequestMakesItsDiagramWithoutAsking) {
  CFakeWindows w;
  // A pending read-back request for 12 inputs and 8 outputs is built without asking for a type and
  // is cleared once used.
  CReadBackRequest request{true, 12, 8, 1};
  CVynDoc* doc = FileNew(w, request);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(TerminalCount(*doc), 20);
  EXPECT_EQ(w.m_nTerminalCount, 20);
  EXPECT_FALSE(request.m_bPending);
  EXPECT_EQ(w.m_log, (Log{"show Untitled"}));
  // The window the program brings along is laid out as an opened file's.
  EXPECT_EQ(w.m_layouts, std::vector{CDiagramLayout::document});
}

TEST(FileNew, ALadderProgramReadBackIsRefused) {
  CFakeWindows w;
  // The same request with a last field of 0 is refused with one message and stays pending.
  CReadBackRequest request{true, 6, 4, 0};
  EXPECT_EQ(FileNew(w, request), nullptr);
  ASSERT_EQ(w.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(w.m_messages.m_messages[0].text, "Please use Pelmo2004 for LAD Software!");
  EXPECT_TRUE(request.m_bPending);
}

class OpenDiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The debug log goes to the temporary folder for each test; TearDown restores the old folder.
    m_oldLogFolder = DebugLogFolder();
    SetDebugLogFolder(dir.Path());
    CVynDoc doc;
    doc.m_nInputs = 12;
    doc.m_nOutputs = 8;
    doc.InitNewDiagram();
    // plan.wex is a bare 12/8 diagram, so opening it gives 20 terminals.
    ASSERT_TRUE(SaveDocument(doc, dir / "plan.wex"));
    WriteText(dir / "debug.dbg", "");
  }
  void TearDown() override { SetDebugLogFolder(m_oldLogFolder); }

  CTempDir dir;
  std::filesystem::path m_oldLogFolder;
};

TEST_F(OpenDiagramTest, OpensTheFileAndLogsEachStep) {
  CFakeWindows w;
  // Opening with three diagrams open closes the third, leaving m_docs[1] active; it is simulating,
  // so it is stopped before the file is shown.
  w.AddOpenDiagrams(3);
  w.m_docs[1]->m_bSimulating = 1;  // active once the third one is closed
  CVynDoc* doc = OpenDiagramFile(w, dir / "plan.wex");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(TerminalCount(*doc), 20);
  EXPECT_EQ(w.m_nTerminalCount, 20);
  // The third diagram closes; the simulation of the one then active stops.
  EXPECT_EQ(w.m_log, (Log{"close", "stop", "show plan.wex"}));
  EXPECT_EQ(w.m_layouts, std::vector{CDiagramLayout::document});
  // A successful open logs the numbered steps 0 to 4.
  EXPECT_EQ(StepLines(ReadText(dir / "debugmsg.txt")),
            "0: begin step 0|1: step 1 ok |2: step 2 ok |3: step 3 ok |4: step 4 ok |");
}

// The close question of a shell open can be cancelled, and while it shows
// another hand-over may open the same file: then nothing opens twice.
TEST_F(OpenDiagramTest, ACancelledCloseOrAFileOpenedMeanwhileOpensNothing) {
  {
    CFakeWindows w;
    w.AddOpenDiagrams(3);
    // When the close is refused, OpenDiagramFile stops right there: nothing is stopped or shown.
    w.m_bCancelClose = true;
    EXPECT_EQ(OpenDiagramFile(w, dir / "plan.wex"), nullptr);
    EXPECT_EQ(w.m_log, (Log{"close"}));
  }
  {
    CFakeWindows w;
    w.AddOpenDiagrams(3);
    CVynDoc elsewhere;
    // If the file is already open elsewhere, that document is returned instead of a second copy.
    w.m_pOpenElsewhere = &elsewhere;
    EXPECT_EQ(OpenDiagramFile(w, dir / "plan.wex"), &elsewhere);
    EXPECT_EQ(w.m_strAskedPath, "plan.wex");
    EXPECT_EQ(w.m_log, (Log{"close"}));
  }
}

// The diagram as opened is the first undo level, so the first edit can be undone.
TEST_F(OpenDiagramTest, TheOpenedDiagramIsTheFirstUndoLevel) {
  CFakeWindows w;
  w.m_undoFolder = dir / "TEMP";
  CVynDoc* doc = OpenDiagramFile(w, dir / "plan.wex");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->m_nUndoLevel, 1);
  // One submit after the opened level is enough for CanUndo.
  doc->m_undo.Submit(*doc);  // the first edit
  EXPECT_TRUE(doc->m_undo.CanUndo());
}

// File Open inside the program closes nothing and stops nothing, but repairs
// the opened diagram's lines as the shell's open does.
TEST_F(OpenDiagramTest, ThePlainOpenClosesNothingAndStillRepairs) {
  {
    CVynDoc doc;
    doc.m_nInputs = 6;
    doc.m_nOutputs = 4;
    doc.InitNewDiagram();
    auto block = CreateBlock(types::kAnd);
    block->m_pointLeftTop = {300, 200};
    block->m_nWidth = 35;
    block->m_nHeight = 50;
    block->m_nPinLink = {13, 1, 23, 23};  // I1 -> Q1 by link codes, no lines
    ASSERT_TRUE(doc.AddBlock(std::move(block)));
    ASSERT_TRUE(SaveDocument(doc, dir / "unlinked.wex"));
  }
  CFakeWindows w;
  w.AddOpenDiagrams(3);
  w.m_docs[2]->m_bSimulating = 1;
  // OpenDocumentFile keeps all three diagrams and leaves the simulating one running; "changed"
  // follows "show" because the repair alters the opened diagram.
  CVynDoc* doc = OpenDocumentFile(w, dir / "unlinked.wex");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(w.m_docs.size(), 4u);
  EXPECT_EQ(w.m_log, (Log{"show unlinked.wex", "changed"}));
  EXPECT_EQ(w.m_layouts, std::vector{CDiagramLayout::document});
  int lines = 0;
  for (const auto& l : doc->m_listLines) lines += !l->m_bDeleted;
  // The repair draws two live lines from the block's link codes, although the file held none.
  EXPECT_EQ(lines, 2);
  // The plain open writes no numbered step lines.
  EXPECT_EQ(StepLines(ReadText(dir / "debugmsg.txt")), "");
}

TEST_F(OpenDiagramTest, TwoOpenDiagramsStayAndIdleOnesAreNotStopped) {
  CFakeWindows w;
  w.AddOpenDiagrams(2);
  ASSERT_NE(OpenDiagramFile(w, dir / "plan.wex"), nullptr);
  // With exactly two diagrams open nothing closes, and since none is simulating nothing is
  // stopped.
  EXPECT_EQ(w.m_log, (Log{"show plan.wex"}));
}

TEST_F(OpenDiagramTest, AMissingFileOpensNothingQuietly) {
  CFakeWindows w;
  EXPECT_EQ(OpenDiagramFile(w, dir / "absent.wex"), nullptr);
  EXPECT_TRUE(w.m_messages.m_messages.empty());
  // A missing file ends after step 2 with no message at all.
  EXPECT_EQ(StepLines(ReadText(dir / "debugmsg.txt")),
            "0: begin step 0|1: step 1 ok |2: step 2 ok |");
}

TEST_F(OpenDiagramTest, ADamagedFileIsReportedAndNotShown) {
  WriteText(dir / "bad.wex", "not a diagram");
  CFakeWindows w;
  EXPECT_EQ(OpenDiagramFile(w, dir / "bad.wex"), nullptr);
  EXPECT_TRUE(w.m_docs.empty());
  ASSERT_EQ(w.m_messages.m_messages.size(), 1u);
  // Text that is not a diagram gives exactly one error message and no window.
  EXPECT_EQ(w.m_messages.m_messages[0].icon, MsgIcon::error);
}

TEST_F(OpenDiagramTest, DamagedValuesAreReportedWithFieldAndOffset) {
  CFakeWindows w;
  // NUVEL_FIXTURES names the folder of fixture files used here.
  const std::string file = std::string(NUVEL_FIXTURES) + "/damaged/diagram/huge-block-x.wex";
  EXPECT_EQ(OpenDiagramFile(w, file), nullptr);
  EXPECT_TRUE(w.m_docs.empty());
  ASSERT_EQ(w.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(w.m_messages.m_messages[0].text,
            "Cannot open \"" + file + "\": value out of range at byte 23: block x = 2147483632");
}

TEST_F(OpenDiagramTest, AFileCutInItsOptionPassOpensWithAWarning) {
  CFakeWindows w;
  const std::string file = std::string(NUVEL_FIXTURES) + "/damaged/diagram/cut-in-option-pass.wex";
  ASSERT_NE(OpenDiagramFile(w, file), nullptr);
  ASSERT_EQ(w.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(w.m_messages.m_messages[0].icon, MsgIcon::warning);
  // rfind with position 0 is a prefix test: the warning starts with the quoted file name and the
  // offset at which the file ended, and may go on after that.
  EXPECT_EQ(w.m_messages.m_messages[0].text.rfind(
                "\"" + file + "\": the file ended early at byte 5542", 0),
            0u);
}

TEST(ControllerTypeChoice, EachClickLeavesOneTypeAndOneSimulationChecked) {
  using B = CControllerTypeChoice;
  CControllerTypeChoice c;
  // Checks are in button order: two controller types, then two simulation kinds; clicking a button
  // unchecks the other button of its group.
  EXPECT_EQ(c.Checked(), (std::array<bool, 4>{true, false, true, false}));
  EXPECT_FALSE(CControllerTypeChoice::IsEnabled(B::kSimple));
  c.Click(B::kTwelveEight);
  EXPECT_EQ(c.Checked(), (std::array<bool, 4>{false, true, true, false}));
  // kSimple reports itself as disabled, yet Click still accepts it.
  c.Click(B::kSimple);
  EXPECT_EQ(c.Checked(), (std::array<bool, 4>{false, true, false, true}));
  c.Click(B::kSixFour);
  EXPECT_EQ(c.Checked(), (std::array<bool, 4>{true, false, false, true}));
  c.Click(B::kSixFour);  // a second click keeps the check
  EXPECT_EQ(c.Checked(), (std::array<bool, 4>{true, false, false, true}));
  // After kSixFour, m_nType is 1, which VariantOfType maps to 6 inputs.
  EXPECT_EQ(c.m_nType, 1);
  EXPECT_EQ(c.m_nSimType, 1);
}

TEST(ControllerTypeChoice, TypesMapToTheirSizes) {
  // Types 0 to 2 have sizes; type 3 has no variant.
  EXPECT_EQ(VariantOfType(0)->terminals, 6);
  EXPECT_EQ(VariantOfType(1)->inputs, 6);
  EXPECT_EQ(VariantOfType(2)->outputs, 8);
  EXPECT_FALSE(VariantOfType(3));
}

TEST(FrameTitle, ViewsNameTheirFrame) {
  CRecordingMessageHost messages;
  // Logic and emulation views append their suffix to the title; any other kind keeps the title and
  // reports "Wrong frame Title" once.
  EXPECT_EQ(UpdateChildFrameTitle("plan.wex", ChildViewKind::logic, messages), "plan.wex-Logic");
  EXPECT_EQ(UpdateChildFrameTitle("Untitled", ChildViewKind::emulation, messages),
            "Untitled-Emulation");
  EXPECT_TRUE(messages.m_messages.empty());
  EXPECT_EQ(UpdateChildFrameTitle("x", ChildViewKind::other, messages), "x");
  ASSERT_EQ(messages.m_messages.size(), 1u);
  EXPECT_EQ(messages.m_messages[0].text, "Wrong frame Title");
  EXPECT_EQ(BlocksUsedText(7), "7 Blocks Used");
}

}  // namespace
}  // namespace nuvel
