// nuvel-cli compile FILE: the controller memory map of a diagram's program.

#include <cstdio>
#include <nlohmann/json.hpp>

#include "CliContext.h"
#include "CliWriteChecks.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// Writes one line per chunk: the address as four upper-case hex digits and a colon, then each byte
// as two hex digits, separated by spaces; address 0x10 with bytes 1 and 255 gives 0010:01 FF.
void PrintText(const std::vector<CMemoryChunk>& map, std::ostream& out) {
  char buf[8];
  for (const auto& chunk : map) {
    std::snprintf(buf, sizeof buf, "%04X:", chunk.nAddress);
    out << buf;
    for (size_t i = 0; i < chunk.byData.size(); ++i) {
      std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", chunk.byData[i]);
      out << buf;
    }
    out << '\n';
  }
}

// The JSON form is an array of objects whose bytes are a number array, indented by two spaces.
void PrintJson(const std::vector<CMemoryChunk>& map, std::ostream& out) {
  nlohmann::json all = nlohmann::json::array();
  for (const auto& chunk : map)
    all.push_back({{"address", chunk.nAddress}, {"bytes", chunk.byData}});
  out << all.dump(2) << '\n';
}

}  // namespace

void AddCompileCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand(
      "compile", "Check a diagram and print the controller memory map of its program");
  auto file = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  ReadsStdin(cmd->add_option("FILE", *file, "diagram file (.wex)"), ctx)->required();
  cmd->add_flag("--json", *json, "print a JSON array of {address, bytes} instead of text");
  // Stays 0, outside the 1-255 range the option accepts, when --marker is not given; that 0 is
  // what FixBuildMarker then receives.
  auto marker = std::make_shared<int>(0);
  cmd->add_option("--marker", *marker,
                  "the build marker (1-255) to write instead of a random one, so that the map "
                  "comes out the same every time")
      ->check(CLI::Range(1, 255));
  cmd->footer(
      "Every build writes a build marker, a random number from 1 to 255, into byte 19 of the "
      "first timer, counter or comparator record; the controller tells builds apart by it. "
      "--marker fixes it.");
  auto language = AddLanguageOption(*cmd);
  // The options live in shared pointers so that the callback, which runs later during parsing, can
  // still read them.
  cmd->callback([&ctx, file, json, marker, language] {
    CVynDoc doc;
    if (!OpenDiagramForCli(*file, doc, ctx)) return;
    // The checks run with no line-table folder; a refused check prints its report and exits with 1
    // without building.
    const CCliCheckRun run = RunWriteChecksForCli(doc, std::nullopt, *language);
    if (run.result == WriteCheck::refused) {
      for (const auto& line : run.lines) ctx.out << line << '\n';
      ctx.exitCode = exitcode::kRefused;
      return;
    }
    CVYNCoreRule rule;
    rule.FixBuildMarker(static_cast<uint8_t>(*marker));
    // A negative build result sets exit status 1, and this callback prints nothing for it.
    if (rule.Build(doc) < 0) {
      ctx.exitCode = exitcode::kRefused;
      return;
    }
    const auto map = rule.MemoryMap();
    *json ? PrintJson(map, ctx.out) : PrintText(map, ctx.out);
  });
}

}  // namespace nuvel
