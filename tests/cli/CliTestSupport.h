#pragma once
// Runs the command-line tool in-process and keeps what it printed.

#include <array>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CliContext.h"
#include "doc/VynDoc.h"
#include "model/BlockObj.h"
#include "model/Catalogue.h"
#include "support/TempFolder.h"

namespace nuvel::test {

struct CliRun {
  int exitCode = 0;
  std::string out;
  std::string err;
};

// `input` is what the tool reads on standard input.
inline CliRun RunTool(std::vector<std::string> args, const std::string& input = {}) {
  args.insert(args.begin(), "nuvel-cli");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  std::istringstream in(input);
  CCliContext ctx{out, err, exitcode::kOk, in};
  CliRun run;
  run.exitCode = RunCli(static_cast<int>(argv.size()), argv.data(), ctx);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// A new 6/4 diagram holding one AND block at (300, 200) with the given pin
// links (input codes, then its output code), and no lines.
inline void MakeOneAndDiagram(CVynDoc& doc, std::array<int32_t, 4> pinLinks) {
  doc.m_nInputs = 6;
  doc.m_nOutputs = 4;
  doc.InitNewDiagram();
  auto block = std::make_unique<CBlockObj>(types::kAnd);
  block->m_pointLeftTop = {300, 200};
  block->m_nWidth = 35;
  block->m_nHeight = 50;
  block->m_nPinLink = pinLinks;
  doc.AddBlock(std::move(block));
}

// A fresh folder of its own; file names in it come back as text.
class TempFolder : public CTempFolder {
 public:
  explicit TempFolder(const std::string& name) : CTempFolder(name) {}
  std::string operator/(const std::string& file) const { return (Path() / file).string(); }
};

}  // namespace nuvel::test
