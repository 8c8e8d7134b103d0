#pragma once
// What blocks, lines and views draw through: a small device context. The
// shell paints with QPainter; tests record the calls.

#include <span>
#include <string>
#include <vector>

#include "base/Colorref.h"
#include "base/Geometry.h"

namespace nuvel {

enum class PenStyle { solid, dash, dot, dashDot, null };
enum class BkMode { transparent, opaque };
enum class RopMode { copy, xorPen };

struct CFontRequest {
  std::string face = "Microsoft Sans Serif";
  int height = 16;   // pixels
  int width = 7;     // average character width in pixels, 0 for the face's own
  int weight = 400;  // 700 is bold
  bool italic = false;
  bool underline = false;
  int escapement = 0;  // tenths of a degree, counter-clockwise
  friend bool operator==(const CFontRequest&, const CFontRequest&) = default;
};

// Picture strips, by the resource numbers the drawings use.
namespace strips {
constexpr int kFunctions = 130;   // 14 cells of 35 x 50
constexpr int kGates = 131;       // 6 cells of 35 x 50
constexpr int kInputsLit = 160;   // 16 cells of 25 x 25
constexpr int kOutputs = 161;     // 8 cells of 25 x 25
constexpr int kInputs = 162;      // 16 cells of 25 x 25
constexpr int kOutputsLit = 163;  // 8 cells of 25 x 25
}  // namespace strips

class CDrawContext {
 public:
  virtual ~CDrawContext() = default;

  virtual bool IsPrinting() const = 0;
  // A printout that cuts the diagram into pages draws one page at a time:
  // the diagram position where the page being drawn starts.
  void SetPrintPageOrigin(CPoint origin) { m_ptPrintPage = origin; }
  CPoint PrintPageOrigin() const { return m_ptPrintPage; }

  virtual void SelectPen(PenStyle style, int width, COLORREF color) = 0;
  virtual void SelectBrush(COLORREF color) = 0;
  virtual void SelectNullBrush() = 0;
  virtual void SelectFont(const CFontRequest& font) = 0;
  virtual void SetTextColor(COLORREF color) = 0;
  virtual void SetBkMode(BkMode mode) = 0;
  virtual void SetBkColor(COLORREF color) = 0;
  virtual void SetRop(RopMode mode) = 0;

  virtual void FillSolidRect(const CRect& rect, COLORREF color) = 0;
  // Outlined with the pen, filled with the brush; right and bottom excluded.
  virtual void Rectangle(const CRect& rect) = 0;
  virtual void Ellipse(const CRect& rect) = 0;
  // A rectangle with corners rounded by ellipses of `corner` width and height.
  virtual void RoundRect(const CRect& rect, CPoint corner) = 0;
  virtual void MoveTo(CPoint p) = 0;
  virtual void LineTo(CPoint p) = 0;
  virtual void Polyline(std::span<const CPoint> points) = 0;
  virtual void Polygon(std::span<const CPoint> points) = 0;
  // Counter-clockwise arc of the ellipse in `box` from the ray to `start` to the ray to `end`.
  virtual void Arc(const CRect& box, CPoint start, CPoint end) = 0;
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual CSize GetTextExtent(const std::string& text) = 0;
  // One cell of a picture strip, stretched into `dest`.
  virtual void DrawImageCell(int strip, int cell, const CRect& dest) = 0;
  // A picture given as the bytes of a bitmap file, stretched into `dest`.
  // False when the context cannot show it; the caller then draws a frame.
  virtual bool DrawPicture(std::span<const uint8_t> /*file*/, const CRect& /*dest*/) {
    return false;
  }

 private:
  CPoint m_ptPrintPage;
};

// Records every call as one line of text, for tests.
class CRecordingDrawContext : public CDrawContext {
 public:
  explicit CRecordingDrawContext(bool printing = false) : m_bPrinting(printing) {}

  bool IsPrinting() const override { return m_bPrinting; }
  void SelectPen(PenStyle style, int width, COLORREF color) override;
  void SelectBrush(COLORREF color) override;
  void SelectNullBrush() override;
  void SelectFont(const CFontRequest& font) override;
  void SetTextColor(COLORREF color) override;
  void SetBkMode(BkMode mode) override;
  void SetBkColor(COLORREF color) override;
  void SetRop(RopMode mode) override;
  void FillSolidRect(const CRect& rect, COLORREF color) override;
  void Rectangle(const CRect& rect) override;
  void Ellipse(const CRect& rect) override;
  void RoundRect(const CRect& rect, CPoint corner) override;
  void MoveTo(CPoint p) override;
  void LineTo(CPoint p) override;
  void Polyline(std::span<const CPoint> points) override;
  void Polygon(std::span<const CPoint> points) override;
  void Arc(const CRect& box, CPoint start, CPoint end) override;
  // Recorded with the text colour and font in force:
  // TextOut(x,y,"text") color=0x0000FF font=16x7 weight=400
  void TextOut(int x, int y, const std::string& text) override;
  CSize GetTextExtent(const std::string& text) override;
  void DrawImageCell(int strip, int cell, const CRect& dest) override;

  // Calls that start with the prefix.
  std::vector<std::string> Calls(const std::string& prefix) const;
  bool Has(const std::string& call) const;
  // Whether any call starts with the prefix.
  bool HasPrefix(const std::string& prefix) const { return !Calls(prefix).empty(); }
  void Clear() { m_calls.clear(); }

  std::vector<std::string> m_calls;
  bool m_bPrinting;
  COLORREF m_textColor = 0;
  CFontRequest m_font;
};

std::string FormatColor(COLORREF c);
std::string FormatRect(const CRect& r);

}  // namespace nuvel
