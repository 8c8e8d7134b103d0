/*
 * Holds the frame's two menus and two toolbars as constant tables, built from small entry helpers,
 * and answers lookups over them. A menu is a flat sequence in which a popup entry opens a sub-menu
 * and the next unmatched end entry closes it, so nesting follows from order alone and a missing
 * end would move every later item into the wrong popup. Text lookups scan one table for the first
 * command entry with the id, and a tab inside an item's text separates its label from its
 * shortcut. Extra shortcuts, button widths by language and the status pane texts depend only on
 * their arguments.
 */
#include "app/FrameMenus.h"

#include <cstring>

#include "app/AppTexts.h"
#include "app/FrameTitle.h"
#include "base/CommandIds.h"

namespace nuvel {

namespace {

using K = MenuEntryKind;

// A command item; its text may hold a tab followed by the shortcut shown at the right of the menu.
constexpr CMenuEntry Item(int id, const char* text) {
  return {K::command, id, text};
}
// Popups carry id 0 and are placed by position only; FindText skips them because it matches
// command entries alone.
constexpr CMenuEntry Popup(const char* text) {
  return {K::popup, 0, text};
}
// Separators and ends have id 0 and an empty text, so no lookup can match them.
constexpr CMenuEntry Sep() {
  return {K::separator, 0, ""};
}
// Closes the innermost open popup; every Popup in both tables is balanced by one End, including
// the nested Style, Find, Zoom and Voice Module popups.
constexpr CMenuEntry End() {
  return {K::end, 0, ""};
}

// Resource 122: the frame without documents.
constexpr CMenuEntry kFrameMenu[] = {
    Popup("&File"),
    Item(cmd::kFileNew, "&New\tCtrl+N"),
    Item(cmd::kFileOpen, "&Open...\tCtrl+O"),
    Sep(),
    Item(cmd::kPrintSetup, "P&rint Setup..."),
    Sep(),
    {K::recentFiles, cmd::kFileMru1, "Recent File"},
    Sep(),
    Item(cmd::kAppExit, "E&xit"),
    End(),
    Popup("&View"),
    Item(cmd::kViewToolbar, "&Toolbar"),
    Item(cmd::kViewStatusBar, "&Status Bar"),
    Item(cmd::kAccessoriseToolbar, "&Accessorise Toolbar"),
    Item(cmd::kControllerToolbar, "&Controller Toolbar"),
    Sep(),
    Item(cmd::kFrameColor, "Set Frame Color"),
    End(),
    Popup("&Controller"),
    Item(cmd::kConfiguration, "&Configuration"),
    Item(cmd::kDisconnect, "&Disconnect Line"),
    Sep(),
    Item(cmd::kReadFromController, "&Read from Controller"),
    Item(cmd::kChangeAddress, "Change Kavo Wexl Addr"),
    End(),
    Popup("&Language"),
    Item(cmd::kLanguageEnglish, "English"),
    Item(cmd::kLanguageGerman, "German"),
    Item(cmd::kLanguageFrench, "French"),
    Item(cmd::kLanguageSpanish, "Spanish"),
    Item(cmd::kLanguageChineseSimplified, "Chinese Simplified"),
    Item(cmd::kLanguageChineseTraditional, "Chinese Traditional"),
    Item(cmd::kLanguageRussian, "Russian"),
    End(),
    Popup("&Help"),
    Item(cmd::kHelp, "Nuvel &Help\tF1"),
    Sep(),
    Item(cmd::kAppAbout, texts::kAboutCommand),
    End(),
};

// Resource 123: a diagram window is open.
constexpr CMenuEntry kDocumentMenu[] = {
    Popup("&File"),
    Item(cmd::kFileNew, "&New\tCtrl+N"),
    Item(cmd::kFileOpen, "&Open...\tCtrl+O"),
    Item(cmd::kFileClose, "&Close\tCtrl+F4"),
    Item(cmd::kFileSave, "&Save\tCtrl+S"),
    Item(cmd::kFileSaveAs, "Save &As..."),
    Sep(),
    Item(cmd::kPrint, "&Print...\tCtrl+P"),
    Item(cmd::kPrintPreview, "Print pre&view"),
    Item(cmd::kPageSetup, "Page  Set&up..."),
    Item(cmd::kPrintSetup, "P&rint Setup..."),
    Item(cmd::kPrintLabel, "Set Print Label Data"),
    Item(cmd::kPageSize, "Schematic Page Size"),
    Sep(),
    {K::recentFiles, cmd::kFileMru1, "Recent File"},
    Sep(),
    Item(cmd::kAppExit, "E&xit"),
    End(),
    Popup("&Edit"),
    Item(cmd::kEditUndo, "&Undo\tCtrl+Z"),
    Item(cmd::kEditRedo, "&Restore\tCtrl+Y"),
    Sep(),
    Item(cmd::kEditCut, "Cu&t\tCtrl+X"),
    Item(cmd::kEditCopy, "&Copy\tCtrl+C"),
    Item(cmd::kEditPaste, "&Paste\tCtrl+V"),
    Item(cmd::kEditDelete, "&Delete\tDel"),
    Item(cmd::kEditSelectAll, "Select &All\tCtrl+A"),
    Sep(),
    Item(cmd::kChangeBlockNumber, "Change Block Number..."),
    Item(cmd::kProperties, "Pr&operties..."),
    Item(cmd::kFillGradualColor, "&Fill gradual color"),
    // The emulation view's drawing objects; hidden while the editor view is active.
    Popup("Style"),
    Item(cmd::kElbowLeftBottom, "&Left->Bottom"),
    Item(cmd::kElbowLeftBottom + 1, "&Bottom->Right"),
    Item(cmd::kElbowLeftBottom + 2, "&Right->Top"),
    Item(cmd::kElbowTopLeft, "&Top->Left"),
    End(),
    Item(cmd::kDisplayFront, "&Display front"),
    Item(cmd::kDisplayRear, "Display rear"),
    Popup("&Find"),
    Item(cmd::kFindByName, "By &Name\tCtrl+F"),
    Item(cmd::kFindByNumber, "By &Block Number\tCtrl+Shift+F"),
    End(),
    Sep(),
    Item(cmd::kSetWexlType12, "Set Kavo Wexl Type [12I /8Q]"),
    End(),
    Popup("&View"),
    Item(cmd::kViewToolbar, "&Toolbar"),
    Item(cmd::kViewStatusBar, "&Status Bar"),
    Item(cmd::kAccessoriseToolbar, "&Accessorise Toolbar"),
    Item(cmd::kControllerToolbar, "&Controller Toolbar"),
    Sep(),
    Item(cmd::kLogicView, "Close Logic View"),
    Item(cmd::kEmulationView, "Open Emulation View"),
    Sep(),
    Popup("&Zoom"),
    Item(cmd::kZoom150, "150%"),
    Item(cmd::kZoom100, "100%"),
    Item(cmd::kZoom75, "75%"),
    Item(cmd::kZoom50, "50%"),
    End(),
    Sep(),
    Item(cmd::kLibraryWindowColor, "Set Color of library Window"),
    Item(cmd::kWindowColor, "Set Window Color"),
    Item(cmd::kWireColor, "Set Wire Color"),
    Item(cmd::kGridColor, "Set Grid Color"),
    Item(cmd::kFrameColor, "Set Frame Window BK-Color"),
    End(),
    Popup("&Line"),
    Item(cmd::kLink, "Link"),
    Sep(),
    Item(cmd::kAutoRoute, "Auto"),
    Item(cmd::kManualRoute, "Manual"),
    Sep(),
    Item(cmd::kConnectWithLine, "Connect with Line"),
    Item(cmd::kConnectWithoutLine, "Connect without Line"),
    Item(cmd::kConnectCutLine, "Connect with cut Line"),
    Sep(),
    Item(cmd::kChangeLineNo, "Change Line No"),
    End(),
    Popup("&Controller"),
    Item(cmd::kConfiguration, "&Configuration"),
    Item(cmd::kDisconnect, "&Disconnect Line"),
    Sep(),
    Item(cmd::kPcToWexl, "PC->Kavo Wexl\tCtrl+W"),
    Item(cmd::kWexlToPc, "Kavo Wexl->PC"),
    Item(cmd::kVerifyAfterWrite, "Verify after write"),
    Sep(),
    Item(cmd::kRun, "&Run"),
    Item(cmd::kStop, "S&top"),
    Item(cmd::kDiagnosis, "&Diagnosis of Kavo Wexl"),
    Item(cmd::kMonitor, "Monitor"),
    Sep(),
    Item(cmd::kChangeTime, "Change Kavo Wexl Time"),
    Item(cmd::kSummerTime, "Winter - Summer Time"),
    Item(cmd::kGetAddress, "Get Kavo Wexl Address"),
    Item(cmd::kChangeAddress, "Change Kavo Wexl Addr"),
    Item(cmd::kSetPassword, "Set &Password"),
    Item(cmd::kModifyOutputs, "&Modify Output Status"),
    Sep(),
    Popup("&Voice Module"),
    Item(cmd::kVoiceModuleType, "Set Voice Module Type"),
    Item(cmd::kRingTimes, "Set Ring Times"),
    Item(cmd::kIncomingCalls, "Incoming Calls"),
    Item(cmd::kVoicePassword, "Password Voice Module"),
    Item(cmd::kFirstVoiceMessage, "Set first  voice message"),
    Item(cmd::kOnlineRecord, "Online Record"),
    End(),
    Sep(),
    Item(cmd::kSimulation, "Simulation"),
    Sep(),
    Item(cmd::kExportLad, "FBD -> LAD"),
    Item(cmd::kImportLad, "LAD -> FBD"),
    End(),
    Popup("&Window"),
    Item(cmd::kWindowCascade, "&Cascade"),
    Item(cmd::kWindowTileHorz, "&Tile"),
    Item(cmd::kWindowArrange, "&Arrange Icons"),
    Sep(),
    {K::windowList, 0, ""},
    End(),
    Popup("&Help"),
    Item(cmd::kHelp, "Nuvel &Help\tF1"),
    Sep(),
    Item(cmd::kAppAbout, texts::kAboutCommand),
    End(),
};

// Entries hold only a command id and the caption under the picture; the Frame button uses
// kWorkBox, whose check state FrameCommandUi takes from workBoxShown, and Read is the Kavo
// Wexl->PC command.
constexpr CToolbarButton kStandardToolbar[] = {
    {cmd::kFileNew, "New"},
    {cmd::kFileOpen, "Open"},
    {cmd::kFileSave, "Save"},
    {cmd::kWorkBox, "Frame"},
    {cmd::kLink, "Link"},
    {cmd::kEditCut, "Cut"},
    {cmd::kEditCopy, "Copy"},
    {cmd::kEditPaste, "Paste"},
    {cmd::kPrint, "Print"},
    {cmd::kWexlToPc, "Read"},
    {cmd::kSimulation, "Simulation"},
};

// Controller operations; FrameCommandUi enables each one only with an open line, no simulation and
// a mark that is none or the operation's own, and Monitor also needs a diagram view active.
constexpr CToolbarButton kControllerToolbar[] = {
    {cmd::kPcToWexl, "Write"}, {cmd::kDiagnosis, "Diagnosis"}, {cmd::kStop, "Stop"},
    {cmd::kRun, "Run"},        {cmd::kMonitor, "Monitor"},
};

// The first command entry with the id wins. The recent-files entry carries kFileMru1 but is not of
// kind command, so no text is found for that id.
std::optional<std::string> FindText(std::span<const CMenuEntry> menu, int command) {
  for (const CMenuEntry& e : menu)
    if (e.kind == K::command && e.id == command) return std::string(e.text);
  // Nothing when no command entry in the given menu carries the id.
  return std::nullopt;
}

}  // namespace

// The spans view arrays of static storage, so they stay valid for the whole run of the program.
std::span<const CMenuEntry> FrameMenu() {
  return kFrameMenu;
}
std::span<const CMenuEntry> DocumentMenu() {
  return kDocumentMenu;
}

// The range covers every id from kElbowLeftBottom through kElbowTopLeft; the Style popup's middle
// items, kElbowLeftBottom + 1 and + 2, count only while they lie below kElbowTopLeft.
bool IsEmulationViewCommand(int command) {
  return (command >= cmd::kElbowLeftBottom && command <= cmd::kElbowTopLeft) ||
         command == cmd::kDisplayFront || command == cmd::kDisplayRear;
}

// Searches only the menu chosen by documentMenu: for kFrameColor the frame menu gives "Set Frame
// Color" and the document menu gives "Set Frame Window BK-Color".
std::optional<std::string> MenuText(int command, bool documentMenu) {
  return FindText(documentMenu ? DocumentMenu() : FrameMenu(), command);
}

// Cuts at the first tab: "&New\tCtrl+N" gives "&New", and a text without a tab comes back whole;
// the access-key ampersand is kept.
std::string MenuItemText(const char* text) {
  const char* tab = std::strchr(text, '\t');
  return tab ? std::string(text, tab) : std::string(text);
}

// Everything after the first tab: "&Print...\tCtrl+P" gives "Ctrl+P"; a text without a tab gives
// an empty string.
std::string MenuItemShortcut(const char* text) {
  const char* tab = std::strchr(text, '\t');
  return tab ? std::string(tab + 1) : std::string();
}

// Each key list is a function-local static array, so the returned span outlives the call. Every
// list holds exactly one key. kZoomIn has no item in either menu table, so MenuText finds nothing
// for it and Ctrl+= is its only key listed here.
std::span<const char* const> ExtraShortcuts(int command) {
  static constexpr const char* kUndo[] = {"Alt+Backspace"};
  static constexpr const char* kRedo[] = {"Ctrl+Shift+Z"};
  static constexpr const char* kCut[] = {"Shift+Del"};
  static constexpr const char* kCopy[] = {"Ctrl+Ins"};
  static constexpr const char* kPaste[] = {"Shift+Ins"};
  static constexpr const char* kZoomIn[] = {"Ctrl+="};
  static constexpr const char* kProperties[] = {"Alt+Return"};
  static constexpr const char* kSaveAs[] = {"Ctrl+Shift+S"};
  static constexpr const char* kExit[] = {"Ctrl+Q"};
  switch (command) {
    case cmd::kFileSaveAs:
      return kSaveAs;
    case cmd::kAppExit:
      return kExit;
    case cmd::kEditUndo:
      return kUndo;
    case cmd::kEditRedo:
      return kRedo;
    case cmd::kEditCut:
      return kCut;
    case cmd::kEditCopy:
      return kCopy;
    case cmd::kEditPaste:
      return kPaste;
    case cmd::kZoomIn:
      return kZoomIn;
    case cmd::kProperties:
      return kProperties;
    default:
      // Commands without extra keys, including every menu command not listed above, get an empty
      // span.
      return {};
  }
}

// Like the menus, the toolbar spans view static arrays and are never empty.
std::span<const CToolbarButton> StandardToolbar() {
  return kStandardToolbar;
}
std::span<const CToolbarButton> ControllerToolbar() {
  return kControllerToolbar;
}

// Language 1 gets the narrowest standard buttons, 20 to 80 pixels; languages 0, 2 and 3 get 40 to
// 50; any other index, negative ones included, falls to 40 to 150.
CButtonWidths StandardButtonWidths(int language) {
  switch (language) {
    case 1:
      return {20, 80};
    case 0:
    case 2:
    case 3:
      return {40, 50};
    default:
      return {40, 150};
  }
}

// Only language 1 differs here, with 20 to 90; languages 0, 2 and 3 share 40 to 150 with every
// other index, unlike their narrow 40 to 50 on the standard toolbar.
CButtonWidths ControllerButtonWidths(int language) {
  return language == 1 ? CButtonWidths{20, 90} : CButtonWidths{40, 150};
}

// An empty kept status counts as none, so the idle text shows; any other text, even one of spaces
// only, is returned unchanged.
std::string IdleMessageText(const std::string& keptStatus) {
  return keptStatus.empty() ? std::string(texts::kIdle) : keptStatus;
}

// A disabled pane gives an empty text even when a count is known. A present count of 0 still goes
// through BlocksUsedText; only an absent count gives the "No Block Used" text.
std::string BlockPaneText(bool enabled, std::optional<int> blocksUsed) {
  if (!enabled) return {};
  if (!blocksUsed) return texts::kNoBlockUsed;
  return BlocksUsedText(*blocksUsed);
}

}  // namespace nuvel
