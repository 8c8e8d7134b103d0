#pragma once
// Draws the diagram page onto a paged device (a printer, a PDF file) or an
// image as vectors at the device's own resolution: lines, pictures and text
// stay crisp and the texts stay text. Scaled to the paper, the page is
// fitted into the printable area; printed on several pages, it keeps the
// size its pixels stand for (0.30618557 mm each). Either is then scaled by
// the printing zoom, and a page larger than one sheet is cut over several
// sheets, left to right and top to bottom.

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSize>

#include "base/Geometry.h"

class QImage;
class QPainter;
class QPagedPaintDevice;

namespace nuvel {

class CPrintPage;

// The paper of a page code, landscape: A4, A3, A2, or for a custom page the
// page's own size (its pixels through the millimetre scale).
QPageLayout PaperForPage(int pageCode, CSize page);

// Device units per page pixel on the printable area `paint` of a device of
// `dpi` dots per inch: the page fitted to the area, or at its millimetre
// size times `zoom`.
double SheetScale(CSize page, const QRectF& paint, double dpi, bool fitToPaper, double zoom);

// How many sheets the page takes at the scale: columns and rows.
QSize SheetCount(CSize page, const QRectF& paint, double scale);

// Draws sheet (column, row) of the page into `paint` (device units).
void PaintSheet(QPainter& painter, CPrintPage& page, const QRectF& paint, double scale, int column,
                int row);

// Every sheet of the page onto a paged device, a new page between sheets;
// the number of sheets, 0 when painting could not start (the device
// refused, e.g. a file that cannot be written).
int PaintPages(QPagedPaintDevice& device, CPrintPage& page, bool fitToPaper, double zoom);

// The first sheet as a picture of the whole paper at `dpi` dots per inch,
// white around the printable area: what the printer puts on paper. A null
// image when it cannot be made.
QImage RenderSheetImage(CPrintPage& page, const QPageLayout& paper, int dpi, bool fitToPaper,
                        double zoom);

}  // namespace nuvel
