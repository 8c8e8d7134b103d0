#include "app/qt/DiagramViews.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <filesystem>
#include <memory>

#include "app/AppPaths.h"
#include "app/ProfileFile.h"
#include "app/qt/QtMessageHost.h"
#include "app/qt/QtText.h"
#include "doc/VynDoc.h"
#include "editor/LineMenu.h"
#include "editor/qt/AnalogDataDialog.h"
#include "editor/qt/EditorView.h"
#include "sim/qt/EmulationView.h"

namespace nuvel {

namespace {

namespace fs = std::filesystem;

// "Config.ini" of the system folder, as the application's path map places it
// for this program; the main frame may name another file through the view's
// kSystemProfileProperty.
fs::path DefaultSystemProfile() {
  static const fs::path file =
      CAppPaths::Resolve(CPathInputs::FromSystem(
                             QCoreApplication::applicationDirPath().toStdString(), NUVEL_DATA_DIR))
          .WindowsConfigIni();
  return file;
}

}  // namespace

QWidget* CreateLogicView(CVynDoc* doc, QWidget* parent) {
  auto* view = new CEditorView(*doc, parent);
  auto messages = std::make_unique<CQtMessageHost>();
  messages->SetParent(view);
  view->SetMessageHost(std::move(messages));
  view->m_fnWriteSystemProfileInt = [view](const std::string& section, const std::string& key,
                                           int value) {
    const QVariant named = view->property(kSystemProfileProperty);
    const fs::path file = named.isValid() && !named.toString().isEmpty()
                              ? fs::path(named.toString().toStdString())
                              : DefaultSystemProfile();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    CProfileFile(file).WriteInt(key, value, section);
  };
  // The right button's context menu: on a line the line menu, its items
  // enabled as the view says; elsewhere the main menu's Edit menu, followed
  // by "Change Line No" when a label line was right-clicked.
  view->m_fnShowContextMenu = [view](ViewMenu menu, QPoint global) {
    const auto addItem = [view](QMenu& popup, int id, const char* text) {
      QAction* action = popup.addAction(MenuItemTr(text));
      action->setData(id);
      action->setEnabled((view->CommandState(id) & CEditorView::kEnabled) != 0);
      return action;
    };
    if (menu == ViewMenu::line) {
      static constexpr std::pair<int, const char*> kItems[] = {
          {cmd::kCutLine, "Cut Line"},         {cmd::kJoinLine, "Join Line"},
          {cmd::kNoLine, "No Line"},           {cmd::kLineMenuDelete, "Delete"},
          {cmd::kGoToPartner, "GoTo Partner"}, {cmd::kChangeLineNo, "Change Line No"}};
      QMenu popup(view);
      for (const auto& [id, text] : kItems) addItem(popup, id, text);
      if (QAction* chosen = popup.exec(global)) view->OnCommand(chosen->data().toInt());
      return;
    }
    auto* frame = qobject_cast<QMainWindow*>(view->window());
    if (menu != ViewMenu::edit || !frame) return;
    for (QAction* a : frame->menuBar()->actions()) {
      QMenu* edit = a->menu();
      if (!a->isVisible() || !edit || edit->property("untranslatedText").toString() != "&Edit")
        continue;
      if ((view->CommandState(cmd::kChangeLineNo) & CEditorView::kEnabled) == 0) {
        edit->popup(global);
        return;
      }
      // The Edit menu's own actions keep their frame connections and get
      // their states from the frame as the Edit menu does.
      QMenu popup(view);
      QObject::connect(&popup, &QMenu::aboutToShow, edit, &QMenu::aboutToShow);
      popup.addActions(edit->actions());
      popup.addSeparator();
      QAction* changeLineNo = addItem(popup, cmd::kChangeLineNo, "Change Line No");
      if (popup.exec(global) == changeLineNo) view->OnCommand(cmd::kChangeLineNo);
      return;
    }
  };
  return view;
}

QWidget* CreateEmulationView(CVynDoc* doc, QWidget* parent,
                             std::function<std::filesystem::path()> documentFolder) {
  auto* view = new CEmulationView(*doc, parent);
  view->m_fnDocumentFolder = std::move(documentFolder);
  view->m_fnAskAnalogData = [view](double volts) { return CAnalogDataDialog::Ask(view, volts); };
  return view;
}

}  // namespace nuvel
