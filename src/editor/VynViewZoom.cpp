// Zoom commands of the editor view. Every change passes through 100 %, so
// that coordinates are only ever scaled between 1.0 and one other factor.

#include "doc/DiagramZoom.h"
#include "doc/VynDoc.h"
#include "editor/VynView.h"

namespace nuvel {

void CVynView::OnZoom(float z) {
  // Every change passes through 100 %; choosing the zoom in use still runs
  // the steps (150 % at 150 % goes down to 100 % and back up), and the
  // remembered 100 % positions keep that from moving anything.
  if (m_doc.m_fZoom != 1.0f && z != 1.0f) OnZoom(1.0f);
  if (m_doc.m_bRoutesEdited) RememberPositions();

  m_fOldZoom = m_doc.m_fZoom;
  m_fNewZoom = z;
  ZoomDiagram(m_doc, z, [this](float factor) {
    if (m_doc.m_bRoutesEdited) ReplayEditedRoutes();
    if (m_fnAfterZoomLines) m_fnAfterZoomLines(factor);
  });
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
