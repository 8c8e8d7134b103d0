#pragma once
// The print flow's host in the window: the print dialog, and the page's
// copy on the clipboard as an image of the capture size.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "print/PrintFlow.h"

class QImage;

namespace nuvel {

// Draws the page into an image of `capture` pixels (stretched, as the
// clipboard copy is); a null image when it cannot be made.
QImage CapturePageImage(CPrintPage& page, CSize capture);

class CQtPrintHost : public CPrintHost {
 public:
  CQtPrintHost(CPrintLibrary* lib, QWidget* parent) : m_pLib(lib), m_pParent(parent) {}

  bool ShowPrintDialog(CPrintSettings& settings, bool preview) override;
  bool CapturePage(CPrintPage& page, CSize capture) override;

  // "Title" in the print dialog.
  std::function<void(QWidget* dialogParent)> m_fnTitle;

 private:
  CPrintLibrary* m_pLib;
  QPointer<QWidget> m_pParent;
};

}  // namespace nuvel
