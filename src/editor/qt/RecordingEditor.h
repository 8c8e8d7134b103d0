#pragma once
// The clock switch's recording editors: dialog "Data" with the grid of one
// table and its Add, Insert, Delete, Update and Print buttons, and the
// dialogs "Update Date" and "Update Week" for one recording. The rules are
// props::CClockTableEditor's; these windows only show and collect.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

#include "editor/props/ClockTables.h"

class QComboBox;
class QDateEdit;
class QRadioButton;
class QTableWidget;
class QTimeEdit;

namespace nuvel {

class CMessageHost;

// Prints a table: its title, its column headers and its rows of texts. The
// application hands one in when printing is available; without it the
// recording editors' Print button stays disabled.
using RecordingTablePrinter =
    std::function<void(QWidget* parent, const QString& title, const QStringList& headers,
                       const QList<QStringList>& rows)>;
void SetRecordingTablePrinter(RecordingTablePrinter printer);

class CRecordingDialog : public QDialog {
  Q_OBJECT
 public:
  CRecordingDialog(bool week, int number, const props::CClockRecord& rec,
                   QWidget* parent = nullptr);
  props::CClockRecord Record() const;
  // How far the dialog moves right of where it opens, so that the table's
  // row being edited stays in sight: 320 pixels ("Update Date"), 274 ("Update Week").
  int ShiftRight() const { return m_bWeek ? 274 : 320; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool m_bWeek;
  bool m_bShifted = false;
  QDateEdit* m_date = nullptr;
  QComboBox* m_day = nullptr;
  QTimeEdit* m_time = nullptr;
  QRadioButton* m_on = nullptr;
};

class CRecordingTableDialog : public QDialog {
  Q_OBJECT
 public:
  CRecordingTableDialog(props::CClockTableEditor& editor, CMessageHost& messages,
                        QWidget* parent = nullptr);
  // Asks for one recording (tests replace the dialog); nothing on Cancel.
  std::function<std::optional<props::CClockRecord>(int number, const props::CClockRecord& rec)>
      m_fnAskRecord;
  QTableWidget* Grid() const { return m_grid; }

  void OnAdd();
  void OnInsert();
  void OnDelete();
  void OnUpdate();
  // Print: the table as the grid shows it, through the printer handed in.
  void OnPrint();

 private:
  std::optional<props::CClockRecord> Ask(int number, const props::CClockRecord& rec);
  int SelectedRow() const;
  void Refill();
  // The grid's texts as shown: column headers, and one row.
  QStringList HeaderTexts() const;
  QStringList RowTexts(int row) const;
  bool Refused(int id);

  props::CClockTableEditor& m_editor;
  CMessageHost& m_messages;
  QTableWidget* m_grid = nullptr;
};

}  // namespace nuvel
