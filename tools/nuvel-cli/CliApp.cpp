#include "CliContext.h"
#include "CliRegistry.h"

namespace nuvel {

int RunCli(int argc, const char* const* argv, CCliContext& ctx) {
  CLI::App app{"nuvel-cli: check, compile, simulate and transfer Kavo Wexl diagrams (.wex)"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "6.3.4");
  for (const auto& add : CliCommandTable()) add(app, ctx);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e, ctx.out, ctx.err);
    return code == 0 ? exitcode::kOk : exitcode::kBadInput;
  }
  return ctx.exitCode;
}

}  // namespace nuvel
