// End to end: the virtual controller vwexl on a pseudo-terminal, `nuvel-cli
// write` of a fixture diagram into it, then `nuvel-cli read` back. Every
// chunk written (records, positions, comments, terminal configuration,
// settings, connection records) must be in the controller's memory, the
// read-back diagram must compile to the same memory map, and hold the same
// blocks and links. With replies dropped or damaged the transfer either ends
// with the same data or with a clear error, never with "Download completed"
// for data that did not arrive whole.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "CliTestSupport.h"
#include "VwexlProcess.h"
#include "compiler/CompilerFixtures.h"
#include "doc/DocFile.h"
#include "doc/OpenDiagram.h"
#include "doc/VynDoc.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockTime.h"
#include "support/ChildProcess.h"

#if defined(VWEXL_PATH) && defined(NUVEL_CLI_PATH) && defined(NUVEL_CLI_SERIAL)

namespace nuvel {
namespace {

using test::AddBlock;

// The fixture: ten function blocks of several types, comments, terminal
// symbols, middle relays and one pair of label lines (an indirect connection).
void MakeFixture(const std::string& path) {
  auto doc = test::NewDiagram(12, 8);
  static_cast<CBlockInOut*>(test::Terminal(*doc, 12))->m_nPicture = 14;  // I3
  static_cast<CBlockInOut*>(test::Terminal(*doc, 51))->m_nPicture = 55;  // Q2
  AddBlock(*doc, types::kAnd, {1, 2, 23}, 13)->m_strComment = "start motor";
  AddBlock(*doc, types::kOr, {3, 4, 22}, 35);
  auto* delay = AddBlock<CBlockTime>(*doc, types::kOnDelay, {35, 23, 23}, 14);
  delay->m_dTime = 2.5;
  delay->m_strComment = "delay";
  AddBlock<CBlockCOUNTER>(*doc, types::kUpCounter, {5, 6, 23}, 36)->m_nPreset = 42;
  AddBlock(*doc, types::kNot, {23, 36, 23}, 15);
  auto* comp = AddBlock<CBlockCOMP>(*doc, types::kComparator, {180, 23, 7}, 16);
  comp->m_nRelation = 3;
  comp->m_fValueIn1 = 2.5f;
  AddBlock(*doc, types::kRSRelay, {8, 23, 9}, 17)->m_strComment = "latch";
  auto* clock = AddBlock<CBlockCS>(*doc, types::kClockSwitch, {23, 23, 23}, 18);
  test::SetDatePoints(*clock, {{true, test::Date(2024, 3, 15), test::TimeOfDay(8, 0)},
                               {false, test::Date(2024, 3, 15), test::TimeOfDay(17, 30)}});
  auto* xorBlock = AddBlock(*doc, types::kXor, {10, 23, 11}, 37);
  auto* blinker = AddBlock<CBlockTime>(*doc, types::kBlinker, {37, 12, 23}, 19);
  blinker->m_dTime = 1.5;
  test::AddLabelLine(*doc, *xorBlock, 0, 4, {560, 330});
  test::AddLabelLine(*doc, *blinker, 1, 4, {470, 400});
  // The outputs Q1 to Q7 are driven, and linked as the editor marks them.
  for (int q = 50; q <= 56; ++q)
    static_cast<CBlockInOut*>(test::Terminal(*doc, q))->m_bMainPinLinked = 1;
  const CDocFileResult saved = SaveDocument(*doc, path);
  ASSERT_TRUE(saved) << saved.error;
}

// "AAAA: bytes" lines of `nuvel-cli compile` by address.
std::map<int, std::vector<uint8_t>> MemoryMap(const std::string& text) {
  std::map<int, std::vector<uint8_t>> map;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream in(line.substr(colon + 1));
    std::vector<uint8_t> bytes;
    unsigned b;
    while (in >> std::hex >> b) bytes.push_back(static_cast<uint8_t>(b));
    map[std::stoi(line.substr(0, colon), nullptr, 16)] = bytes;
  }
  return map;
}

struct CBlockFacts {
  int no, type, x, y;
  std::vector<int> links;
  std::string comment;
  bool operator==(const CBlockFacts&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CBlockFacts& b) {
  os << "B" << b.no << " type " << b.type << " at " << b.x << "," << b.y << " links";
  for (int l : b.links) os << ' ' << l;
  return os << " '" << b.comment << "'";
}

std::vector<CBlockFacts> FunctionBlocks(const CVynDoc& doc) {
  std::vector<CBlockFacts> out;
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted || !b->IsFunctionBlock()) continue;
    CBlockFacts f{b->m_nNoBlock,  b->m_nTypeCom, b->m_pointLeftTop.x, b->m_pointLeftTop.y, {},
                  b->m_strComment};
    for (int pin = 0; pin < 4; ++pin) {
      f.links.push_back(
          b->m_bPinUsed[static_cast<size_t>(pin)] ? b->m_nPinLink[static_cast<size_t>(pin)] : -1);
    }
    out.push_back(f);
  }
  return out;
}

// Links as unordered pin pairs "no:pin-no:pin", and label lines "label no:pin".
std::set<std::string> Links(const CVynDoc& doc) {
  std::set<std::string> links;
  for (const auto& l : doc.m_listLines) {
    if (l->m_bDeleted || !l->m_pStartBlock) continue;
    const std::string a =
        std::to_string(l->m_pStartBlock->m_nNoBlock) + ":" + std::to_string(l->m_nPinStartBlock);
    if (l->m_bNumbered) {
      links.insert("label " + std::to_string(l->m_nLineNo) + " " + a);
      continue;
    }
    if (!l->m_pEndBlock) continue;
    const std::string b =
        std::to_string(l->m_pEndBlock->m_nNoBlock) + ":" + std::to_string(l->m_nPinEndBlock);
    links.insert(a < b ? a + "-" + b : b + "-" + a);
  }
  return links;
}

std::map<int, int> TerminalSymbols(const CVynDoc& doc) {
  std::map<int, int> symbols;
  for (const auto& b : doc.m_listBlocks) {
    if (auto* t = dynamic_cast<const CBlockInOut*>(b.get())) symbols[t->m_nNoBlock] = t->m_nPicture;
  }
  return symbols;
}

class WriteReadEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeFixture(dir / "fixture.wex");
    const CProcessRun compile = RunCliProcess(dir, "compile " + dir / "fixture.wex");
    ASSERT_EQ(compile.exitCode, 0) << compile.out << compile.err;
    map = MemoryMap(compile.out);
    ASSERT_GT(map.size(), 40u);
  }

  // Every chunk of the memory map is in the controller's memory: as far as
  // the next chunk does not overlap it (0x0A22 runs into 0x0A28), and the
  // build marker aside (byte 19 of the first timer record, record 3 here),
  // which each build draws anew.
  void ExpectControllerHolds(CVwexl& vwexl) {
    for (auto it = map.begin(); it != map.end(); ++it) {
      const int address = it->first;
      auto bytes = it->second;
      const auto next = std::next(it);
      if (next != map.end() && address + static_cast<int>(bytes.size()) > next->first) {
        bytes.resize(static_cast<size_t>(next->first - address));
      }
      auto held = vwexl.Peek(address, static_cast<int>(bytes.size()));
      if (address == kMarkerRecord) held[19] = bytes[19];
      EXPECT_EQ(held, bytes) << std::hex << "chunk at 0x" << address;
    }
  }
  static constexpr int kMarkerRecord = 0x0020 + 2 * 20;

  // The read-back diagram compiles to the same map (the build marker of the
  // first timer record aside: every build draws a new one) and holds the
  // same blocks, terminal symbols and links as the diagram written.
  void ExpectReadBackEqualsWritten(const std::string& readPath) {
    const CProcessRun compile = RunCliProcess(dir, "compile " + readPath);
    ASSERT_EQ(compile.exitCode, 0) << compile.out << compile.err;
    auto back = MemoryMap(compile.out);
    auto written = map;
    ASSERT_TRUE(back.count(kMarkerRecord));
    back[kMarkerRecord][19] = written[kMarkerRecord][19];
    EXPECT_EQ(back.size(), written.size());
    for (const auto& [address, bytes] : written) {
      EXPECT_EQ(back[address], bytes) << std::hex << "chunk at 0x" << address;
    }

    CVynDoc original;
    ASSERT_TRUE(OpenDiagramWithRepair(original, dir / "fixture.wex"));
    original.CheckLines();  // as the write's checks do
    CVynDoc rebuilt;
    const CDocFileResult loaded = LoadDocument(rebuilt, readPath);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(rebuilt.m_nInputs, 12);
    EXPECT_EQ(rebuilt.m_nOutputs, 8);
    const auto before = FunctionBlocks(original);
    const auto after = FunctionBlocks(rebuilt);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << "block " << i;
    EXPECT_EQ(TerminalSymbols(rebuilt), TerminalSymbols(original));
    EXPECT_EQ(Links(rebuilt), Links(original));
    EXPECT_GE(Links(rebuilt).size(), 20u);
  }

  test::TempFolder dir{
      "write-read-e2e-" +
      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  std::map<int, std::vector<uint8_t>> map;
};

TEST_F(WriteReadEndToEnd, WriteThenReadGivesBackEveryRecordAndTheDiagram) {
  CVwexl vwexl({});
  ASSERT_EQ(vwexl.Pty().rfind("/dev/", 0), 0u) << vwexl.Pty();
  const CProcessRun write =
      RunCliProcess(dir, "write " + dir / "fixture.wex" + " --port " + vwexl.Pty());
  ASSERT_EQ(write.exitCode, 0) << write.out << write.err;
  EXPECT_NE(write.out.find("Download completed"), std::string::npos) << write.out;
  EXPECT_NE(write.err.find(" frames"), std::string::npos) << write.err;  // the progress bar
  ExpectControllerHolds(vwexl);

  const CProcessRun read =
      RunCliProcess(dir, "read --port " + vwexl.Pty() + " -o " + dir / "back.wex");
  ASSERT_EQ(read.exitCode, 0) << read.out << read.err;
  EXPECT_NE(read.out.find("Read 10 block records"), std::string::npos) << read.out;
  ExpectReadBackEqualsWritten(dir / "back.wex");
}

TEST_F(WriteReadEndToEnd, TheRunningControllerExecutesTheWrittenProgram) {
  CVwexl vwexl({"--station", "3", "--password", "1234"});
  const CProcessRun write =
      RunCliProcess(dir, "write " + dir / "fixture.wex" + " --port " + vwexl.Pty() +
                             " --station 3 --password 1234 --run");
  ASSERT_EQ(write.exitCode, 0) << write.out << write.err;
  EXPECT_EQ(vwexl.Ask("in 1 1"), "I1 = 1");
  EXPECT_EQ(vwexl.Ask("in 2 1"), "I2 = 1");
  // B1 = AND(I1, I2) drives Q1; B5 = NOT(M2) drives Q3 while the counter is below its preset.
  std::string outputs;
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    outputs = vwexl.Ask("out");
    if (outputs.rfind("Q1..Q8: 1", 0) == 0) break;
  }
  EXPECT_EQ(outputs.substr(0, 16), "Q1..Q8: 1 0 1 0 ") << outputs;
  EXPECT_EQ(vwexl.Ask("in 2 0"), "I2 = 0");
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    outputs = vwexl.Ask("out");
    if (outputs.rfind("Q1..Q8: 0", 0) == 0) break;
  }
  EXPECT_EQ(outputs.substr(0, 10), "Q1..Q8: 0 ") << outputs;
}

TEST_F(WriteReadEndToEnd, WrongPasswordAndMissingProgramAreRefused) {
  CVwexl vwexl({"--password", "1234"});
  const CProcessRun read =
      RunCliProcess(dir, "read --port " + vwexl.Pty() + " --password 1234 -o " + dir / "x.wex");
  EXPECT_EQ(read.exitCode, 1);
  EXPECT_NE(read.err.find("No Kavo Wexl  Program available. Please enter Program"),
            std::string::npos)
      << read.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "x.wex"));
  const CProcessRun write =
      RunCliProcess(dir, "write " + dir / "fixture.wex" + " --port " + vwexl.Pty());
  EXPECT_EQ(write.exitCode, 1);
  EXPECT_NE(write.err.find("Wrong Password. Please try again."), std::string::npos) << write.err;
  EXPECT_EQ(write.out.find("Download completed"), std::string::npos);
  EXPECT_EQ(vwexl.Ask("status").find("0 records") != std::string::npos, true);
  const CProcessRun closed =
      RunCliProcess(dir, "write " + dir / "fixture.wex" + " --port " + dir / "no-such-device");
  EXPECT_EQ(closed.exitCode, 1);
  EXPECT_NE(closed.err.find("Communication Open Aborted"), std::string::npos) << closed.err;
  // The system's words say why.
  EXPECT_NE(closed.err.find("no-such-device: " + std::string(std::strerror(ENOENT))),
            std::string::npos)
      << closed.err;
}

TEST_F(WriteReadEndToEnd, HardwareMismatchWritesNothing) {
  CVwexl vwexl({"--model", "2"});  // 6 inputs, the fixture needs 12
  const CProcessRun write =
      RunCliProcess(dir, "write " + dir / "fixture.wex" + " --port " + vwexl.Pty());
  EXPECT_EQ(write.exitCode, 1);
  EXPECT_NE(write.err.find("Hardware does not match"), std::string::npos) << write.err;
  EXPECT_EQ(write.out.find("Download completed"), std::string::npos);
  EXPECT_NE(vwexl.Ask("status").find("0 records"), std::string::npos);
}

// With a share of faulty replies: the same data, or a clear error.
void FaultyLineRun(WriteReadEndToEnd& t, const std::vector<std::string>& faults,
                   const std::function<void(CVwexl&)>& holds,
                   const std::function<void(const std::string&)>& readBack,
                   const test::TempFolder& dir) {
  CVwexl vwexl(faults);
  const CProcessRun write =
      RunCliProcess(dir, "write " + dir / "fixture.wex" + " --port " + vwexl.Pty());
  const bool completed = write.out.find("Download completed") != std::string::npos;
  std::printf("write: exit %d%s\n", write.exitCode, completed ? ", Download completed" : "");
  if (write.exitCode == 0) {
    EXPECT_TRUE(completed) << write.out;
    holds(vwexl);
  } else {
    EXPECT_EQ(write.exitCode, 1);
    EXPECT_FALSE(completed) << write.out;
    EXPECT_NE(write.err.find("nuvel-cli: "), std::string::npos) << write.err;
    return;
  }
  const CProcessRun read =
      RunCliProcess(dir, "read --port " + vwexl.Pty() + " -o " + dir / "back.wex");
  std::printf("read: exit %d\n", read.exitCode);
  if (read.exitCode == 0) {
    readBack(dir / "back.wex");
  } else {
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_NE(read.err.find("nuvel-cli: "), std::string::npos) << read.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "back.wex"));
  }
  (void)t;
}

// Memory writes spoiled on the way with their 8-bit sum kept: the controller
// answers done, so the write alone reports success; --verify reads the
// program back, finds the difference and starts nothing.
TEST_F(WriteReadEndToEnd, VerifyCatchesWhatTheChecksumCannot) {
  const std::string write = "write " + dir / "fixture.wex" + " --port ";
  {
    CVwexl vwexl({"--corrupt-same-sum", "100", "--seed", "2"});
    const CProcessRun plain = RunCliProcess(dir, write + vwexl.Pty());
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_NE(plain.out.find("Download completed"), std::string::npos);
  }
  {
    CVwexl vwexl({"--corrupt-same-sum", "100", "--seed", "2"});
    const CProcessRun checked = RunCliProcess(dir, write + vwexl.Pty() + " --verify --run");
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_NE(checked.err.find("Verify after write failed: the controller's memory at 0x"),
              std::string::npos)
        << checked.err;
    EXPECT_EQ(checked.out.find("Download completed"), std::string::npos);
    EXPECT_NE(vwexl.Ask("status").find("stopped"), std::string::npos);
  }
  CVwexl clean({});
  const CProcessRun verified = RunCliProcess(dir, write + clean.Pty() + " --verify");
  EXPECT_EQ(verified.exitCode, 0) << verified.err;
  EXPECT_NE(verified.out.find("Download completed\nVerified"), std::string::npos) << verified.out;
  ExpectControllerHolds(clean);
}

TEST_F(WriteReadEndToEnd, TenPerCentOfRepliesDropped) {
  FaultyLineRun(
      *this, {"--drop", "10", "--seed", "3"}, [this](CVwexl& v) { ExpectControllerHolds(v); },
      [this](const std::string& p) { ExpectReadBackEqualsWritten(p); }, dir);
}

TEST_F(WriteReadEndToEnd, TenPerCentOfRepliesDamaged) {
  FaultyLineRun(
      *this, {"--corrupt", "10", "--seed", "5"}, [this](CVwexl& v) { ExpectControllerHolds(v); },
      [this](const std::string& p) { ExpectReadBackEqualsWritten(p); }, dir);
}

}  // namespace
}  // namespace nuvel

#endif
