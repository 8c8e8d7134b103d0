/*
 * Builds the Configuration dialog from a port list, the stored type and the last selected index.
 * On OK it packs the station, port text, dial string and type into m_entry. Ports that cannot be
 * used stay in the combo box but are disabled through its item model, with their problem as a
 * tooltip and their text in the note. The phone field follows the Modem box. accept will not close
 * while OK is disabled or the dial string does not fit.
 */
#include "app/qt/ConfigurationDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/LinkSetup.h"
#include "app/qt/QtText.h"

namespace nuvel {

CConfigurationDialog::CConfigurationDialog(const std::vector<CPortItem>& ports, int vynType,
                                           int selected, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(Tr("Configuration"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  m_pStation = new QSpinBox(this);
  m_pStation->setRange(0, 255);  // sent as one byte
  form->addRow(Tr("Current Kavo Wexl Address"), m_pStation);
  m_pPorts = new QComboBox(this);
  // QComboBox's default model is a QStandardItemModel, whose items carry the flags used below to
  // disable a port.
  auto* model = qobject_cast<QStandardItemModel*>(m_pPorts->model());
  QStringList problems;
  int firstUsable = -1;
  for (const CPortItem& port : ports) {
    m_pPorts->addItem(ToQ(port.text));
    if (port.Usable()) {
      // The item just added sits at count() - 1; the first usable one is kept for the preselection
      // and for enabling OK.
      if (firstUsable < 0) firstUsable = m_pPorts->count() - 1;
      continue;
    }
    // Shown, so the user learns about the port, but it cannot be chosen.
    QStandardItem* item = model->item(m_pPorts->count() - 1);
    item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    item->setToolTip(ToQ(port.problem));
    problems << ToQ(port.text);
  }
  form->addRow(Tr("Port"), m_pPorts);
  m_pPortNote = new QLabel(problems.join(QLatin1Char('\n')), this);
  m_pPortNote->setWordWrap(true);
  m_pPortNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_pPortNote->setVisible(!problems.isEmpty());
  form->addRow(m_pPortNote);
  m_pModem = new QCheckBox(Tr("Modem"), this);
  form->addRow(m_pModem);
  m_pPhone = new QLineEdit(this);
  m_pPhone->setMaxLength(static_cast<int>(kMaxDialLength));
  form->addRow(Tr("Phone number"), m_pPhone);
  // The two extension fields stay hidden; "$" in the phone number stands for them.
  for (auto*& field : m_pExtensions) {
    field = new QLineEdit(this);
    field->hide();
  }
  layout->addLayout(form);

  auto* types = new QHBoxLayout;
  m_pTypes[0] = new QRadioButton(Tr("Type A"), this);
  m_pTypes[1] = new QRadioButton(Tr("Type B"), this);
  for (auto* button : m_pTypes) types->addWidget(button);
  // Any stored type other than 1 ticks the first button.
  m_pTypes[vynType == 1 ? 1 : 0]->setChecked(true);
  layout->addLayout(types);

  layout->addWidget(new QLabel(Tr("Select OK to open Com Port or for dialing"), this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_pOk = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &CConfigurationDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  connect(m_pModem, &QCheckBox::toggled, this, &CConfigurationDialog::OnModem);
  m_pModem->setChecked(false);
  // setChecked(false) on a box that is already unchecked emits no toggled signal, so OnModem is
  // called directly to disable the phone fields.
  OnModem(false);
  // Without a free port the line cannot be opened.
  m_pOk->setEnabled(firstUsable >= 0);
  // The port chosen last time comes first to hand, when it can be opened.
  const bool selectedUsable =
      selected >= 0 && selected < static_cast<int>(ports.size()) && ports[selected].Usable();
  // For example, selected 2 pointing at a disabled port, with the first usable port at 1, picks 1.
  // With no usable port, max(-1, 0) picks entry 0 while OK stays disabled.
  if (m_pPorts->count() > 0)
    m_pPorts->setCurrentIndex(selectedUsable ? selected : std::max(firstUsable, 0));
}

void CConfigurationDialog::OnModem(bool on) {
  m_pPhone->setEnabled(on);
  for (auto* field : m_pExtensions) field->setEnabled(on);
}

void CConfigurationDialog::accept() {
  // accept can be reached while OK is disabled (no usable port); it then does nothing and the
  // dialog stays open.
  if (!m_pOk->isEnabled()) return;
  // Only a ticked "Modem" makes a dial string: a direct line is never
  // dialled, whatever the phone field still holds.
  const auto built = m_pModem->isChecked() ? BuildDialString(m_pExtensions[0]->text().toStdString(),
                                                             m_pPhone->text().toStdString(),
                                                             m_pExtensions[1]->text().toStdString())
                                           : std::optional<std::string>(std::string());
  // BuildDialString gives no value when the parts do not fit; without Modem the empty string
  // stands for a direct line.
  if (!built) {
    QMessageBox::warning(this, windowTitle(),
                         Tr("The phone number is too long (at most 99 characters)."));
    m_pPhone->setFocus();
    return;
  }
  const std::string& dial = *built;
  m_entry.nStation = m_pStation->value();
  m_entry.strPortText = m_pPorts->currentText().toStdString();
  m_entry.strDial = dial;
  m_entry.nVynType = m_pTypes[0]->isChecked() ? 0 : 1;
  QDialog::accept();
}

}  // namespace nuvel
