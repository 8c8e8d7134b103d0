/*
 * Edits the record tables of a clock block. CRecordingTableDialog shows the rows of a
 * props::CClockTableEditor in a grid that cannot be edited in place and runs Add, Insert, Delete
 * and Update through the editor. Each action first asks the editor whether it is allowed, where a
 * nonzero id is a refusal shown as an error; it then asks for a record through CRecordingDialog or
 * m_fnAskRecord, applies it, and refills the grid. CRecordingDialog edits one record, converting
 * between OLE day counts and day fractions on one side and Qt date and time widgets on the other.
 * Printing goes through a printer function shared by the whole process.
 */
#include "editor/qt/RecordingEditor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>

#include "base/MessageHost.h"
#include "base/OleDate.h"
#include "base/StringTable.h"
#include "editor/qt/DialogText.h"
#include "ui/qt/DialogFit.h"

namespace nuvel {

using namespace editordlg;

namespace {

// Converts a day fraction into seconds and back.
constexpr int kSecondsPerDay = 86400;
// The OLE date scale counts days from 1899-12-30.
const QDate kOleEpoch(1899, 12, 30);

// Builds an OK/Cancel box with translated captions and wires it to the dialog's accept and reject.
QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(Tr("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr("Cancel"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

// A click into a date or time field selects the part under it (the hour,
// the minute, ...), so that the digits typed next replace that part; left
// as a cursor after its two digits, the field refuses a third and "10"
// typed into "08" did nothing.
class CSelectPartOnClick : public QObject {
 public:
  // The filter is parented to the edit, so it is deleted along with it. It watches the line edit
  // inside the edit, which is the widget that receives the clicks.
  explicit CSelectPartOnClick(QDateTimeEdit* edit) : QObject(edit), m_edit(edit) {
    if (QLineEdit* line = edit->findChild<QLineEdit*>()) line->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      QDateTimeEdit* edit = m_edit;
      // Queued so that it runs after the edit has handled the release and moved its cursor; only
      // then does currentSection name the part that was clicked.
      QMetaObject::invokeMethod(
          edit, [edit] { edit->setSelectedSection(edit->currentSection()); }, Qt::QueuedConnection);
    }
    // Passes the event on, so the click still reaches the line edit as usual.
    return QObject::eventFilter(watched, event);
  }

 private:
  QDateTimeEdit* m_edit;
};

// A function-local static that stays empty until SetRecordingTablePrinter assigns it.
RecordingTablePrinter& TablePrinter() {
  static RecordingTablePrinter printer;
  return printer;
}

}  // namespace

// The Print button is enabled when a table dialog is built, so a printer set later only enables it
// in dialogs opened afterwards.
void SetRecordingTablePrinter(RecordingTablePrinter printer) {
  TablePrinter() = std::move(printer);
}

CRecordingDialog::CRecordingDialog(bool week, int number, const props::CClockRecord& rec,
                                   QWidget* parent)
    : QDialog(parent), m_bWeek(week) {
  setWindowTitle(week ? Tr("Update Week") : Tr("Update Date"));
  auto* top = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto* numberEdit = new QLineEdit(QString::number(number));
  numberEdit->setEnabled(false);
  form->addRow(Tr("Number"), numberEdit);
  if (week) {
    m_day = new QComboBox;
    m_day->setObjectName("day");
    // The list is filled afresh each time: Sunday first, then the groups.
    for (int32_t code = 500; code <= 512; ++code) m_day->addItem(Tr(props::DayText(code)));
    // Codes 500 to 512 map to list entries 0 to 12, and Record adds 500 back. Any other code shows
    // the first entry.
    const int index = rec.nDay >= 500 && rec.nDay <= 512 ? rec.nDay - 500 : 0;
    m_day->setCurrentIndex(index);
    form->addRow(Tr("Week"), m_day);
  } else {
    // dDate counts days from kOleEpoch, and floor drops the time of day: 1.75 becomes day 1, the
    // day after the epoch.
    m_date = new QDateEdit(kOleEpoch.addDays(static_cast<qint64>(std::floor(rec.dDate))));
    m_date->setObjectName("date");
    m_date->setDisplayFormat("yyyy-MM-dd");
    m_date->setCalendarPopup(true);
    new CSelectPartOnClick(m_date);
    form->addRow(Tr("Date"), m_date);
  }
  // Turns the day fraction into whole seconds. The 1e-4 keeps a value stored just below a whole
  // second from losing it, and % folds 1.0 back to midnight; 0.75 gives 64800, which is 18:00:00.
  const long seconds = std::lround(std::floor(rec.dTime * kSecondsPerDay + 1e-4)) % kSecondsPerDay;
  m_time = new QTimeEdit(QTime(0, 0).addSecs(static_cast<int>(seconds)));
  m_time->setObjectName("time");
  m_time->setDisplayFormat("HH:mm:ss");
  new CSelectPartOnClick(m_time);
  form->addRow(Tr("Time"), m_time);
  top->addLayout(form);
  auto* status = new QHBoxLayout;
  m_on = new QRadioButton(Tr("ON"));
  m_on->setObjectName("on");
  auto* off = new QRadioButton(Tr("OFF"));
  off->setObjectName("off");
  (rec.bOn ? m_on : off)->setChecked(true);
  status->addWidget(m_on);
  status->addWidget(off);
  auto* group = new QGroupBox(Tr("Status"));
  group->setLayout(status);
  top->addWidget(group);
  top->addWidget(OkCancel(this));
  FitDialogToContents(*this);
}

// Shifts the dialog only on its first show; m_bShifted stops later shows from moving it again.
void CRecordingDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_bShifted) return;
  m_bShifted = true;
  // Moved once from where the window system opened it, but never off the
  // screen it opened on.
  QPoint to = pos() + QPoint(ShiftRight(), 0);
  if (const QScreen* screen = this->screen()) {
    const QRect room = screen->availableGeometry();
    // Keeps the right edge on the screen and the left edge no further left than the screen's: with
    // room from 0 to 1919 and a 400-pixel frame, x is at most 1520.
    to.setX(std::max(room.left(), std::min(to.x(), room.right() + 1 - frameGeometry().width())));
  }
  move(to);
}

// Builds a new record from the widgets. Only the day or the date is set, depending on the mode;
// the other field keeps its default.
props::CClockRecord CRecordingDialog::Record() const {
  props::CClockRecord rec;
  rec.bOn = m_on->isChecked();
  const QTime t = m_time->time();
  rec.dTime = props::TimeFraction(t.hour(), t.minute(), t.second());
  if (m_bWeek) {
    rec.nDay = 500 + m_day->currentIndex();
  } else {
    // Only whole days come back; the time lives in dTime alone.
    rec.dDate = static_cast<double>(kOleEpoch.daysTo(m_date->date()));
  }
  return rec;
}

CRecordingTableDialog::CRecordingTableDialog(props::CClockTableEditor& editor,
                                             CMessageHost& messages, QWidget* parent)
    : QDialog(parent), m_editor(editor), m_messages(messages) {
  setWindowTitle(Tr("Data"));
  setObjectName(editor.IsWeek() ? "weekTable" : "dateTable");
  auto* top = new QHBoxLayout(this);
  m_grid = new QTableWidget(0, 4);
  m_grid->setObjectName("grid");
  m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // No editing in place: rows change only through the buttons, which go through the editor.
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->verticalHeader()->hide();
  m_grid->setHorizontalHeaderLabels(HeaderTexts());
  top->addWidget(m_grid, 1);
  auto* side = new QVBoxLayout;
  auto* buttons = OkCancel(this);
  buttons->setOrientation(Qt::Vertical);
  side->addWidget(buttons);
  side->addSpacing(12);
  // Each button's object name is its untranslated caption in lower case, such as "add" or
  // "update".
  const std::pair<const char*, void (CRecordingTableDialog::*)()> actions[] = {
      {QT_TRANSLATE_NOOP("Nuvel", "Add"), &CRecordingTableDialog::OnAdd},
      {QT_TRANSLATE_NOOP("Nuvel", "Insert"), &CRecordingTableDialog::OnInsert},
      {QT_TRANSLATE_NOOP("Nuvel", "Delete"), &CRecordingTableDialog::OnDelete},
      {QT_TRANSLATE_NOOP("Nuvel", "Update"), &CRecordingTableDialog::OnUpdate}};
  for (const auto& [text, slot] : actions) {
    auto* b = new QPushButton(Tr(text));
    b->setObjectName(QString(text).toLower());
    connect(b, &QPushButton::clicked, this, slot);
    side->addWidget(b);
  }
  auto* print = new QPushButton(Tr("Print"));
  print->setObjectName("print");
  print->setEnabled(static_cast<bool>(TablePrinter()));
  connect(print, &QPushButton::clicked, this, &CRecordingTableDialog::OnPrint);
  side->addWidget(print);
  side->addStretch();
  top->addLayout(side);
  // Filled before the fit so that the grid's minimum size is counted.
  Refill();
  FitDialogToContents(*this);
}

QStringList CRecordingTableDialog::HeaderTexts() const {
  QStringList texts;
  for (const auto& c : m_editor.Columns()) texts << Tr(c);
  return texts;
}

QStringList CRecordingTableDialog::RowTexts(int row) const {
  QStringList texts;
  for (const auto& text : m_editor.RowTexts(row)) texts << Tr(text);
  return texts;
}

// Rebuilds every row from the editor and selects the same row index again when it still exists.
// After the last row is deleted, nothing stays selected.
void CRecordingTableDialog::Refill() {
  const int selected = SelectedRow();
  const auto& rows = m_editor.Rows();
  m_grid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const QStringList texts = RowTexts(r);
    // Each row is expected to give at least four texts, one per column.
    for (int c = 0; c < 4; ++c) m_grid->setItem(r, c, new QTableWidgetItem(texts[c]));
  }
  const auto widths = m_editor.ColumnWidths();
  int total = 0;
  for (int c = 0; c < 4; ++c) {
    // The widths are those of a 96 dpi screen; larger fonts widen them.
    const int w = widths[static_cast<size_t>(c)] * std::max(1, fontMetrics().height()) / 13;
    m_grid->setColumnWidth(c, w);
    total += w;
  }
  m_grid->setMinimumWidth(total + m_grid->verticalScrollBar()->sizeHint().width() +
                          2 * m_grid->frameWidth());
  // Leaves room for the header and twelve rows.
  m_grid->setMinimumHeight(m_grid->horizontalHeader()->height() +
                           12 * m_grid->verticalHeader()->defaultSectionSize());
  if (selected >= 0 && selected < m_grid->rowCount()) m_grid->selectRow(selected);
}

// Returns -1 when no row is selected; the editor's Can checks receive that value as it is.
int CRecordingTableDialog::SelectedRow() const {
  const auto rows =
      m_grid->selectionModel() ? m_grid->selectionModel()->selectedRows() : QModelIndexList{};
  return rows.isEmpty() ? -1 : rows.first().row();
}

// An id of 0 means allowed; any other id is shown as an error and stops the action.
bool CRecordingTableDialog::Refused(int id) {
  if (id == 0) return false;
  m_messages.ShowId(id, MsgIcon::error);
  return true;
}

std::optional<props::CClockRecord> CRecordingTableDialog::Ask(int number,
                                                              const props::CClockRecord& rec) {
  // When set, the hook answers instead of the dialog; std::nullopt counts as Cancel.
  if (m_fnAskRecord) return m_fnAskRecord(number, rec);
  CRecordingDialog dialog(m_editor.IsWeek(), number, rec, this);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Record();
}

void CRecordingTableDialog::OnPrint() {
  if (!TablePrinter()) return;
  QList<QStringList> rows;
  // The rows come from the editor, not from the grid's items.
  for (int r = 0; r < static_cast<int>(m_editor.Rows().size()); ++r) rows << RowTexts(r);
  TablePrinter()(this, windowTitle(), HeaderTexts(), rows);
}

void CRecordingTableDialog::OnAdd() {
  if (Refused(m_editor.CanAdd())) return;
  // The new record is preset from the current local time. Its number is the current row count,
  // which is the index the added row will get.
  const SYSTEMTIME now = GetLocalTime();
  const auto rec =
      Ask(static_cast<int>(m_editor.Rows().size()), m_editor.AddPreset(OleDateFromSystemTime(now)));
  if (!rec || Refused(m_editor.Add(*rec))) return;
  Refill();
}

void CRecordingTableDialog::OnInsert() {
  const int row = SelectedRow();
  if (Refused(m_editor.CanInsert(row))) return;
  // CanInsert must accept the row before Rows() is indexed with it, because SelectedRow may return
  // -1.
  const auto rec = Ask(row, m_editor.Rows()[static_cast<size_t>(row)]);
  if (!rec || Refused(m_editor.Insert(row, *rec))) return;
  Refill();
}

void CRecordingTableDialog::OnDelete() {
  const int row = SelectedRow();
  if (Refused(m_editor.CanDelete(row))) return;
  // Anything other than OK leaves the table as it is.
  if (m_messages.Show(m_editor.DeleteQuestion(row), MsgIcon::question, MsgButtons::okCancel, {}) !=
      MsgAnswer::ok) {
    return;
  }
  m_editor.Delete(row);
  Refill();
}

void CRecordingTableDialog::OnUpdate() {
  const int row = SelectedRow();
  if (Refused(m_editor.CanUpdate(row))) return;
  // As with insert, CanUpdate has to accept the row before it is used as an index.
  const auto rec = Ask(row, m_editor.Rows()[static_cast<size_t>(row)]);
  if (!rec || Refused(m_editor.Update(row, *rec))) return;
  Refill();
}

}  // namespace nuvel
