/*
 * Adds the save subcommand, which opens a diagram and writes it straight back through the shared
 * open and save helpers, so an older file comes out in the current format. Nothing is written when
 * opening fails.
 */
#include "CliContext.h"
#include "doc/VynDoc.h"

namespace nuvel {

void AddSaveCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand("save",
                                 "Open a diagram and save it again as the program does (older "
                                 "files come out in the current format)");
  auto in = std::make_shared<std::string>();
  auto out = std::make_shared<std::string>();
  ReadsStdin(cmd->add_option("IN", *in, "diagram file to open (.wex)"), ctx)->required();
  WritesStdout(cmd->add_option("-o,--output", *out, "file to write"), ctx, ".wex")->required();
  cmd->callback([&ctx, in, out] {
    CVynDoc doc;
    if (!OpenDiagramForCli(*in, doc, ctx)) return;
    SaveDiagramForCli(*out, doc, ctx);
  });
}

}  // namespace nuvel
