/*
 * Builds the non-modal transfer progress dialog. The caller drives its bar through Bar(), and
 * Cancel goes to m_onCancel when one is set.
 */
#include "app/qt/ProgressDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "app/qt/QtText.h"

namespace nuvel {

CProgressDialog::CProgressDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Tr("Kavo Wexl"));
  // Non-modal, so the main window keeps taking events while a transfer runs.
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Tr("Data transfer with Kavo Wexl. Select cancel to stop"), this));
  m_pBar = new QProgressBar(this);
  layout->addWidget(m_pBar);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &CProgressDialog::reject);
  layout->addWidget(buttons);
}

void CProgressDialog::PlaceOnScreen() {
  if (const QScreen* s = screen()) {
    const QPoint centre = s->geometry().center();
    move(centre.x() - 150, centre.y() - 60);
  }
}

// Escape arrives here too, as does the Cancel button.
void CProgressDialog::reject() {
  // The frame's handler closes (and deletes) the dialog.
  if (m_onCancel)
    m_onCancel();
  else
    QDialog::reject();
}

}  // namespace nuvel
