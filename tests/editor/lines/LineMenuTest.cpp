// The line pop-up menu, the connect commands, Change Line No and the pin
// number pop-up's rules.

#include <gtest/gtest.h>

#include "LineTestDiagram.h"
#include "base/StringTable.h"
#include "editor/LineMenu.h"
#include "editor/LinkRules.h"
#include "editor/PinNumberRules.h"

namespace nuvel {
namespace {

using test::CLineDiagram;

// No item is enabled while the line has no tags selected, and none is enabled for a null line.
// Once the line is highlighted, m_nShowMode decides each item. Cut is enabled for 0 and 1, Join
// for 1 and 2, No Line only for 0, Delete for all three, and Go To Partner only for 2.
TEST(LineMenuTest, ItemStatesFollowTheLinesDisplay) {
  const int items[] = {cmd::kCutLine, cmd::kJoinLine, cmd::kNoLine, cmd::kLineMenuDelete,
                       cmd::kGoToPartner};
  struct Case {
    int mode;
    bool enabled[5];
  };
  const Case cases[] = {{0, {true, false, true, true, false}},
                        {1, {true, true, false, true, false}},
                        {2, {false, true, false, true, true}}};
  for (const Case& c : cases) {
    CConnectLineObj line;
    line.m_nShowMode = c.mode;
    for (int i = 0; i < 5; ++i)
      EXPECT_FALSE(IsLineMenuEnabled(items[i], &line)) << "not highlighted";
    line.m_bTagsSelected = 1;
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(IsLineMenuEnabled(items[i], &line), c.enabled[i]) << c.mode << " " << i;
  }
  EXPECT_FALSE(IsLineMenuEnabled(cmd::kLineMenuDelete, nullptr));
  // ConnectModeOf maps the three connect commands to modes 0, 1 and 2, and any other command to
  // -1.
  EXPECT_EQ(ConnectModeOf(cmd::kConnectWithLine), 0);
  EXPECT_EQ(ConnectModeOf(cmd::kConnectWithoutLine), 1);
  EXPECT_EQ(ConnectModeOf(cmd::kConnectCutLine), 2);
  EXPECT_EQ(ConnectModeOf(cmd::kLink), -1);
}

// Cut sets show mode 2 and gives the line tags, after which Go To Partner moves m_nSelTag between
// 1 and 2. Join sets mode 0, and Go To Partner then returns false. No Line sets mode 1, and a
// second No Line returns false.
TEST(LineMenuTest, CutJoinNoLineAndGoToPartner) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  CBlockObj& b2 = d.Add(types::kOr, {541, 300});
  CConnectLineObj* line = nullptr;
  ASSERT_EQ(d.Link(b1, 0, b2, 2, {}, &line), 0);
  line->m_bTagsSelected = 1;
  EXPECT_TRUE(RunLineMenu(cmd::kCutLine, *line));
  EXPECT_EQ(line->m_nShowMode, 2);
  EXPECT_TRUE(line->HasTags());
  line->m_nSelTag = 1;
  EXPECT_TRUE(RunLineMenu(cmd::kGoToPartner, *line));
  EXPECT_EQ(line->m_nSelTag, 2);
  EXPECT_TRUE(RunLineMenu(cmd::kGoToPartner, *line));
  EXPECT_EQ(line->m_nSelTag, 1);
  EXPECT_TRUE(RunLineMenu(cmd::kJoinLine, *line));
  EXPECT_EQ(line->m_nShowMode, 0);
  EXPECT_FALSE(RunLineMenu(cmd::kGoToPartner, *line));
  EXPECT_TRUE(RunLineMenu(cmd::kNoLine, *line));
  EXPECT_EQ(line->m_nShowMode, 1);
  EXPECT_FALSE(RunLineMenu(cmd::kNoLine, *line));
}

// Label lines that share number 0 link B3's input 1 to B1's output code. Giving output label out1
// the number 0 is refused with "Line Error" and out1 keeps 1. Renumbering the input label to 1
// makes B3's input 1 take B2's nonzero output code.
TEST(ChangeLineNoTest, RenumberingJoinsALabelPair) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  CBlockObj& b2 = d.Add(types::kOr, {300, 400});
  CBlockObj& b3 = d.Add(types::kOr, {600, 200});
  CConnectLineObj* out0 = d.Label(b1, 0, {400, 150});
  CConnectLineObj* out1 = d.Label(b2, 0, {400, 350});
  CConnectLineObj* in = d.Label(b3, 1, {560, 150});
  ASSERT_TRUE(out0 && out1 && in);
  ASSERT_EQ(in->m_nLineNo, 0);
  EXPECT_EQ(b3.m_nPinLink[1], b1.m_nPinLink[0]);

  // An output side may not take the number of another output side.
  auto refused = ChangeLineNo(d.doc, *out1, 0);
  EXPECT_FALSE(refused.changed);
  EXPECT_EQ(refused.messages, std::vector<std::string>{"Line Error"});
  EXPECT_EQ(out1->m_nLineNo, 1);

  // The input side moves over to B2's label and takes its code.
  auto moved = ChangeLineNo(d.doc, *in, 1);
  EXPECT_TRUE(moved.changed);
  EXPECT_TRUE(moved.messages.empty());
  EXPECT_EQ(in->m_nLineNo, 1);
  EXPECT_EQ(b3.m_nPinLink[1], b2.m_nPinLink[0]);
  EXPECT_NE(b2.m_nPinLink[0], 0);
}

TEST(ChangeLineNoTest, RefusalsByTheBlocksAtEitherSide) {
  struct Case {
    const char* name;
    int number;
    bool changed;
    bool beep;  // the group the line leaves is unsound: "Invalid link" first
  };
  // Label lines: 0 from B1's output, 0 into B2 input 1, 1 from I1, 2 into Q1,
  // and the line under test, 3, into the comparator's input 1.
  const Case cases[] = {
      {"a free number", 7, true, false},
      {"the comparator takes a block's output label", 0, false, false},
      {"a terminal's output label may feed the comparator", 1, true, false},
      {"input sides do not share with an output terminal's input", 2, false, false},
  };
  // Each case builds the same diagram, then sets the numbers for I1, Q1 and the tested line
  // directly after Label. A refused change leaves the tested line at 3.
  for (const Case& c : cases) {
    CLineDiagram d;
    CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
    CBlockObj& b2 = d.Add(types::kOr, {600, 200});
    CBlockObj& cmp = d.Add(types::kComparator, {600, 400});
    ASSERT_EQ(d.Label(b1, 0, {400, 150})->m_nLineNo, 0);
    ASSERT_EQ(d.Label(b2, 1, {560, 150})->m_nLineNo, 0);
    CConnectLineObj* i1 = d.Label(d.I(1), 0, {200, 100});
    CConnectLineObj* q1 = d.Label(d.Q(1), 2, {900, 100});
    CConnectLineObj* l = d.Label(cmp, 1, {560, 380});
    ASSERT_TRUE(i1 && q1 && l);
    i1->m_nLineNo = 1;
    q1->m_nLineNo = 2;
    l->m_nLineNo = 3;
    const auto r = ChangeLineNo(d.doc, *l, c.number);
    EXPECT_EQ(r.changed, c.changed) << c.name;
    EXPECT_EQ(r.beep, c.beep) << c.name;
    EXPECT_EQ(l->m_nLineNo, c.changed ? c.number : 3) << c.name;
  }
}

// Two labels with one number at the same block, one on each side, make the group unsound.
// Renumbering either of them is then refused with a beep, and "Invalid link" comes before "Line
// Error".
TEST(ChangeLineNoTest, AnUnsoundGroupBeepsWithInvalidLinkFirst) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  // Two labels of one number at the same block, one at each side.
  CConnectLineObj* out = d.Label(b1, 0, {400, 150});
  CConnectLineObj* in = d.Label(b1, 1, {250, 150});
  ASSERT_TRUE(out && in);
  in->m_nLineNo = out->m_nLineNo;
  const auto r = ChangeLineNo(d.doc, *out, 5);
  EXPECT_FALSE(r.changed);
  EXPECT_TRUE(r.beep);
  EXPECT_EQ(r.messages, (std::vector<std::string>{"Invalid link", "Line Error"}));
}

// ApplyPinNumber runs on B1. The middle-relay rows give codes 34 for 0 and 161 for 127, which is
// 34 plus the number, and this matches the presets 43 and 39 commented as M9 and M5.
TEST(PinNumberTest, KindsNumbersAndPins) {
  struct Case {
    const char* name;
    int pin;
    PinNumberKind kind;
    int number;
    int code;  // the pin's code afterwards; -1: unchanged
    std::vector<int> messages;
  };
  const Case cases[] = {
      {"input I3 on an input", 1, PinNumberKind::in, 3, 3, {}},
      {"input past the controller's inputs", 1, PinNumberKind::in, 7, -1, {900}},
      {"input number on the output", 0, PinNumberKind::in, 2, -1, {900}},
      {"input zero", 1, PinNumberKind::in, 0, -1, {901, 900}},
      {"output zero", 0, PinNumberKind::out, 0, -1, {901, 900}},
      {"output Q4", 0, PinNumberKind::out, 4, 16, {}},
      {"output Q5 on a 4-output controller", 0, PinNumberKind::out, 5, -1, {900}},
      {"middle relay M0", 0, PinNumberKind::middleRelay, 0, 34, {}},
      {"middle relay M127", 2, PinNumberKind::middleRelay, 127, 161, {}},
      {"middle relay already driven by B2", 0, PinNumberKind::middleRelay, 5, -1, {900}},
      {"middle relay of its own output on an input", 3, PinNumberKind::middleRelay, 9, -1, {900}},
      {"number out of range", 1, PinNumberKind::middleRelay, 128, -1, {900}},
  };
  for (const Case& c : cases) {
    CLineDiagram d;
    CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
    CBlockObj& b2 = d.Add(types::kOr, {600, 200});
    b1.m_nPinLink[0] = 43;  // M9
    b2.m_nPinLink[0] = 39;  // M5
    // The pin's code is read before the call so that a refused row can check it is unchanged.
    const int before = b1.m_nPinLink[static_cast<size_t>(c.pin)];
    const auto r = ApplyPinNumber(d.doc, b1, c.pin, c.kind, c.number);
    EXPECT_EQ(r.applied, c.code >= 0) << c.name;
    EXPECT_EQ(r.messages, c.messages) << c.name;
    EXPECT_EQ(b1.m_nPinLink[static_cast<size_t>(c.pin)], c.code >= 0 ? c.code : before) << c.name;
    // An applied number clears m_bLinesShown, and a refusal leaves it at 1.
    EXPECT_EQ(b1.m_bLinesShown, c.code >= 0 ? 0 : 1) << c.name;
  }
  EXPECT_STREQ(LoadString(linktext::kNumberBelowOne),
               "Input or Output Numbers can not be smaller then 1");
}

}  // namespace
}  // namespace nuvel
