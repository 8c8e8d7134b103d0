// `nuvel-cli edit` commands of the block property dialog: `set` changes what
// the dialog shows, `clock` works the clock switch's recording editors. Both
// end as the dialog's OK does, with the same checks and messages.

#include <algorithm>
#include <cctype>

#include "EditSession.h"
#include "base/CommandIds.h"
#include "base/OleDate.h"
#include "base/StoredText.h"
#include "base/StringTable.h"
#include "editor/props/BlockProperties.h"
#include "model/BlockComp.h"

namespace nuvel {

namespace {

using props::CBlockProperties;

// Each char goes through unsigned char first, since tolower and toupper take only values of
// unsigned char or EOF.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Case does not matter: "Yes", "ON" and "1" all give true. Any other word gives no value, which
// callers refuse.
std::optional<bool> ParseFlag(const std::string& text) {
  const std::string t = Lower(text);
  if (t == "1" || t == "yes" || t == "on" || t == "true") return true;
  if (t == "0" || t == "no" || t == "off" || t == "false") return false;
  return std::nullopt;
}

// Opens the dialog of the block, lets `change` fill it, and closes it with OK
// through the view, so that the change ends with one undo snapshot. False
// when the block has no dialog, `change` refused, or the dialog refused.
template <typename Change>
bool RunDialog(CEditSession& s, const std::string& name, Change change) {
  CBlockObj* block = s.FindBlock(name);
  if (!block) return s.Refuse("no block " + name);
  if (!block->IsFunctionBlock()) return s.Refuse(name + " has no property dialog");
  // In simulation mode the dialog is opened read-only.
  const bool readOnly = s.view.Mode() == EditMode::simulation;
  CBlockProperties p = CBlockProperties::Open(*block, readOnly);
  if (!change(p)) return false;
  bool refused = false;
  // The view's Properties command reaches the block's properties through this hook, which applies
  // the page p that change has filled.
  s.host.m_fnEditBlockProperties = [&](CBlockObj& b) {
    // Any question the apply step asks is answered in advance: yes when the session replaces
    // inputs, otherwise no.
    s.host.m_messages.m_answers = {s.m_bReplaceInputs ? MsgAnswer::yes : MsgAnswer::no};
    // Messages from earlier commands stay in the list, so only those from index shown on are
    // scanned. An error icon among them counts as refused even when the result is applied.
    const size_t shown = s.host.m_messages.m_messages.size();
    const auto result = props::ApplyBlockProperties(s.doc, b, p, s.host.m_messages);
    const auto& messages = s.host.m_messages.m_messages;
    refused = result != props::PropertiesResult::applied ||
              std::any_of(messages.begin() + static_cast<long>(shown), messages.end(),
                          [](const auto& m) { return m.icon == MsgIcon::error; });
    return result == props::PropertiesResult::applied;
  };
  // The block is made current before the command so the view opens its properties.
  s.view.Selection().SetCurBlock(block);
  s.view.OnCommand(cmd::kProperties);
  // The hook captures p and refused by reference, both local to this call, so it is cleared before
  // they go away.
  s.host.m_fnEditBlockProperties = nullptr;
  // refused starts false, so the result is true unless the hook ran and saw a refusal.
  return !refused;
}

// The page of the dialog a key needs, or a refusal naming what is missing.
template <typename Page>
Page* PageOf(CEditSession& s, CBlockProperties& p, const std::string& key, const char* what) {
  // p.page holds one kind of page, and get_if gives null for any other kind; the refusal then
  // reads, for example, "time: the block has no time".
  Page* page = std::get_if<Page>(&p.page);
  if (!page) s.Refuse(key + ": the block has no " + what);
  return page;
}

bool SetTime(CEditSession& s, CBlockProperties& p, const std::string& value) {
  auto* page = PageOf<props::CTimerPage>(s, p, "time", "time");
  if (!page) return false;
  std::string number = value;
  // A last letter s, m or h, in either case, picks the unit and is cut off: "2.5s" gives unit 0
  // and text "2.5", "3M" unit 1, "1h" unit 2. "90" keeps the unit as it was and stores "90".
  const char unit = number.empty() ? '\0' : static_cast<char>(std::tolower(number.back()));
  if (unit == 's' || unit == 'm' || unit == 'h') {
    page->nUnit = unit == 's' ? 0 : unit == 'm' ? 1 : 2;
    number.pop_back();
  }
  page->strTime = number;
  return true;
}

bool SetRelation(CEditSession& s, CBlockProperties& p, const std::string& value) {
  auto* page = PageOf<props::CComparatorPage>(s, p, "relation", "relation");
  if (!page) return false;
  // The relation index is the first r whose symbol equals the value exactly.
  for (int r = 0; r < CBlockCOMP::kRelations; ++r) {
    if (CBlockCOMP::RelationSymbol(r) == value) {
      page->nRelation = r;
      return true;
    }
  }
  return s.Refuse("relation: one of < > = <= >= !=");
}

bool SetInput(CEditSession& s, CBlockProperties& p, size_t pin, const std::string& value) {
  const std::string key = "in" + std::to_string(pin);
  // pin is 1, 2 or 3, taken from the key; a list that is not enabled means the block lacks that
  // input.
  auto& list = p.inputs[pin];
  if (!list.bEnabled) return s.Refuse(key + ": the block has no input " + std::to_string(pin));
  // Choices are matched upper-cased, so "hi" selects HI.
  const int index = list.IndexOf(Upper(value));
  if (index < 0) return s.Refuse(key + ": " + value + " is not offered for this input");
  list.nSelected = index;
  return true;
}

bool SetKey(CEditSession& s, CBlockProperties& p, const std::string& key,
            const std::string& value) {
  if (key == "comment") {
    // Typed as UTF-8, stored in the text code page as the dialog stores it.
    p.strComment = Utf8ToStoredText(value);
  } else if (key == "show-comment" || key == "show-params") {
    // show-comment and show-params share the flag parsing. show-params goes to the timer or
    // counter page, whichever the block has.
    const auto flag = ParseFlag(value);
    if (!flag) return s.Refuse(key + ": 0 or 1");
    if (key == "show-comment") {
      p.bShowComment = *flag;
    } else if (auto* timer = std::get_if<props::CTimerPage>(&p.page)) {
      timer->bShowParam = *flag;
    } else if (auto* counter = std::get_if<props::CCounterPage>(&p.page)) {
      counter->bShowParam = *flag;
    } else {
      return s.Refuse("show-params: the block shows no parameters");
    }
  } else if (key == "in1" || key == "in2" || key == "in3") {
    // The key's third character gives the pin: "in2" is 2.
    return SetInput(s, p, static_cast<size_t>(key[2] - '0'), value);
  } else if (key == "relay") {
    // The relay text is taken only when the dialog offers the relay field.
    if (!p.bRelayEnabled) return s.Refuse("relay: the block's output drives no middle relay");
    p.strRelay = value;
  } else if (key == "time") {
    return SetTime(s, p, value);
  } else if (key == "preset") {
    auto* page = PageOf<props::CCounterPage>(s, p, key, "number of counts");
    if (!page) return false;
    page->strPreset = value;
  } else if (key == "relation") {
    return SetRelation(s, p, value);
  } else if (key == "value1" || key == "value3") {
    auto* page = PageOf<props::CComparatorPage>(s, p, key, "relation value");
    if (!page) return false;
    (key == "value1" ? page->strValue1 : page->strValue3) = value;
  } else if (key == "phone") {
    auto* page = PageOf<props::CPhonePage>(s, p, key, "phone number");
    if (!page) return false;
    page->strNumber = value;
  } else if (key == "voice") {
    auto* page = PageOf<props::CVoicePage>(s, p, key, "voice setting");
    if (!page) return false;
    page->strVoice = value;
  } else {
    return s.Refuse("unknown key " + key);
  }
  return true;
}

bool Set(CEditSession& s, std::span<const std::string> args) {
  if (args.size() < 2) return s.Refuse("usage: set BLOCK KEY=VALUE...");
  // A word without "=" continues the value before it, so comments may have blanks.
  std::vector<std::pair<std::string, std::string>> pairs;
  // Each word after the block name is read in turn: "comment=start motor" arrives as two words and
  // becomes the pair (comment, "start motor"). A word with "=" always starts a new pair, and a
  // first word without one is refused.
  for (const std::string& word : args.subspan(1)) {
    const auto eq = word.find('=');
    if (eq == std::string::npos) {
      if (pairs.empty()) return s.Refuse("usage: set BLOCK KEY=VALUE...");
      pairs.back().second += " " + word;
    } else {
      pairs.emplace_back(word.substr(0, eq), word.substr(eq + 1));
    }
  }
  // all_of stops at the first key that fails. change then returns false and RunDialog returns
  // before the hook is set, so no key of the command is applied.
  return RunDialog(s, args[0], [&](CBlockProperties& p) {
    return std::all_of(pairs.begin(), pairs.end(),
                       [&](const auto& kv) { return SetKey(s, p, kv.first, kv.second); });
  });
}

// "2026-12-24" as whole days of the OLE date scale.
std::optional<double> ParseDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char dash1 = 0, dash2 = 0;
  // The text is read as three numbers split by single characters that must both be dashes, in
  // year, month, day order. Years below 100 or above 9999 and dates IsValidDate rejects are
  // refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c%d", &y, &dash1, &m, &dash2, &d) != 5 || dash1 != '-' ||
      dash2 != '-' || y < 100 || y > 9999 || !IsValidDate(y, m, d)) {
    return std::nullopt;
  }
  // The SYSTEMTIME has zero hours, minutes and seconds, so the OLE date is a whole day count.
  SYSTEMTIME st{};
  st.wYear = static_cast<uint16_t>(y);
  st.wMonth = static_cast<uint16_t>(m);
  st.wDay = static_cast<uint16_t>(d);
  return OleDateFromSystemTime(st);
}

// "08:30" or "08:30:15" as the recording dialogs store a time.
std::optional<double> ParseTime(const std::string& text) {
  int h = 0, m = 0, sec = 0;
  char c1 = 0, c2 = 0;
  // sscanf returns how many fields it filled: 3 for "08:30", with seconds left at 0, or 5 for
  // "08:30:15". "08:30:" fills 4 and is refused.
  const int n = std::sscanf(text.c_str(), "%d%c%d%c%d", &h, &c1, &m, &c2, &sec);
  if ((n != 3 && n != 5) || c1 != ':' || (n == 5 && c2 != ':') || h < 0 || h > 23 || m < 0 ||
      m > 59 || sec < 0 || sec > 59) {
    return std::nullopt;
  }
  return props::TimeFraction(h, m, sec);
}

// A day as the week list shows it, with "_" for blanks ("Mon_to_Fri").
std::optional<int32_t> ParseDay(std::string text) {
  // Blanks in day names are typed as "_". Codes 500 through 512 are tried in order, and the first
  // whose text matches in any case is returned.
  std::replace(text.begin(), text.end(), '_', ' ');
  for (int32_t code = 500; code <= 512; ++code) {
    if (Lower(props::DayText(code)) == Lower(text)) return code;
  }
  return std::nullopt;
}

// ON|OFF DATE|DAY TIME.
bool ParseRecord(CEditSession& s, bool week, std::span<const std::string> args,
                 props::CClockRecord& rec) {
  const char* usage = week ? "ON|OFF DAY HH:MM[:SS]" : "ON|OFF YYYY-MM-DD HH:MM[:SS]";
  // Exactly three words: the flag, then a day for a week table or a date for a date table, then
  // the time.
  if (args.size() != 3) return s.Refuse(std::string("usage: ") + usage);
  const auto on = ParseFlag(args[0]);
  const auto time = ParseTime(args[2]);
  if (!on || !time) return s.Refuse(std::string("usage: ") + usage);
  rec.bOn = *on;
  rec.dTime = *time;
  if (week) {
    const auto day = ParseDay(args[1]);
    if (!day) return s.Refuse("unknown day " + args[1] + " (Sunday ... Sat_to_Sun)");
    rec.nDay = *day;
  } else {
    const auto date = ParseDate(args[1]);
    if (!date) return s.Refuse("not a date: " + args[1]);
    rec.dDate = *date;
  }
  return true;
}

// Shows a refusal of the recording editor as its message box does.
bool EditorRefused(CEditSession& s, int id) {
  // The editor's checks and edits return a message id, 0 when allowed. Any other id is shown with
  // the error icon and counts as refused.
  if (id == 0) return false;
  s.host.m_messages.ShowId(id, MsgIcon::error);
  return true;
}

bool RunClockAction(CEditSession& s, props::CClockTableEditor& editor, const std::string& action,
                    std::span<const std::string> rest) {
  const bool week = editor.IsWeek();
  props::CClockRecord rec;
  if (action == "add") {
    // For add, the editor's check comes before the arguments are parsed, so a refused add is
    // reported even when the record is malformed.
    if (EditorRefused(s, editor.CanAdd())) return false;
    return ParseRecord(s, week, rest, rec) && !EditorRefused(s, editor.Add(rec));
  }
  if (rest.empty()) return s.Refuse("usage: clock BLOCK date|week " + action + " ROW ...");
  // Every action but add needs a row, counted from 0. The row is parsed before the action is
  // matched, so an unknown action is refused only after its row word reads as a number.
  const auto row = ParseInt(rest[0]);
  if (!row) return s.Refuse("not a row number: " + rest[0]);
  if (action == "insert") {
    if (EditorRefused(s, editor.CanInsert(*row))) return false;
    return ParseRecord(s, week, rest.subspan(1), rec) &&
           !EditorRefused(s, editor.Insert(*row, rec));
  }
  if (action == "update") {
    if (EditorRefused(s, editor.CanUpdate(*row))) return false;
    return ParseRecord(s, week, rest.subspan(1), rec) &&
           !EditorRefused(s, editor.Update(*row, rec));
  }
  if (action == "delete") {
    if (EditorRefused(s, editor.CanDelete(*row))) return false;
    // Delete prints the editor's question and goes ahead without waiting for an answer.
    s.out << editor.DeleteQuestion(*row) << '\n';
    editor.Delete(*row);
    return true;
  }
  return s.Refuse("unknown clock action " + action + " (add, insert, delete, update, use)");
}

bool Clock(CEditSession& s, std::span<const std::string> args) {
  if (args.size() < 3 || (args[1] != "date" && args[1] != "week"))
    return s.Refuse("usage: clock BLOCK date|week add|insert|delete|update|use ...");
  const bool week = args[1] == "week";
  return RunDialog(s, args[0], [&](CBlockProperties& p) {
    auto* page = PageOf<props::CClockSetupPage>(s, p, "clock", "clock program");
    if (!page) return false;
    // use only chooses which table is in force and edits no row.
    if (args[2] == "use") {
      page->bWeekStyle = week;
      return true;
    }
    // The editor works on a table taken from the page. TakeTable writes it back only after the
    // action succeeds, so a failed action leaves the page and the block as they were.
    auto editor = week ? page->WeekEditor(s.doc) : page->DateEditor(s.doc);
    if (!RunClockAction(s, editor, args[2], args.subspan(3))) return false;
    page->TakeTable(editor);
    return true;
  });
}

}  // namespace

void AddPropertyEditCommands(std::vector<CEditCommand>& table) {
  table.push_back(
      {"set", "BLOCK KEY=VALUE...",
       "the block's property dialog with OK; keys: comment, show-comment, in1, in2, in3 (HI, LO, "
       "X, P0..P9, LM), relay, time (2.5s, 3m, 1h), show-params, preset, relation (< > = <= >= "
       "!=), value1, value3, phone, voice",
       Set});
  table.push_back({"clock", "BLOCK date|week add|insert|delete|update|use ...",
                   "a clock switch's recording editor with OK: add ON|OFF DATE|DAY HH:MM[:SS]; "
                   "insert ROW ...; update ROW ...; delete ROW; use (the table in force). Dates "
                   "are YYYY-MM-DD, days Sunday ... Sat_to_Sun; rows count from 0",
                   Clock});
}

}  // namespace nuvel
