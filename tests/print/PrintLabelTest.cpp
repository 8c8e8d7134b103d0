/*
 * Checks the print label: the seven text lines PrintLabelLines builds from the document's fields,
 * how DrawPrintLabel rules its box and picks fonts in the view's label band, how FitFileLine
 * shortens a long path, and how SetLabelField and ApplyLabelFields hold each field to its limits.
 * All tests run under the UtcClock fixture so the formatted date does not depend on the machine's
 * time zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "PrintTestSupport.h"
#include "print/LabelFields.h"
#include "print/PrintLabel.h"

namespace nuvel {

namespace {

// Label dates are local time; the tests read them in UTC.
struct UtcClock : ::testing::Test {
  // Runs before each test; tzset must follow setenv so the C library rereads TZ before any date is
  // formatted.
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

constexpr int64_t kMarch1 = 1709294400 + 3 * 3600 + 4 * 60 + 5;  // 2024-03-01 15:04:05 UTC

}  // namespace

using LabelTest = UtcClock;

TEST_F(LabelTest, SevenLinesInTheirFormats) {
  test::CPrintableDiagram d;
  d.doc.m_strTitle = "Pump";
  d.doc.m_strSize = "A4";
  d.doc.m_strNumber = "N-17";
  d.doc.m_fRevision = 2.5f;
  d.doc.m_timeDate = kMarch1;
  d.doc.m_strDrawnBy = "Ana";
  // Revision is right-aligned to width 5 with two decimals, so 2.5 gives " 2.50" and 100 overflows
  // to "100.00"; date parts carry no zero padding.
  const std::array<std::string, 7> expected = {
      "File : /work/p.wex", "Title : Pump",           "Size : A4",   "Number : N-17",
      "Revision :  2.50",   "Date : 2024-3-1 15:4:5", "DrawBy : Ana"};
  EXPECT_EQ(PrintLabelLines(d.doc, "/work/p.wex"), expected);

  d.doc.m_fRevision = 100.0f;
  EXPECT_EQ(PrintLabelLines(d.doc, "")[4], "Revision : 100.00");
  // The small label (zoom 0.5) writes the date as y:m:d-h:m:s.
  d.view.OnZoom(0.5f);
  EXPECT_EQ(PrintLabelLines(d.doc, "")[5], "Date : 2024:3:1-15:4:5");
}

// The box starts at 1040 − 560 = 480 and splits at 480 + 560 × 4/7 = 800; texts start 4 units into
// each column, at 484 and 804.
TEST_F(LabelTest, TheRuledBoxAndItsFonts) {
  test::CPrintableDiagram d;
  CRecordingDrawContext dc;
  DrawPrintLabel(dc, d.doc, "/p.wex", d.view.LabelBand());
  // Band (70, 645, 1040, 705); the box is the right 560 units, split at 4/7.
  EXPECT_TRUE(dc.Has("Rectangle(480,645,1040,705)"));
  EXPECT_EQ(dc.Calls("LineTo").size(), 4u);  // three rules and the split
  EXPECT_TRUE(dc.Has("LineTo(800,705)"));
  EXPECT_EQ(dc.Calls("TextOut").size(), 7u);
  EXPECT_TRUE(dc.HasPrefix("TextOut(484,645,\"File : /p.wex\") color=0x000000 font=15x8"));
  EXPECT_TRUE(dc.HasPrefix("TextOut(804,675,\"DrawBy : \")"));
  // The last row keeps clear of the window's border (3 wide) on the box's
  // bottom edge: its text ends 2 units above 705.
  EXPECT_TRUE(dc.HasPrefix("TextOut(484,688,\"Number : \")"));

  // At zoom 0.5 the font asked for shrinks with the view, 15x8 becoming 7x4.
  d.view.OnZoom(0.5f);
  CRecordingDrawContext small;
  DrawPrintLabel(small, d.doc, "/p.wex", d.view.LabelBand());
  EXPECT_TRUE(small.HasPrefix("TextOut(") && !small.Calls("TextOut")[0].empty());
  EXPECT_NE(small.Calls("TextOut")[0].find("font=7x4"), std::string::npos);
}

// The folder loses its leading characters, replaced by "...", until caption and path fit 39
// characters ("File : " 7 + "..." 3 + 29 = 39); the name is kept whole even when it alone
// overflows, and then the folder is dropped entirely.
TEST_F(LabelTest, TheFileLineShortensTheFolderNeverTheName) {
  CRecordingDrawContext dc;
  CFontRequest font;
  font.width = 8;
  dc.SelectFont(font);
  const std::string caption = "File";
  // 39 characters of 8 pixels fit into 312.
  struct Case {
    const char* path;
    const char* line;
  };
  const Case cases[] = {
      {"/home/ana/every_block.wex", "File : /home/ana/every_block.wex"},
      {"/home/ana/projects/nuvel/tests/fixtures/every_block.wex",
       "File : ...ests/fixtures/every_block.wex"},
      {"C:\\Users\\ana\\Documents\\Diagrams\\every_block.wex",
       "File : ...ents\\Diagrams\\every_block.wex"},
      {"/a/a_name_of_thirty_six_characters__.wex",
       "File : ...a_name_of_thirty_six_characters__.wex"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitFileLine(dc, caption, c.path, 312), c.line) << c.path;
  }

  // Drawn, a name too long for the column is narrowed, not cut.
  test::CPrintableDiagram d;
  CRecordingDrawContext label;
  const std::string path = "/x/" + std::string(60, 'n') + ".wex";
  DrawPrintLabel(label, d.doc, path, d.view.LabelBand());
  const std::string first = label.Calls("TextOut")[0];
  EXPECT_NE(first.find(std::string(60, 'n') + ".wex\""), std::string::npos) << first;
  EXPECT_NE(first.find("font=15x4"), std::string::npos) << first;
}

// Limits: title and drawn-by 30 characters, size 5, number 10, revision a whole number text from 0
// to 100, date a real calendar day with optional time; unknown keys are refused.
TEST_F(LabelTest, LabelFieldsKeepTheirLimits) {
  CVynDoc doc;
  CLabelFields f = LabelFieldsOf(doc);
  std::string error;
  struct Case {
    const char* key;
    std::string value;
    bool ok;
  };
  const Case cases[] = {
      {"title", std::string(30, 't'), true},
      {"title", std::string(31, 't'), false},
      {"size", "A4-xx", true},
      {"size", "A4-xxx", false},
      {"number", std::string(10, '9'), true},
      {"number", std::string(11, '9'), false},
      {"drawnby", std::string(30, 'd'), true},
      {"drawnby", std::string(31, 'd'), false},
      {"revision", "0", true},
      {"revision", "100", true},
      {"revision", "100.01", false},
      {"revision", "-0.5", false},
      {"revision", "nan", false},
      {"revision", "2x", false},
      {"date", "2024-03-01 15:04:05", true},
      {"date", "2024-03-01", true},
      {"date", "2024-02-30", false},
      {"date", "2024-13-01", false},
      {"date", "yesterday", false},
      {"colour", "red", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetLabelField(f, c.key, c.value, error), c.ok) << c.key << "=" << c.value;
  }
  EXPECT_TRUE(SetLabelField(f, "date", "2024-03-01 15:04:05", error));
  EXPECT_EQ(f.date, kMarch1);
  EXPECT_TRUE(SetLabelField(f, "revision", "2.5", error));
  // The refused values never overwrote the record, so it still holds the 30-character title and
  // the size "A4-xx".
  ASSERT_TRUE(ApplyLabelFields(doc, f));
  EXPECT_EQ(doc.m_strTitle, std::string(30, 't'));
  EXPECT_EQ(doc.m_fRevision, 2.5f);
  EXPECT_EQ(doc.m_timeDate, kMarch1);

  // Set directly, past SetLabelField, so only ApplyLabelFields checks it; the refusal leaves the
  // document's size as applied before.
  f.size = "toolong";
  EXPECT_FALSE(ApplyLabelFields(doc, f));
  EXPECT_EQ(doc.m_strSize, "A4-xx");
}

}  // namespace nuvel
