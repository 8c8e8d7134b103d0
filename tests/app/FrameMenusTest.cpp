/*
 * Checks the static menu tables: FrameMenu for the frame without documents and DocumentMenu for an
 * open document. Both are flat spans of CMenuEntry in which popup and end entries bracket nested
 * items, so well-formedness is checked with a depth counter. Shortcuts come from the part of an
 * item's text after the tab, plus ExtraShortcuts per id, and are gathered across both menus to
 * find clashes. Other tests cover MenuText lookups, the emulation-only commands, the toolbar
 * button lists, button widths per language and the status pane texts.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/FrameMenus.h"
#include "base/CommandIds.h"

namespace nuvel {
namespace {

// Popups and ends pair up, and every command has a text.
void ExpectWellFormed(std::span<const CMenuEntry> menu) {
  // A popup adds one level and an end removes one: popup, command, end gives 1, 1, 0. A negative
  // depth means an end with no popup; a nonzero total means an unclosed popup.
  int depth = 0;
  for (const CMenuEntry& e : menu) {
    if (e.kind == MenuEntryKind::popup) ++depth;
    if (e.kind == MenuEntryKind::end) --depth;
    EXPECT_GE(depth, 0);
    if (e.kind == MenuEntryKind::command) {
      EXPECT_GT(e.id, 0);
      EXPECT_NE(std::string(e.text), "");
    }
  }
  EXPECT_EQ(depth, 0);
}

TEST(FrameMenus, BothMenusAreWellFormed) {
  ExpectWellFormed(FrameMenu());
  ExpectWellFormed(DocumentMenu());
}

TEST(FrameMenus, CommandTextsAreTheProgramsOwn) {
  struct Case {
    int id;
    bool documentMenu;
    const char* text;
  };
  // The bool picks the document menu, and one id can have a different text in each menu, as
  // kFrameColor shows.
  const Case cases[] = {
      {cmd::kFileNew, false, "&New\tCtrl+N"},
      {cmd::kAppAbout, false, "&About Kavo Wexl"},
      {cmd::kConfiguration, false, "&Configuration"},
      {cmd::kDisconnect, false, "&Disconnect Line"},
      {cmd::kReadFromController, false, "&Read from Controller"},
      {cmd::kChangeAddress, false, "Change Kavo Wexl Addr"},
      {cmd::kAccessoriseToolbar, false, "&Accessorise Toolbar"},
      {cmd::kControllerToolbar, false, "&Controller Toolbar"},
      {cmd::kFrameColor, false, "Set Frame Color"},
      {cmd::kFrameColor, true, "Set Frame Window BK-Color"},
      {cmd::kLanguageChineseSimplified, false, "Chinese Simplified"},
      {cmd::kChangeTime, true, "Change Kavo Wexl Time"},
      {cmd::kPageSetup, true, "Page  Set&up..."},
      {cmd::kPrintSetup, true, "P&rint Setup..."},
      {cmd::kPrint, true, "&Print...\tCtrl+P"},
      {cmd::kEditDelete, true, "&Delete\tDel"},
      {cmd::kEditCut, true, "Cu&t\tCtrl+X"},
      {cmd::kEditUndo, true, "&Undo\tCtrl+Z"},
      {cmd::kEditRedo, true, "&Restore\tCtrl+Y"},
      {cmd::kEditSelectAll, true, "Select &All\tCtrl+A"},
      {cmd::kProperties, true, "Pr&operties..."},
      {cmd::kFillGradualColor, true, "&Fill gradual color"},
      {cmd::kElbowLeftBottom + 1, true, "&Bottom->Right"},
      {cmd::kDisplayRear, true, "Display rear"},
      {cmd::kSetWexlType12, true, "Set Kavo Wexl Type [12I /8Q]"},
      {cmd::kPcToWexl, true, "PC->Kavo Wexl\tCtrl+W"},
      {cmd::kWexlToPc, true, "Kavo Wexl->PC"},
      {cmd::kRun, true, "&Run"},
      {cmd::kStop, true, "S&top"},
      {cmd::kDiagnosis, true, "&Diagnosis of Kavo Wexl"},
      {cmd::kZoom150, true, "150%"},
      {cmd::kZoom50, true, "50%"},
      {cmd::kSetPassword, true, "Set &Password"},
      {cmd::kModifyOutputs, true, "&Modify Output Status"},
      {cmd::kFirstVoiceMessage, true, "Set first  voice message"},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuText(c.id, c.documentMenu), c.text) << c.id;
}

TEST(FrameMenus, NoTwoCommandsShareAShortcut) {
  std::map<std::string, int> owner;
  // Empty shortcuts are skipped. The same key claimed again by the same id passes, since one
  // command can appear in both menus.
  auto claim = [&](int id, const std::string& key) {
    if (key.empty()) return;
    const auto [it, added] = owner.emplace(key, id);
    // emplace never overwrites, so when added is false, it->second is the earlier owner named in
    // the failure.
    EXPECT_TRUE(added || it->second == id) << key << " is taken by " << it->second << " and " << id;
  };
  for (auto menu : {FrameMenu(), DocumentMenu()}) {
    for (const CMenuEntry& e : menu) {
      if (e.kind != MenuEntryKind::command) continue;
      claim(e.id, MenuItemShortcut(e.text));
      for (const char* extra : ExtraShortcuts(e.id)) claim(e.id, extra);
    }
  }
  // The desktop's keys for the edit commands.
  const std::pair<const char*, int> expected[] = {
      {"Ctrl+Z", cmd::kEditUndo},       {"Ctrl+Y", cmd::kEditRedo},
      {"Ctrl+Shift+Z", cmd::kEditRedo}, {"Ctrl+X", cmd::kEditCut},
      {"Ctrl+C", cmd::kEditCopy},       {"Ctrl+V", cmd::kEditPaste},
      {"Del", cmd::kEditDelete},        {"Ctrl+A", cmd::kEditSelectAll},
      {"Ctrl+F", cmd::kFindByName},     {"Ctrl+W", cmd::kPcToWexl},
      {"Ctrl+F4", cmd::kFileClose},     {"Alt+Backspace", cmd::kEditUndo},
      {"Alt+Return", cmd::kProperties}, {"Ctrl+Shift+S", cmd::kFileSaveAs},
      {"Ctrl+Q", cmd::kAppExit},
  };
  // owner[key] inserts 0 for a key nobody claimed, so a missing shortcut fails the comparison
  // instead of throwing.
  for (const auto& [key, id] : expected) EXPECT_EQ(owner[key], id) << key;
}

TEST(FrameMenus, TheElbowStylesAndDrawingOrderShowOnlyForTheEmulationView) {
  for (int id : {cmd::kElbowLeftBottom, cmd::kElbowTopLeft, cmd::kDisplayFront, cmd::kDisplayRear})
    EXPECT_TRUE(IsEmulationViewCommand(id)) << id;
  // The Edit menu's items both views offer stay.
  for (int id : {cmd::kFillGradualColor, cmd::kProperties, cmd::kEditCut, cmd::kElbowTopLeft + 1})
    EXPECT_FALSE(IsEmulationViewCommand(id)) << id;
}

TEST(FrameMenus, StartUpRemovesOtherAndContents) {
  for (auto menu : {FrameMenu(), DocumentMenu()}) {
    for (const CMenuEntry& e : menu) {
      // Neither menu holds the Other language item or Help Contents.
      EXPECT_NE(e.id, cmd::kLanguageOther);
      EXPECT_NE(e.id, cmd::kHelpContents);
    }
  }
}

TEST(FrameMenus, TheLanguageMenuBelongsToTheFrameWithoutDocuments) {
  // With a document open 32798 is the editor's clock command.
  int languages = 0;
  // Counts the popups titled "&Language": there must be exactly one in the frame menu and none in
  // the document menu.
  for (const CMenuEntry& e : FrameMenu())
    languages += e.kind == MenuEntryKind::popup && std::string(e.text) == "&Language";
  EXPECT_EQ(languages, 1);
  for (const CMenuEntry& e : DocumentMenu())
    EXPECT_FALSE(e.kind == MenuEntryKind::popup && std::string(e.text) == "&Language");
  // MenuText gives no text for the German item in the document menu.
  EXPECT_FALSE(MenuText(cmd::kLanguageGerman, true));
}

TEST(FrameMenus, ItemTextAndShortcutSplitAtTheTab) {
  // Text and shortcut split at the tab, and the "&" mnemonic is kept. Without a tab, the whole
  // text is the item text and the shortcut is empty.
  EXPECT_EQ(MenuItemText("&New\tCtrl+N"), "&New");
  EXPECT_EQ(MenuItemShortcut("&New\tCtrl+N"), "Ctrl+N");
  EXPECT_EQ(MenuItemText("Pr&operties..."), "Pr&operties...");
  EXPECT_EQ(MenuItemShortcut("Pr&operties..."), "");
}

TEST(FrameMenus, ToolbarButtons) {
  const char* standard[] = {"New",  "Open",  "Save",  "Frame", "Link",      "Cut",
                            "Copy", "Paste", "Print", "Read",  "Simulation"};
  ASSERT_EQ(StandardToolbar().size(), std::size(standard));
  for (size_t i = 0; i < std::size(standard); ++i)
    EXPECT_STREQ(StandardToolbar()[i].text, standard[i]);
  // Button 3, "Frame", is the work box command, and button 9, "Read", is the controller-to-PC
  // transfer.
  EXPECT_EQ(StandardToolbar()[3].id, cmd::kWorkBox);
  EXPECT_EQ(StandardToolbar()[9].id, cmd::kWexlToPc);
  const char* controller[] = {"Write", "Diagnosis", "Stop", "Run", "Monitor"};
  ASSERT_EQ(ControllerToolbar().size(), std::size(controller));
  for (size_t i = 0; i < std::size(controller); ++i)
    EXPECT_STREQ(ControllerToolbar()[i].text, controller[i]);
  // The controller toolbar's first button, "Write", is the PC-to-controller command.
  EXPECT_EQ(ControllerToolbar()[0].id, cmd::kPcToWexl);
}

TEST(FrameMenus, ButtonWidthsByLanguage) {
  struct Case {
    int language;
    CButtonWidths standard, controller;
  };
  // Pairs are {min, max}. Language 1 uses the narrowest standard buttons; 0, 2 and 3 share 40/50;
  // the controller buttons are 40/150 in every listed language except 1.
  const Case cases[] = {
      {0, {40, 50}, {40, 150}},  {1, {20, 80}, {20, 90}},   {2, {40, 50}, {40, 150}},
      {3, {40, 50}, {40, 150}},  {4, {40, 150}, {40, 150}}, {6, {40, 150}, {40, 150}},
      {9, {40, 150}, {40, 150}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StandardButtonWidths(c.language).min, c.standard.min) << c.language;
    EXPECT_EQ(StandardButtonWidths(c.language).max, c.standard.max) << c.language;
    EXPECT_EQ(ControllerButtonWidths(c.language).min, c.controller.min) << c.language;
    EXPECT_EQ(ControllerButtonWidths(c.language).max, c.controller.max) << c.language;
  }
}

TEST(FrameMenus, StatusPaneTexts) {
  // An empty idle message shows "Ready"; any other text is shown as is.
  EXPECT_EQ(IdleMessageText(""), "Ready");
  EXPECT_EQ(IdleMessageText("O K !"), "O K !");
  // The block pane shows "No Block Used" for no count, "N Blocks Used" for a count, and nothing
  // when the first argument is false.
  EXPECT_EQ(BlockPaneText(true, std::nullopt), "No Block Used");
  EXPECT_EQ(BlockPaneText(true, 3), "3 Blocks Used");
  EXPECT_EQ(BlockPaneText(false, 3), "");
}

}  // namespace
}  // namespace nuvel
