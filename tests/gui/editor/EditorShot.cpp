// Takes the editor's screenshot: the demo diagram in the editor view widget,
// laid out as a new diagram, grabbed into a PNG. Run it under xvfb-run (or
// with QT_QPA_PLATFORM=offscreen):
//
//   nuvel_editor_shot [--out docs/editor.png] [--zoom 1] [--size 1120x790]
//                     [--strips resources/pictures] [--crop X,Y,W,H,SCALE]
//
// --strips also writes our picture strips as PNG files into that folder;
// --crop keeps only that part of the shot, enlarged, for a close look.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <cstdio>

#include "DemoDiagram.h"
#include "base/DrawContext.h"
#include "doc/VynDoc.h"
#include "editor/qt/EditorView.h"
#include "ui/qt/Pictures.h"

namespace {

void WaitMs(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool WriteStrips(const QString& folder) {
  QDir().mkpath(folder);
  struct Strip {
    int number;
    const char* name;
  };
  const Strip strips[] = {
      {nuvel::strips::kGates, "gates"},     {nuvel::strips::kFunctions, "functions"},
      {nuvel::strips::kInputs, "inputs"},   {nuvel::strips::kInputsLit, "inputs-lit"},
      {nuvel::strips::kOutputs, "outputs"}, {nuvel::strips::kOutputsLit, "outputs-lit"}};
  bool ok = true;
  for (const Strip& s : strips) {
    for (int scale : {1, 2}) {
      const QString file = QStringLiteral("%1/%2-%3%4.png")
                               .arg(folder)
                               .arg(s.number)
                               .arg(QString::fromLatin1(s.name))
                               .arg(scale == 1 ? QString() : QStringLiteral("@2x"));
      ok = nuvel::pictures::StripImage(s.number, scale).save(file) && ok;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Nuvel"));
  QString out = QStringLiteral("docs/editor.png");
  QString strips;
  float zoom = 1.0f;
  QSize size(1120, 790);
  QList<int> crop;
  const QStringList args = QApplication::arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--out")) {
      out = args[i + 1];
    } else if (args[i] == QLatin1String("--zoom")) {
      zoom = args[i + 1].toFloat();
    } else if (args[i] == QLatin1String("--strips")) {
      strips = args[i + 1];
    } else if (args[i] == QLatin1String("--crop")) {
      for (const QString& n : args[i + 1].split(QLatin1Char(','))) crop << n.toInt();
      if (crop.size() != 5) {
        std::fprintf(stderr, "--crop takes X,Y,W,H,SCALE\n");
        return 2;
      }
    } else if (args[i] == QLatin1String("--size")) {
      const QStringList wh = args[i + 1].split(QLatin1Char('x'));
      if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
    } else {
      std::fprintf(stderr, "unknown option %s\n", qPrintable(args[i]));
      return 2;
    }
  }
  if (!strips.isEmpty() && !WriteStrips(strips)) {
    std::fprintf(stderr, "could not write the strips into %s\n", qPrintable(strips));
    return 1;
  }

  nuvel::CVynDoc doc;
  nuvel::demo::BuildDemoDiagram(doc);
  nuvel::CEditorView view(doc);
  view.setWindowTitle(QStringLiteral("Garage door-Logic"));
  view.setProperty(nuvel::kDocumentPathProperty, QStringLiteral("garage-door.wex"));
  view.resize(size);
  view.show();
  WaitMs(400);  // the initial layout runs on timer 1, 100 ms after the first update
  if (zoom != 1.0f) {
    view.View().SetZoomValue(zoom);
    WaitMs(100);
  }
  QImage shot = view.grab().toImage();
  if (!crop.isEmpty()) {
    shot = shot.copy(crop[0], crop[1], crop[2], crop[3])
               .scaled(crop[2] * crop[4], crop[3] * crop[4], Qt::IgnoreAspectRatio,
                       Qt::FastTransformation);
  }
  if (!shot.save(out)) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("%s: %dx%d\n", qPrintable(out), shot.width(), shot.height());
  return 0;
}
