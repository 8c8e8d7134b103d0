/*
 * Turns one block into the dialog's plain values and writes them back on OK. Open reads the name,
 * comment, pin captions, special-input lists and middle-relay number, and through PageFor a page
 * variant for the block types that have one. ApplyBlockProperties checks the page first, so a
 * refused page value changes nothing. It then settles which pins get new codes, asks once before
 * unlinking their lines, stores the comment and relay number, writes the new codes and lets
 * StorePage copy the page into the block. CheckComparatorPin keeps the comparator page's boxes and
 * the lists of pins 1 and 3 in step while the dialog is open.
 */
#include "editor/props/BlockProperties.h"

#include "base/MessageHost.h"
#include "base/StoredText.h"
#include "base/StringTable.h"
#include "doc/UnlinkBlockPin.h"
#include "doc/VynDoc.h"
#include "editor/PinTooltips.h"
#include "editor/props/ClockTexts.h"
#include "editor/props/MiddleRelay.h"
#include "editor/props/PageValues.h"
#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "model/Catalogue.h"

namespace nuvel::props {

namespace {

// The page is picked by the block's dynamic type, tested in this order. A block of none of these
// types gets the empty alternative, so HasPage is false and CheckPage and StorePage do nothing for
// it.
CPropertyPage PageFor(const CBlockObj& block) {
  if (const auto* b = dynamic_cast<const CBlockTime*>(&block)) return CTimerPage::Load(*b);
  if (const auto* b = dynamic_cast<const CBlockCOUNTER*>(&block)) return CCounterPage::Load(*b);
  if (const auto* b = dynamic_cast<const CBlockCS*>(&block)) return CClockSetupPage::Load(*b);
  if (const auto* b = dynamic_cast<const CBlockCOMP*>(&block)) return CComparatorPage::Load(*b);
  if (const auto* b = dynamic_cast<const CBlockTelephone*>(&block)) return CPhonePage::Load(*b);
  if (const auto* b = dynamic_cast<const CBlockSound*>(&block)) return CVoicePage::Load(*b);
  return {};
}

// The message of a page value that does not fit; nothing when all fit.
std::optional<std::string> CheckPage(const CVynDoc& doc, const CPropertyPage& page) {
  return std::visit(
      [&](const auto& p) -> std::optional<std::string> {
        using T = std::decay_t<decltype(p)>;
        // The clock setup page needs the document to know the free program steps, so it is checked
        // apart from the other pages. A nonzero string number becomes its loaded text.
        if constexpr (std::is_same_v<T, CClockSetupPage>) {
          if (const int id = p.CheckSteps(doc)) return std::string(LoadString(id));
          return std::nullopt;
        } else if constexpr (requires { p.Check(); }) {
          return p.Check();
        } else {
          return std::nullopt;
        }
      },
      page);
}

// Each page alternative is stored only into a block of its own type. If the cast fails, nothing is
// stored and the block keeps its values.
void StorePage(CVynDoc& doc, CBlockObj& block, const CPropertyPage& page) {
  std::visit(
      [&](const auto& p) {
        using T = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<T, CTimerPage>) {
          if (auto* b = dynamic_cast<CBlockTime*>(&block)) p.Store(*b);
        } else if constexpr (std::is_same_v<T, CCounterPage>) {
          if (auto* b = dynamic_cast<CBlockCOUNTER*>(&block)) p.Store(*b);
        } else if constexpr (std::is_same_v<T, CClockSetupPage>) {
          if (auto* b = dynamic_cast<CBlockCS*>(&block)) p.Store(doc, *b);
        } else if constexpr (std::is_same_v<T, CComparatorPage>) {
          if (auto* b = dynamic_cast<CBlockCOMP*>(&block)) p.Store(*b);
        } else if constexpr (std::is_same_v<T, CPhonePage>) {
          if (auto* b = dynamic_cast<CBlockTelephone*>(&block)) p.Store(*b);
        } else if constexpr (std::is_same_v<T, CVoicePage>) {
          if (auto* b = dynamic_cast<CBlockSound*>(&block)) p.Store(*b);
        }
      },
      page);
}

// The codes the pins 1 to 3 would take, or nothing where a pin keeps its own.
std::array<int, 4> ChosenCodes(const CBlockObj& block, const CBlockProperties& p) {
  // The copy starts from the block's current codes so that pin 0 and every disabled pin keep
  // theirs. Comparing the result with m_nPinLink then shows whether any pin would change.
  std::array<int, 4> codes = block.m_nPinLink;
  for (size_t pin = 1; pin <= 3; ++pin) {
    if (p.inputs[pin].bEnabled) codes[pin] = p.inputs[pin].SelectedCode(block.m_nPinLink[pin]);
  }
  return codes;
}

}  // namespace

CBlockProperties CBlockProperties::Open(const CBlockObj& block, bool readOnly) {
  CBlockProperties p;
  // The name is read first because the title is built from it: "On Delay" gives "Properties  [ On
  // Delay ]".
  p.strName = FilledPinLabels().TextFor(block, CPinLabels::kBody);
  p.strTitle = "Properties  [ " + p.strName + " ]";
  p.strComment = FitStoredText(block.m_strComment, kMaxComment);
  p.bShowComment = block.m_bShowComment != 0;
  for (int pin = 1; pin <= 3; ++pin) {
    const auto at = static_cast<size_t>(pin);
    p.captions[at] = FilledPinLabels().TextFor(block, pin);
    p.inputs[at] = MakeSpecialInputList(block, pin);
  }
  // Only a block whose pin-0 code is at or above kFirstM drives a middle relay. The number shown
  // is the offset from kFirstM, so a code of kFirstM + 7 shows "7". The code is widened to int64_t
  // before the subtraction.
  p.bRelayEnabled = block.m_nPinLink[0] >= links::kFirstM;
  if (p.bRelayEnabled) p.strRelay = std::to_string(int64_t{block.m_nPinLink[0]} - links::kFirstM);
  p.bReadOnly = readOnly;
  p.page = PageFor(block);
  return p;
}

void CBlockProperties::CheckComparatorPin(const CBlockObj& block, int pin, bool checked) {
  // Only pins 1 and 3 of a comparator take part; every other call returns at once.
  if (block.m_nTypeCom != types::kComparator || (pin != 1 && pin != 3)) return;
  if (auto* page = std::get_if<CComparatorPage>(&this->page)) {
    pin == 1 ? page->CheckIn1(checked) : page->CheckIn3(checked);
  }
  // Unchecking only clears the page's box; both lists keep what they show.
  if (!checked) return;
  const auto at = static_cast<size_t>(pin);
  const auto other = static_cast<size_t>(pin == 1 ? 3 : 1);
  inputs[at].nSelected = inputs[at].IndexOf("LM");
  // The other pin's choice comes from the block's stored code, not from its list, so a choice made
  // in that list during the dialog is replaced.
  const int otherCode = block.m_nPinLink[other];
  inputs[other].nSelected = otherCode == links::kOpen || otherCode == links::kComparatorValue
                                ? inputs[other].IndexOf("X")
                                : inputs[other].nInitial;
}

PropertiesResult ApplyBlockProperties(CVynDoc& doc, CBlockObj& block, const CBlockProperties& p,
                                      CMessageHost& messages) {
  // While the simulation runs nothing is checked or written, not even the comment.
  if (p.bReadOnly) return PropertiesResult::readOnly;
  // The page is checked before anything is written, so a refused value leaves the block as it was
  // and the dialog open.
  if (const auto refused = CheckPage(doc, p.page)) {
    messages.ShowText(*refused, MsgIcon::error);
    return PropertiesResult::stayOpen;
  }
  // Special inputs: which pins change, and whether their lines may go.
  std::array<int, 4> codes = ChosenCodes(block, p);
  bool replace = codes != block.m_nPinLink;
  // A comparator cannot take the constant on both pins 1 and 3. This case shows the line error and
  // drops every pin change, while the comment, relay and page are still applied.
  if (replace && block.m_nTypeCom == types::kComparator && codes[1] == links::kComparatorValue &&
      codes[3] == links::kComparatorValue) {
    messages.ShowId(proptext::kLineError, MsgIcon::error);
    replace = false;
  }
  if (replace) {
    // One question covers every changed pin. Answering no keeps all the pins' codes and lines.
    replace = messages.Show(LoadString(proptext::kReplaceQuestion), MsgIcon::question,
                            MsgButtons::yesNo, LoadString(proptext::kConfirm)) == MsgAnswer::yes;
  }
  if (replace) {
    for (size_t pin = 1; pin <= 3; ++pin) {
      // Lines go only from enabled pins whose selection differs from the one shown on opening.
      if (p.inputs[pin].bEnabled && p.inputs[pin].nSelected != p.inputs[pin].nInitial) {
        UnlinkBlockPin(doc, block, static_cast<int>(pin));
      }
    }
  }
  // The comment box counts characters, the field bytes: a Chinese comment
  // is cut at its last whole character.
  block.m_strComment = FitStoredText(p.strComment, CBlockProperties::kMaxComment);
  block.m_bShowComment = p.bShowComment ? 1 : 0;
  // The relay is renamed only when the block still drives one. A number that does not parse shows
  // the range message without calling RenameMiddleRelay. A refused rename shows its message but
  // does not stop the rest of OK.
  if (p.bRelayEnabled && block.m_nPinLink[0] >= links::kFirstM) {
    const auto number = ParseInteger(p.strRelay);
    const int refused = number ? RenameMiddleRelay(doc, block, *number) : ids::kMiddleRelayRange;
    if (refused) messages.ShowId(refused, MsgIcon::error);
  }
  if (replace) {
    for (size_t pin = 1; pin <= 3; ++pin) {
      const auto& list = p.inputs[pin];
      // New codes are written only after the lines are gone, and only to pins the block marks as
      // used.
      if (list.bEnabled && block.m_bPinUsed[pin] && list.nSelected != list.nInitial) {
        block.m_nPinLink[pin] = codes[pin];
      }
    }
  }
  // The page is stored last, and it is stored even when pin changes were refused or declined.
  StorePage(doc, block, p.page);
  return PropertiesResult::applied;
}

}  // namespace nuvel::props
