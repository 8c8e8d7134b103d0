// The rules that refuse a link, the link area and the label-line limit.

#include <gtest/gtest.h>

#include "LineTestDiagram.h"
#include "editor/LinkRules.h"

namespace nuvel {
namespace {

using test::CLineDiagram;

TEST(LinkRulesTest, StartPins) {
  struct Case {
    const char* name;
    int code;  // the pin's link code before the click
    int pin;
    bool linked;  // a line already ends there
    bool refused;
  };
  const Case cases[] = {
      {"free input", 23, 1, false, false},     {"input with HI", 21, 1, false, true},
      {"input fed by I1", 1, 2, false, true},  {"linked input", 23, 1, true, true},
      {"output with M0", 34, 0, false, false}, {"output driving Q1", 13, 0, false, true},
  };
  for (const Case& c : cases) {
    CLineDiagram d;
    CBlockObj& b = d.Add(types::kAnd, {300, 200});
    CBlockObj& other = d.Add(types::kOr, {500, 200});
    if (c.linked) {
      ASSERT_EQ(d.Link(other, 0, b, c.pin), 0) << c.name;
    }
    b.m_nPinLink[static_cast<size_t>(c.pin)] = c.code;
    EXPECT_EQ(RefuseLinkStart(d.doc, b, c.pin) != 0, c.refused) << c.name;
    if (c.refused) {
      EXPECT_EQ(RefuseLinkStart(d.doc, b, c.pin), linktext::kInvalidLink);
    }
  }
  CLineDiagram d;
  EXPECT_EQ(RefuseLinkStart(d.doc, d.I(1), 0), 0);
  EXPECT_EQ(RefuseLinkStart(d.doc, d.Q(1), 2), 0);
}

TEST(LinkRulesTest, EndPins) {
  // S, s: where the line started; E, e: the pin clicked.
  enum Who { b1, b2, cmp, i1, q1 };
  struct Case {
    const char* name;
    Who s;
    int sPin;
    Who e;
    int ePin;
    bool refused;
  };
  const Case cases[] = {
      {"output to input", b1, 0, b2, 1, false},
      {"input to output", b2, 2, b1, 0, false},
      {"input terminal to input", i1, 0, b1, 1, false},
      {"output to output terminal", b1, 0, q1, 2, false},
      {"input to input", b1, 1, b2, 2, true},
      {"output to output", b1, 0, b2, 0, true},
      {"one block", b1, 0, b1, 1, true},
      {"comparator input from a block", cmp, 1, b1, 0, true},
      {"comparator input from an input terminal", cmp, 1, i1, 0, false},
      {"block to comparator input", b1, 0, cmp, 3, true},
      {"input terminal to comparator input", i1, 0, cmp, 1, false},
      {"input terminal to output terminal", i1, 0, q1, 2, true},  // I1 carries code 1
  };
  for (const Case& c : cases) {
    CLineDiagram d;
    CBlockObj* who[] = {&d.Add(types::kAnd, {300, 200}), &d.Add(types::kOr, {500, 200}),
                        &d.Add(types::kComparator, {700, 200}), &d.I(1), &d.Q(1)};
    const int got = RefuseLinkEnd(d.doc, *who[c.s], c.sPin, *who[c.e], c.ePin);
    EXPECT_EQ(got, c.refused ? linktext::kInvalidLink : 0) << c.name;
  }
}

TEST(LinkRulesTest, EndPinsThatAreTaken) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  CBlockObj& b2 = d.Add(types::kOr, {500, 200});
  CBlockObj& b3 = d.Add(types::kOr, {700, 200});
  ASSERT_EQ(d.Link(b1, 0, b2, 1), 0);
  EXPECT_EQ(RefuseLinkEnd(d.doc, b3, 0, b2, 1), linktext::kInvalidLink);  // linked input
  b2.m_nPinLink[2] = 22;                                                  // LO
  EXPECT_EQ(RefuseLinkEnd(d.doc, b3, 0, b2, 2), linktext::kInvalidLink);
  ASSERT_EQ(d.Link(b2, 0, d.Q(1), 2), 0);
  // Q1 is driven now: a second source is refused, and so is a line into B2's output.
  EXPECT_EQ(RefuseLinkEnd(d.doc, b3, 0, d.Q(1), 2), linktext::kInvalidLink);
  EXPECT_EQ(RefuseLinkEnd(d.doc, b3, 1, b2, 0), linktext::kInvalidLink);
  // A block whose output already carries a code may not feed an output terminal.
  EXPECT_EQ(RefuseLinkEnd(d.doc, b1, 0, d.Q(2), 2), linktext::kInvalidLink);
}

TEST(LinkRulesTest, LinkAreaAndLabelLimit) {
  const CRect window{70, 70, 1040, 705};
  const int32_t labelTop = 645;
  struct Case {
    CPoint p;
    bool inside;
  };
  const Case cases[] = {{{70, 70}, true},     {{69, 300}, false}, {{1064, 300}, true},
                        {{1065, 300}, false}, {{500, 644}, true}, {{500, 645}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsInLinkArea(window, labelTop, c.p), c.inside) << c.p.x << "," << c.p.y;
  }
  EXPECT_EQ(RefuseLabelLine(99), 0);
  EXPECT_EQ(RefuseLabelLine(100), linktext::kTooManyLabelLines);
}

}  // namespace
}  // namespace nuvel
