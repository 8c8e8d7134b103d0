/*
 * Builds the About box as a grid. The 64-pixel application icon spans the first three rows of
 * column 0. Column 1 holds the bold program name, the version label, a one-line description and
 * the selectable licence and Qt text. An OK button across both columns closes the box through
 * accept.
 */
#include "app/qt/AboutDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

#include "app/AppTexts.h"
#include "app/qt/MainFrame.h"
#include "app/qt/QtText.h"
#include "base/StringTable.h"

namespace nuvel {

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Tr("About Nuvel"));
  auto* layout = new QGridLayout(this);
  auto* picture = new QLabel(this);
  picture->setPixmap(MakeAppIcon().pixmap(64, 64));
  picture->setAlignment(Qt::AlignTop);
  layout->addWidget(picture, 0, 0, 3, 1);
  auto* name = new QLabel(QStringLiteral("<b>%1</b>").arg(Tr(LoadString(ids::kAppName))), this);
  layout->addWidget(name, 0, 1);
  m_pVersion = new QLabel(Tr(texts::kVersion), this);
  m_pVersion->setObjectName(QStringLiteral("version1018"));
  layout->addWidget(m_pVersion, 1, 1);
  layout->addWidget(new QLabel(Tr("The programming tool of the Kavo Wexl logic relay."), this), 2,
                    1);
  // Where it comes from and what it runs on, for a bug report.
  m_pDetails = new QLabel(
      QStringLiteral("%1\n%2")
          .arg(Tr("Free software under the MIT licence."))
          .arg(Tr("Qt %1 (built with Qt %2)")
                   .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR))),
      this);
  // Made selectable so that the run-time Qt version (qVersion) and the compile-time one
  // (QT_VERSION_STR), which can differ, can be copied into a report.
  m_pDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(m_pDetails, 3, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons, 4, 0, 1, 2);
}

}  // namespace nuvel
