#pragma once
// The draw context of base/DrawContext.h over a QPainter: the one place where
// the stored COLORREF values (0x00BBGGRR) become Qt colours. It keeps the
// state a Windows device context keeps (pen, brush, font, text and
// background colours, background mode, raster operation, current position)
// and draws as GDI does: rectangles and ellipses exclude their right and
// bottom edges, texts hang from their top-left corner, the image cells come
// from our own picture strips (ui/qt/Pictures.h) and the Windows faces are
// mapped to installed ones (ui/qt/QtFonts.h).
//
// The XOR raster operation is emulated where the painter can do it (images
// and widgets of the raster engine): the pen colour is XOR-ed into the
// picture, and a black pen, which would leave the picture as it is, inverts
// it instead, so that a rubber band shows on any colour and a second drawing
// takes it away. Devices without raster operations (printers, PDF) draw such
// figures normally.

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "base/DrawContext.h"

namespace nuvel {

QColor ToQColor(COLORREF c);
COLORREF FromQColor(const QColor& c);

class CQtDrawContext : public CDrawContext {
 public:
  // The painter's own transform stays in force (the view shifts it by the
  // scroll position, a printout scales it).
  explicit CQtDrawContext(QPainter& painter, bool printing = false);

  bool IsPrinting() const override { return m_bPrinting; }

  void SelectPen(PenStyle style, int width, COLORREF color) override;
  void SelectBrush(COLORREF color) override;
  void SelectNullBrush() override;
  void SelectFont(const CFontRequest& font) override;
  void SetTextColor(COLORREF color) override { m_clrText = color; }
  void SetBkMode(BkMode mode) override { m_bkMode = mode; }
  void SetBkColor(COLORREF color) override { m_clrBk = color; }
  void SetRop(RopMode mode) override;

  void FillSolidRect(const CRect& rect, COLORREF color) override;
  void Rectangle(const CRect& rect) override;
  void RoundRect(const CRect& rect, CPoint corner) override;
  void Ellipse(const CRect& rect) override;
  void MoveTo(CPoint p) override { m_ptCurrent = p; }
  void LineTo(CPoint p) override;
  void Polyline(std::span<const CPoint> points) override;
  void Polygon(std::span<const CPoint> points) override;
  void Arc(const CRect& box, CPoint start, CPoint end) override;
  void TextOut(int x, int y, const std::string& text) override;
  CSize GetTextExtent(const std::string& text) override;
  void DrawImageCell(int strip, int cell, const CRect& dest) override;
  bool DrawPicture(std::span<const uint8_t> file, const CRect& dest) override;

  QPainter& Painter() { return m_p; }
  CPoint CurrentPosition() const { return m_ptCurrent; }
  // Whether XOR drawing really XORs on this painter's device.
  bool CanXor() const;

 private:
  // Applies pen, brush and raster operation before a figure is drawn.
  void Prepare(bool antialias);
  QPen ActivePen() const;
  // Prepare for a line through the points, which it returns as Qt points.
  QPolygonF PreparePoints(std::span<const CPoint> points);

  QPainter& m_p;
  bool m_bPrinting;
  PenStyle m_penStyle = PenStyle::solid;
  int m_nPenWidth = 1;
  COLORREF m_clrPen = 0;
  bool m_bNullBrush = false;
  COLORREF m_clrBrush = 0xFFFFFF;
  CFontRequest m_font;
  COLORREF m_clrText = 0;
  COLORREF m_clrBk = 0xFFFFFF;
  BkMode m_bkMode = BkMode::opaque;
  RopMode m_rop = RopMode::copy;
  CPoint m_ptCurrent;
};

}  // namespace nuvel
