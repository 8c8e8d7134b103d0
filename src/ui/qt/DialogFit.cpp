#include "ui/qt/DialogFit.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLayout>

namespace nuvel {

void FitDialogToContents(QDialog& dialog) {
  if (QLayout* layout = dialog.layout()) layout->setSizeConstraint(QLayout::SetMinimumSize);
  // The title bar's font is about the application's; its icon and the
  // close, minimise and maximise buttons take some eight lines' heights.
  const QFontMetrics fm(QApplication::font());
  const int titleWidth = fm.horizontalAdvance(dialog.windowTitle()) + 8 * fm.height();
  const QSize need = dialog.layout() ? dialog.layout()->minimumSize() : dialog.minimumSizeHint();
  dialog.setMinimumSize(std::max(need.width(), titleWidth), need.height());
  dialog.resize(dialog.minimumSize().expandedTo(dialog.sizeHint()));
}

}  // namespace nuvel
