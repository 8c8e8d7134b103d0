/*
 * Maps the program's message icons, button sets and answers onto QMessageBox and shows each
 * message as a modal, translated box. When no caption is given, the application name is used.
 */
#include "app/qt/QtMessageHost.h"

#include <QApplication>
#include <QMessageBox>

#include "app/AppTexts.h"
#include "app/qt/QtText.h"
#include "app/qt/Translation.h"
#include "base/StringTable.h"

namespace nuvel {

namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::error:
      return QMessageBox::Critical;
    case MsgIcon::warning:
      return QMessageBox::Warning;
    case MsgIcon::information:
      return QMessageBox::Information;
    case MsgIcon::question:
      return QMessageBox::Question;
    case MsgIcon::none:
      break;
  }
  // MsgIcon::none, and any value not listed, shows no icon.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::okCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::yesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::yesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::retryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::ok:
      break;
  }
  // A plain OK box, which is also the result for any value not listed.
  return QMessageBox::Ok;
}

MsgAnswer FromQt(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return MsgAnswer::cancel;
    case QMessageBox::Yes:
      return MsgAnswer::yes;
    case QMessageBox::No:
      return MsgAnswer::no;
    case QMessageBox::Retry:
      return MsgAnswer::retry;
    default:
      // Ok and every button not listed answer ok.
      return MsgAnswer::ok;
  }
}

}  // namespace

MsgAnswer CQtMessageHost::Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                               const std::string& caption) {
  const QString title = caption.empty() ? Tr(LoadString(ids::kAppName)) : Tr(caption);
  // exec blocks until a button is pressed and returns that button's code, which FromQt turns into
  // the answer.
  QMessageBox box(ToQt(icon), title, TrMessage(text), ToQt(buttons), m_pParent.data());
  return FromQt(box.exec());
}

// The requested kind is ignored: every call gives the same system beep.
void CQtMessageHost::Beep(int) {
  QApplication::beep();
}

}  // namespace nuvel
