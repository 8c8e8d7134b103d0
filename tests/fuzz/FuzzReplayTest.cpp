// Every damaged input kept under tests/fixtures/damaged/<target>/ (each one
// found by fuzzing or by hand) goes through its fuzz target again: it must
// end in a clean refusal with a reason, or be taken, and nothing else. Run
// in the sanitizer build, a memory error or undefined behaviour stops it.
// And every seed input is taken by its target: a target that refused the
// program's own files would fuzz nothing but its first checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "FuzzScratch.h"
#include "FuzzSeeds.h"
#include "FuzzTargets.h"

namespace nuvel::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kDamaged = fs::path(NUVEL_FIXTURES) / "damaged";

// Folders whose inputs are command lines, replayed by the command-line tests.
const std::set<std::string> kOtherRunners = {"cli"};

std::vector<fs::path> InputsOf(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() != ".md") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DamagedReplay : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedReplay, EveryKeptInputIsRefusedCleanlyOrTaken) {
  const FuzzFunction target = FuzzTargetNamed(GetParam());
  ASSERT_NE(target, nullptr);
  for (const fs::path& file : InputsOf(kDamaged / GetParam())) {
    SCOPED_TRACE(file.string());
    CFuzzOutcome outcome;
    EXPECT_NO_THROW(outcome = target(Bytes(file)));
    EXPECT_TRUE(outcome.accepted || !outcome.refusal.empty())
        << "refused without a reason a user could be shown";
  }
}

const auto kTargets = ::testing::Values("diagram", "transfer", "frame", "engine", "image",
                                        "siminputs", "config", "avi", "edit");
auto TargetName = [](const auto& info) { return std::string(info.param); };

INSTANTIATE_TEST_SUITE_P(Targets, DamagedReplay, kTargets, TargetName);

class SeedInputs : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { WriteFuzzSeeds(Seeds()); }
  static fs::path Seeds() { return ScratchFolder() / "seeds"; }
};

TEST_P(SeedInputs, EverySeedIsTakenByItsTarget) {
  const FuzzFunction target = FuzzTargetNamed(GetParam());
  ASSERT_NE(target, nullptr);
  const std::vector<fs::path> seeds = InputsOf(Seeds() / GetParam());
  EXPECT_FALSE(seeds.empty());
  for (const fs::path& file : seeds) {
    SCOPED_TRACE(file.string());
    const CFuzzOutcome outcome = target(Bytes(file));
    EXPECT_TRUE(outcome.accepted) << outcome.refusal;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, SeedInputs, kTargets, TargetName);

// Random editing scripts from a fixed seed keep every promise the edit target
// checks. A broken promise stops the run with its message; the script that
// broke it is left in the scratch folder as "edit-script" for a debugger.
// NUVEL_EDIT_SCRIPTS sets how many run (150).
TEST(EditScripts, RandomScriptsKeepTheEditingPromises) {
  const char* wanted = std::getenv("NUVEL_EDIT_SCRIPTS");
  const int count = wanted ? std::atoi(wanted) : 150;
  std::mt19937 random(20261213);
  for (int i = 0; i < count; ++i) {
    std::vector<uint8_t> script(40 + random() % 200);
    for (uint8_t& b : script) b = static_cast<uint8_t>(random());
    WriteScratchFile("edit-script", script);
    SCOPED_TRACE(i);
    EXPECT_TRUE(FuzzEdit(script).accepted);
  }
}

// A reproducer in a folder no runner reads would never be replayed.
TEST(DamagedReplayFolders, EveryFolderHasARunner) {
  ASSERT_TRUE(fs::is_directory(kDamaged));
  for (const auto& entry : fs::directory_iterator(kDamaged)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file()) {
      EXPECT_EQ(entry.path().extension(), ".md") << name << " lies outside every target folder";
      continue;
    }
    EXPECT_TRUE(FuzzTargetNamed(name) != nullptr || kOtherRunners.count(name) != 0)
        << "no runner for the folder " << name;
  }
}

}  // namespace
}  // namespace nuvel::fuzz
