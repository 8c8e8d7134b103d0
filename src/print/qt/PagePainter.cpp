#include "print/qt/PagePainter.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "print/PageSheet.h"
#include "print/PageSize.h"
#include "print/PrintableView.h"
#include "ui/qt/QtDrawContext.h"

namespace nuvel {

namespace {
constexpr double kPaperMarginMm = 10.0;
}  // namespace

QPageLayout PaperForPage(int pageCode, CSize page) {
  QPageSize size;
  switch (pageCode) {
    case pages::kA2:
      size = QPageSize(QPageSize::A2);
      break;
    case pages::kA3:
      size = QPageSize(QPageSize::A3);
      break;
    case pages::kCustom: {
      const double w = page.cx * pagescale::kPixelMmX + 2 * kPaperMarginMm;
      const double h = page.cy * pagescale::kPixelMmY + 2 * kPaperMarginMm;
      // Described upright; the landscape layout turns it.
      size = QPageSize(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter,
                       QStringLiteral("Custom"), QPageSize::ExactMatch);
      return QPageLayout(size, w >= h ? QPageLayout::Landscape : QPageLayout::Portrait,
                         QMarginsF(kPaperMarginMm, kPaperMarginMm, kPaperMarginMm, kPaperMarginMm),
                         QPageLayout::Millimeter);
    }
    default:
      size = QPageSize(QPageSize::A4);
      break;
  }
  return QPageLayout(size, QPageLayout::Landscape,
                     QMarginsF(kPaperMarginMm, kPaperMarginMm, kPaperMarginMm, kPaperMarginMm),
                     QPageLayout::Millimeter);
}

double SheetScale(CSize page, const QRectF& paint, double dpi, bool fitToPaper, double zoom) {
  if (page.cx <= 0 || page.cy <= 0) return zoom;
  // A page scaled to the paper fills it whatever the scaling of the
  // several-pages mode (the dialog keeps that value from an earlier print).
  if (fitToPaper) return std::min(paint.width() / page.cx, paint.height() / page.cy);
  return pagescale::kPixelMmX / 25.4 * dpi * zoom;
}

QSize SheetCount(CSize page, const QRectF& paint, double scale) {
  // A hair of tolerance, so that a page that just fits takes one sheet.
  const int columns =
      std::max(1, static_cast<int>(std::ceil(page.cx * scale / paint.width() - 1e-6)));
  const int rows =
      std::max(1, static_cast<int>(std::ceil(page.cy * scale / paint.height() - 1e-6)));
  return {columns, rows};
}

void PaintSheet(QPainter& painter, CPrintPage& page, const QRectF& paint, double scale, int column,
                int row) {
  const CSize size = page.Size();
  const QSize sheets = SheetCount(size, paint, scale);
  painter.save();
  painter.setClipRect(paint);
  // One sheet: the page sits in the middle of the paper; several: each sheet
  // shows its part of the page from the printable area's corner.
  double dx = paint.left() - column * paint.width();
  double dy = paint.top() - row * paint.height();
  if (sheets.width() == 1) dx += (paint.width() - size.cx * scale) / 2;
  if (sheets.height() == 1) dy += (paint.height() - size.cy * scale) / 2;
  painter.translate(dx, dy);
  painter.scale(scale, scale);
  CQtDrawContext dc(painter);
  page.Draw(dc);
  painter.restore();
}

int PaintPages(QPagedPaintDevice& device, CPrintPage& page, bool fitToPaper, double zoom) {
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  // The painter starts at the printable area's corner; the device is as large as that area.
  const QRectF paint(0, 0, device.width(), device.height());
  const CSize size = page.Size();
  const double scale = SheetScale(size, paint, device.logicalDpiX(), fitToPaper, zoom);
  const QSize sheets = SheetCount(size, paint, scale);
  for (int r = 0; r < sheets.height(); ++r) {
    for (int c = 0; c < sheets.width(); ++c) {
      if (r + c > 0) device.newPage();
      PaintSheet(painter, page, paint, scale, c, r);
    }
  }
  return painter.end() ? sheets.width() * sheets.height() : 0;
}

QImage RenderSheetImage(CPrintPage& page, const QPageLayout& paper, int dpi, bool fitToPaper,
                        double zoom) {
  const QRect full = paper.fullRectPixels(dpi);
  if (full.isEmpty()) return {};
  QImage image(full.size(), QImage::Format_RGB32);
  if (image.isNull()) return {};
  const double dotsPerMetre = dpi / 0.0254;
  image.setDotsPerMeterX(static_cast<int>(dotsPerMetre));
  image.setDotsPerMeterY(static_cast<int>(dotsPerMetre));
  image.fill(Qt::white);
  QPainter painter(&image);
  if (!painter.isActive()) return {};
  const QRectF paint(paper.paintRectPixels(dpi));
  const double scale = SheetScale(page.Size(), paint, dpi, fitToPaper, zoom);
  PaintSheet(painter, page, paint, scale, 0, 0);
  painter.end();
  return image;
}

}  // namespace nuvel
