// Opening a diagram file repairs its lines in both directions: a line whose
// ends carry different codes goes, and the lines the link codes call for are
// drawn; the document is then modified and the open says it was repaired.

#include <gtest/gtest.h>

#include <filesystem>

#include "doc/DocFile.h"
#include "doc/OpenDiagram.h"
#include "doc/VynDoc.h"
#include "model/Catalogue.h"
#include "support/TempFolder.h"

namespace nuvel {
namespace {

namespace fs = std::filesystem;

struct SavedDiagram {
  test::CTempFolder folder{"open-repair"};
  fs::path path = folder / "repair.wex";
  CVynDoc doc;
  SavedDiagram() {
    doc.m_nInputs = 6;
    doc.m_nOutputs = 4;
    doc.InitNewDiagram();
  }
  CBlockObj& Add(std::array<int32_t, 4> links, CPoint at) {
    auto block = std::make_unique<CBlockObj>(types::kAnd);
    block->m_pointLeftTop = at;
    block->m_nWidth = 35;
    block->m_nHeight = 50;
    block->m_nPinLink = links;
    CBlockObj& b = *block;
    doc.AddBlock(std::move(block));
    return b;
  }
  COpenResult SaveAndOpen(CVynDoc& into) {
    EXPECT_TRUE(SaveDocument(doc, path));
    return OpenDiagramWithRepair(into, path);
  }
};

struct LineEnds {
  int startNo, startPin, endNo, endPin;
  friend bool operator==(const LineEnds&, const LineEnds&) = default;
};

std::vector<LineEnds> Lines(const CVynDoc& doc) {
  std::vector<LineEnds> out;
  for (const auto& l : doc.m_listLines) {
    out.push_back({l->m_pStartBlock ? l->m_pStartBlock->m_nNoBlock : -1, l->m_nPinStartBlock,
                   l->m_pEndBlock ? l->m_pEndBlock->m_nNoBlock : -1, l->m_nPinEndBlock});
  }
  return out;
}

TEST(OpenRepairTest, MismatchedLineGoesAndTheRightSourceIsLinked) {
  SavedDiagram s;
  CBlockObj& m1 = s.Add({35, 1, 23, 23}, {200, 100});
  s.Add({36, 2, 23, 23}, {200, 250});
  CBlockObj& sink = s.Add({0, 36, 23, 23}, {400, 150});
  s.doc.AddAutoLine(m1, 0, sink, 1);  // carries 35 into a pin that wants 36

  CVynDoc opened;
  const COpenResult result = s.SaveAndOpen(opened);
  ASSERT_TRUE(result) << result.error;
  EXPECT_TRUE(result.repaired);
  EXPECT_TRUE(opened.m_bModified);
  // B1 and B2 get their inputs from I1 and I2; B3's input comes from B2 now.
  EXPECT_EQ(Lines(opened),
            (std::vector<LineEnds>{{10, 0, 100, 1}, {11, 0, 101, 1}, {101, 0, 102, 1}}));
}

TEST(OpenRepairTest, CompleteDiagramOpensUnmodified) {
  SavedDiagram s;
  CBlockObj& b1 = s.Add({13, 1, 23, 23}, {200, 100});
  s.doc.ConnectUnlinkedInputs();  // I1 to B1, B1 to Q1
  ASSERT_EQ(Lines(s.doc), (std::vector<LineEnds>{{10, 0, 100, 1}, {100, 0, 50, 2}}));
  EXPECT_EQ(b1.m_nPinLink[1], 1);

  CVynDoc opened;
  const COpenResult result = s.SaveAndOpen(opened);
  ASSERT_TRUE(result) << result.error;
  EXPECT_FALSE(result.repaired);
  EXPECT_FALSE(opened.m_bModified);
  EXPECT_EQ(Lines(opened), Lines(s.doc));
}

}  // namespace
}  // namespace nuvel
