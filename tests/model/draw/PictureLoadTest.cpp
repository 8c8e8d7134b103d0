// Loading the pictures of picture objects, and the steps after loading that
// only run while an emulation view exists.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "base/Archive.h"
#include "fixtures/SampleClips.h"
#include "model/AviClipCache.h"
#include "model/AviLoad.h"
#include "model/BitmapLoad.h"
#include "model/BitmapObj.h"
#include "model/DrawAvi.h"
#include "model/DrawObjHost.h"
#include "model/ElementClasses.h"
#include "model/StoredPath.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"

namespace nuvel::test {
namespace {

namespace fs = std::filesystem;
using clips::BuildClip;
using clips::CClipPlan;

// Records what the after-load steps ask of a view: each animation control it creates and each
// timer interval it starts; every timer it starts gets id 1.
class RecordingEmulationHost : public CEmulationHost {
 public:
  CMessageHost& Messages() override { return messages; }
  void CreateAnimation(CDrawAvi& avi) override { animations.push_back(&avi); }
  int StartElementTimer(int intervalMs) override {
    intervals.push_back(intervalMs);
    return 1;
  }
  // A null cache makes each object read and decode its own clip; tests that check sharing set
  // this.
  CAviClipCache* Clips() override { return clips; }
  CRecordingMessageHost messages;
  std::vector<CDrawAvi*> animations;
  std::vector<int> intervals;
  CAviClipCache* clips = nullptr;  // none: every object reads its own clip
};

// A bitmap file header and a 40-byte info header of the given size.
std::vector<uint8_t> Bitmap(int32_t width, int32_t height) {
  // The 14-byte file header has the BM mark and a pixel offset of 0x36 = 54 = 14 + 40; the info
  // header size is 0x28 = 40, and width and height follow it.
  std::vector<uint8_t> d = Bytes("42 4D 00 00 00 00 00 00 00 00 36 00 00 00 28 00 00 00");
  for (int32_t v : {width, height}) {
    // Values are cast to unsigned before shifting, so a negative height such as -5 goes out in
    // two's complement, low byte first.
    for (int i = 0; i < 4; ++i)
      d.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  }
  // Zero-filled to the end of the info header with no pixel data, so a short file (Cut) can fail
  // on the info header and a zero width can fail as bad information.
  d.resize(14 + 40, 0);
  return d;
}

// The bytes an object writes into a file.
std::vector<uint8_t> StoredForm(CDrawAvi& avi) {
  // Tests compare this before and after loading to show that a load, failed or not, never changes
  // what the object saves.
  CArchive ar;
  avi.Serialize(ar);
  return ar.TakeBuffer();
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

class PictureLoad : public ::testing::Test {
 protected:
  // Each test gets a fresh folder, released in TearDown, so files from one test are never seen by
  // another.
  void SetUp() override {
    m_temp = std::make_unique<test::CTempFolder>("pictures");
    dir = m_temp->Path();
  }
  void TearDown() override { m_temp.reset(); }
  std::unique_ptr<test::CTempFolder> m_temp;

  // The stream is a temporary, so it is closed at the end of the statement and the file is
  // complete before any load reads it.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }

  fs::path dir;
};

TEST_F(PictureLoad, FaultsAreReportedAndLeaveTheObjectAsItWas) {
  struct Case {
    const char* name;
    std::string path;
    const char* message;
  };
  // A folder path counts as not found, the same as a missing file; 30 bytes is too short for the
  // 54 that the headers take.
  const Case cases[] = {
      {"missing file", (dir / "none.bmp").string(), "Designated Bitmap file not found"},
      {"a folder", dir.string(), "Designated Bitmap file not found"},
      {"shorter than the file header", Write("short.bmp", Bytes("42 4D 00 00 00")),
       "Wrong length of Bitmap file"},
      {"no BM mark", Write("text.bmp", std::vector<uint8_t>(60, 'x')),
       "The designated file is not a bitmap file"},
      {"info header cut short", Write("cut.bmp", Cut(Bitmap(4, 4), 30)),
       "Wrong information of Bitmaps"},
      {"no pixels", Write("empty.bmp", Bitmap(0, 3)), "Wrong information of Bitmaps"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CBitmapObj obj;
    obj.m_strPath = c.path;
    // A size unlike anything in the files, to show that a failed load keeps the old size.
    obj.m_nWidth = 11;
    obj.m_nHeight = 12;
    CRecordingMessageHost messages;
    EXPECT_FALSE(LoadPicture(obj, messages));
    ASSERT_EQ(messages.m_messages.size(), 1u);
    EXPECT_EQ(messages.m_messages[0].text, c.message);
    EXPECT_EQ(messages.m_messages[0].icon, MsgIcon::error);
    EXPECT_FALSE(obj.HasPicture());
    EXPECT_EQ(obj.m_strPath, c.path);
    EXPECT_EQ(obj.m_nWidth, 11);
    EXPECT_EQ(obj.m_nHeight, 12);
  }
}

TEST_F(PictureLoad, PictureTakesItsSizeFromTheInfoHeader) {
  CBitmapObj obj;
  // A negative height marks rows stored top row first; the object takes the size without the sign.
  obj.m_strPath = Write("panel.bmp", Bitmap(7, -5));  // stored top row first
  CRecordingMessageHost messages;
  EXPECT_TRUE(LoadPicture(obj, messages));
  EXPECT_TRUE(messages.m_messages.empty());
  EXPECT_TRUE(obj.HasPicture());
  EXPECT_EQ(obj.m_nWidth, 7);
  EXPECT_EQ(obj.m_nHeight, 5);
}

// A path kept from another PC, or relative to the diagram, is looked for
// beside the diagram; the stored path never changes.
TEST_F(PictureLoad, PathsThatNameNoFileAreLookedForBesideTheDiagram) {
  const fs::path diagram = dir / "plant";
  fs::create_directories(diagram / "pictures");
  const std::string beside = Write("plant/tank.bmp", Bitmap(3, 2));
  const std::string inFolder = Write("plant/pictures/pump.bmp", Bitmap(5, 4));
  const std::string elsewhere = Write("valve.bmp", Bitmap(6, 6));
  struct Case {
    std::string stored;
    fs::path folder;
    fs::path found;
  };
  // A stored path that names a file is kept; otherwise its file name is looked for beside the
  // diagram, or its relative part under it with either separator; with no match, or no diagram
  // folder, the stored path comes back unchanged.
  const Case cases[] = {
      {elsewhere, diagram, elsewhere},                     // names a file: kept
      {"C:\\Plant\\Pictures\\tank.bmp", diagram, beside},  // another PC's path
      {"pictures\\pump.bmp", diagram, inFolder},           // relative, Windows separators
      {"pictures/pump.bmp", diagram, inFolder},
      {"/gone/pictures/tank.bmp", diagram, beside},
      {"C:\\gone\\none.bmp", diagram, "C:\\gone\\none.bmp"},       // nowhere: as stored
      {"C:\\Plant\\tank.bmp", fs::path(), "C:\\Plant\\tank.bmp"},  // diagram never saved
      {"", diagram, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored + " in " + c.folder.string());
    EXPECT_EQ(FindStoredFile(c.stored, c.folder), c.found);
  }

  // Through the steps after loading: the picture and the clip load from
  // beside the diagram and keep the paths they were stored with.
  Write("plant/fan.avi", BuildClip(clips::Fan()));
  // The host supplies the diagram's folder, which the after-load steps pass to the path search.
  class FolderHost : public RecordingEmulationHost {
   public:
    explicit FolderHost(fs::path folder) : m_folder(std::move(folder)) {}
    fs::path DocumentFolder() const override { return m_folder; }
    fs::path m_folder;
  } view(diagram);
  CObList<CDrawObj> list;
  auto bitmap = std::make_unique<CBitmapObj>();
  // This path names no file here, so the picture is found as plant/tank.bmp, 3 pixels wide.
  bitmap->m_strPath = "D:\\Anlage\\tank.bmp";
  auto avi = std::make_unique<CDrawAvi>();
  avi->m_strPath = "D:\\Anlage\\fan.avi";
  list.push_back(std::move(bitmap));
  list.push_back(std::move(avi));
  AfterLoadDrawObjs(list, &view);
  EXPECT_TRUE(view.messages.m_messages.empty());
  const auto& picture = dynamic_cast<CBitmapObj&>(*list[0]);
  EXPECT_TRUE(picture.HasPicture());
  EXPECT_EQ(picture.m_nWidth, 3);
  EXPECT_EQ(picture.m_strPath, "D:\\Anlage\\tank.bmp");
  const auto& clip = dynamic_cast<CDrawAvi&>(*list[1]);
  EXPECT_TRUE(clip.m_pPlayer);
  EXPECT_EQ(clip.m_strPath, "D:\\Anlage\\fan.avi");
}

TEST_F(PictureLoad, StepsAfterLoadingRunOnlyWithAView) {
  CObList<CDrawObj> list;
  auto bitmap = std::make_unique<CBitmapObj>();
  bitmap->m_strPath = (dir / "gone.bmp").string();
  bitmap->m_nWidth = 40;
  auto avi = std::make_unique<CDrawAvi>();
  avi->m_strPath = (dir / "gone.avi").string();
  auto rod = std::make_unique<CRodwnd>();
  rod->m_nTimerId = 77;
  auto chart = std::make_unique<CCurveChart>();
  chart->m_nInterval = 250;
  list.push_back(std::move(bitmap));
  list.push_back(std::move(avi));
  list.push_back(std::move(rod));
  list.push_back(std::move(chart));

  // With no view nothing runs: no timer replaces id 77, no animation control is made and no file
  // is read.
  AfterLoadDrawObjs(list, nullptr);
  EXPECT_EQ(dynamic_cast<CElementWnd&>(*list[2]).m_nTimerId, 77);
  EXPECT_FALSE(dynamic_cast<CDrawAvi&>(*list[1]).m_bControlCreated);

  RecordingEmulationHost view;
  // With a view, the steps run in list order: the missing picture and clip are each reported, the
  // clip still gets its control, and the rod (default interval 100) and the chart (250) each start
  // a timer.
  AfterLoadDrawObjs(list, &view);
  ASSERT_EQ(view.messages.m_messages.size(), 2u);
  EXPECT_EQ(view.messages.m_messages[0].text, "Designated Bitmap file not found");
  EXPECT_EQ(view.messages.m_messages[1].text,
            "Animation file not found: " + (dir / "gone.avi").string());
  // A failed load keeps the width that was stored with the object.
  EXPECT_EQ(dynamic_cast<CBitmapObj&>(*list[0]).m_nWidth, 40);
  ASSERT_EQ(view.animations.size(), 1u);
  EXPECT_EQ(view.animations[0], list[1].get());
  EXPECT_EQ(view.intervals, (std::vector<int>{100, 250}));
  // The timer id is replaced by the one the view returned.
  EXPECT_EQ(dynamic_cast<CElementWnd&>(*list[2]).m_nTimerId, 1);

  // The steps run once per object: a second call only reaches a new one.
  list.push_back(std::make_unique<CRodwnd>());
  // The objects already handled are passed over: no new messages or controls, and only the new rod
  // starts a timer.
  AfterLoadDrawObjs(list, &view);
  EXPECT_EQ(view.messages.m_messages.size(), 2u);  // none added
  EXPECT_EQ(view.animations.size(), 1u);
  EXPECT_EQ(view.intervals, (std::vector<int>{100, 250, 100}));
}

TEST_F(PictureLoad, AnimationFaultsAreReportedAndLeaveTheObjectAsItWas) {
  CClipPlan codec = clips::TwentyFourBit();
  codec.compression = 0x64697663;
  CClipPlan big = clips::EightBit();
  big.width = 5000;
  CClipPlan noFrames = clips::EightBit();
  noFrames.frames.clear();
  CClipPlan badRun = clips::RunLength();
  // This extra frame cannot be decoded, which only shows once the player starts, and is reported
  // as damage.
  badRun.frames.push_back({0, 9, 1});
  struct Case {
    const char* name;
    std::string path;
    const char* message;
  };
  // Each message is a fixed text followed by the path, so an empty path leaves the text alone.
  const Case cases[] = {
      {"no path", "", "Animation file not found: "},
      {"missing file", (dir / "none.avi").string(), "Animation file not found: "},
      {"a folder", dir.string(), "Animation file not found: "},
      {"a bitmap", Write("picture.avi", Bitmap(4, 4)),
       "The designated file is not an animation file: "},
      {"cut short", Write("cut.avi", Cut(BuildClip(clips::EightBit()), 100)),
       "The animation file is damaged: "},
      {"a codec", Write("codec.avi", BuildClip(codec)),
       "The animation is compressed in a way that cannot be played (uncompressed and RLE "
       "animations can be): "},
      {"too wide", Write("wide.avi", BuildClip(big)), "The animation is too large to be played: "},
      {"no frames", Write("empty.avi", BuildClip(noFrames)),
       "The animation file holds no frames: "},
      {"a damaged run", Write("run.avi", BuildClip(badRun)), "The animation file is damaged: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDrawAvi avi;
    avi.m_strPath = c.path;
    // Non-zero settings, so that the stored-form check below would catch a failed load that resets
    // them.
    avi.m_nAviSetting1 = 4;
    avi.m_nAviSetting2 = -3;
    const std::vector<uint8_t> stored = StoredForm(avi);
    RecordingEmulationHost view;
    avi.AfterLoad(view);
    ASSERT_EQ(view.messages.m_messages.size(), 1u);
    EXPECT_EQ(view.messages.m_messages[0].text, c.message + c.path);
    EXPECT_EQ(view.messages.m_messages[0].icon, MsgIcon::error);
    EXPECT_FALSE(avi.HasClip());
    // The view still gets its control, which shows the empty frame.
    EXPECT_EQ(view.animations, (std::vector<CDrawAvi*>{&avi}));
    EXPECT_EQ(StoredForm(avi), stored);
  }
}

// The sample fan loads 8 frames, and the player is at frame 0 with its picture already built.
TEST_F(PictureLoad, AnimationLoadsItsClipAndShowsTheFirstFrame) {
  CDrawAvi avi;
  avi.m_strPath = Write("fan.avi", BuildClip(clips::Fan()));
  avi.m_nAviSetting1 = 4;
  avi.m_nAviSetting2 = 4;
  const std::vector<uint8_t> stored = StoredForm(avi);
  RecordingEmulationHost view;
  avi.AfterLoad(view);
  EXPECT_TRUE(view.messages.m_messages.empty());
  ASSERT_TRUE(avi.HasClip());
  EXPECT_EQ(avi.m_pPlayer->Clip().FrameCount(), 8u);
  EXPECT_EQ(avi.m_pPlayer->Frame(), 0u);
  EXPECT_FALSE(avi.m_pPlayer->Picture().empty());
  EXPECT_EQ(StoredForm(avi), stored);
  // Loading again after the file went bad drops the clip.
  Write("fan.avi", Bitmap(2, 2));
  CRecordingMessageHost messages;
  EXPECT_FALSE(LoadClip(avi, messages));
  EXPECT_FALSE(avi.HasClip());
}

// A hundred objects naming one clip (by any spelling of its path) share one
// player: the file is read and decoded once. A file changed since is read anew.
TEST_F(PictureLoad, ObjectsNamingOneClipShareOnePlayer) {
  const std::string path = Write("fan.avi", BuildClip(clips::Fan()));
  CAviClipCache cache;
  RecordingEmulationHost view;
  view.clips = &cache;
  std::vector<std::unique_ptr<CDrawAvi>> objects;
  for (int i = 0; i < 100; ++i) {
    objects.push_back(std::make_unique<CDrawAvi>());
    // Odd objects use the written path, even ones the same file spelled through "."; both
    // spellings must lead to one player.
    objects.back()->m_strPath = i % 2 ? path : (dir / "." / "fan.avi").string();
    objects.back()->AfterLoad(view);
  }
  EXPECT_TRUE(view.messages.m_messages.empty());
  for (const auto& avi : objects) {
    ASSERT_TRUE(avi->HasClip());
    EXPECT_EQ(avi->m_pPlayer, objects.front()->m_pPlayer);
  }
  // The shared player is counted once, however many objects hold it.
  EXPECT_EQ(cache.BytesInUse(), objects.front()->m_pPlayer->Bytes());

  Write("fan.avi", BuildClip(clips::RunLength()));
  CDrawAvi changed;
  changed.m_strPath = path;
  changed.AfterLoad(view);
  ASSERT_TRUE(changed.HasClip());
  // The earlier objects keep the player they got; the new one comes from the rewritten file, and
  // its width tells the two clips apart.
  EXPECT_NE(changed.m_pPlayer, objects.front()->m_pPlayer);
  EXPECT_EQ(changed.m_pPlayer->Clip().Width(), clips::RunLength().width);
}

// The clips of a view take at most the cache's memory: one more is refused
// with a message naming it, and plays once the clips before it have gone.
TEST_F(PictureLoad, AClipBeyondTheViewsMemoryIsRefusedUntilOthersHaveGone) {
  const std::string first = Write("fan.avi", BuildClip(clips::Fan()));
  const std::string second = Write("fan-copy.avi", BuildClip(clips::Fan()));
  // A load without a cache measures one player's size, P, which sets the cache's limit.
  CDrawAvi probe;
  probe.m_strPath = first;
  CRecordingMessageHost quiet;
  ASSERT_TRUE(LoadClip(probe, quiet));
  // With a limit of 1.5 P, the first clip (P) fits, a second different clip would make 2 P and is
  // refused, and sharing the first costs nothing more.
  CAviClipCache cache(probe.m_pPlayer->Bytes() * 3 / 2);
  RecordingEmulationHost view;
  view.clips = &cache;

  CDrawAvi a, b, c;
  a.m_strPath = first;
  b.m_strPath = second;
  c.m_strPath = first;
  a.AfterLoad(view);
  b.AfterLoad(view);
  c.AfterLoad(view);  // shares a's clip: no more room needed
  EXPECT_TRUE(a.HasClip());
  EXPECT_FALSE(b.HasClip());
  EXPECT_TRUE(c.HasClip());
  ASSERT_EQ(view.messages.m_messages.size(), 1u);
  EXPECT_EQ(
      view.messages.m_messages[0].text,
      "The animations of this view would take more than 256 MB; this one is not played: " + second);
  // Once both holders of the first player let it go, its room is free again and the refused clip
  // loads.
  a.m_pPlayer.reset();
  c.m_pPlayer.reset();
  b.AfterLoad(view);
  EXPECT_TRUE(b.HasClip());
}

}  // namespace
}  // namespace nuvel::test
