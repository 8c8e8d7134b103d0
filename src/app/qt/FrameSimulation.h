#pragma once
// The main frame's Simulation command: runs the active diagram's simulation
// on the real clock. The thread's reports arrive on the simulation thread and
// are handed to the window's thread as queued calls; every document change
// (results written back, inputs taken) happens on the window's thread.

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "sim/SimClock.h"
#include "sim/SimSession.h"

class QWidget;

namespace nuvel {

class CVynDoc;

class CFrameSimulation : public QObject, public CSimHost {
  Q_OBJECT
 public:
  // What the frame does for the simulation: the views of a document.
  struct CViews {
    // The editor views showing the document (mode 100 on and off).
    std::function<std::vector<QWidget*>(const CVynDoc&)> editorViews;
    // Repaints every view of the document.
    std::function<void(CVynDoc&)> redraw;
    // The command's state changed (check mark, other commands).
    std::function<void()> stateChanged;
  };

  explicit CFrameSimulation(CViews views, QObject* parent = nullptr);
  ~CFrameSimulation() override;

  bool IsRunning() const { return m_pSession && m_pSession->IsRunning(); }
  CVynDoc* Document() const { return IsRunning() ? m_pDoc : nullptr; }
  const CEmulationCopy* Emulation() const;

  // The command: stops a running simulation, else starts one on `doc`.
  // False when a start was refused (its message has been shown).
  bool Toggle(CVynDoc& doc);
  bool Start(CVynDoc& doc);
  void Stop();
  // The user changed an input or a P value of `doc`.
  void InputsChanged(const CVynDoc& doc);
  // A view's signal simulationInputsChanged(): the running simulation takes its inputs.
  Q_SLOT void OnViewInputsChanged();
  // Passes run by the thread since the start (tests and benchmarks).
  long PassesRun() const;

  // ---- CSimHost, called on the simulation thread
  void OnResultsReady() override;
  void OnPassFailed() override;
  void OnAllocationError() override;
  void OnThreadEnded() override;

 private:
  // Runs `fn` on the window's thread unless a newer start came in between.
  void Post(void (CFrameSimulation::*fn)());
  void ApplyResults();
  void PassFailed();
  void AllocationError();
  // After a stop or a failed pass: the session is gone, the views edit again.
  void Finish();
  void SetEditorsSimulating(CVynDoc& doc, bool on);

  CViews m_views;
  CRealSimClock m_clock;
  std::unique_ptr<CSimSession> m_pSession;
  CVynDoc* m_pDoc = nullptr;
  int m_nGeneration = 0;
};

}  // namespace nuvel
