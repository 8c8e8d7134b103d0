/*
 * Checks export-fbd and import-fbd, which turn a saved diagram into the transfer file and back,
 * against one known 26-byte file. SavePumpDiagram builds and saves the one-AND diagram, which must
 * export exactly to kPumpBytes. Importing those bytes must rebuild a diagram that info reads
 * without repairs and that exports to the same bytes again. Each refused input is checked by its
 * exit code, a message fragment and the absence of any output file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CliTestSupport.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "model/Catalogue.h"
#include "support/Bytes.h"

namespace nuvel {
namespace {

namespace fs = std::filesystem;
using test::RunTool;

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content of the file; a failed write is not reported.
void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The pump diagram: one AND fed by I1 and I2, driving Q1, with its lines.
void SavePumpDiagram(const std::string& path) {
  CVynDoc doc;
  test::MakeOneAndDiagram(doc, {13, 1, 2, 23});
  // An ASSERT inside a void helper ends only the helper, so the calling test goes on after a
  // failed save.
  ASSERT_TRUE(SaveDocument(doc, path));
}

// The expected export of the pump diagram, written as space-separated hex so it can be compared
// with test::Hex of the file.
const char* kPumpBytes =
    "00 01 01 01 61 62 41 51 00 00 00 00 00 00 00 00 00 00 00 00 00 00 58 01 00 00";

// With no -o the file is written beside the diagram and named from the diagram's name in lower
// case: Pump.wex gives pump.vyn-fbd.
TEST(CliTransferTest, ExportWritesBesideTheDiagramByTheNameRule) {
  test::TempFolder dir("cli-xfer-export");
  SavePumpDiagram(dir / "Pump.wex");
  const auto run = RunTool({"export-fbd", dir / "Pump.wex"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(test::Hex(ReadAll(dir / "pump.vyn-fbd")), kPumpBytes);
  EXPECT_NE(run.out.find("Transform finished !"), std::string::npos);
  EXPECT_NE(run.out.find("pump.vyn-fbd: 1 record"), std::string::npos);
}

TEST(CliTransferTest, ExportIntoANamedFile) {
  test::TempFolder dir("cli-xfer-export-o");
  SavePumpDiagram(dir / "Pump.wex");
  const auto run = RunTool({"export-fbd", dir / "Pump.wex", "-o", dir / "out.vyn-fbd"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(test::Hex(ReadAll(dir / "out.vyn-fbd")), kPumpBytes);
  // With -o, the file with the default name must not be written as well.
  EXPECT_FALSE(fs::exists(dir / "pump.vyn-fbd"));
}

// Three refusals: an empty diagram exits 1 and writes nothing, an output folder that does not
// exist exits 1, and a source diagram that does not exist exits 2.
TEST(CliTransferTest, ExportRefusals) {
  test::TempFolder dir("cli-xfer-export-refused");
  ASSERT_EQ(RunTool({"new", "6", "-o", dir / "empty.wex"}).exitCode, 0);
  auto run = RunTool({"export-fbd", dir / "empty.wex"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("0 blocks,transform abort !"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "empty.vyn-fbd"));

  SavePumpDiagram(dir / "Pump.wex");
  run = RunTool({"export-fbd", dir / "Pump.wex", "-o", dir / "missing/x.vyn-fbd"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("Transform failed !"), std::string::npos);

  run = RunTool({"export-fbd", dir / "nothing.wex"});
  EXPECT_EQ(run.exitCode, 2);
}

// Import reports the diagram name in capitals and the counts it rebuilt. After that, info and a
// second export confirm what was saved.
TEST(CliTransferTest, ImportMakesTheDiagramAndSavesIt) {
  test::TempFolder dir("cli-xfer-import");
  WriteAll(dir / "pump.vyn-fbd", test::Bytes(kPumpBytes));
  const auto run = RunTool({"import-fbd", dir / "pump.vyn-fbd", "-o", dir / "Pump.wex"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "PUMP: 6 inputs, 4 outputs, 1 record, 1 block, 3 lines -> " +
                         (dir / "Pump.wex") + "\n");

  const auto info = RunTool({"info", dir / "Pump.wex", "--json"});
  ASSERT_EQ(info.exitCode, 0) << info.err;
  EXPECT_EQ(info.err, "");  // nothing left to repair
  const auto d = nlohmann::json::parse(info.out);
  EXPECT_EQ(d["inputs"], 6);
  EXPECT_EQ(d["outputs"], 4);
  EXPECT_EQ(d["lines"].size(), 3u);

  // And back: the same 26 bytes.
  ASSERT_EQ(RunTool({"export-fbd", dir / "Pump.wex", "-o", dir / "again.vyn-fbd"}).exitCode, 0);
  EXPECT_EQ(test::Hex(ReadAll(dir / "again.vyn-fbd")), kPumpBytes);
}

TEST(CliTransferTest, RefusedFilesCreateNothing) {
  test::TempFolder dir("cli-xfer-import-refused");
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    int exitCode;
    std::string text;
  };
  // Two damaged copies of the good file: one with byte 0 replaced by 7, one with byte 22 changed
  // so that the checksum stored there is reported as wrong.
  std::vector<uint8_t> badFirst = test::Bytes(kPumpBytes);
  badFirst[0] = 7;
  std::vector<uint8_t> badSum = test::Bytes(kPumpBytes);
  badSum[22] = 0x59;
  // The last case keeps the good bytes but has a name that is only the extension, and it is
  // refused with exit 1 instead of 2.
  const std::vector<Case> cases = {
      {"first.vyn-fbd", badFirst, 2, "this file is not a  Vyn-fbd file (byte 0 is 0x07"},
      {"sum.vyn-fbd", badSum, 2, "this file is not a  VynFile (the checksum at byte 22"},
      {"short.vyn-fbd", {0, 1, 0}, 2, "this file is not a  Vyn-fbd file (3 bytes"},
      {"count.vyn-fbd", test::Bytes("00 09 09 00 00 00"), 2, "announces 9 records"},
      {".vyn-fbd", test::Bytes(kPumpBytes), 1, "this file is not a vyn-fbd file !"},
  };
  for (const Case& c : cases) {
    WriteAll(dir / c.name, c.bytes);
    const auto run = RunTool({"import-fbd", dir / c.name, "-o", dir / "out.wex"});
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
    EXPECT_NE(run.err.find(c.text), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_FALSE(fs::exists(dir / "out.wex")) << c.name;
  }
  const auto missing = RunTool({"import-fbd", dir / "missing.vyn-fbd", "-o", dir / "out.wex"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("Could not open  the source file"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "out.wex"));
}

// import-fbd has no default output name, so leaving out -o is a usage error.
TEST(CliTransferTest, ImportNeedsAnOutputFile) {
  test::TempFolder dir("cli-xfer-import-o");
  WriteAll(dir / "pump.vyn-fbd", test::Bytes(kPumpBytes));
  EXPECT_EQ(RunTool({"import-fbd", dir / "pump.vyn-fbd"}).exitCode, 2);
}

}  // namespace
}  // namespace nuvel
