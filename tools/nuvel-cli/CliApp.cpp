/*
 * RunCli builds the whole nuvel-cli command line: the help footer, the version flag and the global
 * --code-page option. It then lets every entry of CliCommandTable add its subcommand, and parses
 * the arguments. Command callbacks run during parsing and leave their status in ctx.exitCode,
 * which is returned. The shared standard-input and standard-output handler lives in ctx.stdio only
 * while RunCli runs.
 */
#include "CliContext.h"
#include "CliRegistry.h"
#include "base/StoredText.h"
#include "base/Version.h"

namespace nuvel {

int RunCli(int argc, const char* const* argv, CCliContext& ctx) {
  CLI::App app{"nuvel-cli: check, compile, simulate and transfer Kavo Wexl diagrams (.wex)"};
  app.footer(
      "A file name may be '-': standard input where a file is read, standard output where one is "
      "written (the command's messages then go to standard error).\n"
      "Exit status: 0 done, 1 refused by a check or the controller, 2 a file could not be read or "
      "the command line is wrong.");
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("nuvel-cli ") + NUVEL_VERSION);
  ctx.stdio = std::make_shared<CCliStdio>(ctx.in, ctx.out, ctx.err);
  // The guard's destructor finishes and drops ctx.stdio on every way out of RunCli, including a
  // thrown exception.
  struct CEnd {
    CCliContext& ctx;
    ~CEnd() {
      ctx.stdio->Finish();
      ctx.stdio.reset();
    }
  } end{ctx};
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
    ctx.stdio->Finish();
    const int code = app.exit(e, ctx.out, ctx.err);
    // app.exit gives 0 for --help and --version; any other parse error becomes exit status 2.
    return code == 0 ? exitcode::kOk : exitcode::kBadInput;
  }
  return ctx.exitCode;
}

}  // namespace nuvel
