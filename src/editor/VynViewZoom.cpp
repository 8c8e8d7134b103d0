// Zoom commands of the editor view. Every change passes through 100 %, so
// that coordinates are only ever scaled between 1.0 and one other factor.

#include "doc/VynDoc.h"
#include "editor/VynView.h"

namespace nuvel {

void CVynView::OnZoom(float z) {
  const float current = m_doc.m_fZoom;
  // Nothing to scale; running the steps would only mark the diagram modified.
  if (z == current) return;
  if (current != 1.0f && z != 1.0f) OnZoom(1.0f);
  if (m_doc.m_bRoutesEdited) RememberPositions();

  const float from = m_doc.m_fZoom;
  m_fOldZoom = from;
  m_fNewZoom = z;
  const float ratio = z / from;
  auto scale = [ratio](int32_t v) { return static_cast<int32_t>(static_cast<float>(v) * ratio); };
  CRect& w = m_doc.m_rectLogic;
  w = {scale(w.left), scale(w.top), scale(w.right), scale(w.bottom)};

  m_doc.SetDocZoom(z, 0);
  if (m_fnAfterZoomLines) m_fnAfterZoomLines(ratio);
  m_host.Invalidate();
  m_doc.SetModifiedFlag();

  if (z != 1.0f) {
    if (!m_bQuietZoom && !m_doc.m_bRestoring) EditComplete();
    m_bQuietZoom = 0;
  }
}

void CVynView::ZoomIn() {
  const float z = m_doc.m_fZoom;
  if (z == 0.5f) {
    OnZoom(0.75f);
  } else if (z == 0.75f) {
    OnZoom(1.0f);
  } else if (z == 1.0f) {
    OnZoom(1.5f);
  }
}

void CVynView::ZoomOut() {
  m_bQuietZoom = 1;
  const float z = m_doc.m_fZoom;
  if (z == 1.5f) {
    OnZoom(1.0f);
  } else if (z == 1.0f) {
    OnZoom(0.75f);
  } else if (z == 0.75f) {
    OnZoom(0.5f);
  }
  // Quiet only for this step: left set, it would swallow the next zoom's snapshot.
  m_bQuietZoom = 0;
}

void CVynView::SetZoomValue(float value) {
  m_bQuietZoom = 1;
  if (value == 1.5f || value == 0.75f || value == 0.5f) {
    OnZoom(value);
  } else {
    OnZoom(1.0f);
  }
  m_bQuietZoom = 0;
}

}  // namespace nuvel
