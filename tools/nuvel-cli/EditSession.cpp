#include "EditSession.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace nuvel {

CEditSession::CEditSession(CVynDoc& d, bool fromFile, std::ostream& o)
    : doc(d), view(d, host), out(o) {
  // The view gets its layout, its initial update and one layout timer tick before any command
  // runs.
  view.SetLayoutFromDocument(fromFile);
  view.OnInitialUpdate();
  view.OnTimer(CVynView::kLayoutTimer);
}

void CEditSession::MoveTo(CPoint point, bool leftDown, bool ctrl) {
  view.OnMouseMove({point, leftDown, false, ctrl});
}

void CEditSession::Click(CPoint point, bool ctrl) {
  MoveTo(point, false, ctrl);
  view.OnLButtonDown({point, true, false, ctrl});
  view.OnLButtonUp({point, false, false, ctrl});
}

void CEditSession::Drag(CPoint from, CPoint to, bool ctrl, int step) {
  MoveTo(from, false, ctrl);
  view.OnLButtonDown({from, true, false, ctrl});
  // In 64 bits: a step's share of the way is the way times the step number.
  const int64_t dx = int64_t{to.x} - from.x;
  const int64_t dy = int64_t{to.y} - from.y;
  const int64_t longest = std::max(std::abs(dx), std::abs(dy));
  const int64_t steps = std::max<int64_t>(1, (longest + step - 1) / step);
  for (int64_t i = 1; i <= steps; ++i) {
    MoveTo({static_cast<int32_t>(from.x + dx * i / steps),
            static_cast<int32_t>(from.y + dy * i / steps)},
           true, ctrl);
  }
  view.OnLButtonUp({to, false, false, ctrl});
}

void CEditSession::PressKey(int key) {
  view.OnKeyDown({key});
}

CBlockObj* CEditSession::FindBlock(const std::string& name) const {
  if (name.size() < 2) return nullptr;
  const auto number = ParseInt(name.substr(1));
  if (!number || *number < 1) return nullptr;
  int wanted = 0;
  switch (name[0]) {
    case 'B':
    case 'b':
      // Stored numbers carry an offset for each kind: B3 is 102, I2 is 11, Q1 is 50. The letter
      // may be either case, and number 0 or a non-number finds nothing.
      wanted = *number + 99;
      break;
    case 'I':
    case 'i':
      wanted = *number + 9;
      break;
    case 'Q':
    case 'q':
      wanted = *number + 49;
      break;
    default:
      return nullptr;
  }
  for (const auto& b : doc.m_listBlocks) {
    if (!b->m_bDeleted && b->m_nNoBlock == wanted) return b.get();
  }
  return nullptr;
}

std::string CEditSession::BlockName(const CBlockObj& block) {
  if (block.IsFunctionBlock()) return "B" + std::to_string(block.m_nNoBlock - 99);
  if (block.IsOutputTerminal()) return "Q" + std::to_string(block.m_nNoBlock - 49);
  // Any block that is neither a function block nor an output terminal is named as an input.
  return "I" + std::to_string(block.m_nNoBlock - 9);
}

std::optional<CPoint> CEditSession::GrabPoint(CBlockObj& block) const {
  const CRect r = CRect(block.m_pointLeftTop, CSize{block.m_nWidth, block.m_nHeight}).Normalized();
  const CPoint centre = r.CenterPoint();
  // From the centre outwards, the first point where a click finds the block's body.
  for (int32_t d = 0; d < std::max(r.Width(), r.Height()); ++d) {
    for (const CPoint p :
         {centre.Offset(d, 0), centre.Offset(-d, 0), centre.Offset(0, d), centre.Offset(0, -d)}) {
      int hit = -1;
      if (view.BlockAt(p, &hit) == &block && hit == CBlockObj::kBodyHit) return p;
    }
  }
  return std::nullopt;
}

std::optional<CPoint> CEditSession::PinPoint(CBlockObj& block, int pin) const {
  if (const auto r = doc.GetBlockPinRect(block, pin)) return r->CenterPoint();
  return std::nullopt;
}

std::string CEditSession::SelectionNames() const {
  std::string names;
  for (const CBlockObj* b : view.Selection().Blocks()) {
    if (!names.empty()) names += ' ';
    names += BlockName(*b);
  }
  return names;
}

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a decimal int: empty text, a leading "+" or blank, trailing characters
  // and values beyond int are all refused.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<CPoint> ParsePoint(CEditSession& s, const std::string& x, const std::string& y) {
  CPoint point;
  for (const auto& [text, value] : {std::pair{&x, &point.x}, std::pair{&y, &point.y}}) {
    // Read wider than the range, so that a number of any length is named as out of range.
    int64_t v = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, v);
    // invalid_argument means no digits at the start. A value beyond int64 still counts as a
    // number, so "12a" is not a whole number, while a forty-digit value is out of range.
    const bool number = !text->empty() && ptr == end && ec != std::errc::invalid_argument;
    if (!number || ec != std::errc() || v < -kMaxCoordinate || v > kMaxCoordinate) {
      s.Refuse((number ? *text + " is out of range" : *text + " is not a whole number") +
               ": coordinates and offsets are whole numbers from " +
               std::to_string(-kMaxCoordinate) + " to " + std::to_string(kMaxCoordinate));
      return std::nullopt;
    }
    *value = static_cast<int32_t>(v);
  }
  return point;
}

const std::vector<CEditCommand>& EditCommandTable() {
  static const std::vector<CEditCommand> table = [] {
    std::vector<CEditCommand> t;
    AddBlockEditCommands(t);
    AddViewEditCommands(t);
    AddLineEditCommands(t);
    AddEditMenuCommands(t);
    AddPropertyEditCommands(t);
    return t;
  }();
  return table;
}

}  // namespace nuvel
