/*
 * Gives the painting commands a Qt GUI application, offscreen when no display is set, plus a PNG
 * writer and a temporary folder that deletes itself with its contents. The pointer
 * StartGuiApplication returns must stay alive while anything paints.
 */
#include "CliGui.h"

#include <stdlib.h>

#include <QBuffer>
#include <span>

#include "base/WholeFile.h"

namespace nuvel {

namespace {

// These live for the whole process because Qt keeps a reference to argc and the argv pointers for
// as long as the application exists.
int g_argc = 1;
char g_name[] = "nuvel-cli";
char* g_argv[] = {g_name, nullptr};

}  // namespace

std::unique_ptr<QGuiApplication> StartGuiApplication(bool& ok) {
  ok = true;
  // An application that already runs is reused and not owned here, so nullptr comes back; it can
  // paint only if it is a QGuiApplication and not a bare core one.
  if (QCoreApplication::instance()) {
    ok = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    return nullptr;
  }
  // The offscreen platform is forced only when no platform is chosen and neither an X11 nor a
  // Wayland display is set.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  return std::make_unique<QGuiApplication>(g_argc, g_argv);
}

bool WritePng(const QImage& image, const std::filesystem::path& path, std::string& error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The encoding goes into memory first, so a failed encode never touches the file at `path`.
  if (image.isNull() || !image.save(&buffer, "PNG")) {
    error = path.string() + ": the picture could not be encoded";
    return false;
  }
  return WriteFileReplacing(
      path, std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size()), error);
}

CScratchFolder::CScratchFolder() {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "nuvel-cli-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, hence the writable buffer; on any failure m_path stays
  // empty.
  if (!ec && ::mkdtemp(pattern.data())) m_path = pattern;
}

CScratchFolder::~CScratchFolder() {
  std::error_code ec;
  if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
}

}  // namespace nuvel
