/*
 * Tests how CBlockProperties::Open reads one block into a dialog state: a title, a page chosen by
 * block type, special-input lists for pins 1 to 3 and a middle-relay edit. ApplyBlockProperties
 * then writes that edited state back into the block and the document. Each test opens a block,
 * edits the returned copy's fields as a user would, queues yes/no answers in the host's message
 * box and applies the result. The checks cover pin codes, lines, comments and the messages shown.
 * A refused page value returns stayOpen with the diagram's bytes unchanged, and a state opened
 * while simulating is read-only, so applying it changes nothing.
 */
#include <gtest/gtest.h>

#include "PropsTestSupport.h"
#include "base/StoredText.h"
#include "base/StringTable.h"
#include "editor/props/BlockProperties.h"
#include "model/BlockComp.h"
#include "model/BlockTime.h"
#include "model/Catalogue.h"

namespace nuvel::props {
namespace {

using test::CPropsDiagram;

// Collects the item labels so a whole list compares as one vector.
std::vector<std::string> Labels(const CSpecialInputList& list) {
  std::vector<std::string> out;
  for (const auto& item : list.items) out.push_back(item.label);
  return out;
}

TEST(BlockPropertiesTest, TitleAndPageFollowTheBlockType) {
  CPropsDiagram d;
  const struct {
    int type;
    const char* title;
    size_t page;  // index in CPropertyPage
  } cases[] = {
      {types::kOnDelay, "Properties  [ On Delay ]", 1},
      {types::kUpCounter, nullptr, 2},
      {types::kClockSwitch, nullptr, 3},
      {types::kComparator, nullptr, 4},
      {types::kTelephone, nullptr, 5},
      {types::kRecording, nullptr, 6},
      {types::kAnd, "Properties  [ AND ]", 0},
      {types::kRSRelay, nullptr, 0},
      {types::kStepRelay, nullptr, 0},
  };
  for (const auto& c : cases) {
    // False means not simulating; the page index is the alternative the variant holds for this
    // type.
    const CBlockProperties p = CBlockProperties::Open(d.Add(c.type), false);
    EXPECT_EQ(p.page.index(), c.page) << c.type;
    // A null title means only the page is checked for that type.
    if (c.title) {
      EXPECT_EQ(p.strTitle, c.title);
    }
  }
}

TEST(BlockPropertiesTest, SpecialInputListsOfferWhatTheTypeTakes) {
  CPropsDiagram d;
  // Every list starts with HI, LO and X; some types add P0 to P9, and the comparator adds LM.
  const std::vector<std::string> plain{"HI", "LO", "X"};
  std::vector<std::string> markers = plain;
  for (int i = 0; i <= 9; ++i) markers.push_back("P" + std::to_string(i));
  std::vector<std::string> constant = plain;
  constant.push_back("LM");
  const struct {
    int type;
    std::array<std::vector<std::string>, 4> lists;
    std::array<bool, 4> enabled;
  } cases[] = {
      {types::kAnd, {{{}, plain, plain, plain}}, {{false, true, true, true}}},
      {types::kNot, {{{}, plain, plain, plain}}, {{false, false, true, false}}},
      {types::kRSRelay, {{{}, markers, plain, markers}}, {{false, true, false, true}}},
      {types::kTelephone, {{{}, plain, markers, plain}}, {{false, false, true, false}}},
      {types::kComparator, {{{}, constant, plain, constant}}, {{false, true, false, true}}},
  };
  for (const auto& c : cases) {
    CBlockObj& b = d.Add(c.type);
    // Code 23 on every pin shows as "X", index 2 of each list.
    b.m_nPinLink = {23, 23, 23, 23};
    const CBlockProperties p = CBlockProperties::Open(b, false);
    // Pin 0 is the output and has no special-input list, so only pins 1 to 3 are checked.
    for (size_t pin = 1; pin <= 3; ++pin) {
      EXPECT_EQ(Labels(p.inputs[pin]), c.lists[pin]) << c.type << " pin " << pin;
      EXPECT_EQ(p.inputs[pin].bEnabled, c.enabled[pin]) << c.type << " pin " << pin;
      EXPECT_EQ(p.inputs[pin].nSelected, 2) << c.type;  // "X"
    }
  }
}

TEST(BlockPropertiesTest, ACodeOutsideTheListShowsAsAnExtraItem) {
  CPropsDiagram d;
  CBlockObj& gate = d.Add(types::kAnd);
  const struct {
    int code;
    const char* label;
  } cases[] = {{36, "M2"}, {3, "I3"}, {14, "Q2"}, {27, "P3"}, {21, "HI"}, {0, ""}};
  // A code with no list item of its own is shown through an extra item, and SelectedCode turns
  // that item back into the same code, so applying unchanged keeps it.
  for (const auto& c : cases) {
    gate.m_nPinLink[2] = c.code;
    const auto list = CBlockProperties::Open(gate, false).inputs[2];
    ASSERT_GE(list.nSelected, 0);
    EXPECT_EQ(list.items[static_cast<size_t>(list.nSelected)].label, c.label) << c.code;
    EXPECT_EQ(list.SelectedCode(c.code), c.code);
  }
  // After the last case, code 0, the plain three items plus its empty extra item make four.
  EXPECT_EQ(CBlockProperties::Open(gate, false).inputs[2].items.size(), 4u);
}

// An AND gate whose input 2 is fed by a line carrying M2 (code 36).
struct FedGate : CPropsDiagram {
  CBlockObj& source = Add(types::kOr);
  CBlockObj& gate = Add(types::kAnd);
  FedGate() {
    // The source's output code is set before the line is drawn; the gate's input 2 then reads 36.
    source.m_nPinLink[0] = 36;
    Line(source, gate, 2);
  }
};

TEST(BlockPropertiesTest, ChoosingHIAndConfirmingDeletesTheLineAtThePin) {
  FedGate d;
  ASSERT_EQ(d.gate.m_nPinLink[2], 36);
  ASSERT_EQ(d.doc.m_listLines.size(), 1u);
  CBlockProperties p = CBlockProperties::Open(d.gate, false);
  p.inputs[2].nSelected = p.inputs[2].IndexOf("HI");
  p.strComment = "pump";
  // Queued answers are used in order as the message box asks.
  d.host.m_messages.m_answers = {MsgAnswer::yes};
  EXPECT_EQ(ApplyBlockProperties(d.doc, d.gate, p, d.host.m_messages), PropertiesResult::applied);
  ASSERT_EQ(d.host.m_messages.m_messages.size(), 1u);
  const auto& asked = d.host.m_messages.m_messages[0];
  EXPECT_EQ(asked.text, "Replace current settings with special Inputs?");
  EXPECT_EQ(asked.caption, "Confirm");
  EXPECT_EQ(asked.buttons, MsgButtons::yesNo);
  EXPECT_EQ(d.gate.m_nPinLink[2], links::kHigh);
  EXPECT_TRUE(d.doc.m_listLines.empty());
  EXPECT_EQ(d.gate.m_strComment, "pump");
}

// The comment box counts characters, the stored field 20 bytes: a Chinese
// comment is cut at its last whole character, never inside one.
TEST(BlockPropertiesTest, AChineseCommentIsCutAtItsLastWholeCharacter) {
  // Under GBK each Chinese character takes two bytes: 1 + 10 × 2 = 21. The 20-byte field keeps 19
  // bytes, A plus nine characters, rather than half of the tenth.
  SetTextCodePage(codepage::kGbk);
  FedGate d;
  CBlockProperties p = CBlockProperties::Open(d.gate, false);
  p.strComment = Utf8ToStoredText("A开关灯泵阀门电机风扇");  // 21 bytes
  ASSERT_EQ(p.strComment.size(), 21u);
  EXPECT_EQ(ApplyBlockProperties(d.doc, d.gate, p, d.host.m_messages), PropertiesResult::applied);
  EXPECT_EQ(StoredTextToUtf8(d.gate.m_strComment), "A开关灯泵阀门电机风");
  // The code page is put back so later tests see Western text.
  SetTextCodePage(codepage::kWestern);
}

TEST(BlockPropertiesTest, DecliningTheQuestionKeepsInputsAndAppliesTheRest) {
  FedGate d;
  CBlockProperties p = CBlockProperties::Open(d.gate, false);
  p.inputs[2].nSelected = p.inputs[2].IndexOf("LO");
  p.strComment = "a comment longer than twenty characters";
  p.bShowComment = false;
  d.host.m_messages.m_answers = {MsgAnswer::no};
  // Answering no keeps the input's code 36 and its line, but the comment, cut to 20 characters,
  // and the hidden-comment flag are still applied.
  EXPECT_EQ(ApplyBlockProperties(d.doc, d.gate, p, d.host.m_messages), PropertiesResult::applied);
  EXPECT_EQ(d.gate.m_nPinLink[2], 36);
  EXPECT_EQ(d.doc.m_listLines.size(), 1u);
  EXPECT_EQ(d.gate.m_strComment, "a comment longer tha");
  EXPECT_EQ(d.gate.m_bShowComment, 0);
}

TEST(BlockPropertiesTest, UnchangedListsAskNothing) {
  FedGate d;
  const CBlockProperties p = CBlockProperties::Open(d.gate, false);
  // Lists left as opened ask no question and delete no line.
  EXPECT_EQ(ApplyBlockProperties(d.doc, d.gate, p, d.host.m_messages), PropertiesResult::applied);
  EXPECT_TRUE(d.host.m_messages.m_messages.empty());
  EXPECT_EQ(d.doc.m_listLines.size(), 1u);
}

struct RelayCase {
  const char* typed;
  int code;           // B1's output afterwards
  const char* shown;  // message, or nullptr
};

TEST(BlockPropertiesTest, MiddleRelayRenameMovesEveryReader) {
  // A typed number n becomes code 34 + n: 7 gives 41, 126 gives 160. 127, -1 and "x" are out of
  // range, and 5 is M5, already used by another block; all four keep 36 and show a message.
  const RelayCase cases[] = {
      {"7", 41, nullptr},
      {"0", 34, nullptr},
      {"126", 160, nullptr},
      {"127", 36, "Value of middle relay is out of range. Please enter a number between 0 and 126"},
      {"-1", 36, "Value of middle relay is out of range. Please enter a number between 0 and 126"},
      {"x", 36, "Value of middle relay is out of range. Please enter a number between 0 and 126"},
      {"5", 36, "Error: Middle Relay Number is already being used"},
  };
  for (const auto& c : cases) {
    CPropsDiagram d;
    CBlockObj& b1 = d.Add(types::kOr);
    CBlockObj& b2 = d.Add(types::kAnd);
    CBlockObj& b3 = d.Add(types::kAnd);
    CBlockObj& other = d.Add(types::kNot);
    b1.m_nPinLink[0] = 36;     // M2
    other.m_nPinLink[0] = 39;  // M5
    b2.m_nPinLink[1] = 36;
    b3.m_nPinLink[3] = 36;
    b3.m_nPinLink[2] = 39;
    CBlockProperties p = CBlockProperties::Open(b1, false);
    ASSERT_TRUE(p.bRelayEnabled);
    EXPECT_EQ(p.strRelay, "2");
    p.strRelay = c.typed;
    p.strComment = "kept";
    EXPECT_EQ(ApplyBlockProperties(d.doc, b1, p, d.host.m_messages), PropertiesResult::applied);
    EXPECT_EQ(b1.m_nPinLink[0], c.code) << c.typed;
    EXPECT_EQ(b2.m_nPinLink[1], c.code) << c.typed;
    EXPECT_EQ(b3.m_nPinLink[3], c.code) << c.typed;
    // Only readers of the renamed relay move; B3's pin reading M5 keeps 39.
    EXPECT_EQ(b3.m_nPinLink[2], 39) << c.typed;
    // The comment is applied even when the relay number is refused.
    EXPECT_EQ(b1.m_strComment, "kept");
    if (c.shown) {
      ASSERT_EQ(d.host.m_messages.m_messages.size(), 1u) << c.typed;
      EXPECT_EQ(d.host.m_messages.m_messages[0].text, c.shown);
    } else {
      EXPECT_TRUE(d.host.m_messages.m_messages.empty()) << c.typed;
    }
  }
}

// An output driving a terminal (Q1) has no middle relay to rename, so a typed relay is ignored.
TEST(BlockPropertiesTest, AnOutputWithoutRelayHasNoRelayEdit) {
  CPropsDiagram d;
  CBlockObj& gate = d.Add(types::kAnd);
  gate.m_nPinLink[0] = 13;  // Q1
  CBlockProperties p = CBlockProperties::Open(gate, false);
  EXPECT_FALSE(p.bRelayEnabled);
  p.strRelay = "9";
  ApplyBlockProperties(d.doc, gate, p, d.host.m_messages);
  EXPECT_EQ(gate.m_nPinLink[0], 13);
}

TEST(BlockPropertiesTest, ComparatorConstantOnOnePinOnly) {
  CPropsDiagram d;
  auto& comp = d.Add<CBlockCOMP>(types::kComparator);
  comp.m_nPinLink[1] = 3;  // I3
  comp.m_nPinLink[3] = 23;
  CBlockProperties p = CBlockProperties::Open(comp, false);

  // Checking In3 puts "LM" on pin 3 and leaves pin 1 with its input.
  p.CheckComparatorPin(comp, 3, true);
  EXPECT_EQ(p.inputs[3].nSelected, p.inputs[3].IndexOf("LM"));
  EXPECT_EQ(p.inputs[1].nSelected, p.inputs[1].nInitial);
  // Checking In1 then moves the constant over; pin 3 falls back to "X".
  p.CheckComparatorPin(comp, 1, true);
  EXPECT_EQ(p.inputs[1].nSelected, p.inputs[1].IndexOf("LM"));
  EXPECT_EQ(p.inputs[3].nSelected, p.inputs[3].IndexOf("X"));
  auto& page = std::get<CComparatorPage>(p.page);
  EXPECT_TRUE(page.bIn1);
  EXPECT_FALSE(page.bIn3);
  page.strValue1 = "4.5";
  d.host.m_messages.m_answers = {MsgAnswer::yes};
  // Applying sets pin 1 to the comparator value and stores 4.5 from the page, while pin 3's "X"
  // becomes kOpen.
  ApplyBlockProperties(d.doc, comp, p, d.host.m_messages);
  EXPECT_EQ(comp.m_nPinLink[1], links::kComparatorValue);
  EXPECT_EQ(comp.m_nPinLink[3], links::kOpen);
  EXPECT_FLOAT_EQ(comp.m_fValueIn1, 4.5f);

  // "LM" on both pins is a line error and changes no input.
  d.host.m_messages.m_messages.clear();
  // Reopening reads the applied state, so pin 1 already shows LM before pin 3 is set to it as
  // well.
  p = CBlockProperties::Open(comp, false);
  p.inputs[3].nSelected = p.inputs[3].IndexOf("LM");
  ApplyBlockProperties(d.doc, comp, p, d.host.m_messages);
  ASSERT_EQ(d.host.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(d.host.m_messages.m_messages[0].text, "Line Error");
  EXPECT_EQ(comp.m_nPinLink[3], links::kOpen);
}

TEST(BlockPropertiesTest, ARefusedPageValueKeepsTheDialogOpenAndTheDiagramAsItWas) {
  CPropsDiagram d;
  auto& timer = d.Add<CBlockTime>(types::kOnDelay);
  timer.m_nPinLink[1] = 3;
  const auto before = d.Bytes();
  CBlockProperties p = CBlockProperties::Open(timer, false);
  std::get<CTimerPage>(p.page).strTime = "120";
  p.strComment = "changed";
  p.inputs[1].nSelected = 0;
  // 120 is outside 0.01 to 99.99, so nothing is applied: not the comment and not the input choice
  // either, and the dialog stays open.
  EXPECT_EQ(ApplyBlockProperties(d.doc, timer, p, d.host.m_messages), PropertiesResult::stayOpen);
  ASSERT_EQ(d.host.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(d.host.m_messages.m_messages[0].text, "Please enter a number between 0.01 and 99.99.");
  EXPECT_EQ(d.Bytes(), before);
}

TEST(BlockPropertiesTest, WhileSimulatingNothingChanges) {
  CPropsDiagram d;
  auto& timer = d.Add<CBlockTime>(types::kOnDelay);
  const auto before = d.Bytes();
  // Opening while simulating gives a read-only state, and applying it leaves the diagram's bytes
  // as they were.
  CBlockProperties p = CBlockProperties::Open(timer, true);
  EXPECT_TRUE(p.bReadOnly);
  std::get<CTimerPage>(p.page).strTime = "5";
  p.strComment = "x";
  EXPECT_EQ(ApplyBlockProperties(d.doc, timer, p, d.host.m_messages), PropertiesResult::readOnly);
  EXPECT_EQ(d.Bytes(), before);
}

}  // namespace
}  // namespace nuvel::props
