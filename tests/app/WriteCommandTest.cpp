/*
 * Tests the checks run before a diagram is written to the device. RunWriteChecks ends as refused,
 * awaiting the user's download, or with the write already started. Problems found before any
 * report window go to the document host's messages. Per-block findings go to the write host's
 * report lines, which also get the offending blocks selected. Language 0 uses the report window;
 * language 4 gathers findings into one message box and starts the write itself. CProgramCheckRun
 * splits the same checks into steps between PrepareWrite and FinishWrite.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/WriteCommand.h"
#include "base/MessageHost.h"
#include "compiler/CompilerFixtures.h"
#include "compiler/ProgramCheck.h"
#include "doc/DocHost.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "support/TempFolder.h"

namespace nuvel {
namespace {

using test::AddBlock;

// Routes the document's messages into a recorder the tests read.
class CTestDocHost : public CDocHost {
 public:
  CMessageHost& Messages() override { return m_messages; }
  CRecordingMessageHost m_messages;
};

// Records each call from the checks instead of showing windows.
class CRecordingCompileHost : public CWriteHost {
 public:
  // Each opening clears earlier lines, so m_lines holds the latest run only, while m_nOpened
  // counts runs.
  void OpenReport() override {
    ++m_nOpened;
    m_lines.clear();
  }
  void AddReportLine(ReportKind kind, const std::string& text) override {
    m_lines.push_back(text);
    // Only an allClear line marks download as enabled.
    if (kind == ReportKind::allClear) m_bDownloadEnabled = true;
  }
  void ClearSelection() override { m_selected.clear(); }
  // Stores m_nNoBlock less 99, so expectations use the numbers in report lines: B1 gives 1.
  void SelectBlock(CBlockObj& block) override { m_selected.push_back(block.m_nNoBlock - 99); }
  void SetTransferSettings(int page, int zoom) override {
    m_nPage = page;
    m_nZoom = zoom;
  }
  void StartWrite() override { ++m_nWrites; }

  int m_nOpened = 0;
  std::vector<std::string> m_lines;
  bool m_bDownloadEnabled = false;
  std::vector<int> m_selected;
  int m_nPage = -1, m_nZoom = -1, m_nWrites = 0;
};

class ProgramCheck : public ::testing::Test {
 protected:
  // The host is set before any check so that every message is recorded.
  ProgramCheck() : m_doc(test::NewDiagram()) { m_doc->SetHost(&m_docHost); }
  WriteCheck Run(int language = 0) {
    // No line-table folder is given, so no line files are written.
    return RunWriteChecks(*m_doc, m_host, {language, std::nullopt});
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& m : m_docHost.m_messages.m_messages) out.push_back(m.text);
    return out;
  }
  // A block that passes every check: linked inputs and a middle relay output.
  CBlockObj* GoodBlock(int type = types::kAnd) {
    // The last argument grows with the list size, so no two good blocks share it; the duplicate
    // test shows a shared value is refused.
    return AddBlock(*m_doc, type, {1, 2, 23}, 60 + static_cast<int>(m_doc->m_listBlocks.size()));
  }

  CTestDocHost m_docHost;
  CRecordingCompileHost m_host;
  std::unique_ptr<CVynDoc> m_doc;
};

using Lines = std::vector<std::string>;

TEST_F(ProgramCheck, DiagramOfTerminalsOnlyIsRefusedBeforeAnyWindow) {
  // The new diagram has only terminals, so the refusal comes as a message and no report opens.
  EXPECT_EQ(Run(), WriteCheck::refused);
  EXPECT_EQ(Messages(), Lines{"0 Blocks Used"});
  EXPECT_EQ(m_host.m_nOpened, 0);
}

TEST_F(ProgramCheck, SecondBlockOnTheSameOutputIsMarkedAndRefused) {
  auto* first = AddBlock(*m_doc, types::kAnd, {1, 2, 23}, 13);
  auto* second = AddBlock(*m_doc, types::kOr, {1, 2, 23}, 13);
  EXPECT_EQ(Run(), WriteCheck::refused);
  EXPECT_EQ(Messages(), Lines{"The input had been connected."});
  EXPECT_EQ(m_docHost.m_messages.m_messages[0].icon, MsgIcon::error);
  // Only the second block is marked, and through the document's own flag, not the host's
  // selection.
  EXPECT_FALSE(first->m_bSelected);
  EXPECT_TRUE(second->m_bSelected);
  EXPECT_TRUE(m_host.m_selected.empty());
  EXPECT_EQ(m_host.m_nOpened, 0);
}

TEST_F(ProgramCheck, AllClearEnablesDownloadAndPassesTheSettings) {
  GoodBlock();
  // Per the expectations below, 0x105 reaches SetTransferSettings as page 5 and 0.75 as zoom 75.
  m_doc->m_nPageSizeType = 0x105;
  m_doc->m_fZoom = 0.75f;
  EXPECT_EQ(Run(), WriteCheck::awaitDownload);
  EXPECT_EQ(m_host.m_lines, (Lines{"Compiling. Please wait",
                                   "Everything OK. Program can be downloaded to Kavo Wexl"}));
  EXPECT_TRUE(m_host.m_bDownloadEnabled);
  EXPECT_EQ(m_host.m_nPage, 5);
  EXPECT_EQ(m_host.m_nZoom, 75);
  // At language 0 the user starts the download, so StartWrite is not called.
  EXPECT_EQ(m_host.m_nWrites, 0);
}

TEST_F(ProgramCheck, UnlinkedBlocksAreReportedBeforeInputLessOnes) {
  // A last argument of 0 leaves the block unlinked; the all-23 block is later reported as having
  // no input.
  auto* unlinked = AddBlock(*m_doc, types::kAnd, {1, 2, 23}, 0);
  AddBlock(*m_doc, types::kOr, {23, 23, 23}, 13);
  // The run clears this earlier selection before marking its own findings.
  m_doc->m_listBlocks.front()->m_bSelected = 1;  // an old selection goes
  EXPECT_EQ(Run(), WriteCheck::refused);
  EXPECT_EQ(m_host.m_lines,
            (Lines{"Compiling. Please wait", "B1 Without connection to other Blocks"}));
  EXPECT_EQ(m_host.m_selected, std::vector<int>{1});
  EXPECT_FALSE(m_doc->m_listBlocks.front()->m_bSelected);
  EXPECT_FALSE(m_host.m_bDownloadEnabled);

  // Once the first block is linked, the input-less block is reported; the report has now opened
  // twice.
  unlinked->m_nPinLink[0] = 35;
  EXPECT_EQ(Run(), WriteCheck::refused);
  EXPECT_EQ(m_host.m_lines, (Lines{"Compiling. Please wait", "B2 Input not connected"}));
  EXPECT_EQ(m_host.m_selected, std::vector<int>{2});
  EXPECT_EQ(m_host.m_nOpened, 2);
}

TEST_F(ProgramCheck, TelephoneAndVoiceNeverUnlinkedClockSwitchNeverInputLess) {
  // Telephone and voice blocks pass with 0, and the clock switch passes with no linked input.
  AddBlock<CBlockTelephone>(*m_doc, types::kTelephone, {23, 1, 23}, 0);
  AddBlock<CBlockSound>(*m_doc, types::kPlaying, {1, 23, 2}, 0);
  AddBlock<CBlockCS>(*m_doc, types::kClockSwitch, {23, 23, 23}, 13);
  EXPECT_EQ(Run(), WriteCheck::awaitDownload);
  EXPECT_TRUE(m_host.m_selected.empty());
}

TEST_F(ProgramCheck, DeletedBlocksAreNotChecked) {
  GoodBlock();
  // The deleted block would fail both checks but is skipped.
  AddBlock(*m_doc, types::kAnd, {23, 23, 23}, 0)->m_bDeleted = 1;
  EXPECT_EQ(Run(), WriteCheck::awaitDownload);
}

TEST_F(ProgramCheck, ShortTimeWarningOnlyInLargePrograms) {
  struct Case {
    const char* name;
    int records;
    double time;
    TimeUnit unit;
    bool warned;
  };
  // A warning needs at least 64 records and a time below 0.08 s; 0.05 min is 3 s, so it is not
  // short.
  const Case cases[] = {
      {"0.07 s in 64 records", 64, 0.07, TimeUnit::seconds, true},
      {"0.08 s in 64 records", 64, 0.08, TimeUnit::seconds, false},
      {"0.05 min in 64 records", 64, 0.05, TimeUnit::minutes, false},
      {"0.07 s in 63 records", 63, 0.07, TimeUnit::seconds, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CTestDocHost docHost;
    auto doc = test::NewDiagram();
    doc->SetHost(&docHost);
    for (int i = 1; i <= c.records; ++i) {
      // Block 12 is the timer, so any warning names B12.
      if (i == 12) {
        auto* t = AddBlock<CBlockTime>(*doc, types::kOnDelay, {1, 23, 23}, 34 + i);
        t->m_dTime = c.time;
        t->m_nTimeUnit = static_cast<int>(c.unit);
      } else {
        AddBlock(*doc, types::kAnd, {1, 2, 23}, 34 + i);
      }
    }
    CRecordingCompileHost host;
    EXPECT_EQ(RunWriteChecks(*doc, host, {}), WriteCheck::awaitDownload);
    Lines expected{"Compiling. Please wait"};
    if (c.warned) {
      // No blank after the number, unlike the error lines.
      expected.push_back(
          "B12Time value less than 0.07sec. may be to low for processing by Kavo Wexl");
    }
    expected.push_back("Everything OK. Program can be downloaded to Kavo Wexl");
    EXPECT_EQ(host.m_lines, expected);
  }
}

TEST_F(ProgramCheck, ErrorLineForB12HasABlankAfterTheNumber) {
  // Twelve blocks with the last unlinked, so the error line for B12 can be compared with the
  // warning's form.
  for (int i = 1; i <= 12; ++i) AddBlock(*m_doc, types::kAnd, {1, 2, 23}, i == 12 ? 0 : 34 + i);
  EXPECT_EQ(Run(), WriteCheck::refused);
  EXPECT_EQ(m_host.m_lines.back(), "B12 Without connection to other Blocks");
}

TEST_F(ProgramCheck, OtherLanguagesReportInAMessageBoxAndStartTheWrite) {
  // With B3 and B7 unlinked, the message lists each followed by ", ", beeps once and selects both
  // without opening a report.
  for (int i = 1; i <= 7; ++i)
    AddBlock(*m_doc, types::kAnd, {1, 2, 23}, i == 3 || i == 7 ? 0 : 34 + i);
  EXPECT_EQ(Run(4), WriteCheck::refused);
  EXPECT_EQ(Messages(), Lines{"Unlinked Blocks can not be written B3, B7, "});
  EXPECT_EQ(m_docHost.m_messages.m_beeps, std::vector<int>{kBeepInformation});
  EXPECT_EQ(m_host.m_nOpened, 0);
  EXPECT_EQ(m_host.m_selected, (std::vector<int>{3, 7}));

  for (const auto& b : m_doc->m_listBlocks) {
    // Setting pins 1 and 2 to 23 on every function block makes the run fail on input-less blocks,
    // listed from B1.
    if (b->IsFunctionBlock()) b->m_nPinLink[1] = b->m_nPinLink[2] = 23;
  }
  m_doc->m_listBlocks[22]->m_nPinLink[0] = 40;
  m_doc->m_listBlocks[26]->m_nPinLink[0] = 41;
  m_docHost.m_messages.m_messages.clear();
  EXPECT_EQ(Run(4), WriteCheck::refused);
  EXPECT_EQ(Messages()[0].rfind("Block without Input can not be written B1, B2, ", 0), 0u);

  for (const auto& b : m_doc->m_listBlocks) {
    // Linking pin 1 everywhere clears the last error, so at language 4 the check starts the write.
    if (b->IsFunctionBlock()) b->m_nPinLink[1] = 1;
  }
  EXPECT_EQ(Run(4), WriteCheck::writeStarted);
  EXPECT_EQ(m_host.m_nWrites, 1);
}

TEST_F(ProgramCheck, HundredIndirectLinesStopTheDirectWriteOnly) {
  auto* b1 = GoodBlock();
  // 99 label lines still pass; a hundredth refuses only the language-4 write.
  for (int i = 0; i < 99; ++i) test::AddLabelLine(*m_doc, *b1, 0, i, {400, 100 + i});
  EXPECT_EQ(Run(4), WriteCheck::writeStarted);
  test::AddLabelLine(*m_doc, *b1, 0, 99, {400, 300});
  // Cleared so the expectation sees only this run's beep.
  m_docHost.m_messages.m_beeps.clear();
  EXPECT_EQ(Run(4), WriteCheck::refused);
  EXPECT_EQ(Messages().back(), "Maximal 100 indirect connections");
  EXPECT_EQ(m_docHost.m_messages.m_beeps, std::vector<int>{kBeepWarning});
  // The count is still 1, left from the earlier passing run.
  EXPECT_EQ(m_host.m_nWrites, 1);
  EXPECT_EQ(Run(0), WriteCheck::awaitDownload);
}

TEST_F(ProgramCheck, LineTableFilesAreWrittenAndAMissingFolderDoesNotStopTheWrite) {
  GoodBlock();
  const test::CTempFolder temp("linetable");
  const auto folder = temp.Path();
  EXPECT_EQ(RunWriteChecks(*m_doc, m_host, {0, folder}), WriteCheck::awaitDownload);
  // One good block gives a 40-byte VynLine.dat.
  EXPECT_EQ(std::filesystem::file_size(folder / "VynLine.dat"), 40u);
  EXPECT_TRUE(std::filesystem::exists(folder / "Linedata.txt"));
  // A folder that does not exist does not fail the check.
  EXPECT_EQ(RunWriteChecks(*m_doc, m_host, {0, folder / "missing"}), WriteCheck::awaitDownload);
}

TEST_F(ProgramCheck, TheStepwiseRunReportsBlockByBlockAndCountsToItsTotal) {
  // Three unlinked blocks among good ones: each line arrives in its own step,
  // in list order, while the count of steps done rises to the total.
  for (int i = 0; i < 6; ++i) {
    // Odd positions are unlinked, so B2, B4 and B6 fail.
    if (i % 2) {
      AddBlock(*m_doc, types::kAnd, {1, 2, 23}, 0);
    } else {
      GoodBlock();
    }
  }
  // PrepareWrite must succeed before the run is built; FinishWrite later takes the run's Result.
  ASSERT_TRUE(PrepareWrite(*m_doc, m_host, {}));
  CProgramCheckRun run(*m_doc, m_host, 0);
  std::vector<size_t> linesAfterStep;
  int done = run.Done();
  EXPECT_EQ(done, 0);
  // Step returns false once finished; each true step must raise Done without passing Total.
  while (run.Step()) {
    EXPECT_GT(run.Done(), done);
    EXPECT_LE(run.Done(), run.Total());
    done = run.Done();
    linesAfterStep.push_back(m_host.m_lines.size());
  }
  EXPECT_TRUE(run.Finished());
  EXPECT_EQ(run.Done(), run.Total());
  EXPECT_EQ(run.Result(), 1);
  EXPECT_EQ(
      m_host.m_lines,
      (Lines{"Compiling. Please wait", "B2 Without connection to other Blocks",
             "B4 Without connection to other Blocks", "B6 Without connection to other Blocks"}));
  // Every line came in a step of its own.
  for (size_t n = 1; n <= m_host.m_lines.size(); ++n) {
    // Each line count from 1 up is seen after some step, so no step added two lines.
    EXPECT_EQ(std::count(linesAfterStep.begin(), linesAfterStep.end(), n) > 0, true) << n;
  }
  // FinishWrite turns the run's result into refused and selects the failed blocks.
  EXPECT_EQ(FinishWrite(*m_doc, m_host, {}, run.Result()), WriteCheck::refused);
  EXPECT_EQ(m_host.m_selected, (std::vector<int>{2, 4, 6}));
}

}  // namespace
}  // namespace nuvel
