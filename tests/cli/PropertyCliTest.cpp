/*
 * Exercises the edit command's set and clock editors through the tool, against a small diagram
 * that the tool itself builds in a fresh folder. Each test constructs PropsFile, which places six
 * blocks, links B6's output to B5's input 2 and sets B6's relay, then runs more edits with -o and
 * loads the result with LoadDocument to inspect the block objects. Blocks are looked up by their
 * stored numbers, and B1 to B6 are 100 to 105. Refused edits are checked by exit code, message and
 * unchanged file bytes.
 */
#include <gtest/gtest.h>

#include <random>

#include "CliTestSupport.h"
#include "base/WholeFile.h"
#include "doc/DocFile.h"
#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockTime.h"

namespace nuvel {
namespace {

using test::RunTool;

// Appends a random number to the name so that separate tests and runs get separate folders.
test::TempFolder FreshFolder(const std::string& name) {
  return test::TempFolder(name + "-" + std::to_string(std::random_device{}()));
}

// A failed read is recorded as a test failure, but whatever the vector then holds is still
// returned.
std::vector<uint8_t> Bytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << path;
  return bytes;
}

// Linear search of the document's blocks by stored number; returns nullptr when no block carries
// that number.
const CBlockObj* Block(const CVynDoc& doc, int number) {
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_nNoBlock == number) return b.get();
  }
  return nullptr;
}

// B1 on delay, B2 counter, B3 comparator, B4 clock switch, B5 AND whose
// input 2 reads B6's output over a line carrying M2.
struct PropsFile {
  test::TempFolder dir = FreshFolder("cli-props");
  std::string path = dir / "props.wex";
  // The build runs in the constructor under EXPECT, so a failed build is reported without stopping
  // the test that owns the fixture.
  PropsFile() {
    const auto run = RunTool({"edit",
                              "--new",
                              "6x4",
                              "-e",
                              "place TON 300 200",
                              "-e",
                              "place CTU 400 200",
                              "-e",
                              "place CMP 500 200",
                              "-e",
                              "place CLOCK 600 200",
                              "-e",
                              "place AND 300 400",
                              "-e",
                              "place OR 150 400",
                              "-e",
                              "link B6.0 B5.2",
                              "-e",
                              "set B6 relay=2",
                              "-o",
                              path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
  }
  // Loads a diagram into a new document; a failed load is reported, but the document is returned
  // anyway.
  std::unique_ptr<CVynDoc> Load(const std::string& file) const {
    auto doc = std::make_unique<CVynDoc>();
    EXPECT_TRUE(LoadDocument(*doc, file));
    return doc;
  }
};

TEST(PropertyCliTest, SetChangesThePagesValues) {
  PropsFile f;
  const std::string out = f.dir / "out.wex";
  const auto run =
      RunTool({"edit", f.path, "-e", "set B1 time=2.5m show-params=1 comment=pump on", "-e",
               "set B2 preset=999999", "-e", "set B3 relation=>= in1=LM value1=4.5", "-o", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto loaded = f.Load(out);
  const CVynDoc& doc = *loaded;
  const auto* timer = dynamic_cast<const CBlockTime*>(Block(doc, 100));
  ASSERT_TRUE(timer);
  EXPECT_DOUBLE_EQ(timer->m_dTime, 2.5);
  EXPECT_EQ(timer->m_nTimeUnit, 1);
  EXPECT_EQ(timer->m_strComment, "pump on");
  const auto* counter = dynamic_cast<const CBlockCOUNTER*>(Block(doc, 101));
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->m_nPreset, 999999);
  const auto* comp = dynamic_cast<const CBlockCOMP*>(Block(doc, 102));
  ASSERT_TRUE(comp);
  EXPECT_EQ(comp->m_nRelation, 4);
  EXPECT_EQ(comp->m_nPinLink[1], links::kComparatorValue);
  EXPECT_FLOAT_EQ(comp->m_fValueIn1, 4.5f);
}

// Every refused command reads and writes the same file, so comparing its bytes before and after
// shows that a refusal leaves it untouched. Messages are matched as substrings, so the leading
// blank of the date message is part of the expected text.
TEST(PropertyCliTest, ARefusedValueExitsTwoWithTheDialogsMessageAndWritesNothing) {
  PropsFile f;
  const struct {
    const char* command;
    const char* message;
  } cases[] = {
      {"set B1 time=120s", "Please enter a number between 0.01 and 99.99."},
      {"set B2 preset=0", "Please enter an integer between 1 and 999999."},
      {"set B3 value3=11", "Please enter a number between 0 and 10."},
      {"set B6 relay=127",
       "Value of middle relay is out of range. Please enter a number between 0 and 126"},
      {"set B1 preset=5", "preset: the block has no number of counts"},
      {"set B5 in2=P3", "in2: P3 is not offered for this input"},
      {"set B3 in1=LM in3=LM", "Line Error"},
      {"set I1 comment=x", "I1 has no property dialog"},
      {"clock B4 date add on 2020-01-01 08:00", " Date or Time out of Range!"},
      {"clock B4 date delete 0", "There is only one recording. Deleting not possible"},
  };
  const auto before = Bytes(f.path);
  for (const auto& c : cases) {
    const auto run = RunTool({"edit", f.path, "-e", c.command, "-o", f.path});
    EXPECT_EQ(run.exitCode, 2) << c.command;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.command << ": " << run.err;
    EXPECT_TRUE(Bytes(f.path) == before) << c.command;
  }
}

// By default, setting a special value on an input that a line feeds removes that line. With
// --no-replace the input keeps the value the line gave it and the line stays, while the other
// property in the same command is still applied.
TEST(PropertyCliTest, SpecialInputReplacesTheLineUnlessTold) {
  PropsFile f;
  const std::string yes = f.dir / "yes.wex";
  const std::string no = f.dir / "no.wex";
  // Precondition: the fixture holds exactly one line, the one from B6 to B5.
  ASSERT_EQ(f.Load(f.path)->m_listLines.size(), 1u);
  auto run = RunTool({"edit", f.path, "-e", "set B5 in2=HI", "-o", yes});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto pReplaced = f.Load(yes);
  const CVynDoc& replaced = *pReplaced;
  EXPECT_EQ(Block(replaced, 104)->m_nPinLink[2], links::kHigh);
  EXPECT_TRUE(replaced.m_listLines.empty());

  run = RunTool({"edit", f.path, "--no-replace", "-e", "set B5 in2=HI comment=kept", "-o", no});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto pKept = f.Load(no);
  const CVynDoc& kept = *pKept;
  EXPECT_EQ(Block(kept, 104)->m_nPinLink[2], 36);
  EXPECT_EQ(Block(kept, 104)->m_strComment, "kept");
  EXPECT_EQ(kept.m_listLines.size(), 1u);
}

// Renumbering B6's relay from 2 to 7 gives both B6's own output pin and B5's input 2, which reads
// it over the line, the same new value.
TEST(PropertyCliTest, RelayRenameFollowsItsReaders) {
  PropsFile f;
  const std::string out = f.dir / "out.wex";
  const auto run = RunTool({"edit", f.path, "-e", "set B6 relay=7", "-o", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto loaded = f.Load(out);
  const CVynDoc& doc = *loaded;
  EXPECT_EQ(Block(doc, 105)->m_nPinLink[0], 41);
  EXPECT_EQ(Block(doc, 104)->m_nPinLink[2], 41);
}

// A new clock switch's week table starts with one recording: Sunday, now.
TEST(PropertyCliTest, ClockEditorsKeepOrderAndUseTheChosenTable) {
  // Trace of the week table: it starts with the Sunday entry, then gets Monday ON 08:00, Monday
  // OFF 17:00 and Tuesday ON 08:00. Insert 2 puts OFF 12:00 right after ON 08:00. Update 4 turns
  // the Tuesday entry into ON Mon_to_Fri 20:00. Delete 0 drops Sunday, which leaves ON, OFF, OFF,
  // ON, with three Monday entries and then the Mon_to_Fri one, as the arrays below expect.
  PropsFile f;
  const std::string out = f.dir / "out.wex";
  const auto run =
      RunTool({"edit", f.path, "-e", "clock B4 week add on Monday 08:00", "-e",
               "clock B4 week add off Monday 17:00", "-e", "clock B4 week add on Tuesday 08:00",
               "-e", "clock B4 week insert 2 off Monday 12:00", "-e",
               "clock B4 week update 4 on Mon_to_Fri 20:00", "-e", "clock B4 week delete 0", "-e",
               "clock B4 week use", "-o", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto loaded = f.Load(out);
  const CVynDoc& doc = *loaded;
  const auto* clock = dynamic_cast<const CBlockCS*>(Block(doc, 103));
  ASSERT_TRUE(clock);
  // The closing 'clock B4 week use' is what selects the week table over the date table.
  EXPECT_EQ(clock->m_bWeekStyle, 1);
  ASSERT_EQ(clock->m_nWeekCount, 4);
  const std::array<int32_t, 4> days{501, 501, 501, 508};
  const std::array<uint8_t, 4> status{1, 0, 0, 1};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(clock->m_nWeekDays[i], days[i]) << i;
    EXPECT_EQ(clock->m_byWeekStatus[i], status[i]) << i;
  }
  // Monday 08:00 ON and 12:00 OFF share a step.
  EXPECT_EQ(clock->m_nWeekSteps, 3);
  EXPECT_EQ(doc.m_nBlocksUsed, 8);
}

}  // namespace
}  // namespace nuvel
