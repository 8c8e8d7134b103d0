/*
 * Checks FrameCommandUi, which takes a command id and a CFrameState snapshot and returns the
 * command's enabled, checked and text state. The snapshot covers the line, the document and view
 * flags, simulation, the running operation's mark and the language. Commands the frame does not
 * own return nothing. Online() builds the usual connected state with an editor view active, and
 * Enabled() requires the command to be known before reading its flag. Case tables cover printing,
 * line commands, operation marks, simulation, view toggles, language items, the block pane and the
 * write command.
 */
#include <gtest/gtest.h>

#include "app/FrameCommands.h"
#include "base/CommandIds.h"

namespace nuvel {
namespace {

// marks::kNone means no controller operation is running; passing another mark makes the state look
// as if that operation were in progress.
CFrameState Online(int mark = marks::kNone) {
  CFrameState s;
  s.lineOpen = true;
  s.documentOpen = true;
  s.documentViewActive = true;
  s.editorViewActive = true;
  s.mark = mark;
  return s;
}

bool Enabled(int command, const CFrameState& s) {
  const auto ui = FrameCommandUi(command, s);
  // An unknown command fails the test here but still returns false, so the caller's check does not
  // crash.
  EXPECT_TRUE(ui) << command;
  return ui && ui->enabled;
}

TEST(FrameCommands, PrintingCommandsFollowTheActiveView) {
  struct Case {
    const char* name;
    CFrameState state;
    bool print, pageSetup;  // print: Print and Print preview
    bool label;             // label data and page size (the editor view's page)
  };
  // A default CFrameState has no document open and no line.
  CFrameState none;
  CFrameState editor = Online();
  editor.lineOpen = false;
  CFrameState emulation = editor;
  emulation.editorViewActive = false;
  CFrameState simulating = editor;
  simulating.simulating = true;
  CFrameState emulationSimulating = emulation;
  emulationSimulating.simulating = true;
  // In the editor view, simulation turns off printing but not page setup; the emulation view
  // prints even while simulating. Label and page size need the editor view with no simulation.
  const Case cases[] = {
      {"no document", none, false, false, false},
      {"editor view", editor, true, true, true},
      {"emulation view", emulation, true, true, false},
      {"emulation view, simulating", emulationSimulating, true, true, false},
      {"simulating", simulating, false, true, false},
  };
  for (const Case& c : cases) {
    for (int id : {cmd::kPrint, cmd::kPrintPreview})
      EXPECT_EQ(Enabled(id, c.state), c.print) << c.name << " " << id;
    for (int id : {cmd::kPrintLabel, cmd::kPageSize})
      EXPECT_EQ(Enabled(id, c.state), c.label) << c.name << " " << id;
    EXPECT_EQ(Enabled(cmd::kPageSetup, c.state), c.pageSetup) << c.name;
    // Print setup stays on in every state, even with no document.
    EXPECT_TRUE(Enabled(cmd::kPrintSetup, c.state)) << c.name;
  }
}

TEST(FrameCommands, TheLineCommandsFollowTheLine) {
  CFrameState offline;
  // Offline, configuration is on and disconnect and the controller commands are off; online,
  // configuration and disconnect swap.
  EXPECT_TRUE(Enabled(cmd::kConfiguration, offline));
  EXPECT_FALSE(Enabled(cmd::kDisconnect, offline));
  for (int c : {cmd::kReadFromController, cmd::kWexlToPc, cmd::kMonitor, cmd::kChangeAddress,
                cmd::kRun, cmd::kStop, cmd::kDiagnosis})
    EXPECT_FALSE(Enabled(c, offline)) << c;
  EXPECT_FALSE(Enabled(cmd::kConfiguration, Online()));
  EXPECT_TRUE(Enabled(cmd::kDisconnect, Online()));
}

TEST(FrameCommands, AMarkedOperationLeavesOnlyItsOwnCommand) {
  struct Case {
    int mark;
    bool read, wexlToPc, monitor, address, run, stop, diagnosis;
  };
  // Under a mark, only read and that mark's own command stay on; the write mark has no command in
  // this list, so only read stays.
  const Case cases[] = {
      {marks::kNone, true, true, true, true, true, true, true},
      {marks::kWrite, true, false, false, false, false, false, false},
      {marks::kDiagnosis, true, false, false, false, false, false, true},
      {marks::kStop, true, false, false, false, false, true, false},
      {marks::kRun, true, false, false, false, true, false, false},
      {marks::kMonitor, true, false, true, false, false, false, false},
  };
  for (const auto& c : cases) {
    const CFrameState s = Online(c.mark);
    // "Read from Controller" looks only at the line and the simulation.
    EXPECT_EQ(Enabled(cmd::kReadFromController, s), c.read) << c.mark;
    EXPECT_EQ(Enabled(cmd::kWexlToPc, s), c.wexlToPc) << c.mark;
    EXPECT_EQ(Enabled(cmd::kMonitor, s), c.monitor) << c.mark;
    EXPECT_EQ(Enabled(cmd::kChangeAddress, s), c.address) << c.mark;
    EXPECT_EQ(Enabled(cmd::kRun, s), c.run) << c.mark;
    EXPECT_EQ(Enabled(cmd::kStop, s), c.stop) << c.mark;
    EXPECT_EQ(Enabled(cmd::kDiagnosis, s), c.diagnosis) << c.mark;
  }
}

TEST(FrameCommands, SimulationAndThePaletteBlockControllerCommands) {
  CFrameState s = Online();
  s.simulating = true;
  // A running simulation turns off read, controller-to-PC, monitor and run, even online with no
  // mark.
  for (int c : {cmd::kReadFromController, cmd::kWexlToPc, cmd::kMonitor, cmd::kRun})
    EXPECT_FALSE(Enabled(c, s)) << c;
  s = Online();
  s.documentViewActive = false;  // the block palette has the focus
  EXPECT_FALSE(Enabled(cmd::kMonitor, s));
  s = Online(marks::kMonitor);
  s.monitoring = true;
  // While monitoring under its own mark, the monitor command shows checked.
  EXPECT_TRUE(FrameCommandUi(cmd::kMonitor, s)->checked);
}

TEST(FrameCommands, SimulationNeedsADiagramViewAndAnIdleController) {
  struct Case {
    const char* name;
    CFrameState state;
    bool enabled, checked;
  };
  CFrameState offline = Online();
  offline.lineOpen = false;
  CFrameState running = offline;
  running.simulating = true;
  CFrameState palette = offline;
  palette.documentViewActive = false;
  CFrameState monitored = Online(marks::kMonitor);
  monitored.monitoring = true;
  // The simulation command works offline with a diagram view, shows checked while running, and is
  // off with the palette active, a write running or monitoring.
  const Case cases[] = {
      {"no document", CFrameState{}, false, false},
      {"offline, a diagram view", offline, true, false},
      {"online, nothing running", Online(), true, false},
      {"running: stops it", running, true, true},
      {"the palette is active", palette, false, false},
      {"a write runs", Online(marks::kWrite), false, false},
      {"monitoring", monitored, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ui = FrameCommandUi(cmd::kSimulation, c.state);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->enabled, c.enabled);
    EXPECT_EQ(ui->checked, c.checked);
  }
}

TEST(FrameCommands, ViewTogglesChangeTheirText) {
  CFrameState s;
  // Without a document the view toggles are off; with one, each text offers the opposite of the
  // view's shown state.
  EXPECT_FALSE(FrameCommandUi(cmd::kLogicView, s)->enabled);
  s.documentOpen = true;
  s.logicViewShown = true;
  s.emulationViewShown = false;
  EXPECT_TRUE(FrameCommandUi(cmd::kLogicView, s)->enabled);
  EXPECT_EQ(FrameCommandUi(cmd::kLogicView, s)->text, "Close Logic View");
  EXPECT_EQ(FrameCommandUi(cmd::kEmulationView, s)->text, "Open Emulation View");
  s.workBoxShown = false;
  EXPECT_FALSE(FrameCommandUi(cmd::kWorkBox, s)->checked);
  // With the default flags, the accessorise toolbar shows unchecked and the controller toolbar
  // checked.
  EXPECT_FALSE(FrameCommandUi(cmd::kAccessoriseToolbar, s)->checked);
  EXPECT_TRUE(FrameCommandUi(cmd::kControllerToolbar, s)->checked);
  // "Verify after write" can be chosen with or without a line and shows the choice.
  EXPECT_TRUE(FrameCommandUi(cmd::kVerifyAfterWrite, s)->enabled);
  EXPECT_FALSE(FrameCommandUi(cmd::kVerifyAfterWrite, s)->checked);
  s.verifyAfterWrite = true;
  EXPECT_TRUE(FrameCommandUi(cmd::kVerifyAfterWrite, s)->checked);
}

TEST(FrameCommands, LanguageItemsCheckTheStoredIndex) {
  CFrameState s;
  // A language item is checked only when languageIndex matches it: 6 checks 32847 and not 32793.
  s.languageIndex = 6;
  EXPECT_TRUE(FrameCommandUi(32847, s)->checked);  // Russian
  EXPECT_FALSE(FrameCommandUi(32793, s)->checked);
  s.languageIndex = 201;
  EXPECT_FALSE(FrameCommandUi(32793, s)->enabled);
  // A command the frame does not own gives no UI state at all.
  EXPECT_FALSE(FrameCommandUi(cmd::kEditCopy, s));  // not the frame's command
  s.languageIndex = 0;
  EXPECT_TRUE(FrameCommandUi(32791, s)->enabled);
  s.documentOpen = true;  // switching closes the program: not with a diagram open
  // Language items are off while a document is open.
  EXPECT_FALSE(FrameCommandUi(32791, s)->enabled);
}

TEST(FrameCommands, TheBlockPaneIsBlankWhileAnEditorViewIsActiveOffline) {
  CFrameState s;
  // The block pane is on by default, off in an editor view while offline, on again online, and off
  // while a run is marked.
  EXPECT_TRUE(BlockPaneEnabled(s));
  s.editorViewActive = true;
  EXPECT_FALSE(BlockPaneEnabled(s));
  EXPECT_TRUE(BlockPaneEnabled(Online()));
  EXPECT_FALSE(BlockPaneEnabled(Online(marks::kRun)));
}

TEST(FrameCommands, WriteNeedsTheLineNoSimulationAndNoOtherOperation) {
  // Write needs the line; it stays on under its own mark and is off under any other mark or during
  // simulation.
  EXPECT_FALSE(Enabled(cmd::kPcToWexl, CFrameState{}));
  EXPECT_TRUE(Enabled(cmd::kPcToWexl, Online()));
  EXPECT_TRUE(Enabled(cmd::kPcToWexl, Online(marks::kWrite)));
  for (int mark : {marks::kDiagnosis, marks::kStop, marks::kRun, marks::kMonitor})
    EXPECT_FALSE(Enabled(cmd::kPcToWexl, Online(mark))) << mark;
  CFrameState s = Online();
  s.simulating = true;
  EXPECT_FALSE(Enabled(cmd::kPcToWexl, s));
}

}  // namespace
}  // namespace nuvel
