// nuvel-cli: the headless command-line tool.

#include "CliContext.h"

int main(int argc, char** argv) {
  nuvel::CCliContext ctx;
  return nuvel::RunCli(argc, argv, ctx);
}
