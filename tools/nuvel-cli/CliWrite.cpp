// nuvel-cli write FILE --port DEV: the program of a diagram into the
// controller, after the same checks as `compile` (PC->Kavo Wexl).

#include "CliContext.h"
#include "CliWriteChecks.h"
#include "CliWriteReadLink.h"
#include "comm/CommWnd.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"

namespace nuvel {

void AddWriteCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand(
      "write", "Check a diagram and write its program into the controller (PC->Kavo Wexl)");
  auto file = std::make_shared<std::string>();
  auto options = std::make_shared<CCliLinkOptions>();
  // Shared pointers keep the values bound by add_option and add_flag alive inside the callback,
  // which runs after this function has returned.
  auto hardwareYes = std::make_shared<bool>(false);
  ReadsStdin(cmd->add_option("FILE", *file, "diagram file (.wex)"), ctx)->required();
  AddLinkOptions(*cmd, *options);
  cmd->add_flag("--run", options->runAfter,
                "start the controller after the write (Run after write)");
  cmd->add_flag("--verify", options->verify,
                "read the program back after the write and compare it byte for byte; with --run "
                "the controller starts only when they agree");
  cmd->add_flag("--ignore-hardware", *hardwareYes,
                "answer Yes when the controller's model does not fit the diagram's inputs");
  auto language = AddLanguageOption(*cmd);
  cmd->callback([&ctx, file, options, hardwareYes, language] {
    CVynDoc doc;
    if (!OpenDiagramForCli(*file, doc, ctx)) return;
    // No line table folder is given. Only a refused result stops the write; any other result goes
    // on.
    const CCliCheckRun checks = RunWriteChecksForCli(doc, std::nullopt, *language);
    if (checks.result == WriteCheck::refused) {
      for (const auto& line : checks.lines) ctx.err << line << '\n';
      ctx.Fail(exitcode::kRefused, *file + ": the checks refused the diagram; nothing was written");
      return;
    }
    CVYNCoreRule rule;
    // A negative result from Build is reported as a diagram without a function block, before any
    // port is opened.
    if (rule.Build(doc) < 0) {
      ctx.Fail(exitcode::kRefused, *file + ": no function block; nothing was written");
      return;
    }
    CCliLinkSession session(ctx, *options);
    // These fields are read back by the session's host overrides: the input count by the hardware
    // check, the hardware byte and zoom by Run.
    session.m_nDiagramInputs = doc.m_nInputs;
    session.m_nHardwareByte = rule.m_nPageSizeType;
    session.m_nZoomPercent = rule.m_nZoomPercent;
    session.m_bHardwareYes = *hardwareYes;
    const CliTransferEnd end = session.Run(comm::op::kWrite, rule.Image());
    // Every end except completed (refused, noAnswer, openFailed) gives kRefused; the session has
    // already printed the reason to the error stream.
    ctx.exitCode = end == CliTransferEnd::completed ? exitcode::kOk : exitcode::kRefused;
    if (end == CliTransferEnd::completed && options->verify) {
      ctx.out << "Verified: the program read back agrees byte for byte\n";
    }
  });
}

}  // namespace nuvel
