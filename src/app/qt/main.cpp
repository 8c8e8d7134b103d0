// nuvel: the window program. `nuvel FILE.wex` opens the file; a second start
// hands its file to the copy already running.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ShellCommand.h"
#include "app/qt/NuvelApp.h"
#include "base/Version.h"

namespace {

// Any one of these variables set to a non-empty value counts, so QT_QPA_PLATFORM=offscreen lets
// the program run with no X or Wayland server.
bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Parsed from the raw argv before any Qt object exists, so version, help and usage errors print
  // and exit even without a display.
  const std::vector<std::string> raw(argv + 1, argv + argc);
  const nuvel::CShellCommand early = nuvel::ParseShellCommand(raw);
  switch (early.kind) {
    case nuvel::CShellCommand::Kind::version:
      std::printf("%s\n", nuvel::VersionLine().c_str());
      return 0;
    case nuvel::CShellCommand::Kind::help:
      std::fputs(nuvel::UsageText("nuvel").c_str(), stdout);
      return 0;
    case nuvel::CShellCommand::Kind::error:
      std::fprintf(stderr, "nuvel: %s\n%s", early.error.c_str(), nuvel::UsageText("nuvel").c_str());
      // Exit status 2 marks bad usage, apart from 1 for a failure to start.
      return 2;
    default:
      break;
  }
  // Checked before QApplication is built, so a headless start stops here with a hint rather than
  // inside QApplication's construction.
  if (!HasDisplay()) {
    std::fputs(
        "nuvel: no display. Nuvel is a window program: start it on a desktop, or under\n"
        "Xvfb with `xvfb-run -a nuvel`. The command-line tool `nuvel-cli` works without one.\n",
        stderr);
    return 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Nuvel"));
  QApplication::setApplicationVersion(QStringLiteral(NUVEL_VERSION));
  QApplication::setWindowIcon(nuvel::MakeAppIcon());
  QApplication::setDesktopFileName(QStringLiteral("nuvel"));

  std::vector<std::string> args;
  const QStringList arguments = QApplication::arguments();
  // Index 0 is the program name; the rest reach InitInstance as UTF-8 strings.
  for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());

  nuvel::CNuvelApp nuvelApp(nuvel::CStartOptions::ForThisProcess());
  switch (nuvelApp.InitInstance(args)) {
    // Another running copy took the file over, so this one ends at once with success.
    case nuvel::CNuvelApp::Start::handedOver:
      return 0;
    case nuvel::CNuvelApp::Start::failed:
      return 1;
    case nuvel::CNuvelApp::Start::running:
      break;
  }
  return QApplication::exec();
}
