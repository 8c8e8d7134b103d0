#include "print/qt/TablePrinting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace nuvel {

namespace {

// Column widths in proportion to the widest text of each column.
QList<double> ColumnWidths(const CPrintTable& table, const QFontMetricsF& fm, double width) {
  const qsizetype columns = table.headers.size();
  QList<double> widths(columns, 0.0);
  auto widen = [&](const QStringList& texts) {
    for (qsizetype c = 0; c < columns && c < texts.size(); ++c)
      widths[c] = std::max(widths[c], fm.horizontalAdvance(texts[c]) + fm.height());
  };
  widen(table.headers);
  for (const QStringList& row : table.rows) widen(row);
  double total = 0;
  for (double w : widths) total += w;
  if (total <= 0) return widths;
  for (double& w : widths) w *= width / total;
  return widths;
}

void PaintRow(QPainter& painter, const QStringList& texts, const QList<double>& widths, double top,
              double height) {
  double x = 0;
  for (qsizetype c = 0; c < widths.size(); ++c) {
    const QRectF cell(x, top, widths[c], height);
    painter.drawRect(cell);
    if (c < texts.size())
      painter.drawText(cell.adjusted(height / 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       texts[c]);
    x += widths[c];
  }
}

}  // namespace

int PaintTablePages(QPagedPaintDevice& device, const CPrintTable& table) {
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  // Points to device units: the text keeps its size on any resolution.
  const double dpi = device.logicalDpiY();
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSizeF(10);
  painter.setFont(font);
  const QFontMetricsF fm(painter.font(), &device);
  const QRectF area(0, 0, device.width(), device.height());
  const double rowHeight = fm.height() * 1.6;
  const double titleHeight = fm.height() * 3;
  const QList<double> widths = ColumnWidths(table, fm, area.width());
  QPen pen(Qt::black);
  pen.setWidthF(std::max(1.0, dpi / 150));
  painter.setPen(pen);

  const int perPage = std::max(1, static_cast<int>((area.height() - titleHeight) / rowHeight) - 1);
  const qsizetype count = table.rows.size();
  int pages = 0;
  for (qsizetype first = 0; first == 0 || first < count; first += perPage) {
    if (pages > 0 && !device.newPage()) break;
    ++pages;
    painter.drawText(QRectF(0, 0, area.width(), titleHeight * 0.7),
                     Qt::AlignLeft | Qt::AlignVCenter, table.title);
    double y = titleHeight;
    PaintRow(painter, table.headers, widths, y, rowHeight);
    y += rowHeight;
    for (qsizetype r = first; r < count && r < first + perPage; ++r, y += rowHeight)
      PaintRow(painter, table.rows[r], widths, y, rowHeight);
  }
  painter.end();
  return pages;
}

bool PrintTable(QPrinter& printer, QWidget* parent, const CPrintTable& table) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  return PaintTablePages(printer, table) > 0;
}

}  // namespace nuvel
