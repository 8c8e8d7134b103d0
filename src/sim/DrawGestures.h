#pragma once
// The two ways of drawing a new object in the emulation view. A frame: the
// button goes down at one corner, the frame follows the mouse and the
// button's release ends it (shapes, elbows, texts, pictures, animations). A
// polygon: every click adds a corner, a line follows the mouse from the last
// one, and a double click or a click back on the first corner ends it.

#include <vector>

#include "base/DrawContext.h"
#include "base/Geometry.h"

namespace nuvel {

class CFrameGesture {
 public:
  // A smaller frame was a click, not a drawing (pixels).
  static constexpr int kSmallest = 4;

  // `square`: the frame keeps equal sides, the shorter one wins (circles).
  CFrameGesture(CPoint from, bool square) : m_from(from), m_to(from), m_bSquare(square) {}

  void DragTo(CPoint point);
  CPoint From() const { return m_from; }
  CPoint To() const { return m_to; }
  // The frame, normalised.
  CRect Box() const;
  // Whether the mouse barely moved: for a line its longer side counts, for
  // any other frame its shorter side.
  bool IsClick(bool line) const;
  // The dotted frame.
  void DrawRubber(CDrawContext& dc) const;

 private:
  CPoint m_from;
  CPoint m_to;
  bool m_bSquare;
};

class CPolygonGesture {
 public:
  // How close to the first corner a click ends the polygon, and how close to
  // the last one it adds nothing (the second press of a double click).
  static constexpr int kSnap = 4;
  // Fewer corners make no polygon.
  static constexpr size_t kFewestPoints = 3;

  explicit CPolygonGesture(CPoint first) : m_points{first}, m_mouse(first) {}

  // A further click: adds a corner, or is true when it lands on the first
  // corner and so ends the polygon.
  bool Click(CPoint point);
  void MoveTo(CPoint point) { m_mouse = point; }
  const std::vector<CPoint>& Points() const { return m_points; }
  // The corners so far and the line to the mouse, dotted.
  void DrawRubber(CDrawContext& dc) const;

 private:
  std::vector<CPoint> m_points;
  CPoint m_mouse;
};

}  // namespace nuvel
