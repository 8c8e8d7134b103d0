#include "CliGui.h"

namespace nuvel {

namespace {

int g_argc = 1;
char g_name[] = "nuvel-cli";
char* g_argv[] = {g_name, nullptr};

}  // namespace

std::unique_ptr<QGuiApplication> StartGuiApplication(bool& ok) {
  ok = true;
  if (QCoreApplication::instance()) {
    ok = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    return nullptr;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  return std::make_unique<QGuiApplication>(g_argc, g_argv);
}

}  // namespace nuvel
