// The emulation view's edit commands on drawing objects and their refusals.

#include <gtest/gtest.h>

#include "doc/VynDoc.h"
#include "model/DrawElbow.h"
#include "model/DrawText.h"
#include "model/ElementClasses.h"
#include "sim/DrawEditCommands.h"

namespace nuvel {
namespace {

// A new 6/4 diagram: its 10 terminal rectangles, then a text, an elbow and
// a revolving pointer.
class DrawEditTest : public ::testing::Test {
 protected:
  // Inputs and outputs are set before InitNewDiagram, which gives 6 + 4 = 10 terminal rectangles;
  // the flag is reset so tests see only their own edits.
  DrawEditTest() {
    doc.m_nInputs = 6;
    doc.m_nOutputs = 4;
    doc.InitNewDiagram();
    auto t = std::make_unique<CDrawText>();
    t->m_position = {100, 620, 200, 640};
    t->m_strText = "Tank";
    // The list takes ownership; these pointers let tests reach the objects without searching.
    text = t.get();
    doc.m_listDrawObjs.push_back(std::move(t));
    auto e = std::make_unique<CDrawElbow>();
    e->m_position = {300, 620, 360, 680};
    elbow = e.get();
    doc.m_listDrawObjs.push_back(std::move(e));
    auto r = std::make_unique<CRevolvewnd>();
    r->m_position = {400, 620, 460, 680};
    doc.m_listDrawObjs.push_back(std::move(r));
    doc.SetModifiedFlag(false);
  }
  size_t Count() const { return doc.m_listDrawObjs.size(); }

  CVynDoc doc;
  CDrawSelection sel;
  CRecordingMessageHost messages;
  CDrawText* text = nullptr;
  CDrawElbow* elbow = nullptr;
};

// Delete removes only objects without a terminal: the 10 terminal rectangles stay selected, one
// message is raised and the document counts as modified.
TEST_F(DrawEditTest, SelectAllThenDeleteKeepsTheTerminalRectanglesSelected) {
  ASSERT_EQ(Count(), 13u);
  ASSERT_TRUE(sel.SelectAll(doc));
  EXPECT_EQ(sel.Objects().size(), 13u);
  ASSERT_TRUE(sel.Delete(doc, messages));
  EXPECT_EQ(Count(), 10u);
  EXPECT_EQ(sel.Objects().size(), 10u);
  for (CDrawObj* obj : sel.Objects()) EXPECT_NE(dynamic_cast<CDrawRect*>(obj)->m_nTerminal, 0);
  ASSERT_EQ(messages.m_messages.size(), 1u);
  EXPECT_EQ(messages.m_messages[0].text, "Not possible to delete Input/Output Block");
  EXPECT_TRUE(doc.m_bModified);

  // Only bound rectangles selected: nothing goes, the message again.
  ASSERT_TRUE(sel.Delete(doc, messages));
  EXPECT_EQ(Count(), 10u);
  EXPECT_EQ(messages.m_messages.size(), 2u);
  // Nothing selected: nothing to do.
  sel.Clear();
  // An empty selection, or an empty list for SelectAll, makes the command return false.
  EXPECT_FALSE(sel.Delete(doc, messages));
  doc.m_listDrawObjs.clear();
  EXPECT_FALSE(sel.SelectAll(doc));
}

TEST_F(DrawEditTest, CopyAndPasteBringTheObjectsBackAsNewSelectedOnes) {
  sel.Add(elbow);
  sel.Add(text);
  // Paste appends new objects, 13 + 2 = 15, and the selection becomes the pasted ones.
  const std::vector<uint8_t> bytes = sel.Copy(doc);
  std::string error;
  ASSERT_TRUE(sel.Paste(doc, bytes, error)) << error;
  ASSERT_EQ(Count(), 15u);
  ASSERT_EQ(sel.Objects().size(), 2u);
  // List order is kept: the text came before the elbow.
  const auto* pastedText = dynamic_cast<CDrawText*>(sel.Objects()[0]);
  ASSERT_NE(pastedText, nullptr);
  EXPECT_NE(pastedText, text);
  EXPECT_EQ(pastedText->m_strText, "Tank");
  EXPECT_EQ(pastedText->m_position, text->m_position);
  EXPECT_NE(dynamic_cast<CDrawElbow*>(sel.Objects()[1]), nullptr);

  // Cut is Copy then Delete; damaged bytes paste nothing.
  std::vector<uint8_t> damaged = bytes;
  // Half the bytes: Paste fails, fills error and adds nothing.
  damaged.resize(damaged.size() / 2);
  EXPECT_FALSE(sel.Paste(doc, damaged, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Count(), 15u);
}

TEST_F(DrawEditTest, FrontRearAndElbowStyleNeedOneSelectedObject) {
  EXPECT_FALSE(sel.MoveToFront(doc, true));
  sel.Add(text);
  // false moves the object to the list's front and true to its back; the count stays 13.
  ASSERT_TRUE(sel.MoveToFront(doc, false));
  EXPECT_EQ(doc.m_listDrawObjs.front().get(), text);
  ASSERT_TRUE(sel.MoveToFront(doc, true));
  EXPECT_EQ(doc.m_listDrawObjs.back().get(), text);
  EXPECT_EQ(Count(), 13u);

  // ElbowStyle reads -1 unless exactly one elbow is selected, and SetElbowStyle then refuses; with
  // the elbow alone it accepts 3 but refuses 4.
  EXPECT_EQ(sel.ElbowStyle(), -1);
  EXPECT_FALSE(sel.SetElbowStyle(2));
  sel.Clear();
  sel.Add(elbow);
  EXPECT_EQ(sel.ElbowStyle(), 0);
  ASSERT_TRUE(sel.SetElbowStyle(3));
  EXPECT_EQ(elbow->m_nElbowStyle, 3);
  EXPECT_FALSE(sel.SetElbowStyle(4));
  sel.Add(text);
  EXPECT_EQ(sel.ElbowStyle(), -1);
}

}  // namespace
}  // namespace nuvel
