// nuvel-cli: the headless command-line tool.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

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
  const int code = nuvel::RunCli(argc, argv, ctx);
  // Standard output redirected into a file on a full disk: what the command
  // printed did not arrive, so it did not succeed.
  errno = 0;
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0;
  if (!std::cout || !flushed || std::ferror(stdout)) {
    // The reason is known when the last flush failed; an earlier failed
    // write left only the stream's mark.
    const int reason = errno;
    std::cerr << "nuvel-cli: cannot write standard output"
              << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << '\n';
    return code == 0 ? 1 : code;
  }
  return code;
}
