// The emulation view's drawing tools without a window: polygons by clicks,
// texts, pictures and animations after their dialogs, and the steps after
// loading that the view runs for the document's objects.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "SimTestSupport.h"
#include "base/CommandIds.h"
#include "base/DrawContext.h"
#include "model/BitmapObj.h"
#include "model/DrawAvi.h"
#include "model/DrawPoly.h"
#include "model/DrawText.h"
#include "model/ElementClasses.h"
#include "sim/DrawTool.h"
#include "sim/DrawView.h"
#include "support/TempFolder.h"

namespace nuvel {
namespace {

// Answers the tools' dialogs from its members and records what the view
// asks of its window.
class CToolHost : public CDrawViewHost {
 public:
  CMessageHost& Messages() override { return messages; }
  void SetClipboard(std::vector<uint8_t> data) override { clip = std::move(data); }
  std::vector<uint8_t> Clipboard() override { return clip; }
  std::optional<std::string> AskText(const std::string& initial) override {
    ++textAsked;
    textShown = initial;
    return text;
  }
  std::optional<std::string> AskFile(FileKind kind) override {
    kinds.push_back(kind);
    return file;
  }
  CSize TextExtent(const CFontRequest& font, const std::string& shown) override {
    fonts.push_back(font);
    return {static_cast<int32_t>(shown.size()) * 8, 18};
  }
  int StartElementTimer(int intervalMs) override {
    intervals.push_back(intervalMs);
    return kElementTimerId;
  }
  std::optional<CDrawProperties> EditProperties(const CDrawProperties& /*shown*/,
                                                unsigned /*groups*/) override {
    ++propertiesAsked;
    return std::nullopt;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages.m_messages) texts.push_back(m.text);
    return texts;
  }

  CRecordingMessageHost messages;
  std::vector<uint8_t> clip;
  std::optional<std::string> text;
  std::optional<std::string> file;
  int textAsked = 0;
  std::string textShown;  // what the text dialog showed when it opened
  int propertiesAsked = 0;
  std::vector<FileKind> kinds;
  std::vector<CFontRequest> fonts;
  std::vector<int> intervals;
};

// A 24-bit bitmap file of the size, every pixel blue.
void WriteBitmap(const std::filesystem::path& path, int32_t width, int32_t height) {
  const int32_t row = (width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> d(14 + 40 + static_cast<size_t>(row * height), 0);
  auto put32 = [&d](size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i)
      d[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
  };
  d[0] = 'B';
  d[1] = 'M';
  put32(2, static_cast<int32_t>(d.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  d[26] = 1;
  d[28] = 24;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) d[static_cast<size_t>(54 + y * row + x * 3)] = 255;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
}

class DrawToolsTest : public ::testing::Test {
 protected:
  DrawToolsTest() { bench.doc.m_nSimType = 0; }
  ~DrawToolsTest() override { CDrawTool::Choose(cmd::kToolSelect, 0); }

  void Choose(int tool) { ASSERT_TRUE(view.OnCommand(tool, host)); }
  // A click: the button goes down and comes up at the point.
  CDrawObj* Click(CPoint point) {
    if (!view.BeginDraw(point, host)) return nullptr;
    return view.EndDraw(point, host);
  }
  CDrawObj* Drag(CPoint from, CPoint to) {
    if (!view.BeginDraw(from, host)) return nullptr;
    view.DragTo(to);
    return view.EndDraw(to, host);
  }
  size_t Count() const { return bench.doc.m_listDrawObjs.size(); }

  test::CTempFolder temp{"draw-tools"};
  test::SimBench bench;
  CDrawView view{bench.doc};
  CToolHost host;
};

TEST_F(DrawToolsTest, PolygonClicksAddCornersUntilADoubleClickOrTheFirstCorner) {
  struct Case {
    const char* name;
    std::vector<CPoint> clicks;
    bool doubleClick;              // ends with a double click at the last click
    std::vector<CPoint> expected;  // empty: nothing is made
    CRect bounds;
  };
  const Case cases[] = {
      {"double click",
       {{100, 600}, {200, 610}, {150, 700}},
       true,
       {{100, 600}, {200, 610}, {150, 700}},
       {100, 600, 200, 700}},
      // A click within 4 pixels of the first corner closes the polygon.
      {"back on the first corner",
       {{300, 600}, {380, 600}, {380, 660}, {302, 603}},
       false,
       {{300, 600}, {380, 600}, {380, 660}},
       {300, 600, 380, 660}},
      // The second press of a double click repeats the last corner: not twice.
      {"repeated press",
       {{100, 600}, {200, 600}, {200, 600}, {150, 650}, {151, 651}},
       true,
       {{100, 600}, {200, 600}, {150, 650}},
       {100, 600, 200, 650}},
      {"two corners", {{100, 600}, {200, 600}}, true, {}, {}},
      {"two corners closed", {{100, 600}, {200, 600}, {101, 601}}, false, {}, {}},
  };
  Choose(cmd::kToolPolygon);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = Count();
    bench.doc.SetModifiedFlag(false);
    for (const CPoint& p : c.clicks) {
      EXPECT_TRUE(view.BeginDraw(p, host));
      EXPECT_EQ(view.EndDraw(p, host), nullptr);  // a release goes on drawing
    }
    if (c.doubleClick) view.EndPolygon(host);
    EXPECT_FALSE(view.IsDrawing());
    if (c.expected.empty()) {
      EXPECT_EQ(Count(), before);
      EXPECT_FALSE(bench.doc.m_bModified);
      continue;
    }
    ASSERT_EQ(Count(), before + 1);
    auto* poly = dynamic_cast<CDrawPoly*>(bench.doc.m_listDrawObjs.back().get());
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->m_points, c.expected);
    EXPECT_EQ(poly->m_nAllocPoints, static_cast<int32_t>(c.expected.size()));
    EXPECT_EQ(poly->m_position, c.bounds);
    EXPECT_EQ(view.Selection().Single(), poly);
    EXPECT_TRUE(bench.doc.m_bModified);
    // The defaults of every drawing object.
    EXPECT_EQ(poly->m_bPen, 1);
    EXPECT_EQ(poly->m_logpen.lopnStyle, 6);
    EXPECT_EQ(poly->m_logbrush.lbColor, RGB(192, 192, 192));
  }
}

TEST_F(DrawToolsTest, APolygonInProgressShowsItsLinesAndEscapeOrAnotherToolDropsIt) {
  Choose(cmd::kToolPolygon);
  const size_t before = Count();
  view.BeginDraw({100, 600}, host);
  view.BeginDraw({200, 600}, host);
  view.DragTo({180, 690});
  EXPECT_EQ(view.PolygonPoints(), (std::vector<CPoint>{{100, 600}, {200, 600}}));
  CRecordingDrawContext dc;
  view.OnDraw(dc, {0, 0, 1000, 800});
  EXPECT_TRUE(dc.Has("Pen(dot,1,0x000000)"));
  ASSERT_EQ(dc.Calls("Polyline(").size(), 1u);
  EXPECT_NE(dc.Calls("Polyline(").front().find("180"), std::string::npos);

  view.CancelDraw();
  EXPECT_FALSE(view.IsDrawing());
  view.EndPolygon(host);
  EXPECT_EQ(Count(), before);

  view.BeginDraw({100, 600}, host);
  view.BeginDraw({200, 600}, host);
  view.BeginDraw({200, 700}, host);
  Choose(cmd::kToolRectangle);
  EXPECT_FALSE(view.IsDrawing());
  view.EndPolygon(host);
  EXPECT_EQ(Count(), before);

  // Simulating, nothing is drawn and a drawing in progress goes with the
  // next move or click.
  Choose(cmd::kToolPolygon);
  view.BeginDraw({100, 600}, host);
  bench.doc.m_bSimulating = 1;
  view.DragTo({150, 650});
  EXPECT_FALSE(view.IsDrawing());
  EXPECT_FALSE(view.BeginDraw({200, 600}, host));
  EXPECT_FALSE(view.IsDrawing());
}

TEST_F(DrawToolsTest, ADoubleClickEndsThePolygonOrOpensTheObjectsProperties) {
  // The double click's press added the last corner, as a window sends it.
  Choose(cmd::kToolPolygon);
  const size_t before = Count();
  for (const CPoint p : {CPoint{100, 600}, CPoint{200, 600}, CPoint{150, 650}}) Click(p);
  EXPECT_TRUE(view.OnLButtonDblClk({150, 650}, host));
  ASSERT_EQ(Count(), before + 1);
  auto* poly = dynamic_cast<CDrawPoly*>(bench.doc.m_listDrawObjs.back().get());
  ASSERT_NE(poly, nullptr);
  EXPECT_EQ(poly->m_points, (std::vector<CPoint>{{100, 600}, {200, 600}, {150, 650}}));
  EXPECT_EQ(host.propertiesAsked, 0);

  // With a frame tool the press began a frame: it is dropped, and the object
  // under the point is selected and shows its properties.
  Choose(cmd::kToolRectangle);
  view.BeginDraw({150, 620}, host);
  EXPECT_TRUE(view.OnLButtonDblClk({150, 620}, host));
  EXPECT_FALSE(view.IsDrawing());
  EXPECT_EQ(Count(), before + 1);
  EXPECT_EQ(view.Selection().Single(), poly);
  EXPECT_EQ(host.propertiesAsked, 1);

  // On empty canvas nothing opens; while simulating the view leaves it alone.
  EXPECT_TRUE(view.OnLButtonDblClk({990, 790}, host));
  EXPECT_EQ(host.propertiesAsked, 1);
  bench.doc.m_bSimulating = 1;
  EXPECT_FALSE(view.OnLButtonDblClk({150, 620}, host));
  EXPECT_EQ(host.propertiesAsked, 1);
}

TEST_F(DrawToolsTest, TextAsksItsTextAndSizesItsFrameToIt) {
  struct Case {
    const char* name;
    std::optional<std::string> typed;
    CPoint from, to;
    CRect position;  // empty: nothing is made
  };
  const Case cases[] = {
      {"cancelled", std::nullopt, {100, 600}, {100, 600}, {}},
      {"empty", "", {100, 600}, {100, 600}, {}},
      // A click sizes the frame to the text as the window measures it.
      {"click", "Pump 1", {100, 600}, {101, 601}, {100, 600, 148, 618}},
      {"frame", "Tank", {300, 700}, {200, 650}, {200, 650, 300, 700}},
  };
  Choose(cmd::kToolText);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.text = c.typed;
    const size_t before = Count();
    const int asked = host.textAsked;
    CDrawObj* made = Drag(c.from, c.to);
    EXPECT_EQ(host.textAsked, asked + 1);
    EXPECT_FALSE(view.IsDrawing());
    if (c.position.IsRectEmpty()) {
      EXPECT_EQ(made, nullptr);
      EXPECT_EQ(Count(), before);
      continue;
    }
    auto* text = dynamic_cast<CDrawText*>(made);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(bench.doc.m_listDrawObjs.back().get(), made);
    EXPECT_EQ(text->m_strText, *c.typed);
    EXPECT_EQ(text->m_position, c.position);
    EXPECT_EQ(text->m_clrText, RGB(0, 0, 0));
    EXPECT_EQ(text->m_logfont.FaceName(), "Times New Roman");
    EXPECT_EQ(text->m_logfont.lfHeight, 16);
    EXPECT_EQ(view.Selection().Single(), made);
  }
  ASSERT_FALSE(host.fonts.empty());
  EXPECT_EQ(host.fonts.front().face, "Times New Roman");
  EXPECT_EQ(host.fonts.front().height, 16);
}

// A text object's Properties, from the menu or a double click, show its
// text and take a new one; the frame grows to hold it.
TEST_F(DrawToolsTest, ATextsPropertiesChangeItsText) {
  Choose(cmd::kToolText);
  host.text = "Pump";
  auto* text = dynamic_cast<CDrawText*>(Drag({100, 600}, {101, 601}));
  ASSERT_NE(text, nullptr);
  Choose(cmd::kToolSelect);
  EXPECT_EQ(view.CommandState(cmd::kProperties, host) & 1, 1);
  host.text = "Pump 12 main";
  ASSERT_TRUE(view.OnLButtonDblClk({110, 605}, host));
  EXPECT_EQ(host.textShown, "Pump");
  auto* changed = dynamic_cast<CDrawText*>(view.Selection().Single());
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->m_strText, "Pump 12 main");
  EXPECT_EQ(changed->m_position, CRect(100, 600, 196, 618));
  // Cancel changes nothing.
  host.text = std::nullopt;
  ASSERT_TRUE(view.OnCommand(cmd::kProperties, host));
  EXPECT_EQ(changed->m_strText, "Pump 12 main");
}

TEST_F(DrawToolsTest, BitmapLoadsItsFileAndMakesNothingWhenItDoesNotLoad) {
  WriteBitmap(temp / "pump.bmp", 30, 20);
  std::ofstream(temp / "notes.bmp") << "not a picture at all";
  struct Case {
    const char* name;
    std::optional<std::string> file;
    CPoint from, to;
    const char* message;  // "" for none
    CRect position;       // empty: nothing is made
  };
  const std::string good = (temp / "pump.bmp").string();
  const Case cases[] = {
      {"cancelled", std::nullopt, {100, 600}, {100, 600}, "", {}},
      {"missing",
       (temp / "gone.bmp").string(),
       {100, 600},
       {100, 600},
       "Designated Bitmap file not found",
       {}},
      {"no bitmap",
       (temp / "notes.bmp").string(),
       {100, 600},
       {100, 600},
       "The designated file is not a bitmap file",
       {}},
      // A click takes the picture's own size; a frame stretches it.
      {"click", good, {100, 600}, {102, 600}, "", {100, 600, 130, 620}},
      {"frame", good, {400, 600}, {300, 700}, "", {300, 600, 400, 700}},
  };
  Choose(cmd::kToolBitmap);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.file = c.file;
    host.messages.m_messages.clear();
    const size_t before = Count();
    bench.doc.SetModifiedFlag(false);
    CDrawObj* made = Drag(c.from, c.to);
    ASSERT_FALSE(host.kinds.empty());
    EXPECT_EQ(host.kinds.back(), CDrawViewHost::FileKind::bitmap);
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(host.messages.m_messages.empty());
    } else {
      EXPECT_EQ(host.Texts(), std::vector<std::string>{c.message});
    }
    if (c.position.IsRectEmpty()) {
      EXPECT_EQ(made, nullptr);
      EXPECT_EQ(Count(), before);
      EXPECT_FALSE(bench.doc.m_bModified);
      continue;
    }
    auto* picture = dynamic_cast<CBitmapObj*>(made);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->m_strPath, good);
    EXPECT_TRUE(picture->HasPicture());
    EXPECT_EQ(picture->m_nWidth, 30);
    EXPECT_EQ(picture->m_nHeight, 20);
    EXPECT_EQ(picture->m_position, c.position);
    EXPECT_EQ(view.Selection().Single(), made);
    EXPECT_TRUE(bench.doc.m_bModified);
  }
}

TEST_F(DrawToolsTest, AviMakesAnAnimationWithThePathAndRunsItsLoading) {
  Choose(cmd::kToolAvi);
  host.file = std::nullopt;
  EXPECT_EQ(Drag({100, 600}, {200, 680}), nullptr);
  host.file = "clips/fan.avi";
  auto* avi = dynamic_cast<CDrawAvi*>(Drag({200, 680}, {100, 600}));
  ASSERT_NE(avi, nullptr);
  EXPECT_EQ(host.kinds.back(), CDrawViewHost::FileKind::avi);
  EXPECT_EQ(avi->m_strPath, "clips/fan.avi");
  EXPECT_EQ(avi->m_position, (CRect{100, 600, 200, 680}));
  EXPECT_TRUE(avi->m_bLoaded);
  EXPECT_EQ(bench.doc.m_listDrawObjs.back().get(), avi);
  EXPECT_EQ(view.Selection().Single(), avi);
  // A click places a frame of a default size.
  auto* clicked = dynamic_cast<CDrawAvi*>(Click({300, 600}));
  ASSERT_NE(clicked, nullptr);
  EXPECT_EQ(clicked->m_position, (CRect{300, 600, 460, 720}));
}

TEST_F(DrawToolsTest, OpeningTheViewLoadsPicturesAndShowsEachMessageOnce) {
  WriteBitmap(temp / "valve.bmp", 12, 8);
  auto picture = [](const std::string& path) {
    auto p = std::make_unique<CBitmapObj>();
    p->m_position = {300, 600, 340, 640};
    p->m_strPath = path;
    return p;
  };
  auto& list = bench.doc.m_listDrawObjs;
  list.push_back(picture((temp / "valve.bmp").string()));
  list.push_back(picture((temp / "gone1.bmp").string()));
  list.push_back(picture((temp / "gone2.bmp").string()));
  auto rod = std::make_unique<CRodwnd>();
  rod->m_nInterval = 250;
  list.push_back(std::move(rod));
  auto* valve = dynamic_cast<CBitmapObj*>(list[list.size() - 4].get());

  ASSERT_TRUE(view.NeedsLoading());
  EXPECT_TRUE(view.LoadObjects(host));
  EXPECT_TRUE(valve->HasPicture());
  EXPECT_EQ(valve->m_nWidth, 12);
  // Two broken pictures: one message, not a box for each.
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Designated Bitmap file not found"});
  EXPECT_EQ(host.intervals, std::vector<int>{250});
  EXPECT_FALSE(view.NeedsLoading());
  EXPECT_FALSE(view.LoadObjects(host));
  EXPECT_EQ(host.messages.m_messages.size(), 1u);

  // A pasted picture is loaded with the paste.
  view.Selection().Clear();
  view.Selection().Add(valve);
  ASSERT_TRUE(view.OnCommand(cmd::kEditCopy, host));
  ASSERT_TRUE(view.OnCommand(cmd::kEditPaste, host));
  auto* pasted = dynamic_cast<CBitmapObj*>(list.back().get());
  ASSERT_NE(pasted, valve);
  EXPECT_TRUE(pasted->HasPicture());
  EXPECT_FALSE(view.NeedsLoading());

  // An undo puts back new objects: they load again, quietly when asked.
  std::vector<CDrawObj*> all;
  for (auto& obj : list) all.push_back(obj.get());
  std::string error;
  CObList<CDrawObj> restored;
  ASSERT_TRUE(ReadDrawClipboard(WriteDrawClipboard(all), restored, error)) << error;
  list = std::move(restored);
  ASSERT_TRUE(view.NeedsLoading());
  host.messages.m_messages.clear();
  EXPECT_TRUE(view.LoadObjects(host, true));
  EXPECT_TRUE(host.messages.m_messages.empty());
  EXPECT_TRUE(dynamic_cast<CBitmapObj&>(*list[list.size() - 5]).HasPicture());
}

}  // namespace
}  // namespace nuvel
