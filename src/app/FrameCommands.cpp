#include "app/FrameCommands.h"

#include "app/Language.h"
#include "base/CommandIds.h"

namespace nuvel {

namespace {

// Controller commands need an open line and no simulation.
bool ControllerFree(const CFrameState& s) {
  return s.lineOpen && !s.simulating;
}

// Enabled while no operation is marked, or while the command's own one is.
bool MarkAllows(const CFrameState& s, int own) {
  return s.mark == marks::kNone || (own != marks::kNone && s.mark == own);
}

CCommandUi Enabled(bool enabled, bool checked = false) {
  return {enabled, checked, {}};
}

}  // namespace

std::optional<CCommandUi> FrameCommandUi(int command, const CFrameState& s) {
  switch (command) {
    case cmd::kConfiguration:
      return Enabled(!s.lineOpen);
    case cmd::kDisconnect:
      return Enabled(s.lineOpen);
    case cmd::kReadFromController:
      return Enabled(ControllerFree(s));
    case cmd::kWexlToPc:
    case cmd::kChangeAddress:
      return Enabled(ControllerFree(s) && MarkAllows(s, marks::kNone));
    case cmd::kMonitor:
      return Enabled(ControllerFree(s) && s.documentViewActive && MarkAllows(s, marks::kMonitor),
                     s.monitoring);
    // The editor view's controller commands follow the same mark rule.
    case cmd::kPcToWexl:
      return Enabled(ControllerFree(s) && MarkAllows(s, marks::kWrite));
    case cmd::kRun:
      return Enabled(ControllerFree(s) && MarkAllows(s, marks::kRun));
    case cmd::kStop:
      return Enabled(ControllerFree(s) && MarkAllows(s, marks::kStop));
    case cmd::kDiagnosis:
      return Enabled(ControllerFree(s) && MarkAllows(s, marks::kDiagnosis));
    // The editor view's other controller and voice module commands: only
    // while no operation is marked, "Set first  voice message" also during
    // a write. 32787 and 32826 belong to the emulation view while it is the
    // active one.
    case cmd::kOnlineRecord:
    case cmd::kFirstVoiceMessage:
      if (!s.editorViewActive) return std::nullopt;
      return Enabled(ControllerFree(s) &&
                     (MarkAllows(s, marks::kNone) ||
                      (command == cmd::kFirstVoiceMessage && s.mark == marks::kWrite)));
    case cmd::kSummerTime:
    case cmd::kGetAddress:
    case cmd::kSetPassword:
    case cmd::kModifyOutputs:
    case cmd::kVoiceModuleType:
    case cmd::kRingTimes:
    case cmd::kIncomingCalls:
    case cmd::kVoicePassword:
      return Enabled(s.editorViewActive && ControllerFree(s) && MarkAllows(s, marks::kNone));
    // Starts and stops the simulation of the active diagram; not while the
    // controller is busy with an operation or monitored.
    case cmd::kSimulation:
      return Enabled(s.documentViewActive && MarkAllows(s, marks::kNone) && !s.monitoring,
                     s.simulating);
    case cmd::kWorkBox:
    case cmd::kAccessoriseToolbar:
      return Enabled(true, s.workBoxShown);
    case cmd::kControllerToolbar:
      return Enabled(true, s.controllerToolbarShown);
    case cmd::kLogicView:
      return CCommandUi{s.documentOpen, false,
                        s.logicViewShown ? "Close Logic View" : "Open Logic View"};
    case cmd::kEmulationView:
      return CCommandUi{s.documentOpen, false,
                        s.emulationViewShown ? "Close Emulation View" : "Open Emulation View"};
    case cmd::kFrameColor:
    case cmd::kHelpContents:
    case cmd::kPrintSetup:
      return Enabled(true);
    // The emulation view prints itself as it shows, also while simulating.
    case cmd::kPrint:
    case cmd::kPrintPreview:
      if (s.documentViewActive && !s.editorViewActive) return Enabled(true);
      return Enabled(s.editorViewActive && !s.simulating);
    // Printing switches the editor view's zoom and the page size and label
    // change the diagram: not while the simulation works on its blocks.
    case cmd::kPrintLabel:
    case cmd::kPageSize:
      return Enabled(s.editorViewActive && !s.simulating);
    case cmd::kPageSetup:
      return Enabled(s.documentViewActive);
    // Chosen at any time; the next write follows it.
    case cmd::kVerifyAfterWrite:
      return Enabled(true, s.verifyAfterWrite);
    default:
      break;
  }
  // A language switch closes the program: never while a diagram is open, so
  // nothing unsaved can be caught by it (the menu only shows without one).
  if (const CLanguageInfo* l = FindLanguageByCommand(command))
    return Enabled(IsLanguageItemEnabled(s.languageIndex) && !s.documentOpen,
                   s.languageIndex == l->index);
  return std::nullopt;
}

CCommandUi ChangeTimeUi(const CFrameState& s) {
  return Enabled(s.editorViewActive && ControllerFree(s) && MarkAllows(s, marks::kNone));
}

bool BlockPaneEnabled(const CFrameState& s) {
  if (!s.editorViewActive) return true;
  return ControllerFree(s) && MarkAllows(s, marks::kNone);
}

}  // namespace nuvel
