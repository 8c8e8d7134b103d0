#include "CliContext.h"
#include "CliRegistry.h"
#include "base/StoredText.h"

namespace nuvel {

int RunCli(int argc, const char* const* argv, CCliContext& ctx) {
  CLI::App app{"nuvel-cli: check, compile, simulate and transfer Kavo Wexl diagrams (.wex)"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "6.3.4");
  // Set as soon as it is read, before the command runs; it may also follow
  // the command's own arguments.
  app.fallthrough();
  app.add_option_function<int>(
         "--code-page", [](const int& codePage) { SetTextCodePage(codePage); },
         "code page of the texts stored in diagrams and programs: 1252 Western, 936 Chinese "
         "Simplified (GBK), 950 Chinese Traditional (Big5); default: the one of the language "
         "chosen in the window")
      ->check(CLI::IsMember({codepage::kWestern, codepage::kGbk, codepage::kBig5}))
      ->trigger_on_parse();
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
