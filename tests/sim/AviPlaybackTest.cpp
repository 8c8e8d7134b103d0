// The emulation view's animation objects: one clock for all of them, each
// clip stepping by its own period, and the frame shown fitted into the
// object's rectangle.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "base/DrawContext.h"
#include "doc/VynDoc.h"
#include "fixtures/SampleClips.h"
#include "model/DrawAvi.h"
#include "model/ElementClasses.h"
#include "sim/AviPlayback.h"
#include "sim/DrawObjectPaint.h"
#include "sim/DrawView.h"
#include "support/TempFolder.h"

namespace nuvel {
namespace {

using test::clips::BuildClip;

class CQuietEmulationHost : public CEmulationHost {
 public:
  CMessageHost& Messages() override { return messages; }
  void CreateAnimation(CDrawAvi&) override {}
  int StartElementTimer(int) override { return 1; }
  CRecordingMessageHost messages;
};

// An animation object playing the clip, as loading leaves it.
std::unique_ptr<CDrawAvi> Playing(const test::clips::CClipPlan& plan, const CRect& position) {
  auto avi = std::make_unique<CDrawAvi>();
  avi->m_position = position;
  avi->m_strPath = "clips/clip.avi";
  CAviClip clip;
  EXPECT_EQ(clip.Parse(BuildClip(plan)), AviError::none);
  avi->m_pPlayer = std::make_unique<CAviPlayer>(std::move(clip));
  EXPECT_EQ(avi->m_pPlayer->Start(), AviError::none);
  return avi;
}

// Records the pictures drawn as well as the other calls.
class CPictureContext : public CRecordingDrawContext {
 public:
  bool DrawPicture(std::span<const uint8_t> file, const CRect& dest) override {
    pictures.emplace_back(file.begin(), file.end());
    places.push_back(dest);
    return true;
  }
  std::vector<std::vector<uint8_t>> pictures;
  std::vector<CRect> places;
};

TEST(AviPlayback, FitIntoKeepsTheShapeAndCentres) {
  struct Case {
    CSize picture;
    CRect box;
    CRect fitted;
  };
  const Case cases[] = {
      {{32, 32}, {100, 200, 200, 260}, {120, 200, 180, 260}},  // limited by the height
      {{40, 10}, {0, 0, 100, 100}, {0, 37, 100, 62}},          // limited by the width
      {{16, 8}, {0, 0, 32, 16}, {0, 0, 32, 16}},               // exactly twice as large
      {{32, 32}, {200, 260, 100, 200}, {120, 200, 180, 260}},  // drawn the other way
      {{0, 32}, {0, 0, 10, 10}, {0, 0, 0, 0}},
      {{32, 32}, {5, 5, 5, 50}, {5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitInto(c.picture, c.box), c.fitted)
        << c.picture.cx << "x" << c.picture.cy << " into " << FormatRect(c.box);
  }
}

TEST(AviPlayback, OneClockStepsEveryClipByItsOwnPeriod) {
  CVynDoc doc;
  CDrawView view(doc);
  EXPECT_EQ(view.AnimationPeriod(), 0);
  EXPECT_FALSE(view.AdvanceAnimations(1000));

  auto failed = std::make_unique<CDrawAvi>();  // its clip did not load
  doc.m_listDrawObjs.push_back(std::move(failed));
  doc.m_listDrawObjs.push_back(std::make_unique<CRodwnd>());
  EXPECT_EQ(view.AnimationPeriod(), 0);

  doc.m_listDrawObjs.push_back(Playing(test::clips::Fan(), {0, 0, 32, 32}));        // 80 ms
  doc.m_listDrawObjs.push_back(Playing(test::clips::RunLength(), {0, 0, 40, 30}));  // 50 ms
  const auto frame = [&](size_t index) {
    return dynamic_cast<CDrawAvi&>(*doc.m_listDrawObjs[index]).m_pPlayer->Frame();
  };
  EXPECT_EQ(view.AnimationPeriod(), 50);
  EXPECT_FALSE(view.AdvanceAnimations(49));
  EXPECT_TRUE(view.AdvanceAnimations(1));
  EXPECT_EQ(frame(2), 0u);
  EXPECT_EQ(frame(3), 1u);
  EXPECT_TRUE(view.AdvanceAnimations(30));  // 80 ms: the fan's second frame
  EXPECT_EQ(frame(2), 1u);
  EXPECT_EQ(frame(3), 1u);
  EXPECT_TRUE(view.AdvanceAnimations(70));  // 150 ms: the short clip starts again
  EXPECT_EQ(frame(2), 1u);
  EXPECT_EQ(frame(3), 0u);
  EXPECT_FALSE(view.AdvanceAnimations(0));
  EXPECT_FALSE(view.AdvanceAnimations(-20));

  // A very short period is not asked of the timer.
  test::clips::CClipPlan fast = test::clips::EightBit();
  fast.microsPerFrame = 2000;
  doc.m_listDrawObjs.push_back(Playing(fast, {0, 0, 3, 2}));
  EXPECT_EQ(view.AnimationPeriod(), 10);
}

// Objects that name one clip file share its player in the view: one tick
// moves it on once, not once per object.
TEST(AviPlayback, AClipSharedByObjectsStepsOnceATick) {
  test::CTempFolder dir("shared-clip");
  const std::vector<uint8_t> bytes = BuildClip(test::clips::Fan());  // 8 frames of 80 ms
  std::ofstream(dir / "fan.avi", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  CVynDoc doc;
  for (int i = 0; i < 3; ++i) {
    auto avi = std::make_unique<CDrawAvi>();
    avi->m_strPath = (dir / "fan.avi").string();
    avi->m_position = {0, 0, 32, 32};
    doc.m_listDrawObjs.push_back(std::move(avi));
  }
  CDrawView view(doc);
  CQuietEmulationHost host;
  ASSERT_TRUE(view.LoadObjects(host));
  EXPECT_TRUE(host.messages.m_messages.empty());
  const auto& first = dynamic_cast<CDrawAvi&>(*doc.m_listDrawObjs[0]);
  for (const auto& obj : doc.m_listDrawObjs) {
    EXPECT_EQ(dynamic_cast<CDrawAvi&>(*obj).m_pPlayer, first.m_pPlayer);
  }
  EXPECT_TRUE(view.AdvanceAnimations(80));
  EXPECT_EQ(first.m_pPlayer->Frame(), 1u);
}

TEST(AviPlayback, TheFramePlayingIsDrawnFittedElseTheEmptyFrame) {
  auto avi = Playing(test::clips::Fan(), {300, 400, 400, 460});
  CPictureContext dc;
  PaintDrawObject(*avi, dc, {}, 0);
  ASSERT_EQ(dc.pictures.size(), 1u);
  EXPECT_EQ(dc.pictures[0], avi->m_pPlayer->Picture());
  EXPECT_EQ(dc.places[0], CRect(320, 400, 380, 460));
  EXPECT_FALSE(dc.HasPrefix("TextOut("));

  // The next frame after its time.
  avi->m_pPlayer->Advance(80000);
  PaintDrawObject(*avi, dc, {}, 0);
  ASSERT_EQ(dc.pictures.size(), 2u);
  EXPECT_NE(dc.pictures[1], dc.pictures[0]);

  // A clip that did not load, or a context that cannot show pictures: the
  // frame with the file's name.
  CPictureContext none;
  avi->m_pPlayer.reset();
  PaintDrawObject(*avi, none, {}, 0);
  EXPECT_TRUE(none.pictures.empty());
  EXPECT_TRUE(none.HasPrefix("TextOut(302,402,\"clip.avi\")"));
  auto shown = Playing(test::clips::Fan(), {300, 400, 400, 460});
  CRecordingDrawContext plain;
  PaintDrawObject(*shown, plain, {}, 0);
  EXPECT_TRUE(plain.HasPrefix("TextOut(302,402,\"clip.avi\")"));
}

}  // namespace
}  // namespace nuvel
