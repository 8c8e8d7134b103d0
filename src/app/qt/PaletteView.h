#pragma once
// One page of the block palette: draws the pictures of its group, keeps the
// item under the mouse highlighted with its name as tooltip, and on a click
// reports the chosen type code to the main frame.

#include <QWidget>
#include <functional>

#include "base/Colorref.h"
#include "editor/Palette.h"

namespace nuvel {

class CToolView : public QWidget {
  Q_OBJECT
 public:
  CToolView(int group, std::function<COLORREF()> background, QWidget* parent = nullptr);

  const CToolPalette& Palette() const { return m_palette; }
  QSize sizeHint() const override;

 signals:
  // The palette message: wParam kPlacingMode, lParam the type code.
  void PaletteMessage(int wParam, int lParam);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The mouse left the palette: no item stays highlighted, so that the
  // chosen one does not look chosen after it was placed or Escape ended it.
  void leaveEvent(QEvent* event) override;

 private:
  CToolPalette m_palette;
  std::function<COLORREF()> m_background;
};

// The picture of one palette cell. Drawn here until the shared picture
// strips exist.
QPixmap PaletteCellPixmap(int group, int item);

}  // namespace nuvel
