/*
 * Fuzz target that writes the input to a scratch clip file, loads it into a CDrawAvi held in a
 * one-object draw list, and checks what must hold either way. A refused clip must give exactly one
 * message, whose text becomes the outcome; a loaded clip must give none. After loading, the clock
 * period must be at least 10 ms, and each played frame must yield a picture of the expected size
 * that painting hands whole to the draw context.
 */
#include <algorithm>
#include <memory>

#include "FuzzScratch.h"
#include "FuzzTargets.h"
#include "base/DrawContext.h"
#include "model/AviLoad.h"
#include "model/DrawAvi.h"
#include "sim/AviPlayback.h"
#include "sim/DrawObjectPaint.h"

namespace nuvel::fuzz {

namespace {

// Takes the pictures it is given, as the window does.
class CPictureContext : public CRecordingDrawContext {
 public:
  // Only counts the bytes handed over and reports success, so painting treats every picture as
  // drawn and m_nBytes can be compared with the expected size.
  bool DrawPicture(std::span<const uint8_t> file, const CRect&) override {
    m_nBytes += file.size();
    return true;
  }
  size_t m_nBytes = 0;
};

}  // namespace

CFuzzOutcome FuzzAvi(std::span<const uint8_t> data) {
  CObList<CDrawObj> list;
  auto& avi = static_cast<CDrawAvi&>(*list.emplace_back(std::make_unique<CDrawAvi>()));
  avi.m_strPath = WriteScratchFile("clip.avi", data).string();
  avi.m_position = {10, 10, 90, 70};
  CRecordingMessageHost messages;
  if (!LoadClip(avi, messages)) {
    if (messages.m_messages.size() != 1) FuzzFinding("avi: a refusal without one message");
    return {false, messages.m_messages[0].text};
  }
  if (!messages.m_messages.empty()) FuzzFinding("avi: a message for a clip that loaded");
  const CAviClip& clip = avi.m_pPlayer->Clip();
  // A fixed 14 + 108 bytes plus 4 per pixel; a 2 x 2 clip gives 14 + 108 + 16 = 138 bytes.
  const size_t pictureSize =
      14 + 108 + static_cast<size_t>(clip.Width()) * static_cast<size_t>(clip.Height()) * 4;
  const int period = AnimationPeriodMs(list);
  if (period < 10) FuzzFinding("avi: a clock period below 10 ms");
  // Play every frame, round to the start and on, drawing each one.
  const size_t steps = std::min<size_t>(clip.FrameCount() * 2 + 1, 64);
  for (size_t i = 0; i < steps; ++i) {
    if (avi.m_pPlayer->Picture().size() != pictureSize) {
      FuzzFinding("avi: a picture of the wrong size");
    }
    CPictureContext dc;
    PaintDrawObject(avi, dc, {}, 0);
    if (dc.m_nBytes != pictureSize) FuzzFinding("avi: the frame was not drawn");
    (void)AdvanceAnimations(list, (clip.MicrosPerFrame() + 999) / 1000);
  }
  return {true, {}};
}

}  // namespace nuvel::fuzz
