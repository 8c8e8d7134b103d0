/*
 * Loads test diagrams from the fixtures folder once per process and keeps them in function
 * statics; a fixture that fails to open, or to build into a program, is reported as a finding.
 */
#include "FuzzFixtures.h"

#include "FuzzTargets.h"
#include "compiler/VYNCoreRule.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"

namespace nuvel::fuzz {

namespace {

std::unique_ptr<CVynDoc> LoadFixture(const char* name) {
  auto doc = std::make_unique<CVynDoc>();
  const CDocFileResult loaded = LoadDocument(*doc, std::filesystem::path(NUVEL_FIXTURES) / name);
  if (!loaded) FuzzFinding(std::string("cannot open the fixture ") + name + ": " + loaded.error);
  return doc;
}

}  // namespace

const comm::CCommImage& CompiledFixtureImage() {
  // Built on the first call; every later call returns the same image.
  static const comm::CCommImage image = [] {
    const auto doc = LoadFixture("every_block.wex");
    CVYNCoreRule rule;
    if (rule.Build(*doc) < 0) FuzzFinding("every_block.wex builds no program");
    return rule.Image();
  }();
  return image;
}

CVynDoc& MixedBench() {
  static const std::unique_ptr<CVynDoc> doc = LoadFixture("bench/mixed.wex");
  return *doc;
}

}  // namespace nuvel::fuzz
