// nuvel-cli: the headless command-line tool.

#include "CliContext.h"
#include "CliPaths.h"
#include "app/AppConfig.h"
#include "base/StoredText.h"

int main(int argc, char** argv) {
  // Texts are stored in the code page of the language chosen in the window,
  // so that both programs read and write the same bytes; --code-page
  // overrides it.
  nuvel::SetTextCodePage(
      nuvel::CodePageOfLanguage(nuvel::ReadAppConfig(nuvel::CliConfigFile()).m_nLanguage));
  nuvel::CCliContext ctx;
  return nuvel::RunCli(argc, argv, ctx);
}
