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

constexpr int kShortTimeRecords = 64;
constexpr double kShortTime = 0.07;

int BlockLabel(const CBlockObj& block) {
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
  return !HasNoOutput(b) && b.m_nPinLink[0] == 0;
}

bool IsInputLess(const CBlockObj& b) {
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
    if (!IsLive(*b) || (b->m_nNoBlock >= 50 && b->m_nNoBlock <= 98) || !b->m_bPinUsed[0]) continue;
    const int code = b->m_nPinLink[0];
    if (!links::IsOutput(code)) continue;
    if (std::find(driven.begin(), driven.end(), code) == driven.end()) {
      driven.push_back(code);
      continue;
    }
    b->m_bSelected = 1;
    host.RedrawViews();
    doc.Host().Messages().ShowId(msg::kOutputTaken, MsgIcon::error);
    return false;
  }
  return true;
}

int RunProgramCheck(CVynDoc& doc, CCompileHost& host, int language) {
  const bool window = IsBuiltInLanguage(language);
  if (window) {
    host.OpenReport();
    host.AddReportLine(ReportKind::line, LoadString(msg::kCompiling));
  }
  host.ClearSelection();
  for (const auto& b : doc.m_listBlocks) b->m_bSelected = 0;

  std::vector<CBlockObj*> failed;
  auto collect = [&](bool (*fails)(const CBlockObj&), int text) {
    for (const auto& b : doc.m_listBlocks) {
      if (!IsLive(*b) || !b->IsFunctionBlock() || !fails(*b)) continue;
      b->m_bSelected = 1;
      host.SelectBlock(*b);
      failed.push_back(b.get());
      if (window) {
        host.AddReportLine(ReportKind::line, StrFormat("B%d ", BlockLabel(*b)) + LoadString(text));
      }
    }
  };
  collect(IsUnlinked, msg::kUnlinked);
  const bool unlinkedFound = !failed.empty();
  if (!unlinkedFound) collect(IsInputLess, msg::kNoInput);

  if (!failed.empty()) {
    host.RedrawViews();
    if (!window) {
      doc.Host().Messages().Beep(kBeepInformation);
      std::string text = LoadString(unlinkedFound ? msg::kUnlinkedRefused : msg::kNoInputRefused);
      text += ' ';
      for (const CBlockObj* b : failed) {
        if (IsLive(*b)) text += StrFormat("B%d, ", BlockLabel(*b));
      }
      doc.Host().Messages().ShowText(text);
    }
  }

  if (window && doc.CountBlocksUsed() >= kShortTimeRecords) {
    for (const auto& b : doc.m_listBlocks) {
      const auto* timer = dynamic_cast<const CBlockTime*>(b.get());
      if (!timer || !IsLive(*timer) || !timer->IsFunctionBlock()) continue;
      // At most 0.07 s, allowing for the value's binary form.
      if (timer->m_nTimeUnit == static_cast<int>(TimeUnit::seconds) &&
          timer->m_dTime <= kShortTime + 1e-9) {
        host.AddReportLine(ReportKind::line,
                           StrFormat("B%d", BlockLabel(*timer)) + LoadString(msg::kShortTime));
      }
    }
  }

  if (!failed.empty()) return 1;
  if (window) host.AddReportLine(ReportKind::allClear, LoadString(msg::kAllClear));
  return 0;
}

bool RunDocumentChecks(CVynDoc& doc, CCompileHost& host) {
  // The line check pushes the link codes along the lines before they are checked.
  doc.CheckLines();
  return CheckAnyFunctionBlock(doc) && CheckSharedOutputs(doc, host);
}

}  // namespace nuvel
