// The editor view while a simulation runs: clicks drive inputs, gestures are off.

#include <gtest/gtest.h>

#include "ViewTestHost.h"
#include "base/CommandIds.h"
#include "model/Catalogue.h"

namespace nuvel {
namespace {

using test::CLaidOutView;

CPoint BodyCentre(CBlockObj& b) {
  return b.GetBodyRect().CenterPoint();
}

TEST(SimulationModeTest, ClicksToggleInputsAndNothingIsEdited) {
  CLaidOutView v;
  CBlockObj& gate = v.AddBlock(types::kAnd, {400, 300});
  gate.m_nPinLink = {links::kFirstM + 1, links::kFirstP, links::kOpen, links::kOpen};
  gate.RefillPinUsed();
  const CPoint gateAt = gate.m_pointLeftTop;
  CBlockObj& i1 = v.Block(10);

  v.doc.SetModifiedFlag(false);
  v.view.EnterSimulation();
  EXPECT_EQ(v.view.Mode(), EditMode::simulation);
  EXPECT_EQ(v.view.m_bSimulating, 1);

  v.view.OnLButtonDown({BodyCentre(i1), true});
  v.view.OnLButtonUp({BodyCentre(i1)});
  EXPECT_EQ(i1.m_nPinState[0], 1);
  EXPECT_EQ(v.host.m_nUpdateAll, 1);
  EXPECT_EQ(i1.m_bSelected, 0);

  // Pin 1 of the gate is fed by P0.
  CRect pin;
  ASSERT_TRUE(gate.GetPinRect(pin, 1));
  v.view.OnLButtonDown({pin.CenterPoint(), true});
  v.view.OnLButtonUp({pin.CenterPoint()});
  EXPECT_EQ(v.doc.m_nPValues[0], 1);

  // A drag neither moves nor selects; the right button shows no menu.
  v.Drag(BodyCentre(gate), BodyCentre(gate).Offset(80, 40));
  v.view.OnRButtonDown({BodyCentre(gate), false, true});
  EXPECT_EQ(gate.m_pointLeftTop, gateAt);
  EXPECT_TRUE(!v.view.Selection().HasBlocks());
  EXPECT_TRUE(v.host.m_menus.empty());
  EXPECT_EQ(v.m_nSnapshots, 0);
  EXPECT_FALSE(v.doc.m_bModified);

  // A double click shows a gate's properties (the window shows them
  // read-only); a terminal has none.
  std::vector<int> opened;
  v.host.m_fnEditBlockProperties = [&](CBlockObj& b) {
    opened.push_back(b.m_nNoBlock);
    return false;
  };
  v.view.OnLButtonDblClk({BodyCentre(gate), true});
  v.view.OnLButtonDblClk({BodyCentre(v.Block(50)), true});
  EXPECT_EQ(opened, std::vector<int>{gate.m_nNoBlock});
  EXPECT_EQ(v.view.Mode(), EditMode::simulation);

  // The thread's end (command 112) hands the clicks back to editing.
  EXPECT_TRUE(v.view.OnCommand(cmd::kSimThreadEnded));
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  EXPECT_EQ(v.view.m_bSimulating, 0);
  v.view.OnLButtonDown({BodyCentre(gate), true});
  v.view.OnLButtonUp({BodyCentre(gate)});
  EXPECT_EQ(gate.m_bSelected, 1);
}

}  // namespace
}  // namespace nuvel
