#pragma once
// The clock setup page of the property dialog: which table the clock
// switch uses and copies of both tables, which the recording editors
// change. Nothing reaches the block before the dialog's OK.

#include <vector>

#include "editor/props/ClockTables.h"

namespace nuvel {
class CBlockCS;
class CVynDoc;
}  // namespace nuvel

namespace nuvel::props {

struct CClockSetupPage {
  bool bWeekStyle = false;
  std::vector<CClockRecord> date;  // the valid recordings, in table order
  std::vector<CClockRecord> week;
  // What the block had when the page opened.
  bool bOldWeekStyle = false;
  int nOldSteps = 0;

  static CClockSetupPage Load(const CBlockCS& block);
  // The program steps the table being edited may take: the diagram's free
  // steps plus what this block takes now.
  int StepBudget(const CVynDoc& doc) const;
  CClockTableEditor DateEditor(const CVynDoc& doc) const;
  CClockTableEditor WeekEditor(const CVynDoc& doc) const;
  // Takes back an editor's table after its OK.
  void TakeTable(const CClockTableEditor& editor);
  // 0, or the string number of the refusal when the table in force would
  // take the diagram past its program steps.
  int CheckSteps(const CVynDoc& doc) const;
  // Copies style, tables, counts and steps into the block and corrects the
  // document's step count by the change of the block's steps.
  void Store(CVynDoc& doc, CBlockCS& block) const;
};

}  // namespace nuvel::props
