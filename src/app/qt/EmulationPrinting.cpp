/*
 * Prints the emulation view as a single page. The view is wrapped in a CPrintPage whose size is
 * the view's fixed scroll extent, and PaintPages draws it onto any paged device.
 * PrintEmulationView either runs the preview dialog, which repaints through the same function, or
 * runs the print dialog and then paints once.
 */
#include "app/qt/EmulationPrinting.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "print/PrintableView.h"
#include "print/qt/PagePainter.h"
#include "sim/DrawView.h"

namespace nuvel {

namespace {

// The emulation view's canvas as a printed page.
class CEmulationPrintPage : public CPrintPage {
 public:
  explicit CEmulationPrintPage(CDrawView& view) : m_view(view) {}
  // The page always covers the whole scrollable canvas, not the part visible on the screen.
  CSize Size() const override { return CDrawView::kScrollExtent; }
  void Draw(CDrawContext& dc) override {
    const CSize s = Size();
    m_view.OnDraw(dc, {0, 0, s.cx, s.cy}, false);
  }

 private:
  CDrawView& m_view;
};

}  // namespace

int PrintEmulationPages(CDrawView& view, QPagedPaintDevice& device) {
  CEmulationPrintPage page(view);
  return PaintPages(device, page, true, 1.0);
}

bool PrintEmulationView(CDrawView& view, QPrinter& printer, QWidget* parent, bool preview) {
  if (preview) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Print preview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&view](QPrinter* p) { PrintEmulationPages(view, *p); });
    return dialog.exec() == QDialog::Accepted;
  }
  QPrintDialog dialog(&printer, parent);
  // Lets the user pick "print to file" in the dialog.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  // A page count of 0 means the device refused to print, so the call reports false.
  return PrintEmulationPages(view, printer) > 0;
}

}  // namespace nuvel
