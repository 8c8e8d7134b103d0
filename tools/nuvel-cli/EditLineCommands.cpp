// `nuvel-cli edit` commands that draw and shape lines: `link` clicks the two
// pins (or a pin and a free point) in line drawing, `drag-segment` grabs a
// segment of a line, moves it and clicks to let it go, `line-number` gives a
// label line a new number as Change Line No does.

#include <algorithm>
#include <cctype>

#include "EditSession.h"
#include "editor/EditCommands.h"
#include "editor/LineMenu.h"

namespace nuvel {

namespace {

// A word of digits with an optional sign: a number, whatever its size.
bool IsNumber(const std::string& word) {
  const size_t first = !word.empty() && word[0] == '-' ? 1 : 0;
  return word.size() > first &&
         std::all_of(word.begin() + static_cast<std::ptrdiff_t>(first), word.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// "I3", "Q2", "B4.0" to "B4.3", or "@X,Y" for a free point; refused with
// the reason otherwise.
std::optional<CPoint> PointOf(CEditSession& s, const std::string& name) {
  if (!name.empty() && name[0] == '@') {
    const auto comma = name.find(',');
    if (comma == std::string::npos) {
      s.Refuse("no pin " + name + " (a free point is @X,Y)");
      return std::nullopt;
    }
    return ParsePoint(s, name.substr(1, comma - 1), name.substr(comma + 1));
  }
  const auto dot = name.find('.');
  CBlockObj* block = s.FindBlock(name.substr(0, dot));
  std::optional<CPoint> point;
  if (block && dot != std::string::npos) {
    if (const auto pin = ParseInt(name.substr(dot + 1))) point = s.PinPoint(*block, *pin);
  } else if (block && block->IsOutputTerminal()) {
    point = s.PinPoint(*block, 2);  // an output terminal takes its line at its input
  } else if (block && !block->IsFunctionBlock()) {  // a function block needs its pin
    point = s.PinPoint(*block, 0);
  }
  if (!point) s.Refuse("no pin " + name);
  return point;
}

bool Link(CEditSession& s, std::span<const std::string> args) {
  if (args.size() < 2) return s.Refuse("usage: link FROM TO [line|bare|cut] [manual X1 Y1 ...]");
  const auto from = PointOf(s, args[0]);
  if (!from) return false;
  const auto to = PointOf(s, args[1]);
  if (!to) return false;
  int connect = cmd::kConnectWithLine;
  bool manual = false;
  std::vector<CPoint> through;
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "line") {
      connect = cmd::kConnectWithLine;
    } else if (args[i] == "bare") {
      connect = cmd::kConnectWithoutLine;
    } else if (args[i] == "cut") {
      connect = cmd::kConnectCutLine;
    } else if (args[i] == "manual") {
      manual = true;
      // The points are the numbers that follow, two by two.
      for (; i + 2 < args.size() && IsNumber(args[i + 1]) && IsNumber(args[i + 2]); i += 2) {
        const auto point = ParsePoint(s, args[i + 1], args[i + 2]);
        if (!point) return false;
        through.push_back(*point);
      }
    } else {
      return s.Refuse("unknown word " + args[i] + " (line, bare, cut or manual)");
    }
  }
  // The menu choices a user makes first, then the clicks of line drawing.
  s.view.OnCommand(connect);
  s.view.OnCommand(manual ? cmd::kManualRoute : cmd::kAutoRoute);
  if (s.view.Mode() != EditMode::lineDrawing) s.view.OnCommand(cmd::kLink);
  const size_t lines = s.doc.m_listLines.size();
  s.Click(*from);
  for (const CPoint& p : through) s.MoveTo(p);
  s.Click(*to);
  if (s.view.Mode() == EditMode::lineDrawing) s.view.OnCommand(cmd::kLink);
  if (s.doc.m_listLines.size() == lines) return s.Refuse("no line was made");
  return true;
}

// The LINE-NO-th line that is not deleted (from 1, as info lists them).
CConnectLineObj* NthLine(CEditSession& s, int lineNo) {
  for (const auto& l : s.doc.m_listLines) {
    if (!l->m_bDeleted && --lineNo == 0) return l.get();
  }
  return nullptr;
}

bool DragSegment(CEditSession& s, std::span<const std::string> args) {
  if (args.size() != 4) return s.Refuse("usage: drag-segment LINE-NO POINT-INDEX DX DY");
  const auto lineNo = ParseInt(args[0]);
  const auto index = ParseInt(args[1]);
  if (!lineNo || !index) return s.Refuse("drag-segment takes four numbers");
  const auto d = ParsePoint(s, args[2], args[3]);
  if (!d) return false;
  CConnectLineObj* found = *lineNo >= 1 ? NthLine(s, *lineNo) : nullptr;
  if (!found) return s.Refuse("no line " + args[0]);
  CConnectLineObj& line = *found;
  const auto& route = line.m_arrRoute;
  if (*index < 1 || *index >= static_cast<int>(route.size())) {
    return s.Refuse("line " + args[0] + " has no segment ending at point " + args[1]);
  }
  const CPoint a = route[static_cast<size_t>(*index - 1)];
  const CPoint b = route[static_cast<size_t>(*index)];
  const CPoint grab{(a.x + b.x) / 2, (a.y + b.y) / 2};
  const auto before = route;
  // Press on the segment, move with the button held, release; the segment
  // keeps following until the next click.
  s.MoveTo(grab);
  s.Click(grab);
  if (s.view.Mode() != EditMode::segmentDrag) return s.Refuse("no line under the segment's middle");
  const CPoint to = grab.Offset(d->x, d->y);
  s.MoveTo(to);
  s.Click(to);
  if (line.m_arrRoute == before) return s.Refuse("this segment stays fixed to its pin");
  return true;
}

bool LineNumber(CEditSession& s, std::span<const std::string> args) {
  if (args.size() != 2) return s.Refuse("usage: line-number LINE-NO N");
  const auto lineNo = ParseInt(args[0]);
  const auto n = ParseInt(args[1]);
  if (!lineNo || !n || *n < 0) return s.Refuse("line-number takes a line and a number from 0");
  CConnectLineObj* line = *lineNo >= 1 ? NthLine(s, *lineNo) : nullptr;
  if (!line) return s.Refuse("no line " + args[0]);
  // Right-clicking a line makes it the current, highlighted line.
  s.view.ClearSelection();
  line->m_bTagsSelected = 1;
  s.view.Selection().SetCurLine(line);
  if (!EditCommandEnabled(s.view, cmd::kChangeLineNo).value_or(false))
    return s.Refuse("line " + args[0] + " is not a label line");
  return ChangeCurrentLineNumber(s.view, *n);
}

}  // namespace

void AddLineEditCommands(std::vector<CEditCommand>& table) {
  table.push_back({"link", "FROM TO [line|bare|cut] [manual X1 Y1 ...]",
                   "draw a line from pin to pin (I3, Q2, B4.0, B4.1..3) or to a free point "
                   "(@X,Y, a numbered label line), as line drawing does; manual: Manual routing "
                   "with the pointer passing the points before the last click",
                   Link});
  table.push_back({"drag-segment", "LINE-NO POINT-INDEX DX DY",
                   "drag the segment of the LINE-NO-th line (from 1, as info lists them) that "
                   "ends at route point POINT-INDEX by (DX, DY)",
                   DragSegment});
  table.push_back({"line-number", "LINE-NO N",
                   "give the LINE-NO-th line, a label line, the label number N as Change Line "
                   "No does; a refused number exits 2 with \"Line Error\"",
                   LineNumber});
}

}  // namespace nuvel
