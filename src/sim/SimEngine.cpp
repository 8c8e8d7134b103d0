/*
 * Runs a document's function-block program without a controller. CaptureProgram and CaptureInputs
 * copy blocks and input terminals into plain slots. CSimEngine::FirstPass loads them, resolving
 * every input pin once to a source kind, and then runs a pass. RunPass evaluates slots 0 to
 * count-1 in order, so a block sees a relay's or output's value from the same pass when its source
 * has a lower slot, and from the previous pass otherwise. Timers and clock switches read the
 * injected CSimClock, and NextEventMs says when one of them will next change; Results and
 * WriteBack carry the states back into the document.
 */
#include "sim/SimEngine.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "doc/VynDoc.h"
#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockInOut.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "model/Catalogue.h"
#include "sim/SimClock.h"

namespace nuvel {

namespace {

constexpr int kLastLoadedNo = 228;  // loading stops at the first block numbered this or more

bool IsTimer(int type) {
  return type == types::kOnDelay || type == types::kOffDelay || type == types::kPulseShaping ||
         type == types::kBlinker || type == types::kRetentiveOnDelay;
}

// Whole seconds of a recording's time of day, rounded on purpose (a stored
// fraction is seldom exact; truncating would make 08:00:00 fire at 07:59:59),
// the same rounding the controller image uses. A whole day (24:00:00) gives
// 86400, a moment no clock of the day reaches.
int SecondsOfDay(double fraction) {
  if (fraction >= 1.0) return 86400;
  const double frac = fraction - std::floor(fraction);
  // Examples: 0.5 gives 43200. 0.999999 rounds to 86400 and is held at 86399. A negative fraction
  // keeps only its part above the floor, so -0.25 gives 64800.
  int s = static_cast<int>(std::lround(frac * 86400.0));
  return std::min(s, 86399);
}

// Whether a weekday (0 Sunday) matches a day code 500..512.
bool DayMatches(int code, int wd) {
  // With 0 as Sunday, 507 matches Monday to Thursday, 508 Monday to Friday, 509 Monday to
  // Saturday, 510 every day, 511 Friday to Sunday and 512 Saturday and Sunday. Codes 500 to 506
  // each match the single weekday code - 500, and any other code never matches.
  switch (code) {
    case 507:
      return wd >= 1 && wd <= 4;
    case 508:
      return wd >= 1 && wd <= 5;
    case 509:
      return wd >= 1 && wd <= 6;
    case 510:
      return true;
    case 511:
      return wd == 0 || wd == 5 || wd == 6;
    case 512:
      return wd == 6 || wd == 0;
    default:
      return code >= 500 && code <= 506 && code - 500 == wd;
  }
}

}  // namespace

int64_t CSimSlot::TargetMs() const {
  // Unit and value are held to what a block can carry (seconds to hours,
  // 0 to 100), so a damaged one cannot take the conversion out of range.
  const double value = dTime >= 0.0 ? std::min(dTime, 100.0) : 0.0;
  // Unit 0 is seconds, 1 minutes and 2 hours. For example, 1.5 with unit 1 gives 1.5 * 60 * 1000 =
  // 90000 ms, and a negative value counts as 0.
  return static_cast<int64_t>(value * std::pow(60.0, std::clamp(nUnit, 0, 2)) * 1000.0);
}

bool CSimSlot::SameRunState(const CSimSlot& o) const {
  // Compares the run-time states a pass can change except the timing counters (nElapsedMs,
  // nStartMs, timeStart), so a timer that is only counting up does not count as a change.
  return nOut == o.nOut && nIn == o.nIn && nPrev == o.nPrev && nChange == o.nChange &&
         bRunning == o.bRunning && nLatch == o.nLatch && nStepState == o.nStepState &&
         nCount == o.nCount && bPhone == o.bPhone && byVoice == o.byVoice &&
         nVoiceLatch == o.nVoiceLatch;
}

// ---------------------------------------------------------------- capture

CSimProgram CaptureProgram(const CVynDoc& doc) {
  CSimProgram program;
  for (const auto& up : doc.m_listBlocks) {
    const CBlockObj& b = *up;
    if (b.m_bDeleted || !b.IsFunctionBlock()) continue;
    CSimSlot s;
    s.nNoBlock = b.m_nNoBlock;
    s.nType = b.m_nTypeCom;
    s.nLink = b.m_nPinLink;
    s.bUsed = b.m_bPinUsed;
    s.nOut = b.m_nPinState[0];
    s.nSimValue = b.m_nSimValue;
    for (int i = 1; i <= 3; ++i) {
      s.nIn[i] = b.m_nPinState[i];
      s.nPrev[i] = b.m_nPinPrevState[i];
      // A pin whose state differs from its stored previous state is flagged, so an edge already
      // present in the document is seen by the first pass.
      s.nChange[i] = b.m_nPinState[i] != b.m_nPinPrevState[i] ? 1 : 0;
    }
    if (const auto* t = dynamic_cast<const CBlockTime*>(&b)) {
      s.bRunning = t->m_bRunning;
      s.nElapsedMs = t->m_nElapsedMs;
      s.timeStart = t->m_timeStart;
      s.dTime = t->m_dTime;
      s.nUnit = t->m_nTimeUnit;
      // m_bPulse travels in nLatch and comes back the same way in WriteBack.
      if (const auto* m = dynamic_cast<const CBlockMPLR*>(&b)) s.nLatch = m->m_bPulse;
    }
    // A step relay keeps its step (0 to 3 in Evaluate) in m_nSimValue.
    if (b.m_nTypeCom == types::kStepRelay) s.nStepState = b.m_nSimValue;
    if (const auto* c = dynamic_cast<const CBlockCOUNTER*>(&b)) {
      s.nCount = c->m_nCount;
      s.nPreset = c->m_nPreset;
    }
    if (const auto* cs = dynamic_cast<const CBlockCS*>(&b)) {
      // The tables sit behind a shared pointer, so copying a slot in Load or Results shares them
      // rather than copying them. Both counts are capped at 256 entries.
      auto tables = std::make_shared<CSimClockTables>();
      tables->nDateCount = std::min<int>(cs->m_nDateCount, 256);
      tables->nWeekCount = std::min<int>(cs->m_nWeekCount, 256);
      tables->dDate = cs->m_dDate;
      tables->dDateTime = cs->m_dDateTime;
      tables->byDateOn = cs->m_byDateStatus;
      tables->nWeekDay = cs->m_nWeekDays;
      tables->dWeekTime = cs->m_dWeekTime;
      tables->byWeekOn = cs->m_byWeekStatus;
      s.nCsMode = cs->m_bWeekStyle ? 1 : 0;
      s.pTables = std::move(tables);
    }
    if (const auto* p = dynamic_cast<const CBlockTelephone*>(&b)) s.bPhone = p->m_bCalling;
    if (const auto* v = dynamic_cast<const CBlockSound*>(&b)) {
      s.byVoice = static_cast<uint8_t>(v->m_bActive ? 1 : 0);
      s.nVoiceLatch = v->m_bLatched;
    }
    if (const auto* c = dynamic_cast<const CBlockCOMP*>(&b)) {
      s.nCmpMode = c->m_nRelation;
      s.fValue1 = c->m_fValueIn1;
      s.fValue3 = c->m_fValueIn3;
    }
    program.blocks.push_back(std::move(s));
  }
  return program;
}

CSimInputs CaptureInputs(const CVynDoc& doc) {
  CSimInputs in;
  for (const auto& up : doc.m_listBlocks) {
    const CBlockObj& b = *up;
    // Only blocks numbered 10 to 49 are taken here. A block without an input link code is tried by
    // its number instead, so block 10 becomes code 1 and block 21 becomes code 12; codes that are
    // still not inputs are dropped.
    if (b.m_bDeleted || b.m_nNoBlock < 10 || b.m_nNoBlock > 49) continue;
    int code = b.m_nPinLink[0];
    if (!links::IsInput(code)) code = b.m_nNoBlock - 10 + 1;
    if (links::IsInput(code)) in.nTerm[static_cast<size_t>(code)] = b.m_nPinState[0];
  }
  for (size_t i = 0; i < in.nP.size(); ++i) in.nP[i] = doc.m_nPValues[i];
  return in;
}

// True when any live comparator has the code on pin 1 or pin 3; pin 2 is not checked.
bool IsAnalogInput(const CVynDoc& doc, int linkCode) {
  for (const auto& up : doc.m_listBlocks) {
    if (up->m_bDeleted || up->m_nTypeCom != types::kComparator) continue;
    if (up->m_nPinLink[1] == linkCode || up->m_nPinLink[3] == linkCode) return true;
  }
  return false;
}

// ---------------------------------------------------------------- write back

namespace {

void SetTerminalState(CBlockObj& t, int32_t state) {
  t.m_nPinState[0] = state;
  if (t.IsOutputTerminal()) t.m_nPinState[2] = state;
}

}  // namespace

void WriteBack(const CSimResults& results, CVynDoc& doc) {
  // Blocks are found by number, and emplace keeps the first block when two share a number.
  std::unordered_map<int, CBlockObj*> byNo;
  for (const auto& up : doc.m_listBlocks) {
    if (!up->m_bDeleted) byNo.emplace(up->m_nNoBlock, up.get());
  }
  for (const CSimSlot& s : results.blockSlots) {
    auto it = byNo.find(s.nNoBlock);
    if (it == byNo.end()) continue;
    CBlockObj& b = *it->second;
    b.m_nPinState[0] = s.nOut;
    for (int i = 1; i <= 3; ++i) {
      b.m_nPinState[i] = s.nIn[i];
      b.m_nPinPrevState[i] = s.nPrev[i];
    }
    if (auto* t = dynamic_cast<CBlockTime*>(&b)) {
      t->m_bRunning = s.bRunning;
      t->m_nElapsedMs = s.nElapsedMs;
      t->m_timeStart = s.timeStart;
      if (auto* m = dynamic_cast<CBlockMPLR*>(&b)) m->m_bPulse = s.nLatch;
    }
    if (s.nType == types::kStepRelay) b.m_nSimValue = s.nStepState;
    if (auto* c = dynamic_cast<CBlockCOUNTER*>(&b)) c->m_nCount = s.nCount;
    if (auto* p = dynamic_cast<CBlockTelephone*>(&b)) p->m_bCalling = s.bPhone;
    if (auto* v = dynamic_cast<CBlockSound*>(&b)) {
      v->m_bActive = s.byVoice;
      v->m_bLatched = s.nVoiceLatch;
    }
    // Clock-switch tables and comparator values are never changed by a pass,
    // so the block's own copies are already what the slot holds.
  }
  for (const auto& up : doc.m_listBlocks) {
    if (up->m_bDeleted || !up->IsOutputTerminal()) continue;
    const int code = up->m_nPinLink[0];
    // Each output terminal with a Q code takes the engine's state for that code; the others keep
    // theirs in this step.
    if (links::IsOutput(code)) SetTerminalState(*up, results.nTerm[static_cast<size_t>(code)]);
  }
  // Terminals at indirect connections take the state of the partner cut.
  for (const auto& line : doc.m_listLines) {
    // Only numbered lines that start at a pin above 0 of a terminal are handled here. Their
    // partners are lines with the same number that start at pin 0 of a block.
    if (line->m_bDeleted || !line->m_bNumbered || line->m_nPinStartBlock <= 0) continue;
    CBlockObj* terminal = line->m_pStartBlock;
    if (terminal == nullptr || terminal->IsFunctionBlock()) continue;
    const CBlockObj* partner = nullptr;
    for (const auto& other : doc.m_listLines) {
      if (other->m_bDeleted || !other->m_bNumbered || other->m_nLineNo != line->m_nLineNo ||
          other->m_nPinStartBlock != 0 || other->m_pStartBlock == nullptr) {
        continue;
      }
      // When several partners share the number, the one with the highest block number supplies the
      // state.
      if (partner == nullptr || other->m_pStartBlock->m_nNoBlock > partner->m_nNoBlock) {
        partner = other->m_pStartBlock;
      }
    }
    if (partner != nullptr) SetTerminalState(*terminal, partner->m_nPinState[0]);
  }
}

// ---------------------------------------------------------------- engine

void CSimEngine::SetInputs(const CSimInputs& inputs) {
  // Only input codes are copied, so the output codes the previous pass wrote stay in m_nTerm for
  // blocks that read them before their driver runs.
  for (int c = links::kFirstInput; c <= links::kLastInput; ++c) {
    m_nTerm[static_cast<size_t>(c)] = inputs.nTerm[static_cast<size_t>(c)];
  }
  m_nP = inputs.nP;
}

SimPassResult CSimEngine::FirstPass(const CSimProgram& program) {
  m_bFirstPass = 1;
  const int count = static_cast<int>(program.blocks.size());
  // An empty program, or one with kSimSlots blocks or more, is refused before loading, so
  // m_nBlockCount always fits the slot array.
  if (count == 0 || count >= kSimSlots) return SimPassResult::allocationError;
  m_nBlockCount = count;
  if (!Load(program)) return SimPassResult::failed;
  const SimPassResult r = RunPass();
  m_bFirstPass = 0;
  return r;
}

bool CSimEngine::Load(const CSimProgram& program) {
  // Every slot is cleared first, so a slot without a block has nType 0, which RunPass treats as a
  // gap and Results skips.
  m_slots.fill(CSimSlot{});
  for (const CSimSlot& b : program.blocks) {
    // Blocks are taken in list order, and loading stops at the first number at or above
    // kLastLoadedNo even if later blocks carry lower numbers.
    if (b.nNoBlock >= kLastLoadedNo) break;
    // Slot k holds block kFirstFunctionBlockNo + k, and numbers that fall outside the array are
    // skipped.
    const int k = b.nNoBlock - kFirstFunctionBlockNo;
    if (k < 0 || k >= kSimSlots) continue;
    m_slots[static_cast<size_t>(k)] = b;
  }
  // Each input's source, found once: the driver of a middle relay is the
  // first slot among 0..count-1 whose output carries its code.
  std::array<int16_t, links::kLastM + 1> relayDriver;
  relayDriver.fill(-1);
  // Walking down from the last slot lets the lowest slot write last. For example, with slots 3 and
  // 7 both driving M5, the driver is 3.
  for (int k = m_nBlockCount - 1; k >= 0; --k) {
    const int out = m_slots[static_cast<size_t>(k)].nLink[0];
    if (links::IsM(out)) relayDriver[static_cast<size_t>(out)] = static_cast<int16_t>(k);
  }
  for (int k = 0; k < kSimSlots; ++k) {
    for (int i = 1; i <= 3; ++i) {
      const int d = m_slots[static_cast<size_t>(k)].nLink[static_cast<size_t>(i)];
      Source src;
      // A code of 0 or below, or the open code, leaves the pin's stored state as it is. Codes up
      // to kLastOutput read the terminal array, which holds inputs and outputs alike.
      if (d <= 0 || d == links::kOpen) {
        src.kind = Src::keep;
      } else if (d <= links::kLastOutput) {
        src = {Src::terminal, static_cast<int16_t>(d)};
      } else if (d == links::kHigh) {
        src.kind = Src::high;
      } else if (d == links::kLow) {
        src.kind = Src::low;
      } else if (links::IsP(d)) {
        src = {Src::p, static_cast<int16_t>(d - links::kFirstP)};
      } else if (links::IsM(d)) {
        const int16_t driver = relayDriver[static_cast<size_t>(d)];
        // A relay that no slot drives becomes missingRelay, which makes ReadInputs fail and the
        // pass report failed.
        src = driver < 0 ? Source{Src::missingRelay, 0} : Source{Src::relay, driver};
      } else {
        src.kind = Src::zero;
      }
      m_sources[static_cast<size_t>(k)][static_cast<size_t>(i)] = src;
    }
  }
  return true;
}

bool CSimEngine::ReadInputs(int k) {
  CSimSlot& s = m_slots[static_cast<size_t>(k)];
  const auto& src = m_sources[static_cast<size_t>(k)];
  for (size_t i = 1; i <= 3; ++i) {
    int32_t v = 0;
    // Terminal, P and relay sources recompute nChange against the last value. Constant sources
    // leave nChange untouched, while nPrev and nIn still shift.
    bool flagged = true;
    switch (src[i].kind) {
      case Src::keep:
        continue;
      case Src::terminal:
        v = m_nTerm[static_cast<size_t>(src[i].index)];
        break;
      case Src::high:
        v = 1;
        flagged = false;
        break;
      case Src::low:
        v = 0;
        flagged = false;
        break;
      case Src::p:
        v = m_nP[static_cast<size_t>(src[i].index)];
        break;
      case Src::relay:
        v = m_slots[static_cast<size_t>(src[i].index)].nOut;
        break;
      case Src::zero:
        v = 0;
        flagged = false;
        break;
      case Src::missingRelay:
        // Returning here stops the pass partway, and the earlier slots already hold this pass's
        // results.
        return false;
    }
    if (flagged) s.nChange[i] = v != s.nIn[i] ? 1 : 0;
    s.nPrev[i] = s.nIn[i];
    s.nIn[i] = v;
  }
  return true;
}

SimPassResult CSimEngine::RunPass() {
  // The monotonic time is read once per pass, so every timer in the pass sees the same now. The
  // local time is read only when the first block needs it.
  m_nNowMs = m_clock.MonotonicMs();
  m_bHaveLocal = false;
  m_bChanged = false;
  for (int i = 0; i < 12; ++i) {
    const int32_t v = m_nTerm[static_cast<size_t>(i + 1)];
    m_emulation.byIn[static_cast<size_t>(i)] = static_cast<uint8_t>(v);
    m_emulation.fIn[static_cast<size_t>(i)] = static_cast<float>(v);
  }
  for (int k = 0; k < m_nBlockCount; ++k) {
    CSimSlot& s = m_slots[static_cast<size_t>(k)];
    if (s.nType == 0) return SimPassResult::failed;  // a gap in the numbering
    CSimSlot before;
    // The before copy is taken only when changes are tracked, and once one slot has changed the
    // rest are not compared.
    if (m_bTrackChanges) before = s;
    if (!ReadInputs(k)) return SimPassResult::failed;
    if (!Evaluate(s)) return SimPassResult::failed;
    if (m_bTrackChanges && !m_bChanged && !before.SameRunState(s)) m_bChanged = true;
    const int out = s.nLink[0];
    // The state reaches m_nTerm at once, so a later slot reading this Q code sees this pass's
    // value, while an earlier slot saw the previous pass's value.
    if (links::IsOutput(out)) {
      m_nTerm[static_cast<size_t>(out)] = s.nOut;
      m_emulation.byOut[static_cast<size_t>(out - links::kFirstOutput)] =
          static_cast<uint8_t>(s.nOut);
    }
  }
  ++m_nPassCounter;
  return SimPassResult::ok;
}

CSimResults CSimEngine::Results() const {
  CSimResults r;
  // Any slot with a nonzero type is returned, whether or not RunPass reaches it.
  for (int k = 0; k < kSimSlots; ++k) {
    if (m_slots[static_cast<size_t>(k)].nType != 0)
      r.blockSlots.push_back(m_slots[static_cast<size_t>(k)]);
  }
  r.nTerm = m_nTerm;
  r.emulation = m_emulation;
  return r;
}

// ---------------------------------------------------------------- timers

void CSimEngine::StartTimer(CSimSlot& s) {
  // The start is kept twice. nStartMs, on the monotonic clock, drives expiry; timeStart, in local
  // time from the per-pass reading shared with clock switches, is only stored for the document.
  s.bRunning = 1;
  s.nStartMs = m_nNowMs;
  s.nElapsedMs = 0;
  if (!m_bHaveLocal) {
    m_localNow = m_clock.LocalTime();
    m_bHaveLocal = true;
  }
  s.timeStart = m_localNow;
}

// The timer update, on the monotonic clock instead of the month-relative
// UTC milliseconds, so a timer running across a month boundary still expires.
void CSimEngine::UpdateTimer(CSimSlot& s, bool& expired) {
  const int64_t target = s.TargetMs();
  // Once nElapsedMs reaches the target it is no longer updated, so expired stays true until the
  // timer is restarted or reset.
  if (s.bRunning && s.nElapsedMs < target) {
    int64_t elapsed = m_nNowMs - s.nStartMs;
    if (elapsed >= target) {
      elapsed = target;
    } else if (s.nUnit == 0 && s.dTime < 1.0 &&
               static_cast<double>(target - elapsed) <= static_cast<double>(target) * 0.1) {
      elapsed = target;
    }
    // A negative elapsed time, from a start later than now, is stored as 0.
    s.nElapsedMs = static_cast<int32_t>(std::max<int64_t>(elapsed, 0));
  }
  expired = s.nElapsedMs >= target;
}

// ---------------------------------------------------------------- blocks

void CSimEngine::EvalGate(CSimSlot& s) {
  const int type = s.nType;
  int contributing = 0, open = 0;
  int andAll = 1, andContrib = 1, orV = 0, xorV = 0, last = 0, nonContrib = 0;
  for (size_t i = 1; i <= 3; ++i) {
    const int code = s.nLink[i];
    // A pin is live when it is marked used and linked to a code above 0. Every other pin adds to
    // nonContrib.
    const bool live = s.bUsed[i] && code > 0;
    if (code == links::kOpen) ++open;
    const bool openContributes = type == types::kAnd || type == types::kXor || type == types::kNand;
    if (!live) {
      ++nonContrib;
      continue;
    }
    int v;
    // A live open pin counts as 1 for AND, XOR and NAND, and is skipped entirely for OR, NOR and
    // NOT.
    if (code == links::kOpen) {
      if (!openContributes) continue;
      v = 1;
    } else {
      v = s.nIn[i] != 0 ? 1 : 0;
    }
    ++contributing;
    andContrib &= v;
    orV |= v;
    xorV ^= v;
    last = v;
  }
  // andAll is 0 whenever a pin did not contribute, so AND needs all three pins live. For example,
  // with pins 1 and 2 high and pin 3 unused, AND gives 0, while NAND uses andContrib and gives 0
  // too.
  andAll = nonContrib > 0 ? 0 : andContrib;
  const bool allOpen = open == 3;
  switch (type) {
    case types::kAnd:
      s.nOut = (contributing == 0 || allOpen) ? 0 : andAll;
      break;
    case types::kOr:
      s.nOut = contributing == 0 ? 0 : orV;
      break;
    case types::kNot:
      // NOT inverts the last contributing pin, so with several live pins only the highest-numbered
      // one counts.
      s.nOut = contributing == 0 ? 0 : !last;
      break;
    case types::kXor:
      if (contributing == 0 || (s.nLink[1] == links::kOpen && s.nLink[3] == links::kOpen)) {
        s.nOut = 0;
      } else {
        // A single contributing pin is inverted, so one high pin gives 0 and one low pin gives 1.
        s.nOut = contributing == 1 ? (1 ^ last) : xorV;
      }
      break;
    case types::kNand:
      s.nOut = (contributing == 0 || allOpen) ? 0 : !andContrib;
      break;
    case types::kNor:
      s.nOut = contributing == 0 ? 0 : !orV;
      break;
    default:
      break;
  }
}

void CSimEngine::EvalClockSwitch(CSimSlot& s) {
  if (!s.pTables) return;
  if (!m_bHaveLocal) {
    m_localNow = m_clock.LocalTime();
    m_bHaveLocal = true;
  }
  const SYSTEMTIME& now = m_localNow;
  const int nowSec = now.wHour * 3600 + now.wMinute * 60 + now.wSecond;
  const CSimClockTables& t = *s.pTables;
  if (s.nCsMode == 0) {
    SYSTEMTIME midnight = now;
    midnight.wHour = midnight.wMinute = midnight.wSecond = midnight.wMilliseconds = 0;
    // The 1e-9 keeps a stored date a hair below its whole day from flooring to the day before.
    const double today = std::floor(OleDateFromSystemTime(midnight) + 1e-9);
    // Entries are scanned in table order and each one reached sets the output, so the last reached
    // entry in the table wins, not the latest in time. When none has been reached, nOut keeps its
    // value.
    for (int i = 0; i < t.nDateCount; ++i) {
      const double day = std::floor(t.dDate[static_cast<size_t>(i)] + 1e-9);
      if (t.dDate[static_cast<size_t>(i)] < 0) continue;  // not set
      // A recording counts when its day is not after today and its time of
      // day has been reached today, whatever day it was set for.
      if (day <= today && nowSec >= SecondsOfDay(t.dDateTime[static_cast<size_t>(i)])) {
        s.nOut = t.byDateOn[static_cast<size_t>(i)] ? 1 : 0;
      }
    }
  } else {
    const int wd = now.wDayOfWeek;
    for (int i = 0; i < t.nWeekCount; ++i) {
      if (!DayMatches(t.nWeekDay[static_cast<size_t>(i)], wd)) continue;
      if (nowSec >= SecondsOfDay(t.dWeekTime[static_cast<size_t>(i)])) {
        s.nOut = t.byWeekOn[static_cast<size_t>(i)] ? 1 : 0;
      }
    }
  }
}

void CSimEngine::EvalComparator(CSimSlot& s) {
  // A constant in volts becomes tenths. The small addition is kept on
  // purpose: the controller image encodes the constant the same way, and
  // without it 0.7 V (a binary float just below 0.7) would be 6 tenths on
  // the PC but 7 in the controller. An analog input rounds alike.
  auto tenths = [](float v) {
    return ClampToInt32((static_cast<double>(v) + 0.001) * 10.0);
  };
  // A pin linked to kComparatorValue uses the block's constant in tenths; otherwise the pin's read
  // state is used as it is.
  const int32_t a = s.nLink[1] == links::kComparatorValue ? tenths(s.fValue1) : s.nIn[1];
  const int32_t b = s.nLink[3] == links::kComparatorValue ? tenths(s.fValue3) : s.nIn[3];
  // Relations 0 to 5 are <, >, ==, <=, >= and !=; any other code leaves nOut unchanged.
  switch (s.nCmpMode) {
    case 0:
      s.nOut = a < b;
      break;
    case 1:
      s.nOut = a > b;
      break;
    case 2:
      s.nOut = a == b;
      break;
    case 3:
      s.nOut = a <= b;
      break;
    case 4:
      s.nOut = a >= b;
      break;
    case 5:
      s.nOut = a != b;
      break;
    default:
      break;
  }
}

bool CSimEngine::Evaluate(CSimSlot& s) {
  const int type = s.nType;
  if (type >= types::kAnd && type <= types::kNor) {
    EvalGate(s);
    return true;
  }
  bool expired = false;
  // Timers update their elapsed time before their logic runs, so a timer started in this pass can
  // report expired only in a later pass.
  if (IsTimer(type)) UpdateTimer(s, expired);
  // A rising edge is a pin that is high with its change flag set; nChange moves only for terminal,
  // P and relay sources.
  auto rising = [&s](size_t pin) { return s.nIn[pin] == 1 && s.nChange[pin] == 1; };
  const int32_t trig = s.nIn[1], reset = s.nIn[2];
  switch (type) {
    case types::kOnDelay:
      // The output rises on the first pass after the delay while the trigger is still high, and a
      // low trigger clears it at once.
      if (trig == 0) {
        s.bRunning = 0;
        s.nOut = 0;
      } else if (s.bRunning) {
        s.nOut = expired ? 1 : 0;
      } else {
        StartTimer(s);
      }
      break;
    case types::kOffDelay:
      if (reset == 1) {
        s.bRunning = 0;
        s.nOut = 0;
      } else if (trig == 1) {
        s.nOut = 1;
      } else if (s.nChange[1] == 1) {
        StartTimer(s);
      } else if (s.bRunning && expired) {
        s.nOut = 0;
      }
      break;
    case types::kPulseShaping:
      if (reset == 1) {
        s.nLatch = 0;
        s.bRunning = 0;
        s.nOut = 0;
        break;
      }
      // Flagging pin 1 when reset changes lets a trigger held high through a reset fire again once
      // reset drops.
      if (s.nChange[2] == 1) s.nChange[1] = 1;  // reset just fell
      if (rising(1) && s.nLatch == 0) {
        s.nLatch = 1;
        StartTimer(s);
        s.nOut = 1;
      } else if (s.bRunning) {
        if (expired) {
          s.nLatch = 0;
          s.nOut = 0;
        } else {
          s.nOut = 1;
        }
      }
      break;
    case types::kStepRelay:
      // Pin 3 resets the relay. Press and release cycle through 0, then 1 (output on) on a press,
      // 2 on the release, 3 (output off) on the next press and back to 0, so the output toggles on
      // each press.
      if (s.nIn[3] == 1) {
        s.nOut = 0;
        s.nStepState = 0;
      } else if (s.nStepState == 0 && trig == 1) {
        s.nStepState = 1;
        s.nOut = 1;
      } else if (s.nStepState == 1 && trig == 0) {
        s.nStepState = 2;
      } else if (s.nStepState == 2 && trig == 1) {
        s.nStepState = 3;
        s.nOut = 0;
      } else if (s.nStepState == 3 && trig == 0) {
        s.nStepState = 0;
      }
      break;
    case types::kBlinker:
      if (reset == 1 || trig == 0) {
        s.nOut = 0;
        s.bRunning = 0;
        s.nElapsedMs = 0;
      } else if (!s.bRunning) {
        StartTimer(s);
      } else if (expired) {
        // Each expiry flips the output and restarts the timer, so the set time is both the on half
        // and the off half.
        s.nOut = !s.nOut;
        StartTimer(s);
      }
      break;
    case types::kRetentiveOnDelay:
      if (reset == 1) {
        s.nOut = 0;
        s.bRunning = 0;
        s.nElapsedMs = 0;
      } else if (s.nOut == 0) {
        if (trig == 1 && !s.bRunning) {
          StartTimer(s);
        } else if (s.bRunning && expired) {
          s.nOut = 1;
        }
      }
      break;
    case types::kRSRelay:
      // Pin 1 wins when both pins are high, and with both low the output holds.
      if (s.nIn[1] == 1) {
        s.nOut = 0;
      } else if (s.nIn[3] == 1) {
        s.nOut = 1;
      }
      break;
    case types::kUpCounter:
      if (s.nIn[1] == 1) {
        s.nOut = 0;
        s.nCount = 0;
      } else if (rising(2)) {
        ++s.nCount;
        // The count stops at the preset. For example, preset 3 gives 1 and 2 with output 0, then 3
        // with output 1, and further edges hold it at 3.
        if (s.nCount < s.nPreset) {
          s.nOut = 0;
        } else {
          s.nOut = 1;
          s.nCount = s.nPreset;
        }
      }
      break;
    case types::kDownCounter:
      if (s.nIn[1] == 1) {
        s.nOut = 0;
        s.nCount = s.nPreset;
      } else if (rising(2)) {
        --s.nCount;
        // Reset loads the preset. For example, preset 2 gives 1 with output 0, then 0 with output
        // 1, where it stays.
        if (s.nCount >= 1) {
          s.nOut = 0;
        } else {
          s.nOut = 1;
          s.nCount = 0;
        }
      }
      break;
    case types::kClockSwitch:
      EvalClockSwitch(s);
      break;
    case types::kComparator:
      EvalComparator(s);
      break;
    case types::kTelephone:
      s.bPhone = s.nIn[2] == 1 ? 1 : 0;
      break;
    case types::kPlaying:
    case types::kRecording:
      // Voice is active while pin 1 is high and pin 3 is low. The latch sets on pin 1 and only pin
      // 3 clears it, with pin 3 winning when both are high.
      s.byVoice = (s.nIn[1] == 1 && s.nIn[3] != 1) ? 1 : 0;
      if (s.nIn[3] == 1) {
        s.nVoiceLatch = 0;
      } else if (s.nIn[1] == 1) {
        s.nVoiceLatch = 1;
      }
      break;
    default:
      // An unknown type makes RunPass report the pass failed.
      return false;
  }
  return true;
}

// ---------------------------------------------------------------- events

int64_t CSimEngine::NextEventMs() const {
  // kNoEvent is returned when no timer is running and no clock switch has tables.
  int64_t next = kNoEvent;
  bool haveLocal = false;
  int64_t localMs = 0;
  for (int k = 0; k < m_nBlockCount; ++k) {
    const CSimSlot& s = m_slots[static_cast<size_t>(k)];
    if (IsTimer(s.nType) && s.bRunning) {
      const int64_t target = s.TargetMs();
      if (s.nElapsedMs >= target) continue;
      int64_t e = target;
      if (s.nUnit == 0 && s.dTime < 1.0) {
        // This mirrors UpdateTimer's last-tenth rule by searching up from just below 90% of the
        // target. For example, 500 ms starts at ceil(450) - 2 = 448 and rises to 450, the first
        // value that counts as done.
        e = static_cast<int64_t>(std::ceil(static_cast<double>(target) * 0.9)) - 2;
        while (e<target&& static_cast<double>(target - e)> static_cast<double>(target) * 0.1) ++e;
      }
      next = std::min(next, s.nStartMs + std::max<int64_t>(e, 0));
    } else if (s.nType == types::kClockSwitch && s.pTables) {
      if (!haveLocal) {
        localMs = CivilMsFromSystemTime(m_clock.LocalTime());
        haveLocal = true;
      }
      // dayStart is the local midnight at or before now, and the double modulo keeps it right for
      // negative times.
      const int64_t dayStart = localMs - ((localMs % 86'400'000) + 86'400'000) % 86'400'000;
      int64_t candidate = dayStart + 86'400'000;  // the next midnight
      const CSimClockTables& t = *s.pTables;
      const bool week = s.nCsMode == 1;
      const int n = week ? t.nWeekCount : t.nDateCount;
      for (int i = 0; i < n; ++i) {
        const double f =
            week ? t.dWeekTime[static_cast<size_t>(i)] : t.dDateTime[static_cast<size_t>(i)];
        const int64_t at = dayStart + SecondsOfDay(f) * 1000LL;
        // Only switching times still ahead today count, and the next midnight is used when none
        // remains. Entries are taken regardless of their day, so a time whose day does not match
        // still counts.
        if (at > localMs) candidate = std::min(candidate, at);
      }
      // Adding the local gap to the monotonic now gives a deadline on the same clock as the
      // timers.
      next = std::min(next, m_clock.MonotonicMs() + (candidate - localMs));
    }
  }
  return next;
}

}  // namespace nuvel
