#include "print/qt/QtPrintHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "print/qt/PrintDialogs.h"
#include "ui/qt/QtDrawContext.h"

namespace nuvel {

QImage CapturePageImage(CPrintPage& page, CSize capture) {
  const CSize size = page.Size();
  if (capture.cx <= 0 || capture.cy <= 0 || size.cx <= 0 || size.cy <= 0) return {};
  QImage image(capture.cx, capture.cy, QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.fill(Qt::white);
  QPainter painter(&image);
  if (!painter.isActive()) return {};
  painter.scale(static_cast<double>(capture.cx) / size.cx,
                static_cast<double>(capture.cy) / size.cy);
  CQtDrawContext dc(painter);
  page.Draw(dc);
  painter.end();
  return image;
}

bool CQtPrintHost::ShowPrintDialog(CPrintSettings& settings, bool preview) {
  CPrintDialog dialog(settings, m_pLib, preview, m_pParent);
  dialog.m_fnTitle = [this, &dialog] {
    if (m_fnTitle) m_fnTitle(&dialog);
  };
  return dialog.exec() == QDialog::Accepted;
}

bool CQtPrintHost::CapturePage(CPrintPage& page, CSize capture) {
  const QImage image = CapturePageImage(page, capture);
  if (image.isNull()) return false;
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(image);
  return true;
}

}  // namespace nuvel
