#pragma once
// The "Configuration" dialog: the controller address, the port list, a modem
// line with its phone number, and the "ivyntype" radio pair. A port that
// cannot be opened is listed but cannot be chosen, and a note under the list
// says why and what to do. OK is offered only when a port can be chosen; the
// dial string is refused when it does not fit the communication library.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "app/LinkSetup.h"

class QCheckBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace nuvel {

// What the dialog hands the main frame on OK.
struct CConfigurationEntry {
  int nStation = 0;
  std::string strPortText;  // the selected entry of the port list
  std::string strDial;      // empty: no modem
  int nVynType = 1;         // "ivyntype": 0 when the first button is ticked
};

class CConfigurationDialog : public QDialog {
  Q_OBJECT
 public:
  // `ports`: the entries of the port list; `vynType` the stored "ivyntype".
  CConfigurationDialog(const std::vector<CPortItem>& ports, int vynType, int selected,
                       QWidget* parent = nullptr);

  CConfigurationEntry Entry() const { return m_entry; }

  QSpinBox* Station() const { return m_pStation; }
  QComboBox* Ports() const { return m_pPorts; }
  // The reasons and fixes of the ports that cannot be opened; hidden when none.
  QLabel* PortNote() const { return m_pPortNote; }
  QCheckBox* Modem() const { return m_pModem; }
  QLineEdit* Phone() const { return m_pPhone; }
  QPushButton* OkButton() const { return m_pOk; }
  QRadioButton* TypeButton(int index) const { return m_pTypes[index]; }

 public slots:
  void accept() override;

 private:
  void OnModem(bool on);

  CConfigurationEntry m_entry;
  QSpinBox* m_pStation = nullptr;
  QComboBox* m_pPorts = nullptr;
  QLabel* m_pPortNote = nullptr;
  QCheckBox* m_pModem = nullptr;
  QLineEdit* m_pPhone = nullptr;
  QLineEdit* m_pExtensions[2] = {};
  QPushButton* m_pOk = nullptr;
  QRadioButton* m_pTypes[2] = {};
};

}  // namespace nuvel
