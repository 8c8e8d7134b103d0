// The main frame's menus, toolbars, status bar and "WorkBox" dock.

#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/AppTexts.h"
#include "app/FrameMenus.h"
#include "app/qt/ChildFrame.h"
#include "app/qt/Icons.h"
#include "app/qt/MainFrame.h"
#include "app/qt/PaletteView.h"
#include "app/qt/QtText.h"
#include "base/CommandIds.h"
#include "editor/Palette.h"

namespace nuvel {

namespace {

// Lists the commands whose actions get a check mark. MakeAction reads it when it creates an
// action, and UpdateCommandUi sets the checked state only on checkable actions. The elbow styles
// count as the three ids from kElbowLeftBottom upward, plus kElbowTopLeft.
bool IsCheckable(int id) {
  switch (id) {
    case cmd::kWorkBox:
    case cmd::kAccessoriseToolbar:
    case cmd::kControllerToolbar:
    case cmd::kViewToolbar:
    case cmd::kViewStatusBar:
    case cmd::kMonitor:
    case cmd::kSimulation:
    case cmd::kVerifyAfterWrite:
    case cmd::kLink:
    case cmd::kAutoRoute:
    case cmd::kManualRoute:
    case cmd::kConnectWithLine:
    case cmd::kConnectWithoutLine:
    case cmd::kConnectCutLine:
    case cmd::kZoom150:
    case cmd::kZoom100:
    case cmd::kZoom75:
    case cmd::kZoom50:
    case cmd::kLanguageEnglish:
    case cmd::kLanguageGerman:
    case cmd::kLanguageFrench:
    case cmd::kLanguageSpanish:
    case cmd::kLanguageChineseSimplified:
    case cmd::kLanguageChineseTraditional:
    case cmd::kLanguageRussian:
    case cmd::kElbowLeftBottom:
    case cmd::kElbowLeftBottom + 1:
    case cmd::kElbowLeftBottom + 2:
    case cmd::kElbowTopLeft:
      return true;
    default:
      return false;
  }
}

// Gives the toolbar icon for a command, or nullopt to leave the action without one. MakeAction
// sets the icon when it creates the action, so the menu item and the toolbar button share it.
std::optional<ToolIcon> IconOf(int id) {
  switch (id) {
    case cmd::kFileNew:
      return ToolIcon::fileNew;
    case cmd::kFileOpen:
      return ToolIcon::fileOpen;
    case cmd::kFileSave:
      return ToolIcon::fileSave;
    case cmd::kWorkBox:
      return ToolIcon::frame;
    case cmd::kLink:
      return ToolIcon::link;
    case cmd::kEditCut:
      return ToolIcon::cut;
    case cmd::kEditCopy:
      return ToolIcon::copy;
    case cmd::kEditPaste:
      return ToolIcon::paste;
    case cmd::kPrint:
      return ToolIcon::print;
    case cmd::kWexlToPc:
      return ToolIcon::read;
    case cmd::kSimulation:
      return ToolIcon::simulation;
    case cmd::kPcToWexl:
      return ToolIcon::write;
    case cmd::kDiagnosis:
      return ToolIcon::diagnosis;
    case cmd::kStop:
      return ToolIcon::stop;
    case cmd::kRun:
      return ToolIcon::run;
    case cmd::kMonitor:
      return ToolIcon::monitor;
    default:
      return std::nullopt;
  }
}

// Builds one status-bar pane as a sunken panel with 4 px side margins. The object name tells the
// panes apart.
QLabel* MakePane(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setContentsMargins(4, 0, 4, 0);
  return label;
}

}  // namespace

// Draws one 64-unit picture at 16, 32 and 64 pixels, so QIcon can choose the pixmap closest to the
// size asked for.
QIcon MakeAppIcon() {
  QIcon icon;
  for (int size : {16, 32, 64}) {
    QPixmap pixmap(size, size);
    // A new QPixmap's contents are undefined, so the corners outside the rounded box must be
    // cleared first.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 64-unit drawing onto the pixmap. At 16 px the factor is 0.25, so the 52x48 box
    // becomes 13x12.
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(QColor(40, 48, 60), 2.5));
    p.setBrush(QColor(214, 220, 226));
    p.drawRoundedRect(QRectF(6, 8, 52, 48), 6, 6);
    p.setBrush(QColor(64, 128, 128));
    p.drawRect(QRectF(13, 15, 38, 16));
    p.setPen(QPen(QColor(250, 250, 246), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(17, 27), QPointF(25, 27), QPointF(25, 19), QPointF(37, 19),
                              QPointF(37, 27), QPointF(47, 27)}));
    p.setPen(QPen(QColor(40, 48, 60), 2));
    p.setBrush(QColor(200, 48, 40));
    // Four dots at x = 17, 27, 37 and 47 along y = 45.
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(17 + i * 10, 45), 3.5, 3.5);
    icon.addPixmap(pixmap);
  }
  return icon;
}

// Returns the one action for a command id, creating it on first request. m_actions holds the items
// that the frame menus, document menus and toolbars share. m_documentActions holds document-menu
// items that need their own action. If an id is already shared under "Open" and the document menu
// asks for it with another text, a separate document action is made. The first caller of an id
// claims the shared entry.
QAction* CMainFrame::MakeAction(int id, const char* text, bool documentMenu) {
  // The document menu gets an item of its own where the frame menu shows the
  // number with another text (or, for 32798, another command).
  const auto shared = m_actions.find(id);
  // A document-menu request for an id that is not shared yet is not "own". It becomes the shared
  // action.
  const bool own =
      documentMenu && (id == cmd::kChangeTime ||
                       (shared != m_actions.end() && shared->second->text() != MenuItemTr(text)));
  if (own) {
    if (auto it = m_documentActions.find(id); it != m_documentActions.end()) return it->second;
  } else if (shared != m_actions.end()) {
    return shared->second;
  }
  // The document menu's own change-time item is never checkable, and OnCommand and CommandUi give
  // it its own handling.
  const bool changeTime = own && id == cmd::kChangeTime;
  auto* action = new QAction(MenuItemTr(text), this);
  action->setData(id);
  action->setProperty("untranslatedText", QString::fromLatin1(text));
  action->setProperty("documentMenu", own);
  // The shortcut from the menu text comes first, then any extra ones for the id. An empty string
  // adds none.
  QList<QKeySequence> keys;
  if (const std::string shortcut = MenuItemShortcut(text); !shortcut.empty())
    keys.append(QKeySequence(QString::fromStdString(shortcut)));
  for (const char* extra : ExtraShortcuts(id))
    keys.append(QKeySequence(QString::fromLatin1(extra)));
  action->setShortcuts(keys);
  action->setCheckable(!changeTime && IsCheckable(id));
  if (const auto icon = IconOf(id)) action->setIcon(MakeToolIcon(*icon));
  // The lambda captures own, so a document-menu item reports documentMenu = true to OnCommand.
  connect(action, &QAction::triggered, this, [this, id, own] { OnCommand(id, own); });
  // Shortcuts work whichever menu is shown.
  addAction(action);
  (own ? m_documentActions : m_actions)[id] = action;
  return action;
}

// Creates the commands that have no menu item. They go into m_actions, so toolbars and shortcuts
// can reach them.
void CMainFrame::CreateActions() {
  // Commands without a menu item: the "Frame" button and the zoom steps.
  MakeAction(cmd::kWorkBox, "Frame", false);
  MakeAction(cmd::kZoomIn, "Zoom In\tCtrl++", false);
  MakeAction(cmd::kZoomOut, "Zoom Out\tCtrl+-", false);
}

// Prefers the document menu's own item when one is asked for and exists. Otherwise it falls back
// to the shared action, and returns nullptr for an id never made.
QAction* CMainFrame::Action(int id, bool documentMenu) const {
  if (documentMenu) {
    if (auto it = m_documentActions.find(id); it != m_documentActions.end()) return it->second;
  }
  auto it = m_actions.find(id);
  return it == m_actions.end() ? nullptr : it->second;
}

// Reads the flat entry list as a nesting. A popup opens a submenu and pushes it, and end pops it.
// Every other kind adds to the innermost open popup, so it is valid only between a popup and its
// end. Top-level popups go onto the menu bar and into the list that ShowMenusFor switches.
void CMainFrame::BuildMenus(std::span<const CMenuEntry> entries, bool documentMenu) {
  std::vector<QMenu*> stack;
  auto& topLevel = documentMenu ? m_documentMenus : m_frameMenus;
  for (const CMenuEntry& e : entries) {
    switch (e.kind) {
      case MenuEntryKind::popup: {
        QMenu* menu =
            stack.empty() ? menuBar()->addMenu(Tr(e.text)) : stack.back()->addMenu(Tr(e.text));
        menu->setProperty("untranslatedText", QString::fromLatin1(e.text));
        if (stack.empty()) topLevel.push_back(menu);
        // Each popup refreshes enabled, checked and text state just before it shows.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUi);
        stack.push_back(menu);
        break;
      }
      case MenuEntryKind::end:
        stack.pop_back();
        break;
      case MenuEntryKind::separator:
        stack.back()->addSeparator();
        break;
      case MenuEntryKind::command:
        stack.back()->addAction(MakeAction(e.id, e.text, documentMenu));
        break;
      // Adds a disabled placeholder that marks where FillRecentFiles inserts the file items. It
      // also stands alone while the list is empty.
      case MenuEntryKind::recentFiles: {
        QMenu* menu = stack.back();
        auto* anchor = menu->addAction(Tr(e.text));
        anchor->setEnabled(false);
        anchor->setProperty("recentAnchor", true);
        m_recentMenus.push_back(menu);
        break;
      }
      // Adds a hidden separator as the anchor. Everything after it is rebuilt each time the menu
      // opens.
      case MenuEntryKind::windowList: {
        QMenu* menu = stack.back();
        auto* anchor = menu->addSeparator();
        anchor->setProperty("windowAnchor", true);
        anchor->setVisible(false);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillWindowMenu(menu); });
        break;
      }
    }
  }
}

// Removes every item after the anchor. It then adds one checkable item per visible child frame,
// numbered from 1 with a mnemonic, so the third visible frame reads "&3 Title". Hidden frames are
// skipped and use no number. The active frame is checked.
void CMainFrame::FillWindowMenu(QMenu* menu) {
  bool after = false;
  for (QAction* a : menu->actions()) {
    if (after) {
      menu->removeAction(a);
      // Deletion waits for the event loop because this runs inside the menu's aboutToShow handler.
      a->deleteLater();
    }
    if (a->property("windowAnchor").toBool()) after = true;
  }
  CChildFrame* active = ActiveFrame();
  int n = 0;
  for (QMdiSubWindow* w : m_pMdi->subWindowList()) {
    auto* frame = qobject_cast<CChildFrame*>(w);
    if (!frame || frame->isHidden()) continue;
    ++n;
    auto* a = menu->addAction(QStringLiteral("&%1 %2").arg(n).arg(frame->windowTitle()));
    a->setCheckable(true);
    a->setChecked(frame == active);
    // The QPointer turns null if the frame is destroyed before the item is chosen, and then
    // nothing happens.
    connect(a, &QAction::triggered, this, [this, f = QPointer<CChildFrame>(frame)] {
      if (f) ActivateFrame(f);
    });
  }
}

// Rebuilds one set of actions shared by every recent-files menu. Three files give "&1 …" to "&3 …"
// with data kFileMru1 to kFileMru1 + 2. Each one calls OnRecentFile(i), which checks i against the
// list again.
void CMainFrame::FillRecentFiles() {
  for (QAction* a : m_recentActions) a->deleteLater();
  m_recentActions.clear();
  const auto& files = m_app.recent.Files();
  for (size_t i = 0; i < files.size(); ++i) {
    const QString name = QString::fromStdString(files[i]);
    auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), this);
    a->setData(cmd::kFileMru1 + static_cast<int>(i));
    connect(a, &QAction::triggered, this, [this, i] { OnRecentFile(static_cast<int>(i)); });
    m_recentActions.push_back(a);
  }
  for (QMenu* menu : m_recentMenus) {
    QAction* anchor = nullptr;
    for (QAction* a : menu->actions())
      if (a->property("recentAnchor").toBool()) anchor = a;
    if (!anchor) continue;
    // The placeholder shows only when there are no files.
    anchor->setVisible(m_recentActions.empty());
    // The files go above the placeholder.
    menu->insertActions(anchor, {m_recentActions.begin(), m_recentActions.end()});
  }
}

// Shows exactly one set of top-level menus: the frame set with no document open, the document set
// otherwise.
void CMainFrame::ShowMenusFor(bool documentOpen) {
  for (QMenu* m : m_frameMenus) m->menuAction()->setVisible(!documentOpen);
  for (QMenu* m : m_documentMenus) m->menuAction()->setVisible(documentOpen);
}

// Shows or hides the shared emulation-view actions and calls setVisible only on a change.
void CMainFrame::ShowEmulationViewItems(bool shown) {
  for (const auto& [id, action] : m_actions) {
    if (IsEmulationViewCommand(id) && action->isVisible() != shown) action->setVisible(shown);
  }
  // A submenu of such items only (the elbow styles) goes with them.
  for (QMenu* top : m_documentMenus) {
    for (QMenu* sub : top->findChildren<QMenu*>()) {
      const QList<QAction*> actions = sub->actions();
      // A submenu goes with them only if it is non-empty and holds nothing but separators and
      // emulation-view commands. A submenu with mixed items stays. findChildren searches every
      // depth.
      const bool only =
          !actions.isEmpty() && std::all_of(actions.begin(), actions.end(), [](QAction* a) {
            return a->isSeparator() || IsEmulationViewCommand(a->data().toInt());
          });
      if (only && sub->menuAction()->isVisible() != shown) sub->menuAction()->setVisible(shown);
    }
  }
}

QMenuBar* CMainFrame::FrameMenuBar() const {
  return menuBar();
}

// Returns the top-level menus whose menu-bar entry is visible, which is the set ShowMenusFor
// switched on.
std::vector<QMenu*> CMainFrame::VisibleMenus() const {
  std::vector<QMenu*> menus;
  for (QAction* a : menuBar()->actions())
    if (a->isVisible() && a->menu()) menus.push_back(a->menu());
  return menus;
}

// Each button takes the shared action its menu item already uses, so enabled and checked state
// stay the same in both places. If no menu has made it, the toolbar creates it. The button widths
// depend on the configured language.
void CMainFrame::CreateToolbars() {
  const int language = m_app.config.m_nLanguage;
  auto make = [&](const char* name, const QString& title, std::span<const CToolbarButton> buttons,
                  CButtonWidths widths) {
    auto* bar = new QToolBar(title, this);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    QFont font = bar->font();
    font.setPixelSize(11);
    bar->setFont(font);
    for (const CToolbarButton& b : buttons) {
      QAction* a = Action(b.id);
      if (!a) a = MakeAction(b.id, b.text, false);
      // This translated text shows under the icon.
      a->setIconText(Tr(b.text));
      bar->addAction(a);
      if (QWidget* button = bar->widgetForAction(a)) {
        // The widths are given for an 8-point face; a wider face
        // gets the room its text needs, so that no text is cut.
        const int text = button->fontMetrics().horizontalAdvance(a->iconText()) + 8;
        button->setMinimumWidth(widths.min);
        button->setMaximumWidth(std::max(widths.max, text));
      }
    }
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
  };
  m_pStandardBar =
      make("StandardBar", Tr("Standard"), StandardToolbar(), StandardButtonWidths(language));
  // Docked on the right of the standard toolbar.
  m_pControllerBar = make("ControllerBar", Tr("Controller"), ControllerToolbar(),
                          ControllerButtonWidths(language));
}

// The message pane stretches on the left. The other three sit on the right as permanent widgets.
// The loop depends on kBlocksPane to kShiftPane being consecutive and in the order of the list.
void CMainFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  m_pPanes = {MakePane(Tr(texts::kIdle), "paneMessage", bar),
              MakePane(Tr(texts::kNoBlockUsed), "pane32845", bar),
              MakePane(Tr("CTRL"), "pane32843", bar), MakePane(Tr("SHIFT"), "pane32846", bar)};
  m_pPanes[kMessagePane]->setFrameStyle(QFrame::NoFrame);
  bar->addWidget(m_pPanes[kMessagePane], 1);
  for (int i = kBlocksPane; i <= kShiftPane; ++i) bar->addPermanentWidget(m_pPanes[i]);
  // Sized for its first text.
  m_pPanes[kBlocksPane]->setMinimumWidth(m_pPanes[kBlocksPane]->sizeHint().width());
}

// Builds a dock holding a tab widget with one tab per palette group. Each CToolView sits in a
// scroll area that resizes it to the width and scrolls only vertically. The lambda reads
// m_clrFrame at each call, so a new frame colour reaches the palettes. m_pPalettes is indexed by
// group.
void CMainFrame::CreateWorkBox() {
  m_pWorkBox = new QDockWidget(Tr(texts::kWorkBox), this);
  m_pWorkBox->setObjectName(QStringLiteral("WorkBox"));
  m_pWorkBox->setAllowedAreas(Qt::AllDockWidgetAreas);
  m_pPaletteTabs = new QTabWidget(m_pWorkBox);
  m_pPaletteTabs->setObjectName(QStringLiteral("PaletteTabs"));
  m_pPaletteTabs->setTabPosition(QTabWidget::South);
  m_pPaletteTabs->setDocumentMode(true);
  m_pPaletteTabs->setUsesScrollButtons(false);
  m_pPaletteTabs->setStyleSheet(
      QStringLiteral("QTabBar::tab { padding: 3px 8px; min-width: 24px; }"));
  for (int group = 0; group < kPaletteGroups; ++group) {
    auto* scroll = new QScrollArea(m_pPaletteTabs);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* palette = new CToolView(
        group, [this] { return m_clrFrame; }, scroll);
    palette->setObjectName(QStringLiteral("Palette%1").arg(group));
    connect(palette, &CToolView::PaletteMessage, this, &CMainFrame::OnPaletteMessage);
    scroll->setWidget(palette);
    m_pPalettes.push_back(palette);
    m_pPaletteTabs->addTab(scroll, Tr(PaletteGroup(group).tab));
  }
  m_pWorkBox->setWidget(m_pPaletteTabs);
  m_pWorkBox->resize(160, 200);
  addDockWidget(Qt::LeftDockWidgetArea, m_pWorkBox);
  // resize alone does not fix a docked widget's width, so resizeDocks sets the left dock to 160
  // px.
  resizeDocks({m_pWorkBox}, {160}, Qt::Horizontal);
}

}  // namespace nuvel
