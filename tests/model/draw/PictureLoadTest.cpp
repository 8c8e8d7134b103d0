// Loading the pictures of picture objects, and the steps after loading that
// only run while an emulation view exists.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "model/BitmapLoad.h"
#include "model/BitmapObj.h"
#include "model/DrawAvi.h"
#include "model/DrawObjHost.h"
#include "model/ElementClasses.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"

namespace nuvel::test {
namespace {

namespace fs = std::filesystem;

class RecordingEmulationHost : public CEmulationHost {
 public:
  CMessageHost& Messages() override { return messages; }
  void CreateAnimation(CDrawAvi& avi) override { animations.push_back(&avi); }
  int StartElementTimer(int intervalMs) override {
    intervals.push_back(intervalMs);
    return 1;
  }
  CRecordingMessageHost messages;
  std::vector<CDrawAvi*> animations;
  std::vector<int> intervals;
};

// A bitmap file header and a 40-byte info header of the given size.
std::vector<uint8_t> Bitmap(int32_t width, int32_t height) {
  std::vector<uint8_t> d = Bytes("42 4D 00 00 00 00 00 00 00 00 36 00 00 00 28 00 00 00");
  for (int32_t v : {width, height}) {
    for (int i = 0; i < 4; ++i)
      d.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  }
  d.resize(14 + 40, 0);
  return d;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

class PictureLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    m_temp = std::make_unique<test::CTempFolder>("pictures");
    dir = m_temp->Path();
  }
  void TearDown() override { m_temp.reset(); }
  std::unique_ptr<test::CTempFolder> m_temp;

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
  obj.m_strPath = Write("panel.bmp", Bitmap(7, -5));  // stored top row first
  CRecordingMessageHost messages;
  EXPECT_TRUE(LoadPicture(obj, messages));
  EXPECT_TRUE(messages.m_messages.empty());
  EXPECT_TRUE(obj.HasPicture());
  EXPECT_EQ(obj.m_nWidth, 7);
  EXPECT_EQ(obj.m_nHeight, 5);
}

TEST_F(PictureLoad, StepsAfterLoadingRunOnlyWithAView) {
  CObList<CDrawObj> list;
  auto bitmap = std::make_unique<CBitmapObj>();
  bitmap->m_strPath = (dir / "gone.bmp").string();
  bitmap->m_nWidth = 40;
  auto avi = std::make_unique<CDrawAvi>();
  auto rod = std::make_unique<CRodwnd>();
  rod->m_nTimerId = 77;
  auto chart = std::make_unique<CCurveChart>();
  chart->m_nInterval = 250;
  list.push_back(std::move(bitmap));
  list.push_back(std::move(avi));
  list.push_back(std::move(rod));
  list.push_back(std::move(chart));

  AfterLoadDrawObjs(list, nullptr);
  EXPECT_EQ(dynamic_cast<CElementWnd&>(*list[2]).m_nTimerId, 77);
  EXPECT_FALSE(dynamic_cast<CDrawAvi&>(*list[1]).m_bControlCreated);

  RecordingEmulationHost view;
  AfterLoadDrawObjs(list, &view);
  ASSERT_EQ(view.messages.m_messages.size(), 1u);
  EXPECT_EQ(view.messages.m_messages[0].text, "Designated Bitmap file not found");
  EXPECT_EQ(dynamic_cast<CBitmapObj&>(*list[0]).m_nWidth, 40);
  ASSERT_EQ(view.animations.size(), 1u);
  EXPECT_EQ(view.animations[0], list[1].get());
  EXPECT_EQ(view.intervals, (std::vector<int>{100, 250}));
  EXPECT_EQ(dynamic_cast<CElementWnd&>(*list[2]).m_nTimerId, 1);

  // The steps run once per object: a second call only reaches a new one.
  list.push_back(std::make_unique<CRodwnd>());
  AfterLoadDrawObjs(list, &view);
  EXPECT_EQ(view.messages.m_messages.size(), 1u);
  EXPECT_EQ(view.animations.size(), 1u);
  EXPECT_EQ(view.intervals, (std::vector<int>{100, 250, 100}));
}

}  // namespace
}  // namespace nuvel::test
