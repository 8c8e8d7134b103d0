/*
 * Builds a block's Properties dialog from a props::CBlockProperties opened on that block: a
 * comment row, three special-input combo boxes, the middle-relay field, and one page chosen by the
 * type held in the m_props.page variant. The page builders store their widgets in shared members
 * (m_edit1, m_box1, m_radios, ...), and what each member holds depends on which page was built.
 * Collect reads them back with the same type dispatch, so a builder and Collect must agree on the
 * meaning of each member. The clock and voice pages also write into m_props directly from their
 * signal handlers. accept collects the values, then props::ApplyBlockProperties decides whether
 * the dialog closes, stays open or is rejected.
 */
#include "editor/qt/PropertiesDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/MessageHost.h"
#include "doc/VynDoc.h"
#include "editor/qt/DialogText.h"
#include "editor/qt/RecordingEditor.h"
#include "model/BlockComp.h"
#include "ui/qt/DialogFit.h"
#include "ui/qt/QtFonts.h"

namespace nuvel {

using namespace editordlg;

namespace {

// Wraps a layout in a group box whose title is translated through Tr; the box takes over the
// layout.
QGroupBox* Group(const char* title, QLayout* layout) {
  auto* box = new QGroupBox(Tr(title));
  box->setLayout(layout);
  return box;
}

}  // namespace

// Only references to doc, block and messages are kept, so all three must outlive the dialog.
// m_props is the state the dialog edits until accept applies it.
CPropertiesDialog::CPropertiesDialog(CVynDoc& doc, CBlockObj& block, bool readOnly,
                                     CMessageHost& messages, QWidget* parent)
    : QDialog(parent),
      m_doc(doc),
      m_block(block),
      m_messages(messages),
      m_props(props::CBlockProperties::Open(block, readOnly)) {
  setObjectName("properties");
  // "Properties  [ On Delay ]": the caption, two blanks, the block's name.
  setWindowTitle(Tr("Properties") + "  [ " + Tr(m_props.strName) + " ]");
  auto* top = new QVBoxLayout(this);

  auto* commentRow = new QHBoxLayout;
  // Only the comment goes through DecodeText here and EncodeText in Collect; the other text fields
  // use ToQ and toStdString.
  m_comment = new QLineEdit(DecodeText(m_props.strComment));
  m_comment->setObjectName("comment");
  m_comment->setMaxLength(static_cast<int>(props::CBlockProperties::kMaxComment));
  // The minimum width is half the advance of 22 'W' characters, so about eleven wide characters
  // stay visible.
  m_comment->setMinimumWidth(m_comment->fontMetrics().horizontalAdvance(QString(22, 'W')) / 2);
  m_showComment = new QCheckBox(Tr("Display Comment"));
  m_showComment->setObjectName("showComment");
  m_showComment->setChecked(m_props.bShowComment);
  commentRow->addWidget(m_comment, 1);
  commentRow->addWidget(m_showComment);
  top->addWidget(Group(QT_TRANSLATE_NOOP("Nuvel", "Comment"), commentRow));

  auto* middle = new QHBoxLayout;
  auto* inputs = new QGridLayout;
  // Entry 0 is a placeholder. Pins are numbered 1 to 3 so that m_props.inputs, m_props.captions
  // and m_inputs can be indexed by pin; m_inputs[0] stays null.
  static constexpr const char* kDefaultCaptions[] = {"", QT_TRANSLATE_NOOP("Nuvel", "In1"),
                                                     QT_TRANSLATE_NOOP("Nuvel", "In2"),
                                                     QT_TRANSLATE_NOOP("Nuvel", "In3")};
  for (size_t pin = 1; pin <= 3; ++pin) {
    const auto& list = m_props.inputs[pin];
    // A caption set for the block takes the place of the default "In1".."In3".
    const std::string& caption =
        m_props.captions[pin].empty() ? kDefaultCaptions[pin] : m_props.captions[pin];
    auto* label = new QLabel(Tr(caption));
    auto* combo = new QComboBox;
    combo->setObjectName(QString("in%1").arg(pin));
    for (const auto& item : list.items) combo->addItem(ToQ(item.label));
    combo->setCurrentIndex(list.nSelected);
    // A disabled input keeps its combo box on screen, greyed out, while its label is hidden.
    combo->setEnabled(list.bEnabled);
    label->setVisible(list.bEnabled);
    inputs->addWidget(label, static_cast<int>(pin) - 1, 0);
    inputs->addWidget(combo, static_cast<int>(pin) - 1, 1);
    m_inputs[pin] = combo;
  }
  middle->addWidget(Group(QT_TRANSLATE_NOOP("Nuvel", "Special Input"), inputs));
  auto* relay = new QVBoxLayout;
  m_relay = new QLineEdit(ToQ(m_props.strRelay));
  m_relay->setObjectName("relay");
  m_relay->setEnabled(m_props.bRelayEnabled);
  relay->addWidget(m_relay);
  relay->addWidget(new QLabel(Tr("Note:M0--M126")));
  relay->addStretch();
  middle->addWidget(Group(QT_TRANSLATE_NOOP("Nuvel", "Middle Relay"), relay));
  top->addLayout(middle);

  // MakePage returns nullptr when no page builder matches, and then no page row is added.
  if (QWidget* page = MakePage()) {
    page->setObjectName("page");
    top->addWidget(page);
  }
  if (m_props.bReadOnly) top->addWidget(new QLabel("."));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // MakePage has already run above, so m_ok is still null while the pages are being built; the
  // voice page's handler tests it for that reason.
  m_ok = buttons->button(QDialogButtonBox::Ok);
  m_ok->setText(Tr("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr("Cancel"));
  // Connecting to &QDialog::accept still calls the overridden CPropertiesDialog::accept, because
  // the call through a pointer to a virtual member is dispatched virtually.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  top->addWidget(buttons);

  if (m_props.bReadOnly) {
    // In read-only mode every input is disabled. The page is found through the object name "page"
    // that was given to it above.
    for (QWidget* w : std::initializer_list<QWidget*>{m_comment, m_showComment, m_inputs[1],
                                                      m_inputs[2], m_inputs[3], m_relay}) {
      w->setEnabled(false);
    }
    if (auto* page = findChild<QWidget*>("page")) page->setEnabled(false);
  }
  // Called last, so the size takes in the page and the buttons.
  FitDialogToContents(*this);
}

// Chooses the builder by the concrete type in the variant; a page type without a builder yields
// nullptr.
QWidget* CPropertiesDialog::MakePage() {
  return std::visit(
      [this](auto& page) -> QWidget* {
        using T = std::decay_t<decltype(page)>;
        if constexpr (std::is_same_v<T, props::CTimerPage>) return MakeTimerPage(page);
        if constexpr (std::is_same_v<T, props::CCounterPage>) return MakeCounterPage(page);
        if constexpr (std::is_same_v<T, props::CClockSetupPage>) return MakeClockPage(page);
        if constexpr (std::is_same_v<T, props::CComparatorPage>) return MakeComparatorPage(page);
        if constexpr (std::is_same_v<T, props::CPhonePage>) return MakePhonePage(page);
        if constexpr (std::is_same_v<T, props::CVoicePage>) return MakeVoicePage(page);
        return nullptr;
      },
      m_props.page);
}

// Timer page: the time text goes in m_edit1, the units in m_radios[0..2], and "Display Parameters"
// in m_box1. The button id of each radio equals the nUnit it stands for.
QWidget* CPropertiesDialog::MakeTimerPage(props::CTimerPage& page) {
  auto* layout = new QGridLayout;
  layout->addWidget(new QLabel(Tr("Puls length")), 0, 0);
  m_edit1 = new QLineEdit(ToQ(page.strTime));
  m_edit1->setObjectName("time");
  layout->addWidget(m_edit1, 0, 1);
  layout->addWidget(new QLabel(Tr("0.01 ~ 99.99")), 0, 2);
  auto* units = new QHBoxLayout;
  static constexpr const char* kUnits[] = {QT_TRANSLATE_NOOP("Nuvel", "Sec"),
                                           QT_TRANSLATE_NOOP("Nuvel", "Min"),
                                           QT_TRANSLATE_NOOP("Nuvel", "Hour")};
  // The button group keeps the three unit radios exclusive; the dialog owns the group.
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    m_radios[static_cast<size_t>(i)] = new QRadioButton(Tr(kUnits[i]));
    m_radios[static_cast<size_t>(i)]->setObjectName(kUnits[i]);
    group->addButton(m_radios[static_cast<size_t>(i)], i);
    units->addWidget(m_radios[static_cast<size_t>(i)]);
  }
  // nUnit is used directly as an index here, so it must lie between 0 and 2.
  m_radios[static_cast<size_t>(page.nUnit)]->setChecked(true);
  layout->addLayout(units, 1, 0, 1, 3);
  m_box1 = new QCheckBox(Tr("Display Parameters"));
  m_box1->setObjectName("showParams");
  m_box1->setChecked(page.bShowParam);
  auto* v = new QVBoxLayout;
  v->addWidget(Group(QT_TRANSLATE_NOOP("Nuvel", "Time type"), layout));
  v->addWidget(m_box1);
  auto* w = new QWidget;
  v->setContentsMargins(0, 0, 0, 0);
  w->setLayout(v);
  return w;
}

// Counter page: the preset goes in m_spin and "display parameters" in m_box1.
QWidget* CPropertiesDialog::MakeCounterPage(props::CCounterPage& page) {
  auto* layout = new QHBoxLayout;
  m_spin = new QSpinBox;
  m_spin->setObjectName("preset");
  // The spin goes down to 0 so that a 0 typed in meets the range message.
  m_spin->setRange(0, static_cast<int>(props::CCounterPage::kMaxPreset));
  // std::stoi throws unless strPreset starts with a number. A larger value is clamped to
  // kMaxPreset by the spin box's range.
  m_spin->setValue(std::stoi(page.strPreset));
  layout->addWidget(m_spin, 1);
  layout->addWidget(new QLabel(Tr("0 ~ 999999")));
  m_box1 = new QCheckBox(Tr("display parameters"));
  m_box1->setObjectName("showParams");
  m_box1->setChecked(page.bShowParam);
  auto* v = new QVBoxLayout;
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(Group(QT_TRANSLATE_NOOP("Nuvel", "Number of Counts"), layout));
  v->addWidget(m_box1);
  auto* w = new QWidget;
  w->setLayout(v);
  return w;
}

// Clock page: only m_radios[0] and m_radios[1] are used. Collect has no clock branch, because the
// style toggle and the table editors write into the page as soon as they change.
QWidget* CPropertiesDialog::MakeClockPage(props::CClockSetupPage& page) {
  auto* layout = new QGridLayout;
  m_radios[0] = new QRadioButton(Tr("Date Style"));
  m_radios[0]->setObjectName("dateStyle");
  m_radios[1] = new QRadioButton(Tr("Week Style"));
  m_radios[1]->setObjectName("weekStyle");
  auto* setDate = new QPushButton(Tr("Set Date"));
  setDate->setObjectName("setDate");
  auto* setTime = new QPushButton(Tr("Set Time"));
  setTime->setObjectName("setTime");
  (page.bWeekStyle ? m_radios[1] : m_radios[0])->setChecked(true);
  setDate->setEnabled(!page.bWeekStyle);
  setTime->setEnabled(page.bWeekStyle);
  layout->addWidget(m_radios[0], 0, 0);
  layout->addWidget(setDate, 0, 1);
  layout->addWidget(m_radios[1], 1, 0);
  layout->addWidget(setTime, 1, 1);
  // Only the date radio is connected. The two radios share a parent and are auto-exclusive, so
  // checking either one toggles the date radio. The handler holds page by reference; it lives
  // inside m_props.page for as long as the dialog does.
  connect(m_radios[0], &QRadioButton::toggled, this, [=, &page](bool date) {
    page.bWeekStyle = !date;
    setDate->setEnabled(date);
    setTime->setEnabled(!date);
  });
  // Builds a week or a date table editor from the page. When m_fnEditTable is set it takes the
  // place of the dialog, and its result is always taken; otherwise the table is taken only when
  // the dialog closes with OK.
  auto edit = [this, &page](bool week) {
    auto editor = week ? page.WeekEditor(m_doc) : page.DateEditor(m_doc);
    if (m_fnEditTable) {
      m_fnEditTable(editor);
      page.TakeTable(editor);
      return;
    }
    CRecordingTableDialog dialog(editor, m_messages, this);
    if (dialog.exec() == QDialog::Accepted) page.TakeTable(editor);
  };
  // Each handler holds its own copy of edit, which captures this and a reference to page.
  connect(setDate, &QPushButton::clicked, this, [edit] { edit(false); });
  connect(setTime, &QPushButton::clicked, this, [edit] { edit(true); });
  return Group(QT_TRANSLATE_NOOP("Nuvel", "Clock Setup"), layout);
}

// Comparator page: m_box1 and m_edit1 belong to In1, m_box2 and m_edit2 to In3, and m_list holds
// the relation.
QWidget* CPropertiesDialog::MakeComparatorPage(props::CComparatorPage& page) {
  auto* values = new QGridLayout;
  m_box1 = new QCheckBox(Tr("In1"));
  m_box1->setObjectName("boxIn1");
  m_box2 = new QCheckBox(Tr("In3"));
  m_box2->setObjectName("boxIn3");
  m_edit1 = new QLineEdit(ToQ(page.strValue1));
  m_edit1->setObjectName("value1");
  m_edit2 = new QLineEdit(ToQ(page.strValue3));
  m_edit2->setObjectName("value3");
  m_box1->setChecked(page.bIn1);
  m_box2->setChecked(page.bIn3);
  m_edit1->setEnabled(page.Value1Enabled());
  m_edit2->setEnabled(page.Value3Enabled());
  values->addWidget(m_box1, 0, 0);
  values->addWidget(m_edit1, 0, 1);
  values->addWidget(m_box2, 1, 0);
  values->addWidget(m_edit2, 1, 1);
  values->addWidget(new QLabel(Tr("0.0 ~ 10.0")), 2, 0, 1, 2);
  // clicked is used rather than toggled because it fires only on user action, so the setChecked
  // calls inside OnComparatorBox do not run it again.
  connect(m_box1, &QCheckBox::clicked, this, [this](bool on) { OnComparatorBox(1, on); });
  connect(m_box2, &QCheckBox::clicked, this, [this](bool on) { OnComparatorBox(3, on); });
  auto* relation = new QVBoxLayout;
  m_list = new QComboBox;
  m_list->setObjectName("relation");
  // Row r of the combo box holds relation r, so currentIndex and nRelation match one to one.
  for (int r = 0; r < CBlockCOMP::kRelations; ++r)
    m_list->addItem(ToQ(CBlockCOMP::RelationSymbol(r)));
  m_list->setCurrentIndex(page.nRelation);
  relation->addWidget(m_list);
  relation->addStretch();
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(Group(QT_TRANSLATE_NOOP("Nuvel", "Relation Value"), values), 1);
  row->addWidget(Group(QT_TRANSLATE_NOOP("Nuvel", "Relation"), relation));
  auto* w = new QWidget;
  w->setLayout(row);
  return w;
}

// Phone page: the number goes in m_edit1, and typing stops at kMaxTyped characters.
QWidget* CPropertiesDialog::MakePhonePage(props::CPhonePage& page) {
  auto* layout = new QHBoxLayout;
  m_edit1 = new QLineEdit(ToQ(page.strNumber));
  m_edit1->setObjectName("phone");
  m_edit1->setMaxLength(static_cast<int>(props::CPhonePage::kMaxTyped));
  layout->addWidget(m_edit1, 1);
  layout->addWidget(new QLabel(Tr("Max. 25 Digits")));
  return Group(QT_TRANSLATE_NOOP("Nuvel", "Phone Number"), layout);
}

// Voice page: the value goes in m_edit1 and is also written to page.strVoice on every change.
QWidget* CPropertiesDialog::MakeVoicePage(props::CVoicePage& page) {
  auto* layout = new QHBoxLayout;
  m_edit1 = new QLineEdit(ToQ(page.strVoice));
  m_edit1->setObjectName("voice");
  layout->addWidget(m_edit1, 1);
  layout->addWidget(new QLabel(ToQ(page.RangeText())));
  // OK is offered only while the number lies in the block's range.
  connect(m_edit1, &QLineEdit::textChanged, this, [this, &page](const QString& text) {
    page.strVoice = text.toStdString();
    if (m_ok) m_ok->setEnabled(page.IsValid());
  });
  return Group(QT_TRANSLATE_NOOP("Nuvel", "Setting Output"), layout);
}

// Collects first, so typed values and input choices survive. CheckComparatorPin may change both
// the pin flags and the input selections, so the boxes, the value fields and the input combo boxes
// are all refreshed from m_props afterwards.
void CPropertiesDialog::OnComparatorBox(int pin, bool checked) {
  Collect();
  m_props.CheckComparatorPin(m_block, pin, checked);
  const auto& page = std::get<props::CComparatorPage>(m_props.page);
  m_box1->setChecked(page.bIn1);
  m_box2->setChecked(page.bIn3);
  m_edit1->setEnabled(page.Value1Enabled());
  m_edit2->setEnabled(page.Value3Enabled());
  ShowInputs();
}

// Pushes the selection of each pin from m_props back into its combo box.
void CPropertiesDialog::ShowInputs() {
  for (size_t pin = 1; pin <= 3; ++pin)
    m_inputs[pin]->setCurrentIndex(m_props.inputs[pin].nSelected);
}

// Copies the state of every widget back into m_props. It must run before anything reads m_props,
// as accept and OnComparatorBox do.
void CPropertiesDialog::Collect() {
  m_props.strComment = EncodeText(m_comment->text());
  m_props.bShowComment = m_showComment->isChecked();
  for (size_t pin = 1; pin <= 3; ++pin)
    m_props.inputs[pin].nSelected = m_inputs[pin]->currentIndex();
  m_props.strRelay = m_relay->text().toStdString();
  std::visit(
      [this](auto& page) {
        using T = std::decay_t<decltype(page)>;
        if constexpr (std::is_same_v<T, props::CTimerPage>) {
          page.strTime = m_edit1->text().toStdString();
          // If no radio is checked, nUnit keeps its earlier value.
          for (int i = 0; i < 3; ++i) {
            if (m_radios[static_cast<size_t>(i)]->isChecked()) page.nUnit = i;
          }
          page.bShowParam = m_box1->isChecked();
        } else if constexpr (std::is_same_v<T, props::CCounterPage>) {
          page.strPreset = m_spin->text().toStdString();
          page.bShowParam = m_box1->isChecked();
        } else if constexpr (std::is_same_v<T, props::CComparatorPage>) {
          page.strValue1 = m_edit1->text().toStdString();
          page.strValue3 = m_edit2->text().toStdString();
          page.nRelation = m_list->currentIndex();
        } else if constexpr (std::is_same_v<T, props::CPhonePage>) {
          page.strNumber = m_edit1->text().toStdString();
        } else if constexpr (std::is_same_v<T, props::CVoicePage>) {
          page.strVoice = m_edit1->text().toStdString();
        }
      },
      m_props.page);
}

// On stayOpen the dialog stays open so the user can correct the input. A read-only result closes
// it as Cancel, so RunPropertiesDialog returns false.
void CPropertiesDialog::accept() {
  Collect();
  switch (props::ApplyBlockProperties(m_doc, m_block, m_props, m_messages)) {
    case props::PropertiesResult::applied:
      // Even when the comment holds characters outside the code page, the dialog still closes; the
      // user only gets a warning.
      if (!CodePageHolds(m_comment->text())) {
        m_messages.ShowText(Tr(kReplacedCharacters).toStdString(), MsgIcon::warning);
      }
      QDialog::accept();
      return;
    case props::PropertiesResult::stayOpen:
      return;
    case props::PropertiesResult::readOnly:
      QDialog::reject();
      return;
  }
}

// Returns true only through the applied path of accept, which is the one path that ends in
// QDialog::accept.
bool RunPropertiesDialog(QWidget* parent, CVynDoc& doc, CBlockObj& block, bool readOnly,
                         CMessageHost& messages) {
  CPropertiesDialog dialog(doc, block, readOnly, messages, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace nuvel
