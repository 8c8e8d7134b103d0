// nuvel-cli read --port DEV -o OUT.wex: the controller's program back into a
// diagram file (Kavo Wexl->PC).

#include "CliContext.h"
#include "CliWriteReadLink.h"
#include "app/ControllerTransfer.h"
#include "comm/CommWnd.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"

namespace nuvel {

// Adds the read subcommand. A link session reads the controller's program into rule's image, and
// RebuildReadDiagram turns that image into a new diagram, which is saved to the output file.
void AddReadCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand(
      "read", "Read the controller's program and save it as a diagram (Kavo Wexl->PC)");
  auto out = std::make_shared<std::string>();
  auto options = std::make_shared<CCliLinkOptions>();
  AddLinkOptions(*cmd, *options);
  WritesStdout(cmd->add_option("-o,--output", *out, "diagram file to write (.wex)"), ctx, ".wex")
      ->required();
  cmd->add_flag("--run", options->runAfter, "start the controller after the read (Run after read)");
  cmd->callback([&ctx, out, options] {
    CVYNCoreRule rule;
    CCliLinkSession session(ctx, *options);
    // The session asks the rule whether the program needs the larger controller; rule is captured
    // by reference and outlives Run.
    session.m_needsLarge = [&rule] { return rule.NeedsLargeController() != 0; };
    const CliTransferEnd end = session.Run(comm::op::kRead, rule.Image());
    // Any end other than completed gives the refused exit code, and no file is written.
    if (end != CliTransferEnd::completed) {
      ctx.exitCode = exitcode::kRefused;
      return;
    }
    CVynDoc doc;
    std::vector<std::string> notes;
    // The document gets the input and output counts and the line mode the session learned during
    // the read; the rebuild's notes then go to the error stream.
    const int blocks = RebuildReadDiagram(rule, doc, session.m_nReadInputs, session.m_nReadOutputs,
                                          session.m_nRebuiltLineMode, notes);
    for (const auto& note : notes) ctx.err << "nuvel-cli: " << note << '\n';
    // The summary is printed only once the save succeeded.
    if (!SaveDiagramForCli(*out, doc, ctx)) return;
    const auto& image = rule.Image();
    ctx.out << "Read " << image.nRecordsRead << " block records and " << image.nConnectionsRead
            << " connection records: " << blocks << " blocks for " << doc.m_nInputs
            << " inputs and " << doc.m_nOutputs << " outputs, saved to " << *out << '\n';
  });
}

}  // namespace nuvel
