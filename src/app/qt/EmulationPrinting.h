#pragma once
// Print and Print preview of the emulation view: the view as it shows on
// the screen (without selection handles), scaled to the paper, one page,
// through the printer of the printing back end so that Print Setup and
// Page Setup apply.

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace nuvel {

class CDrawView;

// Paints the view onto the device; the number of pages, 0 when the device
// refused (a file that cannot be written).
int PrintEmulationPages(CDrawView& view, QPagedPaintDevice& device);
// The print dialog, then the printout; or the print preview. False when the
// user cancelled or the printer refused.
bool PrintEmulationView(CDrawView& view, QPrinter& printer, QWidget* parent, bool preview);

}  // namespace nuvel
