#include "app/qt/FrameSimulation.h"

#include <QMetaObject>
#include <QWidget>

#include "doc/SimInputs.h"
#include "doc/VynDoc.h"

namespace nuvel {

CFrameSimulation::CFrameSimulation(CViews views, QObject* parent)
    : QObject(parent), m_views(std::move(views)) {}

CFrameSimulation::~CFrameSimulation() {
  // The thread ends before the clock and the host it uses go away.
  m_pSession.reset();
}

const CEmulationCopy* CFrameSimulation::Emulation() const {
  return IsRunning() ? &m_pSession->Emulation() : nullptr;
}

bool CFrameSimulation::Toggle(CVynDoc& doc) {
  if (IsRunning()) {
    Stop();
    return true;
  }
  return Start(doc);
}

bool CFrameSimulation::Start(CVynDoc& doc) {
  if (IsRunning()) return false;
  ++m_nGeneration;
  m_pDoc = &doc;
  m_pSession = std::make_unique<CSimSession>(doc, m_clock, *this);
  if (!m_pSession->Start()) {
    m_pSession.reset();
    m_pDoc = nullptr;
    if (m_views.redraw) m_views.redraw(doc);
    return false;
  }
  MarkAnalogInputs(doc);
  SetEditorsSimulating(doc, true);
  if (m_views.redraw) m_views.redraw(doc);
  if (m_views.stateChanged) m_views.stateChanged();
  return true;
}

void CFrameSimulation::Stop() {
  if (!m_pSession) return;
  m_pSession->Stop();
  Finish();
}

void CFrameSimulation::Finish() {
  ++m_nGeneration;
  m_pSession.reset();
  CVynDoc* doc = m_pDoc;
  m_pDoc = nullptr;
  if (!doc) return;
  SetEditorsSimulating(*doc, false);
  if (m_views.redraw) m_views.redraw(*doc);
  if (m_views.stateChanged) m_views.stateChanged();
}

void CFrameSimulation::InputsChanged(const CVynDoc& doc) {
  if (IsRunning() && m_pDoc == &doc) m_pSession->PushInputs();
}

void CFrameSimulation::OnViewInputsChanged() {
  if (!IsRunning()) return;
  m_pSession->PushInputs();
  if (m_views.redraw) m_views.redraw(*m_pDoc);
}

long CFrameSimulation::PassesRun() const {
  return IsRunning() && m_pSession->Thread() ? m_pSession->Thread()->PassesRun() : 0;
}

void CFrameSimulation::Post(void (CFrameSimulation::*fn)()) {
  const int generation = m_nGeneration;
  QMetaObject::invokeMethod(
      this,
      [this, fn, generation] {
        if (generation == m_nGeneration && IsRunning()) (this->*fn)();
      },
      Qt::QueuedConnection);
}

void CFrameSimulation::OnResultsReady() {
  Post(&CFrameSimulation::ApplyResults);
}

void CFrameSimulation::OnPassFailed() {
  Post(&CFrameSimulation::PassFailed);
}

void CFrameSimulation::OnAllocationError() {
  Post(&CFrameSimulation::AllocationError);
}

void CFrameSimulation::OnThreadEnded() {
  // Stop runs everything the end needs on the window's thread already; a
  // thread that ended on its own is stopped the same way.
  Post(&CFrameSimulation::Stop);
}

void CFrameSimulation::ApplyResults() {
  // Several reports may have queued up while the window was busy: one
  // repaint shows the newest results.
  if (!m_pSession->ApplyResults()) return;
  if (m_views.redraw) m_views.redraw(*m_pDoc);
}

void CFrameSimulation::PassFailed() {
  // Shows "This simulation calculation is not allowed", then stops.
  m_pSession->HandlePassFailed();
  Finish();
}

void CFrameSimulation::AllocationError() {
  m_pSession->HandleAllocationError();
}

void CFrameSimulation::SetEditorsSimulating(CVynDoc& doc, bool on) {
  if (!m_views.editorViews) return;
  for (QWidget* view : m_views.editorViews(doc)) {
    QMetaObject::invokeMethod(view, "SetSimulating", Qt::DirectConnection, Q_ARG(bool, on));
  }
}

}  // namespace nuvel
