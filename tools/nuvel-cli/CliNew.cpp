#include <sstream>

#include "CliContext.h"
#include "EditSession.h"
#include "doc/VynDoc.h"

namespace nuvel {

void AddNewCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand("new", "Make a new diagram for a controller, as File New does");
  auto inputs = std::make_shared<int>(6);
  auto simple = std::make_shared<bool>(false);
  auto out = std::make_shared<std::string>();
  cmd->add_option("INPUTS", *inputs,
                  "controller inputs: 6 (4 outputs), 12 (8 outputs) or 4 (2 outputs)")
      ->required()
      ->check(CLI::IsMember({4, 6, 12}));
  cmd->add_flag("--simple", *simple, "use the \"Simple\" simulation type");
  WritesStdout(cmd->add_option("-o,--output", *out, "file to write (.wex)"), ctx, ".wex")
      ->required();
  cmd->callback([&ctx, inputs, simple, out] {
    CVynDoc doc;
    doc.OnNewDocument();
    doc.m_nInputs = *inputs;
    doc.m_nOutputs = *inputs == 12 ? 8 : *inputs == 6 ? 4 : 2;
    doc.m_nSimType = *simple ? 1 : 0;
    doc.InitNewDiagram();
    {
      // Laid out in a view as the window lays out File New: the active
      // window fills the sheet and the terminals stand along it.
      std::ostringstream quiet;
      CEditSession session(doc, false, quiet);
    }
    SaveDiagramForCli(*out, doc, ctx);
  });
}

}  // namespace nuvel
