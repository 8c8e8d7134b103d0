// How clicks drive a running simulation's inputs, and the analog dialog's range.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "doc/SimInputs.h"
#include "doc/VynDoc.h"
#include "model/BlockFactory.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {
namespace {

TEST(AnalogDataDialog, AcceptsZeroToTenVoltsAndStoresTenths) {
  struct Case {
    const char* text;
    std::optional<int> tenths;  // nothing: refused
    const char* error;
  };
  const Case cases[] = {
      {"0", 0, ""},
      {"0.0", 0, ""},
      {"6.1", 61, ""},
      {"10", 100, ""},
      {" 2.5 ", 25, ""},
      // The small allowance lifts a value typed just under a tenth onto it.
      {"5.9999", 60, ""},
      {"5.95", 59, ""},
      {"10.01", std::nullopt, analogdata::kOutOfRange},
      {"-0.1", std::nullopt, analogdata::kOutOfRange},
      {"", std::nullopt, analogdata::kNotANumber},
      {"abc", std::nullopt, analogdata::kNotANumber},
      {"6.1v", std::nullopt, analogdata::kNotANumber},
      {"nan", std::nullopt, analogdata::kNotANumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const analogdata::CParsed parsed = analogdata::Parse(c.text);
    EXPECT_EQ(parsed.error, c.error);
    ASSERT_EQ(parsed.volts.has_value(), c.tenths.has_value());
    if (c.tenths) {
      EXPECT_EQ(analogdata::ToTenths(*parsed.volts), *c.tenths);
    }
  }
  EXPECT_DOUBLE_EQ(analogdata::ToVolts(61), 6.1);
}

// Inputs I1..I6, outputs Q1..Q4; a comparator reads I2 on pin 1, an AND
// reads P3 on pin 2.
class SimulationClicks : public ::testing::Test {
 protected:
  SimulationClicks() {
    doc.m_nInputs = 6;
    doc.m_nOutputs = 4;
    doc.InitNewDiagram();
    comparator = Add(types::kComparator, {links::kFirstM + 1, 2, links::kOpen, 3});
    gate = Add(types::kAnd, {links::kFirstM + 2, 1, links::kFirstP + 3, links::kOpen});
    MarkAnalogInputs(doc);
  }
  CBlockObj* Add(int type, std::array<int, 4> pinLinks) {
    auto b = CreateBlock(type);
    b->m_nPinLink = pinLinks;
    CBlockObj* raw = b.get();
    doc.AddBlock(std::move(b));
    return raw;
  }
  CBlockInOut& Terminal(int number) {
    for (auto& b : doc.m_listBlocks)
      if (b->m_nNoBlock == number) return dynamic_cast<CBlockInOut&>(*b);
    throw std::runtime_error("no terminal");
  }
  // Records what the dialog was opened with and answers `answer`.
  AskAnalogValue Dialog(std::optional<double> answer) {
    return [this, answer](double volts) {
      asked.push_back(volts);
      return answer;
    };
  }

  CVynDoc doc;
  CBlockObj* comparator = nullptr;
  CBlockObj* gate = nullptr;
  std::vector<double> asked;
};

TEST_F(SimulationClicks, DigitalTerminalsToggleWithoutAsking) {
  CBlockInOut& i1 = Terminal(10);
  CBlockInOut& q1 = Terminal(50);
  EXPECT_EQ(i1.m_bAnalog, 0);
  ASSERT_TRUE(SimulationClick(doc, i1, 4, Dialog(std::nullopt)));
  EXPECT_EQ(i1.m_nPinState[0], 1);
  ASSERT_TRUE(SimulationClick(doc, i1, 0, Dialog(std::nullopt)));
  EXPECT_EQ(i1.m_nPinState[0], 0);
  // An output terminal's second state field follows the first.
  ASSERT_TRUE(SimulationClick(doc, q1, 4, Dialog(std::nullopt)));
  EXPECT_EQ(q1.m_nPinState[0], 1);
  EXPECT_EQ(q1.m_nPinState[2], 1);
  EXPECT_TRUE(asked.empty());
}

TEST_F(SimulationClicks, AnAnalogInputAsksWithItsLastValue) {
  CBlockInOut& i2 = Terminal(11);
  EXPECT_EQ(i2.m_bAnalog, 1);
  ASSERT_TRUE(SimulationClick(doc, i2, 4, Dialog(6.1)));
  EXPECT_EQ(i2.m_nPinState[0], 61);
  EXPECT_TRUE(i2.IsOn());
  // Cancel keeps the value; the dialog opened with the one stored before.
  EXPECT_FALSE(SimulationClick(doc, i2, 4, Dialog(std::nullopt)));
  EXPECT_EQ(i2.m_nPinState[0], 61);
  ASSERT_TRUE(SimulationInputClick(doc, 2, Dialog(6.0)));
  EXPECT_EQ(i2.m_nPinState[0], 60);
  EXPECT_FALSE(i2.IsOn());
  EXPECT_EQ(asked, (std::vector<double>{0.0, 6.1, 6.1}));
}

TEST_F(SimulationClicks, APinFedByAPValueInvertsIt) {
  ASSERT_TRUE(SimulationClick(doc, *gate, 2, Dialog(std::nullopt)));
  EXPECT_EQ(doc.m_nPValues[3], 1);
  ASSERT_TRUE(SimulationClick(doc, *gate, 2, Dialog(std::nullopt)));
  EXPECT_EQ(doc.m_nPValues[3], 0);
  // Pins fed by anything else, the output and the body change nothing.
  for (int hit : {0, 1, 3, 4}) {
    SCOPED_TRACE(hit);
    EXPECT_FALSE(SimulationClick(doc, *gate, hit, Dialog(std::nullopt)));
  }
  EXPECT_FALSE(SimulationClick(doc, *comparator, 1, Dialog(std::nullopt)));
  EXPECT_EQ(doc.m_nPValues, (std::array<int32_t, 10>{}));
}

TEST_F(SimulationClicks, PanelClicksReachOnlyExistingInputs) {
  EXPECT_TRUE(SimulationInputClick(doc, 1, Dialog(std::nullopt)));
  EXPECT_EQ(Terminal(10).m_nPinState[0], 1);
  // The small controller has no I7; nothing else is touched.
  EXPECT_FALSE(SimulationInputClick(doc, 7, Dialog(std::nullopt)));
  EXPECT_FALSE(SimulationInputClick(doc, 0, Dialog(std::nullopt)));
  EXPECT_FALSE(SimulationInputClick(doc, 13, Dialog(std::nullopt)));
}

}  // namespace
}  // namespace nuvel
