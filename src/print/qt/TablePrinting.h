#pragma once
// Printing a table of texts, such as the clock switch's recordings: a title,
// a header row and the rows with their grid lines, on as many pages as the
// rows need, on a printer or into a PDF file.

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace nuvel {

struct CPrintTable {
  QString title;
  QStringList headers;
  QList<QStringList> rows;
};

// Paints the table on the device's pages; the number of pages, 0 when
// painting could not start (the device refused, e.g. a file that cannot be
// written).
int PaintTablePages(QPagedPaintDevice& device, const CPrintTable& table);

// Qt's print dialog over the printer (a system printer, or a PDF file), then
// the table on it. False when the dialog was cancelled or nothing printed.
bool PrintTable(QPrinter& printer, QWidget* parent, const CPrintTable& table);

}  // namespace nuvel
