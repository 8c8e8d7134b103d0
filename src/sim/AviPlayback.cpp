#include "sim/AviPlayback.h"

#include <algorithm>
#include <set>

#include "model/DrawAvi.h"

namespace nuvel {

namespace {

constexpr int kShortestPeriodMs = 10;

}  // namespace

int AnimationPeriodMs(const CObList<CDrawObj>& list) {
  uint32_t shortest = 0;
  for (const auto& obj : list) {
    const auto* avi = dynamic_cast<const CDrawAvi*>(obj.get());
    if (!avi || !avi->HasClip()) continue;
    const uint32_t micros = avi->m_pPlayer->Clip().MicrosPerFrame();
    if (shortest == 0 || micros < shortest) shortest = micros;
  }
  if (shortest == 0) return 0;
  return std::max(kShortestPeriodMs, static_cast<int>(shortest / 1000));
}

bool AdvanceAnimations(CObList<CDrawObj>& list, int64_t elapsedMs) {
  if (elapsedMs <= 0) return false;
  bool changed = false;
  // A clip shared by several objects moves on once.
  std::set<const CAviPlayer*> advanced;
  for (const auto& obj : list) {
    auto* avi = dynamic_cast<CDrawAvi*>(obj.get());
    if (!avi || !avi->HasClip() || !advanced.insert(avi->m_pPlayer.get()).second) continue;
    if (avi->m_pPlayer->Advance(static_cast<uint64_t>(elapsedMs) * 1000)) changed = true;
  }
  return changed;
}

CRect FitInto(CSize picture, const CRect& box) {
  const CRect b = box.Normalized();
  const int64_t w = b.Width();
  const int64_t h = b.Height();
  if (picture.cx <= 0 || picture.cy <= 0 || w <= 0 || h <= 0) return {b.left, b.top, b.left, b.top};
  // The side that limits the scale takes the whole box.
  int64_t fitW = w;
  int64_t fitH = h;
  if (w * picture.cy > h * picture.cx) {
    fitW = h * picture.cx / picture.cy;
  } else {
    fitH = w * picture.cy / picture.cx;
  }
  const auto left = static_cast<int>(b.left + (w - fitW) / 2);
  const auto top = static_cast<int>(b.top + (h - fitH) / 2);
  return {left, top, left + static_cast<int>(fitW), top + static_cast<int>(fitH)};
}

}  // namespace nuvel
