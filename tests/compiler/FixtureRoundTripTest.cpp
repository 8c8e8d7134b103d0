// Every diagram file among the test fixtures goes through the program image
// and back: build, the controller's memory map, read back, decode.

#include <gtest/gtest.h>

#include <filesystem>

#include "RoundTripSupport.h"
#include "base/MessageHost.h"
#include "doc/DocHost.h"
#include "doc/OpenDiagram.h"

namespace nuvel {
namespace {

class CQuietDocHost : public CDocHost {
 public:
  CMessageHost& Messages() override { return m_messages; }
  CRecordingMessageHost m_messages;
};

std::vector<std::filesystem::path> FixtureDiagrams() {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path damaged = std::filesystem::path(NUVEL_FIXTURES) / "damaged";
  for (auto it = std::filesystem::recursive_directory_iterator(NUVEL_FIXTURES);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    // The damaged inputs kept for the refusal tests are not diagrams to compile.
    if (it->path() == damaged) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && it->path().extension() == ".wex") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(FixtureRoundTrip, BuildThenDecodeGivesBackEveryFixtureDiagram) {
  int programs = 0;
  for (const auto& path : FixtureDiagrams()) {
    SCOPED_TRACE(path.lexically_relative(NUVEL_FIXTURES).string());
    CQuietDocHost host;
    CVynDoc doc(&host);
    ASSERT_TRUE(OpenDiagramWithRepair(doc, path));
    if (test::LiveFunctionBlocks(doc).empty()) continue;  // nothing to compile
    ++programs;
    test::ExpectRoundTrip(doc);
  }
  EXPECT_GE(programs, 2);  // at least the test-bench diagrams
}

}  // namespace
}  // namespace nuvel
