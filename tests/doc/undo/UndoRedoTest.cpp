/*
 * Exercises the document's disk-backed undo. A successful Submit on doc.m_undo writes the current
 * diagram as a numbered level file in the folder the host names, and Undo and Redo load a
 * neighbouring level back into the document. States are compared by the bytes SaveDocumentToBytes
 * writes, so an undo is proved by matching the bytes saved before the edit. CUndoHost supplies the
 * folder and records every message, which lets the tests check that faults are reported and that
 * successes stay silent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "doc/BlockNumbers.h"
#include "doc/DocFile.h"
#include "doc/DocHost.h"
#include "doc/UndoRedoProcess.h"
#include "doc/VynDoc.h"
#include "model/Catalogue.h"
#include "support/SameBytes.h"
#include "support/TempDir.h"

namespace nuvel {
namespace {

namespace fs = std::filesystem;

class CUndoHost : public CDocHost {
 public:
  explicit CUndoHost(fs::path folder) : m_folder(std::move(folder)) {}
  CMessageHost& Messages() override { return m_messages; }
  fs::path UndoFolder() const override { return m_folder; }
  fs::path m_folder;
  CRecordingMessageHost m_messages;
};

CBlockObj& AddAnd(CVynDoc& doc, CPoint at, const std::string& comment = {}) {
  auto block = std::make_unique<CBlockObj>(types::kAnd);
  block->m_pointLeftTop = at;
  block->m_pointAnchor = at;
  block->m_nWidth = 35;
  block->m_nHeight = 50;
  block->m_strComment = comment;
  CBlockObj& ref = *block;
  doc.AddBlock(std::move(block));
  return ref;
}

// The tests rely on added AND blocks being numbered from 100 in the order they are added; a
// missing number throws, so the case fails.
CBlockObj& Block(CVynDoc& doc, int number) {
  for (auto& b : doc.m_listBlocks)
    if (b->m_nNoBlock == number) return *b;
  throw std::runtime_error("no block " + std::to_string(number));
}

// A new small diagram in a document whose snapshots go to a fresh folder.
struct CUndoFixture {
  // Members are built in declaration order: first the temporary folder, then the host whose path
  // points into it, then the document that uses the host. They are destroyed in reverse, so the
  // document goes before its folder.
  test::CTempDir dir;
  CUndoHost host{dir / "TEMP"};
  CVynDoc doc{&host};

  CUndoFixture() {
    doc.m_nInputs = 6;
    doc.m_nOutputs = 4;
    doc.InitNewDiagram();
  }
  std::vector<uint8_t> Bytes() { return SaveDocumentToBytes(doc); }
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    // Before the first successful Submit the folder may not exist yet, and then the list is empty.
    if (!fs::exists(dir / "TEMP")) return files;
    for (const auto& e : fs::directory_iterator(dir / "TEMP")) files.push_back(e.path());
    return files;
  }
};

TEST(UndoRedoTest, UndoAfterEveryKindOfEditGivesTheDocumentBeforeAndRedoTheOneAfter) {
  struct Case {
    const char* edit;
    std::function<void(CVynDoc&)> apply;
  };
  const Case cases[] = {
      {"place a block",
       [](CVynDoc& d) {
         AddAnd(d, {500, 300});
       }},
      {"move a block",
       [](CVynDoc& d) {
         Block(d, 101).m_pointLeftTop = {420, 380};
       }},
      {"draw a line", [](CVynDoc& d) { d.AddAutoLine(Block(d, 100), 0, Block(d, 102), 2); }},
      {"delete a block",
       [](CVynDoc& d) {
         // Lines are erased before block 100 so that none is left pointing at a removed block, and
         // RenumberBlocks then runs on the blocks that remain.
         std::erase_if(d.m_listLines, [](const auto&) { return true; });
         std::erase_if(d.m_listBlocks, [](const auto& b) { return b->m_nNoBlock == 100; });
         RenumberBlocks(d);
       }},
      {"change a block number", [](CVynDoc& d) { ChangeBlockNumber(d, Block(d, 100), 3); }},
      {"change a comment", [](CVynDoc& d) { Block(d, 102).m_strComment = "PUMP"; }},
      {"resize the window", [](CVynDoc& d) { d.m_rectLogic.right += 120; }},
      {"convert to 12 inputs", [](CVynDoc& d) { d.ConvertTo12In8Out(12, 8); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    CUndoFixture f;
    AddAnd(f.doc, {200, 200}, "first");
    AddAnd(f.doc, {300, 200});
    AddAnd(f.doc, {400, 200});
    f.doc.AddAutoLine(Block(f.doc, 100), 0, Block(f.doc, 101), 1);
    // The state before the edit is submitted first, so the undo has a level to go back to.
    ASSERT_TRUE(f.doc.m_undo.Submit(f.doc));
    const std::vector<uint8_t> before = f.Bytes();
    c.apply(f.doc);
    ASSERT_TRUE(f.doc.m_undo.Submit(f.doc));
    const std::vector<uint8_t> after = f.Bytes();
    // If the edit left the saved bytes unchanged, the undo and redo checks below would prove
    // nothing.
    ASSERT_NE(before, after);

    ASSERT_TRUE(f.doc.m_undo.CanUndo());
    ASSERT_TRUE(f.doc.m_undo.Undo());
    EXPECT_TRUE(test::SameBytes(f.Bytes(), before));
    EXPECT_TRUE(f.doc.m_bModified);
    ASSERT_TRUE(f.doc.m_undo.CanRedo());
    ASSERT_TRUE(f.doc.m_undo.Redo());
    EXPECT_TRUE(test::SameBytes(f.Bytes(), after));
    EXPECT_FALSE(f.doc.m_undo.CanRedo());
    EXPECT_TRUE(f.host.m_messages.m_messages.empty());
  }
}

TEST(UndoRedoTest, NewDiagramUndoesBackToEmptyAndANewEditEndsRedo) {
  CUndoFixture f;
  CUndoRedoProcess& undo = f.doc.m_undo;
  // The first Submit after a new diagram is level 1, and level 1 has nothing below it to undo to.
  ASSERT_TRUE(undo.Submit(f.doc));  // File New's first state
  const auto empty = f.Bytes();
  EXPECT_EQ(f.doc.m_nUndoLevel, 1);
  EXPECT_FALSE(undo.CanUndo());
  AddAnd(f.doc, {200, 200});
  undo.Submit(f.doc);
  const auto oneBlock = f.Bytes();
  AddAnd(f.doc, {300, 200});
  undo.Submit(f.doc);

  ASSERT_TRUE(undo.Undo());
  EXPECT_TRUE(test::SameBytes(f.Bytes(), oneBlock));
  ASSERT_TRUE(undo.Undo());
  EXPECT_TRUE(test::SameBytes(f.Bytes(), empty));
  EXPECT_FALSE(undo.CanUndo());
  EXPECT_FALSE(undo.Undo());
  EXPECT_TRUE(undo.CanRedo());

  // A new edit after an undo overwrites the next level: nothing to redo.
  AddAnd(f.doc, {400, 400});
  // After two undos the level is back at 1, so this Submit becomes level 2 and also the top, which
  // cuts off the states that could have been redone.
  undo.Submit(f.doc);
  EXPECT_EQ(f.doc.m_nUndoLevel, 2);
  EXPECT_EQ(undo.Top(), 2);
  EXPECT_FALSE(undo.CanRedo());
}

TEST(UndoRedoTest, AnOpenedDiagramCanOnlyUndoFromItsSecondEdit) {
  CUndoFixture f;
  AddAnd(f.doc, {200, 200});
  const fs::path file = f.dir / "opened.wex";
  ASSERT_TRUE(SaveDocument(f.doc, file));
  CVynDoc opened(&f.host);
  ASSERT_TRUE(LoadDocument(opened, file));
  // A loaded document starts at level 0, and its first Submit still gives no undo; only the state
  // of that first edit can be returned to later.
  EXPECT_EQ(opened.m_nUndoLevel, 0);
  EXPECT_FALSE(opened.m_undo.CanUndo());

  Block(opened, 100).m_pointLeftTop = {260, 260};
  opened.m_undo.Submit(opened);
  const auto firstMove = SaveDocumentToBytes(opened);
  EXPECT_FALSE(opened.m_undo.CanUndo());
  Block(opened, 100).m_pointLeftTop = {320, 320};
  opened.m_undo.Submit(opened);
  ASSERT_TRUE(opened.m_undo.Undo());
  EXPECT_TRUE(test::SameBytes(SaveDocumentToBytes(opened), firstMove));
}

TEST(UndoRedoTest, AfterLevel98TheNumberingStartsAgainAtOne) {
  CUndoFixture f;
  CUndoRedoProcess& undo = f.doc.m_undo;
  for (int i = 1; i <= CUndoRedoProcess::kLevels; ++i) {
    f.doc.m_rectLogic.right = 800 + i;
    ASSERT_TRUE(undo.Submit(f.doc));
  }
  EXPECT_EQ(f.doc.m_nUndoLevel, 98);
  EXPECT_TRUE(undo.CanUndo());
  EXPECT_EQ(f.Files().size(), 98u);

  f.doc.m_rectLogic.right = 1000;
  // The 99th Submit wraps to level 1 and writes over level 1's file, so the count stays at 98 and
  // neither undo nor redo is available. The next Submit is level 2, and undoing it returns the
  // state saved here.
  ASSERT_TRUE(undo.Submit(f.doc));
  EXPECT_EQ(f.doc.m_nUndoLevel, 1);
  EXPECT_EQ(undo.Top(), 1);
  EXPECT_FALSE(undo.CanUndo());
  EXPECT_FALSE(undo.CanRedo());
  EXPECT_EQ(f.Files().size(), 98u);  // level 1 was written over

  const auto state99 = f.Bytes();
  f.doc.m_rectLogic.right = 1001;
  undo.Submit(f.doc);
  EXPECT_EQ(f.doc.m_nUndoLevel, 2);
  ASSERT_TRUE(undo.Undo());
  EXPECT_TRUE(test::SameBytes(f.Bytes(), state99));
}

TEST(UndoRedoTest, SnapshotFilesAreNamedPerDocumentAndGoWithIt) {
  test::CTempDir dir;
  CUndoHost host(dir / "TEMP");
  auto first = std::make_unique<CVynDoc>(&host);
  auto second = std::make_unique<CVynDoc>(&host);
  first->InitNewDiagram();
  second->InitNewDiagram();
  // Two documents that share one folder get different suffixes, so their level files cannot clash.
  EXPECT_NE(first->m_undo.Suffix(), second->m_undo.Suffix());
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(first->m_undo.Submit(*first));
    ASSERT_TRUE(second->m_undo.Submit(*second));
  }
  // A file name is the title, then the level as three digits, then the suffix; SetTitle drops the
  // extension of pump.wex, so level 12 becomes pump012.
  EXPECT_TRUE(fs::exists(dir / "TEMP" / ("Untitled003" + first->m_undo.Suffix())));
  first->m_undo.SetTitle("pump.wex");
  EXPECT_EQ(first->m_undo.FileNameFor(12), "pump012" + first->m_undo.Suffix());
  // Levels written under the old title are still found after a rename.
  ASSERT_TRUE(first->m_undo.Undo());

  // Destroying a document removes its own level files and leaves the other document's three.
  first.reset();
  size_t left = 0;
  for (const auto& e : fs::directory_iterator(dir / "TEMP")) {
    EXPECT_TRUE(e.path().string().ends_with(second->m_undo.Suffix())) << e.path();
    ++left;
  }
  EXPECT_EQ(left, 3u);
  second.reset();
  EXPECT_TRUE(fs::is_empty(dir / "TEMP"));
}

TEST(UndoRedoTest, AMissingOrDamagedSnapshotKeepsTheDiagramAndSaysWhy) {
  struct Case {
    const char* fault;
    std::function<void(const fs::path&)> spoil;
  };
  const Case cases[] = {
      {"missing", [](const fs::path& p) { fs::remove(p); }},
      {"cut short", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 3); }},
      {"garbage", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "not a diagram"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    CUndoFixture f;
    AddAnd(f.doc, {200, 200});
    f.doc.m_undo.Submit(f.doc);
    // m_strFile names the file of the level just written, here level 1, which the undo below has
    // to read.
    const fs::path level1 = f.doc.m_undo.m_strFile;
    AddAnd(f.doc, {300, 200});
    f.doc.m_undo.Submit(f.doc);
    const auto current = f.Bytes();
    c.spoil(level1);

    // The failed undo leaves the diagram, its level 2 and the restoring flag as they were. It
    // reports exactly one error message and leaves LastError non-empty.
    EXPECT_FALSE(f.doc.m_undo.Undo());
    EXPECT_TRUE(test::SameBytes(f.Bytes(), current));
    EXPECT_EQ(f.doc.m_nUndoLevel, 2);
    EXPECT_EQ(f.doc.m_bRestoring, 0);
    ASSERT_EQ(f.host.m_messages.m_messages.size(), 1u);
    EXPECT_EQ(f.host.m_messages.m_messages[0].icon, MsgIcon::error);
    EXPECT_NE(f.host.m_messages.m_messages[0].text.find("stays as it is"), std::string::npos);
    EXPECT_FALSE(f.doc.m_undo.LastError().empty());
  }
}

TEST(UndoRedoTest, WithoutASnapshotFolderUndoIsOffAndSilent) {
  // A document made without a host has no snapshot folder, so Submit fails and the level stays at
  // 0.
  CVynDoc doc;
  doc.InitNewDiagram();
  EXPECT_FALSE(doc.m_undo.Submit(doc));
  EXPECT_EQ(doc.m_nUndoLevel, 0);
  EXPECT_FALSE(doc.m_undo.CanUndo());
}

TEST(UndoRedoTest, AFolderThatCannotBeMadeFailsEverySubmitWithAMessage) {
  test::CTempDir dir;
  // A plain file stands where the folder's parent should be, so the TEMP folder cannot be created,
  // and the single Submit reports one message.
  test::WriteText(dir / "blocked", "a file where the folder should be");
  CUndoHost host(dir / "blocked" / "TEMP");
  CVynDoc doc(&host);
  doc.InitNewDiagram();
  EXPECT_FALSE(doc.m_undo.Submit(doc));
  EXPECT_EQ(doc.m_nUndoLevel, 0);
  EXPECT_EQ(host.m_messages.m_messages.size(), 1u);
}

}  // namespace
}  // namespace nuvel
