#pragma once
// The property dialog of one block as plain values: what it shows when it
// opens and what its OK changes. The window only shows these values and
// collects the user's changes; the command line fills them from its
// arguments. Both end in ApplyBlockProperties.

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "editor/props/ClockSetupPage.h"
#include "editor/props/ComparatorPage.h"
#include "editor/props/CounterPage.h"
#include "editor/props/PhonePage.h"
#include "editor/props/SpecialInputs.h"
#include "editor/props/TimerPage.h"
#include "editor/props/VoicePage.h"

namespace nuvel {
class CBlockObj;
class CMessageHost;
class CVynDoc;
}  // namespace nuvel

namespace nuvel::props {

using CPropertyPage = std::variant<std::monostate, CTimerPage, CCounterPage, CClockSetupPage,
                                   CComparatorPage, CPhonePage, CVoicePage>;

struct CBlockProperties {
  static constexpr size_t kMaxComment = 20;

  std::string strName;   // "On Delay"
  std::string strTitle;  // "Properties  [ On Delay ]"
  std::string strComment;
  bool bShowComment = false;
  std::array<std::string, 4> captions;      // pins 1 to 3: "In1", "In2", "In3"
  std::array<CSpecialInputList, 4> inputs;  // pins 1 to 3
  bool bRelayEnabled = false;               // the output drives a middle relay
  std::string strRelay;                     // its number as typed
  bool bReadOnly = false;                   // the simulation runs
  CPropertyPage page;

  // Reads the block; the block name and pin captions come from the view's
  // tooltip texts.
  static CBlockProperties Open(const CBlockObj& block, bool readOnly);
  bool HasPage() const { return page.index() != 0; }
  // Checking "In1" (pin 1) or "In3" (pin 3) on the comparator page: that
  // pin's list shows "LM"; the other pin's list shows "X" when the pin had
  // the constant or nothing, else what it showed on opening.
  void CheckComparatorPin(const CBlockObj& block, int pin, bool checked);
};

enum class PropertiesResult {
  applied,   // OK: the dialog closes and the block has the values
  stayOpen,  // a page value is refused; the dialog stays open
  readOnly,  // nothing may change while the simulation runs
};

// OK of the property dialog, in this order: special inputs (after asking
// whether lines at changed pins may go), comment, middle relay, the pins'
// new codes, the page's values. Messages and the question go to `messages`.
PropertiesResult ApplyBlockProperties(CVynDoc& doc, CBlockObj& block, const CBlockProperties& p,
                                      CMessageHost& messages);

}  // namespace nuvel::props
