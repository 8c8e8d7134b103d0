// Start to first paint: the application object made, started with a
// 127-block, 250-line diagram as its file argument, until the diagram's
// editor view has painted once. Runs under the offscreen platform; no splash
// picture is installed, so the time is the program's own work.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchDiagram.h"
#include "app/qt/FrameDialogs.h"
#include "app/qt/NuvelApp.h"
#include "base/MessageHost.h"
#include "doc/DocFile.h"
#include "editor/qt/EditorView.h"

namespace nuvel {
namespace {

namespace fs = std::filesystem;

// No dialog is expected on this road; any would be answered with "cancel".
class CNoDialogs : public CFrameDialogs {
 public:
  std::optional<CControllerTypeChoice> AskControllerType(QWidget*) override { return {}; }
  QString AskOpenPath(QWidget*) override { return {}; }
  QString AskSavePath(QWidget*, const QString&) override { return {}; }
  std::optional<COLORREF> ChooseColor(QWidget*, const QString&, COLORREF) override { return {}; }
  bool OpenUrl(const QUrl&) override { return false; }
  void ShowAbout(QWidget*) override {}
};

// Notes the first paint of an editor view.
class CFirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->parent() &&
        qobject_cast<CEditorView*>(watched->parent())) {
      painted = true;
    }
    return false;
  }
};

void BM_StartToFirstPaint(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "nuvel-bench-XXXXXX").string();
  const fs::path root = ::mkdtemp(pattern.data());
  const fs::path file = root / "d127.wex";
  fs::create_directories(root / "program");
  if (!SaveDocument(*bench::Build127Blocks250Lines(), file)) {
    state.SkipWithError("cannot write the diagram");
    return;
  }
  CNoDialogs dialogs;
  CRecordingMessageHost messages;
  int run = 0;
  for (auto _ : state) {
    CStartOptions o;
    o.paths.exeFolder = root / "program";
    o.paths.home = (root / "home").string();
    o.paths.xdgConfigHome = (root / "home/.config").string();
    o.paths.xdgDataHome = (root / "home/.local/share").string();
    o.paths.xdgRuntimeDir = (root / "run").string();
    o.paths.portableMarker = true;
    o.guardName = QString::fromStdString(
        (root / "guard" / ("nuvel-" + std::to_string(++run) + ".sock")).string());
    o.messages = &messages;
    o.dialogs = &dialogs;

    CFirstPaint paint;
    qApp->installEventFilter(&paint);
    QElapsedTimer clock;
    clock.start();
    {
      CNuvelApp app(o);
      const std::vector<std::string> args{file.string()};
      if (app.InitInstance(args) != CNuvelApp::Start::running) {
        state.SkipWithError("start-up failed");
      }
      while (!paint.painted && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      }
      if (!paint.painted) state.SkipWithError("no paint within 5 s");
      state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
      qApp->removeEventFilter(&paint);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace nuvel

int main(int argc, char** argv) {
  // The window's folders and platform, away from the user's own.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
