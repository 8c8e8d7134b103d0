/*
 * Checks a diagram before it is written. RunDocumentChecks runs the line check, then refuses a
 * diagram without function blocks and one in which two blocks drive the same output.
 * CProgramCheckRun is a step machine: open, an unlinked-output pass, an input-less pass, the
 * verdict, an optional short-time pass and the end. Each Step() handles one block of a pass, and
 * Done() and Total() give the progress. Failing blocks are kept by identity and shown either in
 * the report window or in one message box, and RunProgramCheck drives the machine to its end.
 */
#include "compiler/ProgramCheck.h"

#include <algorithm>
#include <vector>

#include "base/StringTable.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "model/BlockCS.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

namespace msg {
// Text ids handed to LoadString and ShowId.
constexpr int kBlocksUsed = 313;
constexpr int kUnlinkedRefused = 333;
constexpr int kNoInputRefused = 340;
constexpr int kOutputTaken = 352;
constexpr int kCompiling = 920;
constexpr int kUnlinked = 921;
constexpr int kNoInput = 922;
constexpr int kAllClear = 923;
constexpr int kShortTime = 924;
}  // namespace msg

// The short-time pass runs only when the diagram uses at least 64 blocks, and it reports timers
// set to at most this many seconds.
constexpr int kShortTimeRecords = 64;
constexpr double kShortTime = 0.07;

int BlockLabel(const CBlockObj& block) {
  // Example: a block numbered 105 is labelled B6.
  return block.m_nNoBlock - 99;
}

bool IsLive(const CBlockObj& block) {
  return !block.m_bDeleted;
}

// Telephone and voice blocks have no output, so they are never unlinked.
bool HasNoOutput(const CBlockObj& block) {
  return dynamic_cast<const CBlockTelephone*>(&block) || dynamic_cast<const CBlockSound*>(&block) ||
         (block.m_nTypeCom >= types::kTelephone && block.m_nTypeCom <= types::kRecording);
}

// A clock switch has no inputs, so it is never input-less.
bool HasNoInputs(const CBlockObj& block) {
  return dynamic_cast<const CBlockCS*>(&block) || block.m_nTypeCom == types::kClockSwitch;
}

bool IsUnlinked(const CBlockObj& b) {
  // A block whose output link code is 0 is unlinked.
  return !HasNoOutput(b) && b.m_nPinLink[0] == 0;
}

bool IsInputLess(const CBlockObj& b) {
  // A block is input-less only when all three of its input pins (1 to 3) are open.
  return !HasNoInputs(b) && b.m_nPinLink[1] == links::kOpen && b.m_nPinLink[2] == links::kOpen &&
         b.m_nPinLink[3] == links::kOpen;
}

}  // namespace

int CountIndirectLines(const CVynDoc& doc) {
  int n = 0;
  for (const auto& line : doc.m_listLines) n += !line->m_bDeleted && line->m_bNumbered;
  return n;
}

bool IsBuiltInLanguage(int language) {
  return language >= 0 && language <= 3;
}

bool CheckAnyFunctionBlock(CVynDoc& doc) {
  for (const auto& b : doc.m_listBlocks) {
    if (IsLive(*b) && b->IsFunctionBlock()) return true;
  }
  doc.Host().Messages().ShowText(StrFormat(LoadString(msg::kBlocksUsed), 0));
  return false;
}

bool CheckSharedOutputs(CVynDoc& doc, CCompileHost& host) {
  std::vector<int> driven;
  for (const auto& b : doc.m_listBlocks) {
    // Blocks numbered 50 to 98 are skipped, and so are blocks whose output pin is not in use. The
    // first block that claims an output code records that code. A later block with the same code
    // is the second driver; it is marked selected, and the check stops there.
    if (!IsLive(*b) || (b->m_nNoBlock >= 50 && b->m_nNoBlock <= 98) || !b->m_bPinUsed[0]) continue;
    const int code = b->m_nPinLink[0];
    if (!links::IsOutput(code)) continue;
    if (std::find(driven.begin(), driven.end(), code) == driven.end()) {
      driven.push_back(code);
      continue;
    }
    b->m_bSelected = 1;
    // The redraw comes before the message, so the selection is visible while the message is shown.
    host.RedrawViews();
    doc.Host().Messages().ShowId(msg::kOutputTaken, MsgIcon::error);
    return false;
  }
  return true;
}

CProgramCheckRun::CProgramCheckRun(CVynDoc& doc, CCompileHost& host, int language)
    : m_doc(doc), m_host(host), m_bWindow(IsBuiltInLanguage(language)) {}

// Example: with 10 blocks in the list the total is 33.
int CProgramCheckRun::Total() const {
  // Opening, three passes over the block list, the verdict and the end.
  return 3 + 3 * static_cast<int>(m_doc.m_listBlocks.size());
}

// The block at the pass's position, or none once the pass is through. The
// list is read afresh at every step: the diagram may change between steps.
CBlockObj* CProgramCheckRun::NextBlock() {
  // The index is compared with the list's current size at every step.
  if (m_nIndex >= m_doc.m_listBlocks.size()) return nullptr;
  ++m_nDone;
  return m_doc.m_listBlocks[m_nIndex++].get();
}

void CProgramCheckRun::NextPhase(Phase phase, bool skipPass) {
  // A pass that is skipped counts as done.
  if (skipPass) m_nDone += static_cast<int>(m_doc.m_listBlocks.size());
  m_phase = phase;
  m_nIndex = 0;
}

// The identity is stored rather than a pointer, so ShowFailures looks the block up again at the
// end. In window mode the report line reads "B<n> " followed by the text.
void CProgramCheckRun::Fail(CBlockObj& b, int text) {
  b.m_bSelected = 1;
  m_host.SelectBlock(b);
  m_failed.push_back(b.m_nMidRelay);
  if (m_bWindow) {
    m_host.AddReportLine(ReportKind::line, StrFormat("B%d ", BlockLabel(b)) + LoadString(text));
  }
}

bool CProgramCheckRun::Step() {
  switch (m_phase) {
    case Phase::open:
      if (m_bWindow) {
        m_host.OpenReport();
        m_host.AddReportLine(ReportKind::line, LoadString(msg::kCompiling));
      }
      m_host.ClearSelection();
      // Every block's mark is cleared, deleted blocks included.
      for (const auto& b : m_doc.m_listBlocks) b->m_bSelected = 0;
      ++m_nDone;
      m_phase = Phase::unlinked;
      return true;
    case Phase::unlinked:
    case Phase::inputLess: {
      const bool unlinked = m_phase == Phase::unlinked;
      if (CBlockObj* b = NextBlock()) {
        if (IsLive(*b) && b->IsFunctionBlock() && (unlinked ? IsUnlinked(*b) : IsInputLess(*b)))
          Fail(*b, unlinked ? msg::kUnlinked : msg::kNoInput);
        return true;
      }
      if (unlinked) {
        // Only the unlinked pass has added failures so far, so a non-empty list means some block
        // was unlinked.
        m_bUnlinkedFound = !m_failed.empty();
        // The input check runs only when no block was unlinked.
        NextPhase(m_bUnlinkedFound ? Phase::verdict : Phase::inputLess, m_bUnlinkedFound);
      } else {
        NextPhase(Phase::verdict);
      }
      return true;
    }
    case Phase::verdict:
      ++m_nDone;
      if (!m_failed.empty()) ShowFailures();
      if (m_bWindow && m_doc.CountBlocksUsed() >= kShortTimeRecords) {
        NextPhase(Phase::shortTime);
      } else {
        NextPhase(Phase::end, true);
      }
      return true;
    case Phase::shortTime:
      if (CBlockObj* b = NextBlock()) {
        const auto* timer = dynamic_cast<const CBlockTime*>(b);
        // At most 0.07 s, allowing for the value's binary form.
        if (timer && IsLive(*timer) && timer->IsFunctionBlock() &&
            timer->m_nTimeUnit == static_cast<int>(TimeUnit::seconds) &&
            timer->m_dTime <= kShortTime + 1e-9) {
          m_host.AddReportLine(ReportKind::line,
                               StrFormat("B%d", BlockLabel(*timer)) + LoadString(msg::kShortTime));
        }
        return true;
      }
      NextPhase(Phase::end);
      return true;
    case Phase::end:
      // The result is 0 only when nothing failed. Done() is set to the total so that the progress
      // ends full, even if the list changed size during the run.
      m_nResult = m_failed.empty() ? 0 : 1;
      if (m_nResult == 0 && m_bWindow)
        m_host.AddReportLine(ReportKind::allClear, LoadString(msg::kAllClear));
      m_nDone = Total();
      m_phase = Phase::finished;
      return false;
    // Further calls to Step() do nothing.
    case Phase::finished:
      return false;
  }
  return false;
}

void CProgramCheckRun::ShowFailures() {
  m_host.RedrawViews();
  // In window mode each failure already has its report line, so only the redraw happens. Otherwise
  // the information sound plays, and the message box names the pass that failed.
  if (m_bWindow) return;
  m_doc.Host().Messages().Beep(kBeepInformation);
  std::string text = LoadString(m_bUnlinkedFound ? msg::kUnlinkedRefused : msg::kNoInputRefused);
  text += ' ';
  for (const int identity : m_failed) {
    for (const auto& b : m_doc.m_listBlocks) {
      // Each failing identity is matched among the live blocks, and each match is written as
      // "B<n>, ". A block deleted since it failed is left out.
      if (b->m_nMidRelay == identity && IsLive(*b)) text += StrFormat("B%d, ", BlockLabel(*b));
    }
  }
  m_doc.Host().Messages().ShowText(text);
}

int RunProgramCheck(CVynDoc& doc, CCompileHost& host, int language) {
  CProgramCheckRun run(doc, host, language);
  while (run.Step()) {
  }
  return run.Result();
}

bool RunDocumentChecks(CVynDoc& doc, CCompileHost& host) {
  // The line check pushes the link codes along the lines before they are checked.
  doc.CheckLines();
  // The && short-circuits, so shared outputs are checked only when the diagram has a function
  // block.
  return CheckAnyFunctionBlock(doc) && CheckSharedOutputs(doc, host);
}

}  // namespace nuvel
