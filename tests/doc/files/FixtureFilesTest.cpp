// The diagram files among the test fixtures: the samples are still what their
// builders make, cover every class and line display, and every fixture opens
// and saves unchanged, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "doc/DocFile.h"
#include "doc/DocHost.h"
#include "doc/OpenDiagram.h"
#include "fixtures/SampleDiagrams.h"

namespace nuvel {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
  return bytes;
}

// The first differing byte, for a readable failure.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "none";
  return "byte " + std::to_string(i) + " of " + std::to_string(a.size()) + " / " +
         std::to_string(b.size());
}

TEST(FixtureFiles, SamplesAreWhatTheirBuildersMake) {
  for (const auto& sample : test::samples::Samples()) {
    SCOPED_TRACE(sample.file);
    const auto built = SaveDocumentToBytes(*sample.build());
    const auto stored = FileBytes(fs::path(NUVEL_FIXTURES) / sample.file);
    EXPECT_TRUE(built == stored) << "first difference: " << FirstDifference(built, stored)
                                 << "; run nuvel_make_fixtures when the change is meant";
  }
}

TEST(FixtureFiles, EveryFixtureOpensWithoutRepairAndSavesUnchanged) {
  int files = 0;
  const fs::path damaged = fs::path(NUVEL_FIXTURES) / "damaged";
  for (auto it = fs::recursive_directory_iterator(NUVEL_FIXTURES);
       it != fs::recursive_directory_iterator(); ++it) {
    const auto& e = *it;
    // The damaged inputs kept for the refusal tests are not fixtures to open.
    if (e.path() == damaged) {
      it.disable_recursion_pending();
      continue;
    }
    if (!e.is_regular_file() || e.path().extension() != ".wex") continue;
    ++files;
    SCOPED_TRACE(e.path().lexically_relative(NUVEL_FIXTURES).string());
    const auto stored = FileBytes(e.path());
    CDocHost host;
    CVynDoc doc(&host);
    const COpenResult opened = OpenDiagramWithRepair(doc, e.path());
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_FALSE(opened.repaired);
    const auto saved = SaveDocumentToBytes(doc);
    EXPECT_TRUE(saved == stored) << "first difference: " << FirstDifference(saved, stored);
  }
  EXPECT_GE(files, 4);
}

TEST(FixtureFiles, FilesCutShortFailCleanlyOrOpenWithWhatWasRead) {
  // Cut inside the lists or the header, a file fails and leaves the document
  // empty; cut inside the option area or the option pass it still opens, and
  // the diagram read can be saved again.
  const auto stored = FileBytes(fs::path(NUVEL_FIXTURES) / "every_block.wex");
  int failed = 0, opened = 0;
  for (size_t cut = 0; cut < stored.size(); cut += 11) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    CDocHost host;
    CVynDoc doc(&host);
    const CDocFileResult result =
        LoadDocumentFromBytes(doc, std::span<const uint8_t>(stored.data(), cut));
    if (!result) {
      ++failed;
      EXPECT_FALSE(result.error.empty());
      EXPECT_TRUE(doc.m_listBlocks.empty() && doc.m_listLines.empty() &&
                  doc.m_listDrawObjs.empty());
      continue;
    }
    ++opened;
    EXPECT_EQ(doc.m_listBlocks.size(), 31u);
    EXPECT_FALSE(SaveDocumentToBytes(doc).empty());
  }
  EXPECT_GT(failed, 0);
  EXPECT_GT(opened, 0);
}

TEST(FixtureFiles, SamplesCoverEveryClassAndLineDisplay) {
  std::set<std::string> classes;
  std::set<int> types, displays;
  bool numbered = false, drawnFromInput = false;
  for (const auto& sample : test::samples::Samples()) {
    auto doc = sample.build();
    for (const auto& b : doc->m_listBlocks) {
      classes.insert(b->GetRuntimeClass()->m_lpszClassName);
      types.insert(b->m_nTypeCom);
    }
    for (const auto& d : doc->m_listDrawObjs) classes.insert(d->GetRuntimeClass()->m_lpszClassName);
    for (const auto& l : doc->m_listLines) {
      classes.insert(l->GetRuntimeClass()->m_lpszClassName);
      if (l->m_bNumbered) {
        numbered = true;
      } else {
        displays.insert(l->m_nShowMode);
        drawnFromInput = drawnFromInput || l->m_nPinStartBlock != 0;
      }
    }
  }
  for (const auto& t : BlockTypes()) {
    EXPECT_TRUE(types.count(t.code)) << t.code;
    EXPECT_TRUE(classes.count(t.className)) << t.className;
  }
  for (const char* name :
       {"CDrawRect", "CDrawPoly", "CBitmapObj", "CDrawText", "CDrawAvi", "CDrawElbow",
        "CRevolvewnd", "CRodwnd", "CSwitchwnd", "CCiculation_line", "CCurveChart", "CCharwnd"}) {
    EXPECT_TRUE(classes.count(name)) << name;
  }
  EXPECT_EQ(displays, (std::set<int>{0, 1, 2}));
  EXPECT_TRUE(numbered);
  EXPECT_TRUE(drawnFromInput);
}

}  // namespace
}  // namespace nuvel
