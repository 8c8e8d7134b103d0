// nuvel-cli check FILE: the checks of a write, reported as the Compiling window shows them.

#include "CliContext.h"
#include "CliWriteChecks.h"
#include "doc/VynDoc.h"

namespace nuvel {

void AddCheckCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand(
      "check", "Run the checks of a write and print the report of the Compiling window");
  auto file = std::make_shared<std::string>();
  auto folder = std::make_shared<std::string>();
  ReadsStdin(cmd->add_option("FILE", *file, "diagram file (.wex)"), ctx)->required();
  cmd->add_option("--line-table", *folder,
                  "folder to receive VynLine.dat and Linedata.txt (not written without it)");
  auto language = AddLanguageOption(*cmd);
  cmd->callback([&ctx, file, folder, language] {
    CVynDoc doc;
    if (!OpenDiagramForCli(*file, doc, ctx)) return;
    std::optional<std::filesystem::path> tables;
    if (!folder->empty()) tables = *folder;
    const CCliCheckRun run = RunWriteChecksForCli(doc, tables, *language);
    for (const auto& line : run.lines) ctx.out << line << '\n';
    ctx.exitCode = run.result == WriteCheck::refused ? exitcode::kRefused : exitcode::kOk;
    // A line table that was asked for and not written fails the command.
    if (!run.lineTableError.empty()) ctx.Fail(exitcode::kRefused, run.lineTableError);
  });
}

}  // namespace nuvel
