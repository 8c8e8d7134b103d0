// The stored form of the drawing objects and elements, byte for byte.

#include <gtest/gtest.h>

#include <functional>

#include "model/BitmapObj.h"
#include "model/DrawAvi.h"
#include "model/DrawElbow.h"
#include "model/DrawPoly.h"
#include "model/DrawText.h"
#include "model/ElementClasses.h"
#include "model/ModelClasses.h"
#include "support/Bytes.h"

namespace nuvel::test {
namespace {

// Serializes the object alone, with no class name in front, so the bytes are exactly what its
// Serialize writes and the lengths below can be counted field by field.
std::vector<uint8_t> Record(CObject& obj) {
  CArchive ar;
  obj.Serialize(ar);
  return ar.TakeBuffer();
}

// The bytes after the 48 of the common part.
std::string OwnPart(CObject& obj) {
  // The 48 common bytes are 16 of position, 2 for the pen flag, 16 of pen, 2 for the brush flag
  // and 12 of brush, as the next test spells out.
  const auto bytes = Record(obj);
  return Hex(std::span(bytes).subspan(48));
}

TEST(DrawRecord, CommonPartHoldsPositionPenAndBrush) {
  // The rectangle is stored as given, not normalised: bottom -4 stays below top 2 and goes out as
  // FC FF FF FF, and 300 goes out as 2C 01 00 00, low byte first.
  CDrawObj obj(CRect(1, 2, 300, -4));
  EXPECT_EQ(Hex(Record(obj)),
            "01 00 00 00 02 00 00 00 2C 01 00 00 FC FF FF FF "  // position
            "01 00 "                                            // pen on
            "06 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 "  // inside frame, 1 x 1, black
            "01 00 "                                            // brush on
            "00 00 00 00 C0 C0 C0 00 01 00 00 00");             // solid, light grey, hatch 1
}

// Lengths come from the stored layouts shown below: a path or text is one length byte and then its
// characters ("a.bmp" adds 1 + 5), a poly point is 8 bytes, a font is 60 bytes, and every element
// class adds an 18-byte element part.
TEST(DrawRecord, EveryClassStoresItsLength) {
  auto poly = std::make_unique<CDrawPoly>();
  poly->m_points = {{1, 2}, {3, 4}, {5, 6}};
  auto bitmap = std::make_unique<CBitmapObj>();
  bitmap->m_strPath = "a.bmp";
  auto text = std::make_unique<CDrawText>();
  text->m_strText = "Hi";
  auto avi = std::make_unique<CDrawAvi>();
  avi->m_strPath = "x.avi";
  auto chars = std::make_unique<CCharwnd>();
  chars->m_strText = "12";

  struct Case {
    const char* name;
    std::unique_ptr<CObject> obj;
    size_t length;
  };
  Case cases[] = {
      {"CDrawRect", std::make_unique<CDrawRect>(), 48 + 2 + 8 + 12 + 4 + 4},
      {"CDrawPoly", std::move(poly), 48 + 2 + 2 + 24},  // three points
      {"CBitmapObj", std::move(bitmap), 48 + 4 + 4 + 1 + 5},
      {"CDrawText", std::move(text), 48 + 4 + 1 + 2 + 60},
      {"CDrawAvi", std::move(avi), 48 + 1 + 5 + 4 + 4},
      {"CDrawElbow", std::make_unique<CDrawElbow>(), 48 + 16},
      {"CElementWnd", std::make_unique<CElementWnd>(), 48 + 18},
      {"CRevolvewnd", std::make_unique<CRevolvewnd>(), 48 + 18},
      {"CRodwnd", std::make_unique<CRodwnd>(), 48 + 18},
      {"CSwitchwnd", std::make_unique<CSwitchwnd>(), 48 + 18},
      {"CCiculation_line", std::make_unique<CCiculation_line>(), 48 + 18 + 2},
      {"CCurveChart", std::make_unique<CCurveChart>(), 48 + 18},
      {"CCharwnd", std::move(chars), 48 + 18 + 1 + 2 + 4 + 60 + 4},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The class name is checked as well because list serialization writes it and reading creates
    // objects by it, so a wrong name would break loading even with the right length.
    EXPECT_STREQ(c.obj->GetRuntimeClass()->m_lpszClassName, c.name);
    EXPECT_EQ(Record(*c.obj).size(), c.length);
  }
}

TEST(DrawRecord, ShapeFieldsGoInTheirStoredOrder) {
  CDrawElbow elbow;
  elbow.m_nElbowStyle = 2;
  EXPECT_EQ(OwnPart(elbow), "28 28 28 00 FF FF FF 00 28 28 28 00 02 00 00 00");

  CBitmapObj bitmap;
  bitmap.m_strPath = "p";
  bitmap.m_nWidth = 7;
  bitmap.m_nHeight = 5;
  // Width 7 and height 5 as 4 bytes each, then the path as length 1 and 'p' (0x70).
  EXPECT_EQ(OwnPart(bitmap), "07 00 00 00 05 00 00 00 01 70");

  CDrawAvi avi;
  avi.m_strPath = "v";
  avi.m_nAviSetting1 = 3;
  avi.m_nAviSetting2 = -1;
  // A setting of -1 is written as four FF bytes, so the settings are signed 32-bit values.
  EXPECT_EQ(OwnPart(avi), "01 76 03 00 00 00 FF FF FF FF");

  CDrawText text;
  text.m_clrText = 0x123456;
  text.m_strText = "A";
  text.m_logfont.lfHeight = -12;
  text.m_logfont.lfWeight = 700;
  text.m_logfont.lfItalic = 1;
  text.m_logfont.SetFaceName("Arial");
  const auto bytes = Record(text);
  // The colour 0x123456 goes out low byte first with a zero top byte, then the text as length 1
  // and 'A' (0x41).
  EXPECT_EQ(Hex(std::span(bytes).subspan(48, 6)), "56 34 12 00 01 41");
  // The first 28 bytes of the font: height -12 as F4 FF FF FF, three zero fields, weight 700 as BC
  // 02, then single-byte fields of which only italic is set.
  EXPECT_EQ(Hex(std::span(bytes).subspan(54, 28)),
            "F4 FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00 BC 02 00 00 "
            "01 00 00 00 00 00 00 00");
  // The face name starts right after those 28 bytes, at 54 + 28 = 82, and ends with a zero byte.
  EXPECT_EQ(Hex(std::span(bytes).subspan(82, 6)), "41 72 69 61 6C 00");
}

TEST(DrawRecord, ElementPartAndCharDisplayDefaults) {
  CCharwnd chars;
  const auto bytes = Record(chars);
  ASSERT_EQ(bytes.size(), 48u + 18u + 1u + 4u + 60u + 4u);
  // Timer id, interval, value, parameter, first-draw flag.
  EXPECT_EQ(Hex(std::span(bytes).subspan(48, 18)),
            "00 00 00 00 64 00 00 00 00 00 00 00 03 00 00 00 01 00");
  // At 66 come the empty text (one length byte 0), mode 0 as 4 bytes, then the font's height 16
  // and width 9; the face therefore starts at 66 + 1 + 4 + 28 = 99 and takes the 15 characters of
  // its name.
  EXPECT_EQ(Hex(std::span(bytes).subspan(66, 13)),
            "00 00 00 00 00 10 00 00 00 09 00 00 00");  // empty text, mode 0, font 16 x 9
  const std::string face(bytes.begin() + 99, bytes.begin() + 114);
  EXPECT_EQ(face, "Times New Roman");
  EXPECT_EQ(Hex(std::span(bytes).subspan(bytes.size() - 4)), "FF 00 00 00");

  CCiculation_line flow;
  flow.m_nOrientation = 1;
  // The flow line's element part carries value 30 (0x1E) and parameter 5, and its orientation
  // follows as the 2 extra bytes.
  EXPECT_EQ(OwnPart(flow), "00 00 00 00 64 00 00 00 1E 00 00 00 05 00 00 00 01 00 01 00");
}

TEST(DrawRecord, ElementDefaults) {
  EXPECT_EQ(CRevolvewnd().m_nParam, 6);
  EXPECT_EQ(CRevolvewnd().m_nAngle, 60);
  EXPECT_EQ(CRodwnd().m_nParam, 2);
  EXPECT_EQ(CRodwnd().m_nValue, 0);
  EXPECT_EQ(CSwitchwnd().m_nLastFrame, 1);
  EXPECT_EQ(CCiculation_line().m_nParam, 5);
  EXPECT_EQ(CCiculation_line().m_nValue, 30);
  const CCurveChart chart;
  ASSERT_EQ(chart.m_traces.size(), 3u);
  EXPECT_EQ(chart.m_traces[0].color, RGB(0, 255, 0));
  EXPECT_EQ(chart.m_traces[1].color, RGB(255, 0, 0));
  EXPECT_EQ(chart.m_traces[2].color, RGB(255, 255, 255));
  EXPECT_EQ(chart.m_traces[2].maximum, 100);
  EXPECT_EQ(CElementWnd().m_nInterval, 100);
  EXPECT_EQ(CCharwnd().m_nParam, 3);
  EXPECT_EQ(CCharwnd().m_logfont.FaceName(), "Times New Roman");
}

TEST(DrawRecord, PolygonCountsAreCheckedAgainstTheData) {
  CDrawPoly poly;
  poly.m_points = {{1, 2}, {3, 4}};
  // With the allocation count set below the point count, both stored counts still read 2.
  poly.m_nAllocPoints = 1;  // never written smaller than the count
  auto bytes = Record(poly);
  EXPECT_EQ(Hex(std::span(bytes).subspan(48, 4)), "02 00 02 00");

  // Raising the first count's low byte claims 255 points where the data holds 2, so reading has to
  // stop with an exception instead of running past the buffer.
  bytes[48] = 0xFF;  // 255 points claimed, 2 present
  CArchive in(bytes);
  CDrawPoly loaded;
  EXPECT_THROW(loaded.Serialize(in), CArchiveException);
}

// Every class goes out, comes back through the class names with CDrawObj as
// the list's class, and goes out again with the same bytes.
TEST(DrawRecord, ListRoundTripKeepsEveryByte) {
  // Reading creates each object from the class name in the stream, which needs the classes
  // registered first.
  RegisterModelClasses();
  CObList<CDrawObj> list;
  // Each object gets a non-default position, brush flag and pen colour before its own setter runs,
  // so a common field that is lost on reading changes the bytes written again.
  auto add = [&](auto obj, const std::function<void(decltype(*obj)&)>& set) {
    obj->m_position = {10, 20, 110, 70};
    obj->m_bBrush = 0;
    obj->m_logpen.lopnColor = 0x0000FF;
    set(*obj);
    list.push_back(std::move(obj));
  };
  add(std::make_unique<CDrawRect>(), [](CDrawRect& r) { r.m_nTerminal = 51; });
  add(std::make_unique<CDrawPoly>(), [](CDrawPoly& p) {
    p.m_points = {{0, 0}, {5, 9}, {-3, 4}};
    p.m_nAllocPoints = 8;
  });
  add(std::make_unique<CBitmapObj>(), [](CBitmapObj& b) { b.m_strPath = "/pics/motor.bmp"; });
  add(std::make_unique<CDrawText>(), [](CDrawText& t) {
    t.m_strText = "Pump";
    t.m_logfont.SetFaceName("Arial");
  });
  add(std::make_unique<CDrawAvi>(), [](CDrawAvi& a) { a.m_nAviSetting2 = 77; });
  add(std::make_unique<CDrawElbow>(), [](CDrawElbow& e) { e.m_nElbowStyle = 3; });
  add(std::make_unique<CRevolvewnd>(), [](CRevolvewnd& e) { e.m_nTimerId = 9; });
  add(std::make_unique<CRodwnd>(), [](CRodwnd& e) { e.m_nValue = 12; });
  add(std::make_unique<CSwitchwnd>(), [](CSwitchwnd& e) { e.m_bFirstDraw = 0; });
  add(std::make_unique<CCiculation_line>(), [](CCiculation_line& e) { e.m_nOrientation = 1; });
  add(std::make_unique<CCurveChart>(), [](CCurveChart& e) { e.m_nInterval = 250; });
  add(std::make_unique<CCharwnd>(), [](CCharwnd& e) {
    e.m_strText = "12:00";
    e.m_nMode = 2;
  });

  CArchive out;
  SerializeList(out, list, NUVEL_RUNTIME_CLASS(CDrawObj));
  const auto bytes = out.TakeBuffer();

  CArchive in(bytes);
  CObList<CDrawObj> loaded;
  SerializeList(in, loaded, NUVEL_RUNTIME_CLASS(CDrawObj));
  // Nothing may be left over, so each class reads back exactly as many bytes as it wrote.
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(loaded.size(), list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(loaded[i]->GetRuntimeClass(), list[i]->GetRuntimeClass()) << i;
  }
  // Index 1 is the poly and 11 the char display, in the order they were added; the negative point
  // checks signed coordinates.
  EXPECT_EQ(dynamic_cast<CDrawPoly&>(*loaded[1]).m_points[2], (CPoint{-3, 4}));
  EXPECT_EQ(dynamic_cast<CCharwnd&>(*loaded[11]).m_strText, "12:00");

  CArchive again;
  SerializeList(again, loaded, NUVEL_RUNTIME_CLASS(CDrawObj));
  // Writing the loaded list again must give the first bytes, so any field that a class drops or
  // misreads shows up here.
  EXPECT_EQ(again.Buffer(), bytes);
}

}  // namespace
}  // namespace nuvel::test
