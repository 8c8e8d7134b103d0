#pragma once
// Dialog "Properties" of one block: comment, special inputs, middle relay
// and the page of the block's type. It shows the values of a
// props::CBlockProperties and collects the user's changes into it; OK hands
// them to props::ApplyBlockProperties, which decides everything.

#include <QDialog>
#include <functional>

#include "editor/props/BlockProperties.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QPushButton;

namespace nuvel {

class CMessageHost;
class CVynDoc;

class CPropertiesDialog : public QDialog {
  Q_OBJECT
 public:
  CPropertiesDialog(CVynDoc& doc, CBlockObj& block, bool readOnly, CMessageHost& messages,
                    QWidget* parent = nullptr);
  const props::CBlockProperties& Values() const { return m_props; }
  // Opens a recording editor of the clock page (tests replace it).
  std::function<void(props::CClockTableEditor& editor)> m_fnEditTable;

  void accept() override;

 private:
  QWidget* MakePage();
  QWidget* MakeTimerPage(props::CTimerPage& page);
  QWidget* MakeCounterPage(props::CCounterPage& page);
  QWidget* MakeClockPage(props::CClockSetupPage& page);
  QWidget* MakeComparatorPage(props::CComparatorPage& page);
  QWidget* MakePhonePage(props::CPhonePage& page);
  QWidget* MakeVoicePage(props::CVoicePage& page);
  void OnComparatorBox(int pin, bool checked);
  void ShowInputs();
  void Collect();

  CVynDoc& m_doc;
  CBlockObj& m_block;
  CMessageHost& m_messages;
  props::CBlockProperties m_props;
  QLineEdit* m_comment = nullptr;
  QCheckBox* m_showComment = nullptr;
  std::array<QComboBox*, 4> m_inputs{};
  QLineEdit* m_relay = nullptr;
  QPushButton* m_ok = nullptr;
  // Widgets of the page in force.
  QLineEdit* m_edit1 = nullptr;
  QLineEdit* m_edit2 = nullptr;
  QSpinBox* m_spin = nullptr;
  QCheckBox* m_box1 = nullptr;
  QCheckBox* m_box2 = nullptr;
  QComboBox* m_list = nullptr;
  std::array<QRadioButton*, 3> m_radios{};
};

// Shows the dialog for the block; true when it closed with OK and changed
// the diagram.
bool RunPropertiesDialog(QWidget* parent, CVynDoc& doc, CBlockObj& block, bool readOnly,
                         CMessageHost& messages);

}  // namespace nuvel
