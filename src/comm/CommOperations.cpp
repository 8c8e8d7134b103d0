/*
 * Implements the commands that need no program image as operations the engine drives. Start sets
 * the engine state and posts the first request, or ends at once when a dialog is cancelled. The
 * engine then calls OnDone with each completed reply. Multi-step operations branch on
 * m_ruleC.Request(), the request just answered, to post the next request or call EndOperation.
 * RegisterBuiltInOperations maps operation codes to instances, then adds the program transfer and
 * voice operations.
 */
#include "comm/CommOperations.h"

#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"
#include "comm/ProgramTransfer.h"
#include "comm/VoiceOperations.h"

namespace nuvel::comm {

namespace {

// Operations 8 and 9 (states 1981, 1982).
class CRunStopOperation : public CCommOperation {
 public:
  // One class serves both run and stop; RegisterBuiltInOperations creates one instance for each
  // value of m_bRun.
  explicit CRunStopOperation(bool run) : m_bRun(run) {}
  void Start(CCommWnd& e, int) override {
    e.m_nState = m_bRun ? state::kRun : state::kStop;
    e.PostRequest(make::RunStop(m_bRun));
  }
  void OnDone(CCommWnd& e, const CReply&) override {
    e.ShowId(m_bRun ? ids::kRunOk : ids::kStopOk, MsgIcon::information);
    e.EndOperation();
    e.PostProgress(progress::kOk);
    e.Host().SetOperationMark(mark::kNone);
    // Records the new state in vyn_status.dat as AA AA, then 1 or 0, then AA AA; nothing is
    // written when no status folder is set.
    e.WriteStatusFile(m_bRun);
  }

 private:
  bool m_bRun;
};

// Operation 23 (state 2005): the run state, then the diagnosis data to the main frame.
class CDiagnosisStartOperation : public CCommOperation {
 public:
  void Start(CCommWnd& e, int) override {
    e.m_nState = state::kDiagnosisStart;
    e.PostRequest(make::Simple(req::kReadRunState));
  }
  void OnDone(CCommWnd& e, const CReply&) override {
    e.EndOperation();
    e.Host().ResultReady(result_ready::kDiagnosisData);
    e.Host().SetOperationMark(mark::kNone);
  }
};

// Operation 6 (state 1980): model, status, run state.
class CDiagnosisRefreshOperation : public CCommOperation {
 public:
  void Start(CCommWnd& e, int) override {
    e.m_nState = state::kDiagnosisRefresh;
    e.PostRequest(make::Simple(req::kReadModel));
  }
  void OnDone(CCommWnd& e, const CReply&) override {
    // The request just answered picks the next one, so the chain runs model, then status, then run
    // state; the run-state reply reaches the default branch.
    switch (e.m_ruleC.Request()) {
      case req::kReadModel:
        e.PostRequest(make::Simple(req::kReadStatus));
        e.FinishStep(progress::kReading);
        break;
      case req::kReadStatus:
        e.PostRequest(make::Simple(req::kReadRunState));
        e.FinishStep(progress::kReading);
        break;
      default:
        e.EndOperation();
        e.FinishStep(progress::kStepFinished);
        e.Host().ResultReady(result_ready::kDiagnosisData);
        break;
    }
  }
};

// Operation 11 (state 1985): monitor data and status, alternating, without pause.
class CMonitorOperation : public CCommOperation {
 public:
  void Start(CCommWnd& e, int) override {
    e.m_nState = state::kMonitor;
    e.m_bMonitorRunning = true;
    e.PostRequest(make::Simple(req::kReadMonitor));
  }
  // OnDone never ends this loop, because each reply posts the other request. Monitoring goes on
  // until another operation or an abort replaces it, or until Dispatch drops a busy-processing
  // reply in monitor state.
  void OnDone(CCommWnd& e, const CReply&) override {
    if (e.m_ruleC.Request() == req::kReadMonitor) {
      e.PostRequest(make::Simple(req::kReadStatus));
      e.FinishStep(progress::kStepFinished);
      e.Host().ResultReady(result_ready::kMonitorData);
    } else {
      e.PostRequest(make::Simple(req::kReadMonitor));
      e.FinishStep(progress::kReading);
    }
  }
};

// Operation 20 (sub-state 4104): ask any controller for its address.
class CAskStationOperation : public CCommOperation {
 public:
  void Start(CCommWnd& e, int) override {
    e.m_ruleF.m_nStation = kAnyStation;  // the station check is off
    e.m_nSubState = substate::kAskStation;
    e.PostRequest(make::Simple(req::kAskStation));
  }
  void OnDone(CCommWnd& e, const CReply& reply) override {
    // Replies with nOut 9 or less carry no address and leave the operation waiting. Larger values
    // hold the address plus 10000, so nOut 10005 gives station 5.
    if (reply.nOut <= 9) return;
    const int address = reply.nOut - 10000;
    e.Host().CloseProgressDialog();
    if (e.m_bVoicePending) {
      // A voice command goes on with the module's version instead.
      e.m_nStation = address;
      e.m_ruleF.m_nStation = address;
      e.m_nSubState = substate::kNone;
      e.EndOperation();
      e.AskVoiceVersion();
      return;
    }
    e.ShowText(std::string(LoadString(ids::kCurrentAddress)) +
                   StrFormat(LoadString(ids::kAddressNumber), address),
               MsgIcon::information);
    e.Host().SetProgressRange(400);
    e.m_nStation = address;
    e.m_ruleF.m_nStation = address;
    e.m_nSubState = substate::kNone;
    e.EndOperation();
    e.FinishStep(progress::kOk);
  }
};

// Operation 18 (state 2004): write a new station address to 0x0A26.
class CChangeStationOperation : public CCommOperation {
 public:
  void Start(CCommWnd& e, int) override {
    const std::optional<CAddressEntry> entry = e.Host().AskChangeAddress();
    if (!entry) {
      e.EndOperation();
      return;
    }
    // The request goes to the station that was current at the start.
    e.m_nStation = entry->nCurrent;
    // The new number is applied only in OnDone, after the controller confirmed the write; a change
    // from 3 to 7 is sent to station 3, and later frames go to 7.
    e.m_nNewStation = entry->nNew;
    e.m_nState = state::kChangeStation;
    e.PostRequest(make::WriteByte(addr::kStation, entry->nNew));
  }
  void OnDone(CCommWnd& e, const CReply&) override {
    e.ShowId(ids::kAddressOk, MsgIcon::information);
    e.m_nStation = e.m_nNewStation;
    // Both the engine and the frame builder change station, so the next frames and the reply
    // station check use the new address.
    e.m_ruleF.m_nStation = e.m_nNewStation;
    e.EndOperation();
  }
};

// Operation 5 (state 174): check the old password, then change it.
class CChangePasswordOperation : public CCommOperation {
 public:
  void Start(CCommWnd& e, int) override {
    const std::optional<CChangePasswordEntry> entry = e.Host().AskChangePassword();
    if (!entry) {
      e.EndOperation();
      return;
    }
    m_entry = *entry;
    e.m_nState = state::kChangePassword;
    // With the master password the read check is skipped and the change is sent at once.
    if (m_entry.nOld == kMasterPassword) {
      e.PostRequest(make::ChangePassword(m_entry.nOld, m_entry.nNew));
    } else {
      // The entered old password goes to the frame builder before the read. Dispatch sets
      // m_bPasswordAccepted when a decoded reply has nOut 1, and OnDone tests it.
      e.m_ruleF.m_nEnteredPassword = m_entry.nOld;
      e.PostRequest(make::Simple(req::kReadPassword));
    }
  }
  void OnDone(CCommWnd& e, const CReply&) override {
    if (e.m_ruleC.Request() == req::kReadPassword) {
      // m_strError holds the wrong-password text that CommonStart set, unless a step replaced it.
      if (!e.m_bPasswordAccepted) {
        e.EndOperation();
        e.ShowText(e.m_strError, MsgIcon::error);
        return;
      }
      e.PostRequest(make::ChangePassword(m_entry.nOld, m_entry.nNew));
      e.FinishStep(progress::kOk);
      return;
    }
    e.EndOperation();
    e.FinishStep(progress::kOk);
  }

 private:
  CChangePasswordEntry m_entry;
};

// Operation 21 (state 2002): switch a free output.
class CFreeOutputOperation : public CCommOperation {
 public:
  void Start(CCommWnd& e, int) override {
    // The dialog gets the output state byte from the last direct outputs read, whose reply is what
    // starts this operation.
    const std::optional<CFreeOutputEntry> entry = e.Host().AskFreeOutput(e.m_nDirectOutputBits);
    if (!entry) {
      e.EndOperation();
      return;
    }
    e.m_nState = state::kFreeOutput;
    e.PostRequest(make::SetFreeOutput(entry->nOutput, entry->bOn));
  }
  void OnDone(CCommWnd& e, const CReply&) override {
    e.ShowId(ids::kFreeOutputOk, MsgIcon::information);
    e.EndOperation();
  }
};

// Operation 7: the Set Time dialog, no transfer.
class CSetTimeDialogOperation : public CCommOperation {
 public:
  void Start(CCommWnd& e, int) override {
    // Ending before the dialog leaves the engine idle while the modeless dialog is open; the clock
    // shown is the one the last direct clock read decoded.
    e.EndOperation();
    e.Host().ShowSetTimeDialog(e.m_stDirectClock);
  }
  void OnDone(CCommWnd&, const CReply&) override {}
};

}  // namespace

// Each code maps to one instance the engine keeps; a later registration under the same code,
// including those from the two calls at the end, replaces the earlier one.
void RegisterBuiltInOperations(CCommWnd& e) {
  e.RegisterOperation(op::kRun, std::make_unique<CRunStopOperation>(true));
  e.RegisterOperation(op::kStop, std::make_unique<CRunStopOperation>(false));
  e.RegisterOperation(op::kDiagnosisStart, std::make_unique<CDiagnosisStartOperation>());
  e.RegisterOperation(op::kDiagnosisRefresh, std::make_unique<CDiagnosisRefreshOperation>());
  e.RegisterOperation(op::kMonitor, std::make_unique<CMonitorOperation>());
  e.RegisterOperation(op::kAskStation, std::make_unique<CAskStationOperation>());
  e.RegisterOperation(op::kChangeStation, std::make_unique<CChangeStationOperation>());
  e.RegisterOperation(op::kChangePassword, std::make_unique<CChangePasswordOperation>());
  e.RegisterOperation(op::kFreeOutput, std::make_unique<CFreeOutputOperation>());
  e.RegisterOperation(op::kSetTimeDialog, std::make_unique<CSetTimeDialogOperation>());
  RegisterProgramTransfer(e);
  RegisterVoiceOperations(e);
}

}  // namespace nuvel::comm
