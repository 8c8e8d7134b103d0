// Builds the user manual: the Markdown chapters of a folder, in file-name
// order, each starting on a new page, with their pictures, into one PDF.
//   nuvel-manual CHAPTER_FOLDER OUTPUT.pdf
// Runs at build time, so the manual never lags behind its sources.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kResolution = 96;           // dots per inch of the layout
constexpr double kMaxPictureWidth = 560;  // of the 595-point text width at 96 dpi

// Every level-1 heading after the first starts a page.
void BreakBeforeChapters(QTextDocument& doc) {
  bool first = true;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() != 1) continue;
    if (first) {
      first = false;
      continue;
    }
    QTextBlockFormat f = b.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(b).setBlockFormat(f);
  }
}

// Loads each picture from the chapter folder and scales it to the text
// width; a missing picture fails the build.
bool PlacePictures(QTextDocument& doc, const QDir& folder) {
  bool ok = true;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat image = fragment.charFormat().toImageFormat();
      const QString name = image.name();
      const QImage picture(folder.filePath(name));
      if (picture.isNull()) {
        std::fprintf(stderr, "nuvel-manual: picture %s not found\n", qPrintable(name));
        ok = false;
        continue;
      }
      doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
      const double width = std::min<double>(picture.width(), kMaxPictureWidth);
      image.setWidth(width);
      image.setHeight(width * picture.height() / picture.width());
      QTextCursor cursor(&doc);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(image);
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: nuvel-manual CHAPTER_FOLDER OUTPUT.pdf\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QString markdown;
  for (const QString& name : folder.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "nuvel-manual: cannot read %s\n", qPrintable(file.fileName()));
      return 1;
    }
    markdown += QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
  }
  if (markdown.isEmpty()) {
    std::fprintf(stderr, "nuvel-manual: no chapters in %s\n", argv[1]);
    return 1;
  }

  QTextDocument doc;
  doc.setMarkdown(markdown);
  QFont font = doc.defaultFont();
  font.setPointSizeF(10.5);
  doc.setDefaultFont(font);
  BreakBeforeChapters(doc);
  if (!PlacePictures(doc, folder)) return 1;

  QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
  writer.setResolution(kResolution);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
  writer.setTitle(QStringLiteral("Nuvel Help"));
  writer.setCreator(QStringLiteral("Nuvel"));
  doc.print(&writer);
  return QFile::exists(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
