// Damaged diagram files: values no diagram can hold are refused when the file
// is read, with the field and the byte offset where its bytes start, and the
// document stays empty; a file cut short in its option pass still opens and
// says what was missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "doc/DocFile.h"
#include "doc/OpenDiagram.h"
#include "doc/VynDoc.h"

namespace nuvel {
namespace {

const std::string kDamaged = std::string(NUVEL_FIXTURES) + "/damaged/diagram/";

TEST(DamagedFiles, ValuesNoDiagramCanHoldAreRefusedWithFieldAndOffset) {
  struct Case {
    const char* file;
    const char* error;  // the start of the message
  };
  const Case cases[] = {
      {"huge-block-x.wex", "value out of range at byte 23: block x = 2147483632"},
      {"negative-block-width.wex", "value out of range at byte 39: block width = -5"},
      {"block-number-far-below-zero.wex",
       "value out of range at byte 47: block number = -2147483648"},
      {"timer-value-1e60.wex", "value out of range at byte 565: time value = 99999999999999994938"},
      {"comparator-voltage-2e10.wex",
       "value out of range at byte 10164: comparator first value = 20000000000.000000"},
      {"zeros-58-bytes.wex",
       "value out of range at byte 6: inputs = 0 (a controller has 4, 6 or 12)"},
      {"inputs-421789696.wex",
       "value out of range at byte 6: inputs = 421789696 (a controller has 4, 6 or 12)"},
      {"logic-window-beyond-any-page.wex",
       "value out of range at byte 22: logic window right = 2147483647"},
      // A block this wide put its pin, and the line ending there, beyond any
      // page once the diagram was laid out: the saved file did not open.
      {"pin-beyond-any-page-after-layout.wex",
       "value out of range at byte 1525: block width = 1000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    CVynDoc doc;
    const COpenResult result = OpenDiagramWithRepair(doc, kDamaged + c.file);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
    EXPECT_TRUE(doc.m_listBlocks.empty());
    EXPECT_TRUE(doc.m_listLines.empty());
  }
}

TEST(DamagedFiles, AVariantOfTheControllerIsTakenOnlyAsBuilt) {
  // Inputs 4, 6 or 12 with outputs 2, 4 or 8; anything else is damage.
  struct Case {
    int32_t inputs, outputs;
    const char* error;  // empty: opens
  };
  const Case cases[] = {
      {4, 2, ""},
      {6, 4, ""},
      {12, 8, ""},
      {5, 4, "value out of range at byte 6: inputs = 5 (a controller has 4, 6 or 12)"},
      {6, 0, "value out of range at byte 10: outputs = 0 (a controller has 2, 4 or 8)"},
      {6, -4, "value out of range at byte 10: outputs = -4 (a controller has 2, 4 or 8)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.inputs) + "/" + std::to_string(c.outputs));
    CVynDoc made;
    made.m_nInputs = c.inputs;
    made.m_nOutputs = c.outputs;
    auto bytes = SaveDocumentToBytes(made);
    CVynDoc doc;
    const CDocFileResult result = LoadDocumentFromBytes(doc, bytes);
    EXPECT_EQ(result.error, c.error);
  }
}

TEST(DamagedFiles, AFileCutInItsOptionPassOpensAndSaysWhatWasMissing) {
  CVynDoc doc;
  const COpenResult result = OpenDiagramWithRepair(doc, kDamaged + "cut-in-option-pass.wex");
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(doc.m_listBlocks.size(), 10u);
  EXPECT_EQ(doc.m_strLoadNote,
            "the file ended early at byte 5542; the options of 0 of 10 blocks and the display "
            "and labels of 2 of 9 lines were missing and took their defaults");

  // The whole file opens without a note.
  CVynDoc whole;
  ASSERT_TRUE(OpenDiagramWithRepair(whole, std::string(NUVEL_FIXTURES) + "/small4.wex").ok);
  EXPECT_EQ(whole.m_strLoadNote, "");
}

}  // namespace
}  // namespace nuvel
