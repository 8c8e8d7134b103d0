/*
 * Runs a document's simulation from start to stop on the document's thread. A start first runs the
 * document checks, clears the P values and resets every block, and only then builds a CSimThread
 * from a snapshot of the program and inputs. Later inputs reach the thread through PushInputs, and
 * finished passes come back through ApplyResults. A stop ends and joins the thread before the
 * blocks and the emulation copy are reset.
 */
#include "sim/SimSession.h"

#include "base/MessageHost.h"
#include "base/StringTable.h"
#include "compiler/ProgramCheck.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "model/Catalogue.h"

namespace nuvel {

bool CheckSimulationStart(CVynDoc& doc) {
  // A compile host with no window is what the checks are run with here.
  CCompileHost noWindow;
  return RunDocumentChecks(doc, noWindow);
}

void ResetBlocksForSimulation(CVynDoc& doc) {
  for (auto& b : doc.m_listBlocks) {
    b->ResetState();
    // After the general reset, an RS relay also gets pin states 1 and 3 zeroed.
    if (b->m_nTypeCom == types::kRSRelay) {
      b->m_nPinState[1] = 0;
      b->m_nPinState[3] = 0;
    }
  }
}

bool BeginSimulation(CVynDoc& doc) {
  if (!CheckSimulationStart(doc)) return false;
  // P values are zeroed before the blocks are reset, so nothing left from an earlier run reaches
  // the first pass.
  doc.m_nPValues.fill(0);
  ResetBlocksForSimulation(doc);
  return true;
}

CSimSession::CSimSession(CVynDoc& doc, CSimClock& clock, CSimHost& host)
    : m_doc(doc), m_clock(clock), m_host(host) {}

CSimSession::~CSimSession() {
  if (m_pThread) {
    m_pThread->Quit();
    m_pThread->Join();
  }
}

bool CSimSession::Start() {
  // A second Start while a thread exists returns false without running any check.
  if (m_pThread) return false;
  if (!BeginSimulation(m_doc)) return false;
  m_emulation.Clear();
  m_pThread =
      std::make_unique<CSimThread>(m_clock, m_host, CaptureProgram(m_doc), CaptureInputs(m_doc));
  m_pThread->Start();
  m_doc.m_bSimulating = 1;
  return true;
}

void CSimSession::Stop() {
  if (m_pThread) {
    // Suspend stops any further pass at the next boundary, and Quit releases the thread's wait so
    // Join can return.
    m_pThread->Suspend();
    m_pThread->Quit();
  }
  m_doc.m_bSimulating = 0;
  // Joining waits exactly as long as the thread needs to end, not a fixed 500 ms.
  if (m_pThread) m_pThread->Join();
  m_pThread.reset();
  // The thread is gone before the blocks are reset, so no late results can overwrite the rest
  // state.
  ResetBlocksForSimulation(m_doc);
  m_emulation.Clear();
}

void CSimSession::PushInputs() {
  if (m_pThread) m_pThread->SetInputs(CaptureInputs(m_doc));
}

bool CSimSession::ApplyResults() {
  if (!m_pThread) return false;
  CSimResults results;
  if (!m_pThread->TakeResults(results)) return false;
  WriteBack(results, m_doc);
  m_emulation = results.emulation;
  return true;
}

void CSimSession::HandlePassFailed() {
  m_doc.Host().Messages().ShowText(LoadString(simids::kNotAllowed));
  Stop();
}

void CSimSession::HandleAllocationError() {
  m_doc.Host().Messages().ShowText(LoadString(simids::kMemoryAllocation), MsgIcon::error);
}

}  // namespace nuvel
