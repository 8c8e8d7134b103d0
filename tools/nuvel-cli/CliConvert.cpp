/*
 * Adds the convert12 subcommand, which opens a diagram, converts it to the 12-input, 8-output
 * layout and saves it to the required output file. The option values live in shared pointers
 * because the callback runs after AddConvert12Command has returned.
 */
#include "CliContext.h"
#include "doc/VynDoc.h"

namespace nuvel {

void AddConvert12Command(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand(
      "convert12", "Convert a diagram for the controller with 12 inputs and 8 outputs");
  auto in = std::make_shared<std::string>();
  auto out = std::make_shared<std::string>();
  ReadsStdin(cmd->add_option("IN", *in, "diagram file to convert (.wex)"), ctx)->required();
  WritesStdout(cmd->add_option("-o,--output", *out, "file to write"), ctx, ".wex")->required();
  cmd->callback([&ctx, in, out] {
    CVynDoc doc;
    // A failed open has already been reported, with its exit code, by OpenDiagramForCli.
    if (!OpenDiagramForCli(*in, doc, ctx)) return;
    // This is only a warning: the conversion and the save still go ahead.
    if (doc.m_nInputs == 12 || doc.m_nOutputs == 8) {
      ctx.err << "nuvel-cli: " << *in
              << ": already a diagram for 12 inputs or 8 outputs; saved unchanged\n";
    }
    doc.ConvertTo12In8Out(12, 8);
    SaveDiagramForCli(*out, doc, ctx);
  });
}

}  // namespace nuvel
