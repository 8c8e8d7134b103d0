// The QPainter draw context, checked on the pixels it paints into an image:
// colours converted from COLORREF, rectangles without their right and
// bottom edges, XOR drawing that a second drawing takes away, texts hanging
// from their top-left corner in the mapped fonts, arcs on the right side,
// and our picture strips.

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <vector>

#include "base/DrawContext.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/QtDrawContext.h"
#include "ui/qt/QtFonts.h"

using namespace nuvel;

namespace {

// Each test paints onto a fresh white RGB32 image, so any pixel that is not white was put there by
// the drawing under test.
QImage Blank(int w = 120, int h = 80) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QRgb At(const QImage& image, int x, int y) {
  // Masks off the alpha byte so pixels compare as 0xRRGGBB. QRgb keeps red in the high byte, the
  // opposite order from COLORREF, which is why expected constants appear byte-swapped against the
  // colours passed in.
  return image.pixel(x, y) & 0xFFFFFF;
}

// The bounding box of the pixels that differ from white.
QRect Inked(const QImage& image) {
  // A default QRect is null, and uniting a null rect with another yields the other, so the first
  // inked pixel starts the box; an all-white image gives a null rect.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (At(image, x, y) != 0xFFFFFF) box = box.united(QRect(x, y, 1, 1));
    }
  }
  return box;
}

}  // namespace

// QtTest runs every private slot as its own test function.
class QtDrawContextTest : public QObject {
  Q_OBJECT

 private slots:
  void ColorrefIsBlueGreenRed() {
    // COLORREF keeps red in the low byte: 0xCDD2C8 splits into red 0xC8=200, green 0xD2=210 and
    // blue 0xCD=205.
    QCOMPARE(ToQColor(0x0000FF), QColor(255, 0, 0));
    QCOMPARE(ToQColor(0xCDD2C8), QColor(200, 210, 205));
    QCOMPARE(FromQColor(QColor(247, 255, 238)), COLORREF(0xEEFFF7));
    QImage image = Blank();
    {
      QPainter p(&image);
      // The inner scope ends the painter before any pixel is read back.
      CQtDrawContext dc(p);
      dc.FillSolidRect({10, 10, 20, 20}, 0xFF0000);  // blue
    }
    // The rectangle is left, top, right, bottom with right and bottom excluded: (19,19) is filled
    // but (20,20) stays white.
    QCOMPARE(At(image, 10, 10), QRgb(0x0000FF));
    QCOMPARE(At(image, 19, 19), QRgb(0x0000FF));
    QCOMPARE(At(image, 20, 20), QRgb(0xFFFFFF));
  }

  void RectangleLeavesOutItsRightAndBottomEdges() {
    QImage image = Blank();
    {
      QPainter p(&image);
      CQtDrawContext dc(p);
      dc.SelectPen(PenStyle::solid, 1, 0x000000);
      dc.SelectBrush(0x00FF00);
      dc.Rectangle({10, 10, 30, 20});
    }
    // {10,10,30,20} inks columns 10..29 and rows 10..19, a 20 by 10 box; the pen draws both
    // outline corners and the green brush fills the inside.
    QCOMPARE(Inked(image), QRect(10, 10, 20, 10));
    QCOMPARE(At(image, 10, 10), QRgb(0x000000));
    QCOMPARE(At(image, 29, 19), QRgb(0x000000));
    QCOMPARE(At(image, 15, 15), QRgb(0x00FF00));
  }

  void NullBrushAndNullPen() {
    QImage image = Blank();
    {
      QPainter p(&image);
      CQtDrawContext dc(p);
      dc.SelectPen(PenStyle::solid, 1, 0x000000);
      dc.SelectNullBrush();
      dc.Rectangle({10, 10, 30, 30});
      dc.SelectPen(PenStyle::null, 1, 0x000000);
      dc.SelectBrush(0x0000FF);
      dc.Rectangle({50, 10, 60, 20});
    }
    // The null brush leaves the first rectangle's inside white, while the null pen still lets the
    // brush fill the second; COLORREF 0x0000FF reads back as QRgb 0xFF0000.
    QCOMPARE(At(image, 20, 20), QRgb(0xFFFFFF));
    QCOMPARE(At(image, 55, 15), QRgb(0xFF0000));
  }

  void LinesFollowTheCurrentPosition() {
    QImage image = Blank();
    {
      QPainter p(&image);
      CQtDrawContext dc(p);
      dc.SelectPen(PenStyle::solid, 1, 0x0000FF);
      dc.MoveTo({5, 40});
      dc.LineTo({60, 40});
      // LineTo both draws and moves the position, so the next LineTo continues from (60,40) down
      // to (60,70).
      QCOMPARE(dc.CurrentPosition(), CPoint(60, 40));
      dc.LineTo({60, 70});
      const std::vector<CPoint> route{{70, 5}, {90, 5}, {90, 30}};
      dc.Polyline(route);
    }
    QCOMPARE(At(image, 30, 40), QRgb(0xFF0000));
    QCOMPARE(At(image, 60, 55), QRgb(0xFF0000));
    QCOMPARE(At(image, 90, 20), QRgb(0xFF0000));
    // A one-pixel pen leaves the row just below the horizontal line untouched.
    QCOMPARE(At(image, 30, 41), QRgb(0xFFFFFF));
  }

  void EllipseAndPolygonAreFilled() {
    QImage image = Blank();
    {
      QPainter p(&image);
      CQtDrawContext dc(p);
      dc.SelectPen(PenStyle::solid, 1, 0x800000);
      dc.SelectBrush(0x800000);
      dc.Ellipse({16, 16, 24, 24});  // a junction dot
      const std::vector<CPoint> tag{{50, 20}, {60, 20}, {70, 30}, {60, 40}, {50, 40}};
      dc.SelectBrush(0x80C812);
      dc.Polygon(tag);
    }
    // COLORREF 0x800000 reads back as QRgb 0x000080 at the dot's centre.
    QCOMPARE(At(image, 20, 20), QRgb(0x000080));
    // The dot's box spans 16..24, eight pixels; nine leaves room for one pixel of pen overhang.
    QVERIFY(Inked(image.copy(0, 0, 40, 40)).width() <= 9);
    // (58,30) lies inside the five-sided tag, filled with 0x80C812, read back as 0x12C880.
    QCOMPARE(At(image, 58, 30), QRgb(0x12C880));
  }

  void ArcRunsCounterClockwiseFromStartToEnd() {
    QImage image = Blank(100, 100);
    {
      QPainter p(&image);
      CQtDrawContext dc(p);
      dc.SelectPen(PenStyle::solid, 2, 0x000000);
      // From 3 o'clock to 12 o'clock: the upper right quarter only.
      dc.Arc({10, 10, 90, 90}, {90, 50}, {50, 10});
    }
    // The bounding box 10..90 gives centre (50,50) and radius 40. Running counter-clockwise from
    // (90,50) to (50,10) inks only x from 50 to 90 and y from 10 to 50; the slack of two to four
    // pixels covers the two-pixel pen.
    const QRect ink = Inked(image);
    QVERIFY(ink.left() >= 48);
    QVERIFY(ink.bottom() <= 52);
    QVERIFY(ink.right() >= 86);
    QVERIFY(ink.top() <= 12);
  }

  void XorDrawingIsUndoneByDrawingAgain() {
    QImage image = Blank();
    {
      QPainter p(&image);
      CQtDrawContext dc(p);
      // Paints the left 60 columns in the window colour, so the XOR rectangle, spanning x 20..99,
      // crosses both grey and white.
      dc.FillSolidRect({0, 0, 60, 80}, 0xCDD2C8);
      QVERIFY(dc.CanXor());
      dc.SetRop(RopMode::xorPen);
      dc.SelectPen(PenStyle::solid, 1, 0x000000);
      dc.SelectNullBrush();
      dc.Rectangle({20, 20, 100, 60});
    }
    // A black XOR pen inverts, so the band shows on the window colour and on white.
    QCOMPARE(At(image, 20, 40), QRgb(~0xC8D2CDu & 0xFFFFFF));
    // x 99 is the right edge, since 100 is excluded; there a black XOR pen turns white into black.
    QCOMPARE(At(image, 99, 40), QRgb(0x000000));
    {
      QPainter p(&image);
      CQtDrawContext dc(p);
      // Drawing the same rectangle with the same XOR pen inverts the same pixels again and
      // restores both backgrounds.
      dc.SetRop(RopMode::xorPen);
      dc.SelectPen(PenStyle::solid, 1, 0x000000);
      dc.SelectNullBrush();
      dc.Rectangle({20, 20, 100, 60});
      // Mode copy is set back before this painter ends.
      dc.SetRop(RopMode::copy);
    }
    QCOMPARE(At(image, 20, 40), QRgb(0xC8D2CD));
    QCOMPARE(At(image, 99, 40), QRgb(0xFFFFFF));

    // A coloured pen XORs its colour in.
    QImage other = Blank();
    {
      QPainter p(&other);
      CQtDrawContext dc(p);
      dc.SetRop(RopMode::xorPen);
      dc.SelectPen(PenStyle::solid, 1, 0x0000FF);
      dc.MoveTo({0, 10});
      dc.LineTo({50, 10});
    }
    // XORing COLORREF 0x0000FF, red, into white removes the red channel: 0xFFFFFF ^ 0xFF0000 gives
    // 0x00FFFF.
    QCOMPARE(At(other, 25, 10), QRgb(0x00FFFF));
  }

  void FacesMapToInstalledOnes() {
    // Three sans names must share one mapped family, while serif and monospace faces must map
    // elsewhere; the exact family names are checked only where DejaVu Sans is installed.
    const QString sans = MapFaceName("Microsoft Sans Serif");
    QCOMPARE(MapFaceName("MS Sans Serif"), sans);
    QCOMPARE(MapFaceName("Arial"), sans);
    QVERIFY(MapFaceName("Times New Roman") != sans);
    QVERIFY(MapFaceName("Courier New") != sans);
    if (QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) {
      QCOMPARE(sans, QStringLiteral("DejaVu Sans"));
      QCOMPARE(MapFaceName("Times New Roman"), QStringLiteral("DejaVu Serif"));
      QCOMPARE(MapFaceName("Courier New"), QStringLiteral("DejaVu Sans Mono"));
    }
  }

  void TextsTakeTheGivenPixelSizes() {
    struct Case {
      int height;
      int width;
    };
    // Each case is a requested cell height and average character width in pixels.
    for (const Case c : {Case{16, 7}, Case{8, 4}, Case{15, 8}, Case{23, 13}}) {
      CFontRequest asked;
      asked.height = c.height;
      asked.width = c.width;
      const CMappedFont& f = MapFont(asked);
      // The mapped font may be up to three pixels shorter than asked, never taller.
      QVERIFY2(f.cellHeight <= c.height && f.cellHeight >= c.height - 3,
               qPrintable(QStringLiteral("%1: cell %2").arg(c.height).arg(f.cellHeight)));
      QImage image = Blank(400, 60);
      // The painter lives for one loop pass and ends with it.
      QPainter p(&image);
      CQtDrawContext dc(p);
      dc.SelectFont(asked);
      // Ten average characters are about ten widths wide.
      const CSize extent = dc.GetTextExtent("Thanks to use");
      // The reported extent height must equal the requested height exactly, whatever the mapped
      // font's own cell.
      QCOMPARE(extent.cy, c.height);
      // The string has 13 characters; for width 7 the bounds are 68.25 and 118.3.
      QVERIFY2(extent.cx > 13 * c.width * 0.75 && extent.cx < 13 * c.width * 1.3,
               qPrintable(QStringLiteral("%1x%2: %3").arg(c.height).arg(c.width).arg(extent.cx)));
    }
  }

  void TextHangsFromItsTopLeftCorner() {
    QImage image = Blank(200, 60);
    CSize extent;
    {
      QPainter p(&image);
      CQtDrawContext dc(p);
      dc.SelectFont(CFontRequest{});
      dc.SetBkMode(BkMode::transparent);
      dc.SetTextColor(0x0000FF);
      // (20,10) is the top-left corner of the text cell, not a baseline.
      dc.TextOut(20, 10, "B12 Hg");
      extent = dc.GetTextExtent("B12 Hg");
    }
    const QRect ink = Inked(image);
    QVERIFY(ink.left() >= 20 && ink.left() <= 22);
    QVERIFY2(ink.top() >= 10 && ink.top() <= 14, qPrintable(QString::number(ink.top())));
    // Ink must start within 2 pixels right of x=20 and 4 below y=10, and stop above y=26.
    QVERIFY(ink.bottom() < 10 + 16);
    QVERIFY(ink.right() <= 20 + extent.cx + 1);
    // Red text: the red channel dominates the darkest pixel.
    bool red = false;
    // Edge pixels are antialiased and mixed with white, so one strongly red pixel is enough.
    for (int x = ink.left(); x <= ink.right(); ++x) {
      for (int y = ink.top(); y <= ink.bottom(); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60) red = true;
      }
    }
    QVERIFY(red);
  }

  void OpaqueTextFillsItsCell() {
    QImage image = Blank(200, 60);
    {
      QPainter p(&image);
      CQtDrawContext dc(p);
      dc.SelectFont(CFontRequest{});
      dc.SetBkMode(BkMode::opaque);
      dc.SetBkColor(0x00FFFF);
      dc.TextOut(10, 10, "On");
    }
    // (10,10) is the cell's corner and (10,25) its last row, both background whatever the glyph
    // shapes; COLORREF 0x00FFFF reads back as 0xFFFF00, and row 26 lies just below a 16-pixel
    // cell.
    QCOMPARE(At(image, 10, 10), QRgb(0xFFFF00));
    QCOMPARE(At(image, 10, 25), QRgb(0xFFFF00));
    QCOMPARE(At(image, 10, 26), QRgb(0xFFFFFF));
  }

  void FileTextIsWindows1252() {
    // A lone byte 0xE4 is decoded as Windows-1252, 0x80 gives U+20AC, and bytes that already form
    // valid UTF-8 decode to the same text rather than being split into Windows-1252 characters.
    QCOMPARE(DecodeText("K\xE4lte"), QString::fromUtf8("K\xC3\xA4lte"));
    QCOMPARE(DecodeText("\x80"), QString(QChar(0x20AC)));
    QCOMPARE(DecodeText("K\xC3\xA4lte"), QString::fromUtf8("K\xC3\xA4lte"));
  }

  void StripsHaveTheirCells() {
    struct Case {
      int strip;
      QSize size;
    };
    // Strip sizes are whole multiples of the cell size that StripInfo reports; cells are cut side
    // by side from x=0.
    for (const Case c : {Case{strips::kGates, {210, 50}}, Case{strips::kFunctions, {490, 50}},
                         Case{strips::kInputs, {400, 25}}, Case{strips::kInputsLit, {400, 25}},
                         Case{strips::kOutputs, {200, 25}}, Case{strips::kOutputsLit, {200, 25}}}) {
      const QImage strip = pictures::StripImage(c.strip);
      QCOMPARE(strip.size(), c.size);
      pictures::CStripInfo info;
      QVERIFY(pictures::StripInfo(c.strip, info));
      // Every cell has a picture, and no two cells are the same.
      for (int i = 0; i < info.cells; ++i) {
        const QImage cell =
            strip.copy(i * info.cell.width(), 0, info.cell.width(), info.cell.height());
        // A transparent centre pixel would mean an empty cell.
        QVERIFY(qAlpha(cell.pixel(info.cell.width() / 2, info.cell.height() / 2)) > 0);
        QVERIFY(*pictures::CellName(c.strip, i) != '\0');
        for (int j = 0; j < i; ++j) {
          QVERIFY(cell !=
                  strip.copy(j * info.cell.width(), 0, info.cell.width(), info.cell.height()));
        }
      }
    }
    QVERIFY(pictures::StripImage(strips::kInputs) != pictures::StripImage(strips::kInputsLit));
    QVERIFY(pictures::StripImage(strips::kOutputs) != pictures::StripImage(strips::kOutputsLit));
    pictures::CStripInfo none;
    // An unknown strip id makes StripInfo return false.
    QVERIFY(!pictures::StripInfo(999, none));
  }

  void ImageCellsFillTheirRectangleAtEveryZoom() {
    // The three targets are 1, 1.5 and 0.5 times the 35 by 50 cell. QRect's right() and bottom()
    // are inclusive, hence the +1 to form an exclusive rectangle.
    for (const QRect dest : {QRect(10, 10, 35, 50), QRect(10, 10, 52, 75), QRect(10, 10, 17, 25)}) {
      QImage image = Blank(100, 100);
      {
        QPainter p(&image);
        CQtDrawContext dc(p);
        dc.DrawImageCell(strips::kFunctions, 7,
                         {dest.left(), dest.top(), dest.right() + 1, dest.bottom() + 1});
      }
      const QRect ink = Inked(image);
      QVERIFY(dest.contains(ink));
      // Ink must stay inside the target and reach within two pixels of its width and height.
      QVERIFY(ink.width() >= dest.width() - 2 && ink.height() >= dest.height() - 2);
    }
    // A printout draws the same picture through its own scaling.
    QImage page = Blank(200, 200);
    {
      QPainter p(&page);
      p.scale(2, 2);
      // The second argument marks the context as printing; the painter's 2x scale maps the 35 by
      // 50 target at (10,10) to 70 by 100 pixels at (20,20).
      CQtDrawContext dc(p, true);
      QVERIFY(dc.IsPrinting());
      dc.DrawImageCell(strips::kGates, 0, {10, 10, 45, 60});
    }
    const QRect ink = Inked(page);
    QVERIFY(QRect(20, 20, 70, 100).contains(ink));
    QVERIFY(ink.width() >= 66);
  }

  void ThePaintersTransformShiftsEverything() {
    QImage image = Blank();
    {
      QPainter p(&image);
      // The context draws through the painter's transform, so logical (110,60) lands at pixel
      // (10,10).
      p.translate(-100, -50);  // scrolled to (100, 50)
      CQtDrawContext dc(p);
      dc.FillSolidRect({110, 60, 120, 70}, 0x000000);
    }
    QCOMPARE(Inked(image), QRect(10, 10, 10, 10));
  }
};

// QTEST_MAIN supplies main(), and the moc include is needed because Q_OBJECT sits in a .cpp file.
QTEST_MAIN(QtDrawContextTest)
#include "QtDrawContextTest.moc"
