#pragma once
// The time-based function blocks: on delay (400), off delay (401), pulse
// shaping (402), blinker (404) and retentive on delay (405). They share the
// time parameter, its file record and drawing; the subclasses differ only in
// type code, pins and what the simulation and the compiler make of them.

#include <cstdint>

#include "base/OleDate.h"
#include "model/BlockObj.h"
#include "model/BlockOwnOptions.h"

namespace nuvel {

enum class TimeUnit : int32_t { seconds = 0, minutes = 1, hours = 2 };

class CBlockTime : public CBlockObj {
  NUVEL_DECLARE_SERIAL(CBlockTime)
 public:
  CBlockTime();
  explicit CBlockTime(int typeCom);

  void Serialize(CArchive& ar) override;
  void ResetState() override;
  void Draw(const CDocContext& doc, CDrawContext& dc, int flag) override;
  void DrawSimulation(const CDocContext& doc, CDrawContext& dc) override;
  void SerializeOptions(CArchive& ar) override;

  // The set time in milliseconds: m_dTime x 60^unit x 1000, truncated. A
  // unit outside 0..2 counts as hours, the largest one.
  int64_t GetSetTimeMs() const;
  // "t=1.00s": the parameter text drawn below the block.
  std::string ParamText() const;

  int32_t m_bRunning = 0;                          // not stored
  SYSTEMTIME m_timeStart{0, 0, 0, 0, 0, 0, 0, 0};  // not stored
  int32_t m_nElapsedMs = 0;                        // not stored
  double m_dTime = 1.0;
  int32_t m_nTimeUnit = static_cast<int32_t>(TimeUnit::seconds);
  COwnOptionArea m_byOptionTime;
};

// Declares a timer subclass: its own class name in files, everything else
// from CBlockTime.
#define NUVEL_DECLARE_TIMER(cls)                       \
  class cls : public CBlockTime {                      \
    NUVEL_DECLARE_SERIAL(cls)                          \
   public:                                             \
    cls() = default;                                   \
    explicit cls(int typeCom) : CBlockTime(typeCom) {} \
  };

NUVEL_DECLARE_TIMER(CBlockDPR)
NUVEL_DECLARE_TIMER(CBlockDDR)
NUVEL_DECLARE_TIMER(CBlockCPG)
NUVEL_DECLARE_TIMER(CBlockRPR)
#undef NUVEL_DECLARE_TIMER

// Pulse shaping keeps whether the pulse is being output.
class CBlockMPLR : public CBlockTime {
  NUVEL_DECLARE_SERIAL(CBlockMPLR)
 public:
  CBlockMPLR() = default;
  explicit CBlockMPLR(int typeCom) : CBlockTime(typeCom) {}

  int32_t m_bPulse = 0;  // not stored
};

}  // namespace nuvel
