// The Simulation command in the window with real Qt events: a one-AND
// diagram (I1 and I2 into an AND that drives Q1) is simulated, the user
// clicks I1 and I2 in the editor view and finds Q1 on; stopping returns to
// editing and the saved diagram has not changed.

#include <QTest>

#include "app/qt/ChildFrame.h"
#include "app/qt/FrameSimulation.h"
#include "app/qt/MainFrame.h"
#include "app/qt/PaletteView.h"
#include "doc/VynDoc.h"
#include "editor/LinkLine.h"
#include "editor/qt/EditorView.h"
#include "gui/EditorViewSupport.h"
#include "gui/GuiTestSupport.h"
#include "model/Catalogue.h"
#include "model/ConnectLineObj.h"
#include "sim/SimSession.h"
#include "sim/qt/EmulationView.h"

using namespace nuvel;
using namespace nuvel::test;

namespace {

CBlockObj* BlockNo(CVynDoc& doc, int number) {
  for (auto& b : doc.m_listBlocks) {
    if (!b->m_bDeleted && b->m_nNoBlock == number) return b.get();
  }
  return nullptr;
}

bool Link(CVynDoc& doc, CBlockObj* from, int fromPin, CBlockObj* to, int toPin) {
  CConnectLineObj rubber;
  StartRubberLine(doc, rubber, CPinRef{from, fromPin, nullptr, {}});
  return FinishLinkAtPin(doc, rubber, CPinRef{to, toPin, nullptr, {}}, CLinkStyle{}).line !=
         nullptr;
}

void Click(CEditorView& view, CBlockObj& block) {
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                    ClientOf(view, block.GetBodyRect().CenterPoint()));
}

}  // namespace

class SimulationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void clicksOnInputsLightTheOutputAndStopLeavesTheDiagramAsItWas() {
    CStartedApp s;
    const auto path = s.box.Root() / "one_and";
    s.box.m_dialogs.m_savePaths.push_back(QString::fromStdString(path.string()));
    CVynDoc* doc = s.NewDiagram(1);
    QVERIFY(doc);
    CEditorView* view = EditorOf(*s.frame, *doc);
    QVERIFY(view);
    QTRY_COMPARE(doc->m_rectLogic, CRect(70, 70, 1040, 705));

    // An AND from the palette, linked I1 -> pin 1, I2 -> pin 2, output -> Q1.
    QTest::mouseClick(s.frame->Palette(0), Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      ClientOf(*view, {400, 250}));
    CBlockObj* gate = BlockNo(*doc, 100);
    CBlockObj* i1 = BlockNo(*doc, 10);
    CBlockObj* i2 = BlockNo(*doc, 11);
    CBlockObj* q1 = BlockNo(*doc, 50);
    QVERIFY(gate && i1 && i2 && q1);
    QVERIFY(Link(*doc, i1, 0, gate, 1));
    QVERIFY(Link(*doc, i2, 0, gate, 2));
    QVERIFY(Link(*doc, gate, 0, q1, 2));
    s.frame->OnCommand(cmd::kFileSaveAs);
    const auto file = path.string() + ".wex";
    // A start runs the line check first, which completes the link codes of
    // lines made without a view; the diagram to compare with is the checked one.
    QVERIFY(CheckSimulationStart(*doc));
    for (int i = 0; i < 2; ++i) {
      doc->SetModifiedFlag();
      s.frame->OnCommand(cmd::kFileSave);
    }
    const std::string before = ReadFile(file);
    QVERIFY(!before.empty());

    QAction* command = s.frame->Action(cmd::kSimulation);
    QVERIFY(command && command->isEnabled());
    command->trigger();
    QVERIFY(s.frame->Simulation().IsRunning());
    QCOMPARE(view->View().Mode(), EditMode::simulation);
    QTRY_VERIFY(command->isChecked());

    Click(*view, *i1);
    QCOMPARE(i1->m_nPinState[0], 1);
    Click(*view, *i2);
    QTRY_COMPARE(gate->m_nPinState[0], 1);
    QTRY_COMPARE(q1->m_nPinState[0], 1);

    // The emulation panel shows Q1 lit; a click on its I1 box turns Q1 off again.
    auto* panel = qobject_cast<CEmulationView*>(s.frame->EmulationFrame(*doc)->View());
    QVERIFY(panel);
    const CEmulationPanel layout = panel->View().Panel();
    const auto q1Box = layout.OutputBox(1).CenterPoint();
    QCOMPARE(panel->RenderCanvas().pixelColor(q1Box.x, q1Box.y), QColor(255, 0, 0));
    const auto i1Box = layout.InputBox(1).CenterPoint();
    QTest::mouseClick(panel->Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(i1Box.x, i1Box.y));
    QCOMPARE(i1->m_nPinState[0], 0);
    QTRY_COMPARE(q1->m_nPinState[0], 0);
    QCOMPARE(panel->RenderCanvas().pixelColor(q1Box.x, q1Box.y), QColor(255, 255, 255));
    Click(*view, *i1);
    QTRY_COMPARE(q1->m_nPinState[0], 1);
    // A click on the gate's body edits nothing.
    const CPoint at = gate->m_pointLeftTop;
    Click(*view, *gate);
    QCOMPARE(gate->m_pointLeftTop, at);
    QCOMPARE(gate->m_bSelected, 0);

    command->trigger();
    QVERIFY(!s.frame->Simulation().IsRunning());
    QCOMPARE(view->View().Mode(), EditMode::idle);
    QCOMPARE(doc->m_bSimulating, 0);
    QCOMPARE(q1->m_nPinState[0], 0);
    doc->SetModifiedFlag();
    s.frame->OnCommand(cmd::kFileSave);
    QVERIFY(ReadFile(file) == before);
  }

  void theEmulationViewsEditCommandsComeFromTheMenu() {
    CStartedApp s;
    CVynDoc* doc = s.NewDiagram(1);
    QVERIFY(doc);
    s.frame->OnCommand(cmd::kEmulationView);
    CChildFrame* emulation = s.frame->EmulationFrame(*doc);
    QVERIFY(emulation && !emulation->isHidden());
    s.frame->ActivateFrame(emulation);
    QCOMPARE(s.frame->ActiveFrame(), emulation);
    const size_t terminals = doc->m_listDrawObjs.size();
    QCOMPARE(terminals, size_t{10});

    QAction* selectAll = s.frame->Action(cmd::kEditSelectAll);
    QVERIFY(selectAll);
    s.frame->UpdateCommandUi();
    QVERIFY(selectAll->isEnabled());
    selectAll->trigger();
    s.frame->OnCommand(cmd::kEditDelete);
    QCOMPARE(doc->m_listDrawObjs.size(), terminals);
    QVERIFY(!s.box.m_messages.m_messages.empty());
    QCOMPARE(QString::fromStdString(s.box.m_messages.m_messages.back().text),
             QStringLiteral("Not possible to delete Input/Output Block"));
  }

  void aDiagramWithoutBlocksIsRefused() {
    CStartedApp s;
    CVynDoc* doc = s.NewDiagram(1);
    QVERIFY(doc);
    s.frame->OnCommand(cmd::kSimulation);
    QVERIFY(!s.frame->Simulation().IsRunning());
    QCOMPARE(EditorOf(*s.frame, *doc)->View().Mode(), EditMode::idle);
    QVERIFY(!s.box.m_messages.m_messages.empty());
    QCOMPARE(QString::fromStdString(s.box.m_messages.m_messages.back().text),
             QStringLiteral("0 Blocks Used"));
  }
};

NUVEL_GUI_TEST_MAIN(SimulationWindowTest)
#include "SimulationWindowTest.moc"
