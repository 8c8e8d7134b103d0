/*
 * Tests the export side of the transfer format, which writes a diagram as one byte file. The file
 * name comes from the diagram's path. The records come from the compiler rule's image, and the
 * outcome comes back as a result and as host messages. The pure helpers (name, title, checksum,
 * file bytes) are checked first. After them come whole exports through ExportTransferFile, each
 * run in its own test folder with a recording host. The host captures messages, pauses and the
 * terminal count, so no window is needed.
 */
#include <gtest/gtest.h>

#include "TransferTestSupport.h"
#include "app/TransferExport.h"
#include "compiler/CompilerFixtures.h"
#include "compiler/VYNCoreRule.h"
#include "model/BlockTime.h"
#include "support/Bytes.h"

namespace nuvel {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::Hex;

// The pump diagram: the 6-input controller, one AND B1 fed by I1, I2 and an open pin, driving Q1.
std::unique_ptr<CVynDoc> PumpDiagram() {
  auto doc = test::NewDiagram(6, 4);
  // Pins 1 and 2 are the linked inputs, 23 is the open pin and 13 is the output, per the diagram
  // comment above.
  test::AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  return doc;
}

// ---- File names ---------------------------------------------------------

TEST(TransferFileNameTest, PathLowerCasedAndCutBeforeItsFirstDot) {
  using transfer::FolderCase;
  // In lower mode the whole path is lowercased, everything from the first dot on is dropped and
  // the extension is appended. A path with no dot at all simply gets the extension.
  EXPECT_EQ(transfer::TransferFileName("C:\\Plans\\Pump.wex", FolderCase::lower),
            "c:\\plans\\pump.vyn-fbd");
  EXPECT_EQ(transfer::TransferFileName("/srv/plans/Pump.WEX", FolderCase::lower),
            "/srv/plans/pump.vyn-fbd");
  EXPECT_EQ(transfer::TransferFileName("C:\\Plans\\Pump", FolderCase::lower),
            "c:\\plans\\pump.vyn-fbd");
}

TEST(TransferFileNameTest, ADotInAFolderNameCutsThere) {
  using transfer::FolderCase;
  // The cut is made at the first dot of the whole path, not of the file name. So
  // "C:\Data.old\Pump.wex" loses its file name and ends as "c:\data.vyn-fbd".
  EXPECT_EQ(transfer::TransferFileName("C:\\Data.old\\Pump.wex", FolderCase::lower),
            "c:\\data.vyn-fbd");
  EXPECT_EQ(transfer::TransferFileName("/home/Ann/Data.old/Pump.wex", FolderCase::keep),
            "/home/Ann/data.vyn-fbd");
  // With no separator the whole text is the name, so keep mode lowercases all of it and cuts at
  // the first of its two dots.
  EXPECT_EQ(transfer::TransferFileName("Pump.backup.wex", FolderCase::keep), "pump.vyn-fbd");
}

TEST(TransferFileNameTest, ADiagramNeverSavedGivesADotNameInTheCurrentFolder) {
  // An empty path has no name before the extension, so both modes give the bare extension, which
  // is a relative path.
  EXPECT_EQ(transfer::TransferFileName("", transfer::FolderCase::lower), ".vyn-fbd");
  EXPECT_EQ(transfer::TransferFileName("", transfer::FolderCase::keep), ".vyn-fbd");
  // ... which the import refuses, since ".VYN-FBD" stands at its first character.
  EXPECT_EQ(transfer::TransferTitle(".vyn-fbd"), std::nullopt);
}

TEST(TransferFileNameTest, FoldersKeepTheirCaseWhereTheFileSystemTellsCasesApart) {
  // In keep mode only the final name piece is lowercased. The folder part, with its capitals, is
  // copied as written.
  EXPECT_EQ(transfer::TransferFileName("/home/Ann/Plans/Pump.wex", transfer::FolderCase::keep),
            "/home/Ann/Plans/pump.vyn-fbd");
  EXPECT_EQ(transfer::TransferFileName("C:\\Plans\\Pump.wex", transfer::FolderCase::keep),
            "C:\\Plans\\pump.vyn-fbd");
#ifndef _WIN32
  // Called without a mode, this non-Windows build keeps the folder's capitals, as keep mode does.
  EXPECT_EQ(transfer::TransferFileName("/home/Ann/Pump.wex"), "/home/Ann/pump.vyn-fbd");
#endif
}

TEST(TransferFileNameTest, ImportTitleIsTheUpperCasedNameBeforeTheExtension) {
  // The title is the name piece before the extension, uppercased. The extension matches in any
  // case and may be followed by more text, as in "p.vyn-fbd.bak".
  EXPECT_EQ(transfer::TransferTitle("pump.vyn-fbd"), "PUMP");
  EXPECT_EQ(transfer::TransferTitle("/srv/x.y/Pump.Vyn-Fbd"), "PUMP");
  EXPECT_EQ(transfer::TransferTitle("C:\\x.y\\Mixer.VYN-FBD"), "MIXER");
  EXPECT_EQ(transfer::TransferTitle("p.vyn-fbd.bak"), "P");
  EXPECT_EQ(transfer::TransferTitle("pump.fbd"), std::nullopt);
  // Only the last name piece is looked at: the folder holds the extension, but the name itself
  // begins with it, so there is no title.
  EXPECT_EQ(transfer::TransferTitle("/srv/plans.vyn-fbd/.vyn-fbd"), std::nullopt);
}

// ---- The file ------------------------------------------------------------

TEST(TransferFileTest, ChecksumAndLayout) {
  const transfer::Record r = test::PumpAndRecord();
  // Variant byte 0, one record.
  const auto bytes = transfer::FileBytes(0, std::span(&r, 1));
  // The 26 bytes are a 2-byte header, one 20-byte record and a 4-byte checksum. The checksum 0x158
  // = 344 = 0+1+1+1+0x61+0x62+0x41+0x51, which is the sum of the bytes before it, stored low byte
  // first.
  EXPECT_EQ(Hex(bytes),
            "00 01 01 01 61 62 41 51 00 00 00 00 00 00 00 00 00 00 00 00 00 00 58 01 00 00");
  // The checksum is a plain byte sum: 4 × 255 = 1020.
  EXPECT_EQ(transfer::Checksum(Bytes("FF FF FF FF")), 1020u);
}

// ---- Export --------------------------------------------------------------

TEST(TransferExportTest, OneAndBlockGivesTheTwentySixBytesOfThePumpExample) {
  test::TransferFolder dir("export-and");
  auto doc = PumpDiagram();
  CVYNCoreRule rule;
  test::CRecordingTransferHost host;
  const CExportResult r = ExportTransferFile(*doc, dir / "Pump.wex", rule, host);

  EXPECT_EQ(r.outcome, ExportOutcome::finished);
  EXPECT_EQ(r.fileName, dir / "pump.vyn-fbd");
  EXPECT_EQ(r.nRecords, 1);
  const auto bytes = test::ReadBytes(dir / "pump.vyn-fbd");
  // The expected file is built in three pieces: header plus used record bytes, 14 zero record
  // bytes, then the 4 checksum bytes.
  std::vector<uint8_t> expected = Bytes("00 01 01 01 61 62 41 51");
  expected.resize(expected.size() + 14, 0);
  for (uint8_t b : Bytes("58 01 00 00")) expected.push_back(b);
  EXPECT_EQ(Hex(bytes), Hex(expected));
  EXPECT_EQ(bytes.size(), 26u);

  ASSERT_EQ(host.messages.m_messages.size(), 1u);
  EXPECT_EQ(host.messages.m_messages[0].text, "Transform finished !");
  EXPECT_EQ(host.messages.m_messages[0].icon, MsgIcon::information);
  EXPECT_EQ(host.messages.m_messages[0].caption, "");  // the application name
  // Exactly one information message with the empty caption, and one recorded pause of 100.
  EXPECT_EQ(host.pauses, std::vector<int>{100});
}

TEST(TransferExportTest, ReplacesAnOlderFileOfTheSameName) {
  test::TransferFolder dir("export-replace");
  // A longer file of other bytes stands at the target name beforehand.
  test::WriteBytes(dir / "pump.vyn-fbd", std::vector<uint8_t>(500, 0x77));
  auto doc = PumpDiagram();
  CVYNCoreRule rule;
  test::CRecordingTransferHost host;
  ExportTransferFile(*doc, dir / "Pump.wex", rule, host);
  // The old 500 bytes are gone, not overwritten in place: the file is truncated to the new 26.
  EXPECT_EQ(test::ReadBytes(dir / "pump.vyn-fbd").size(), 26u);
}

TEST(TransferExportTest, BuildsOnlyTheRecordsNoLineAndNoProgramCheck) {
  test::TransferFolder dir("export-steps");
  auto doc = PumpDiagram();
  // An unlinked timer: the program check would refuse the write; the export does not ask.
  test::AddBlock(*doc, types::kOnDelay, {23, 23, 23}, 23);
  CVYNCoreRule rule;
  // Zeroed before the export, so any download preparation by the export would show as a nonzero
  // value afterwards.
  rule.Image().nRequestKind = 0;
  test::CRecordingTransferHost host;
  const CExportResult r = ExportTransferFile(*doc, dir / "a.wex", rule, host);
  EXPECT_EQ(r.outcome, ExportOutcome::finished);
  EXPECT_EQ(r.nRecords, 2);
  // Steps 5 and 6 of the build are not made: no download is prepared.
  EXPECT_EQ(rule.Image().nRequestKind, 0);
  EXPECT_EQ(rule.IndirectCount(), 0);
  const auto bytes = test::ReadBytes(dir / "a.vyn-fbd");
  // Two records: 46 = 6 + 2 × 20.
  ASSERT_EQ(bytes.size(), 46u);
  EXPECT_EQ(bytes[1], 2);
  // The second record begins at offset 22, right after the 2-byte header and the first 20-byte
  // record.
  EXPECT_EQ(Hex(std::span(bytes).subspan(22, 6)), "02 07 41 00 00 41");
  // Offset 41 is the last byte of the second record.
  EXPECT_NE(bytes[22 + 19], 0);  // the build marker of the first timer record
}

TEST(TransferExportTest, VariantByteFollowsTheApplicationsTerminalCount) {
  test::TransferFolder dir("export-variant");
  CVYNCoreRule rule;
  {
    auto doc = test::NewDiagram(12, 8);
    test::AddBlock(*doc, types::kOr, {7, 8, 23}, 20);
    test::CRecordingTransferHost host;
    ExportTransferFile(*doc, dir / "large.wex", rule, host);
    const auto bytes = test::ReadBytes(dir / "large.vyn-fbd");
    ASSERT_EQ(bytes.size(), 26u);
    // The 12-input diagram gives variant byte 1. Its OR record uses link bytes 0x67 and 0x68 and
    // output byte 0x58.
    EXPECT_EQ(Hex(std::span(bytes).first(8)), "01 01 01 02 67 68 41 58");
  }
  {
    // The application still counts the terminals of another diagram: 6 + 4.
    auto doc = test::NewDiagram(12, 8);
    test::AddBlock(*doc, types::kOr, {7, 8, 23}, 20);
    test::CRecordingTransferHost host;
    // The variant byte follows the host's terminal count, here 10, not the document's 12 + 8, so
    // it becomes 0.
    host.terminalCount = 10;
    ExportTransferFile(*doc, dir / "small.wex", rule, host);
    EXPECT_EQ(test::ReadBytes(dir / "small.vyn-fbd").at(0), 0);
  }
}

// Nothing to export is a refusal: an older file of that name stays as it was.
TEST(TransferExportTest, ADiagramWithOnlyTerminalsWritesNothingAndKeepsAnOlderFile) {
  test::TransferFolder dir("export-empty");
  test::WriteBytes(dir / "empty.vyn-fbd", {1, 2, 3});
  auto doc = test::NewDiagram(6, 4);
  CVYNCoreRule rule;
  test::CRecordingTransferHost host;
  const CExportResult r = ExportTransferFile(*doc, dir / "Empty.wex", rule, host);
  // With no function blocks the result is "nothing" and the three old bytes are left untouched.
  EXPECT_EQ(r.outcome, ExportOutcome::nothing);
  EXPECT_EQ(test::ReadBytes(dir / "empty.vyn-fbd"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"0 blocks,transform abort !"});
}

TEST(TransferExportTest, AFileThatCannotBeCreatedIsReported) {
  test::TransferFolder dir("export-fail");
  auto doc = PumpDiagram();
  CVYNCoreRule rule;
  test::CRecordingTransferHost host;
  const CExportResult r =
      ExportTransferFileTo(*doc, dir / "no-such-folder/pump.vyn-fbd", rule, host);
  EXPECT_EQ(r.outcome, ExportOutcome::failed);
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Transform failed !"});
  // The export does not create missing folders.
  EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

TEST(TransferExportTest, ADiagramNeverSavedWritesIntoTheCurrentFolder) {
  test::TransferFolder dir("export-unsaved");
  const fs::path before = fs::current_path();
  // The export resolves the bare ".vyn-fbd" name against the working folder. The working folder is
  // moved into the test folder and restored before any check, so the later tests see the original
  // one.
  fs::current_path(dir.Path());
  auto doc = PumpDiagram();
  CVYNCoreRule rule;
  test::CRecordingTransferHost host;
  const CExportResult r = ExportTransferFile(*doc, "", rule, host);
  const bool written = fs::exists(dir / ".vyn-fbd");
  fs::current_path(before);
  EXPECT_EQ(r.outcome, ExportOutcome::finished);
  EXPECT_EQ(r.fileName, ".vyn-fbd");
  EXPECT_TRUE(written);
}

TEST(TransferExportTest, RecordsStopAtTheFirstEmptySlot) {
  CVYNCoreRule rule;
  auto doc = PumpDiagram();
  // BuildRecords fills the rule's image directly, without going through an export.
  rule.BuildRecords(*doc);
  EXPECT_EQ(transfer::ExportRecords(rule).size(), 1u);
  // A slot after a gap is not written.
  rule.Image().arRecords[2][1] = 3;
  EXPECT_EQ(transfer::ExportRecords(rule).size(), 1u);
  // At most 130 records.
  for (auto& slot : rule.Image().arRecords) slot[1] = 1;
  EXPECT_EQ(transfer::ExportRecords(rule).size(), 130u);
}

}  // namespace
}  // namespace nuvel
