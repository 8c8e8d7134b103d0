/*
 * Runs a diagram as a scripted test bench on a manual clock. ParseSimTable reads the CSV input
 * table, and RunSimScript maps its columns to input terminals and P values, drives a CSimEngine
 * pass by pass, and records each output change as a trace row, optionally also as a value-change
 * dump. Idle passes are skipped by jumping to the next input row, timer expiry or clock-switch
 * moment, rounded up to the 5 ms grid. The trace writers print the same CSV layout the parser
 * reads. CSimTraceComparer must be fed rows in time order and then finished; it holds each
 * expected signal between rows.
 */
#include "sim/SimScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "model/Catalogue.h"
#include "sim/SimClock.h"
#include "sim/SimEngine.h"
#include "sim/SimSession.h"

namespace nuvel {

namespace {

std::string Trim(const std::string& s) {
  // Text made only of blanks becomes the empty string instead of failing the substr.
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> SplitCsv(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream ss(line);
  std::string cell;
  while (std::getline(ss, cell, ',')) cells.push_back(Trim(cell));
  // getline yields no field after a trailing comma, so one is added: "5,1," gives "5", "1", "". An
  // empty line gives no cells, and quoting is not supported.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

bool ParseNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The whole text must be consumed, so "1x" and "" fail. strtod also accepts "inf" and "nan", so
  // callers check the range or finiteness themselves.
  return end != nullptr && *end == '\0';
}

// Which signal a column names: 1..12 for I1..I12, 24..33 for P0..P9, 0 otherwise.
int InputCode(const std::string& name) {
  if (name.size() >= 2 && (name[0] == 'I' || name[0] == 'P')) {
    char* end = nullptr;
    const long n = std::strtol(name.c_str() + 1, &end, 10);
    // Trailing characters reject the name, e.g. "I3a"; digits with a leading zero such as "I01"
    // still give 1.
    if (*end != '\0') return 0;
    if (name[0] == 'I' && n >= 1 && n <= 12) return static_cast<int>(n);
    if (name[0] == 'P' && n >= 0 && n <= 9) return links::kFirstP + static_cast<int>(n);
  }
  return 0;
}

std::string TimeText(int64_t t) {
  return "t=" + std::to_string(t) + " ms";
}

// Value-change dump of inputs, outputs and block outputs.
class CVcdWriter {
 public:
  CVcdWriter(std::ostream& out, std::vector<std::string> names, std::vector<bool> wide)
      : m_out(out), m_names(std::move(names)), m_wide(std::move(wide)), m_last(m_names.size(), -1) {
    m_out << "$version nuvel-cli simulate $end\n$timescale 1ms $end\n$scope module diagram $end\n";
    for (size_t i = 0; i < m_names.size(); ++i) {
      m_out << "$var " << (m_wide[i] ? "integer 32 " : "wire 1 ") << Id(i) << ' ' << m_names[i]
            << " $end\n";
    }
    m_out << "$upscope $end\n$enddefinitions $end\n";
  }
  void Sample(int64_t t, const std::vector<int>& values) {
    // The "#t" time stamp is written only once, and only when at least one value changed since the
    // previous sample.
    bool stamped = false;
    for (size_t i = 0; i < values.size(); ++i) {
      if (values[i] == m_last[i]) continue;
      if (!stamped) {
        m_out << '#' << t << '\n';
        stamped = true;
      }
      m_last[i] = values[i];
      if (m_wide[i]) {
        std::string bits;
        // Bits are prepended, most significant first: 37 becomes b100101, and 0 is written as b0.
        for (unsigned v = static_cast<unsigned>(values[i]); v != 0; v >>= 1)
          bits.insert(bits.begin(), char('0' + (v & 1)));
        m_out << 'b' << (bits.empty() ? "0" : bits) << ' ' << Id(i) << '\n';
      } else {
        m_out << (values[i] ? '1' : '0') << Id(i) << '\n';
      }
    }
  }

 private:
  // A base-94 identifier of printable characters from '!', least significant digit first: 0 gives
  // "!", and 94 gives "!\"".
  static std::string Id(size_t i) {
    std::string id;
    do {
      id += static_cast<char>('!' + i % 94);
      i /= 94;
    } while (i != 0);
    return id;
  }
  std::ostream& m_out;
  std::vector<std::string> m_names;
  std::vector<bool> m_wide;
  std::vector<int> m_last;
};

}  // namespace

bool ParseSimTable(std::istream& in, CSimTable& table, std::string& error) {
  // The table is cleared first, so after an error it holds whatever lines were read up to the
  // failing one.
  table = CSimTable{};
  std::string line;
  int lineNo = 0;
  bool header = false;
  while (std::getline(in, line)) {
    ++lineNo;
    // Spreadsheets save CSV with a UTF-8 byte order mark before the header.
    if (lineNo == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    const std::string t = Trim(line);
    // Blank lines and lines starting with '#' are skipped before and after the header.
    if (t.empty() || t[0] == '#') continue;
    auto cells = SplitCsv(t);
    if (!header) {
      if (cells.empty() || cells[0] != "t_ms") {
        // Spreadsheets of many countries separate cells with ';'.
        const bool semicolons = t.rfind("t_ms;", 0) == 0;
        error = "line " + std::to_string(lineNo) +
                (semicolons ? ": cells are separated by ';'; the table must use ','"
                            : ": the header must start with t_ms");
        return false;
      }
      table.names.assign(cells.begin() + 1, cells.end());
      header = true;
      continue;
    }
    // cells is never empty here, because a non-empty trimmed line always yields at least one cell.
    if (cells.size() > table.names.size() + 1) {
      error = "line " + std::to_string(lineNo) + ": more cells than the header has columns";
      return false;
    }
    double tv = 0;
    // Written negated so that NaN, for which every comparison is false, is rejected along with
    // out-of-range times.
    if (!ParseNumber(cells[0], tv) || !(tv >= 0 && tv <= static_cast<double>(kMaxSimScriptMs))) {
      error = "line " + std::to_string(lineNo) +
              ": t_ms must be a time in milliseconds from 0 to " + std::to_string(kMaxSimScriptMs) +
              " (" + kMaxSimScriptSpan + ")";
      return false;
    }
    CSimTable::Row row;
    // A fractional time is truncated toward zero: 12.7 becomes 12.
    row.t = static_cast<int64_t>(tv);
    // Equal times are allowed; only a decrease is refused.
    if (!table.rows.empty() && row.t < table.rows.back().t) {
      error = "line " + std::to_string(lineNo) + ": times must not go back";
      return false;
    }
    row.cells.assign(cells.begin() + 1, cells.end());
    // Missing trailing cells are padded with empty strings, which mean "unchanged".
    row.cells.resize(table.names.size());
    for (const auto& c : row.cells) {
      double v = 0;
      if (!c.empty() && (!ParseNumber(c, v) || !std::isfinite(v))) {
        error = "line " + std::to_string(lineNo) + ": \"" + c + "\" is not a number";
        return false;
      }
    }
    table.rows.push_back(std::move(row));
  }
  if (!header) {
    error = "no header line (t_ms,...)";
    return false;
  }
  return true;
}

std::vector<std::string> SimTraceNames(const CVynDoc& doc) {
  std::vector<std::string> names;
  // The output count is clamped to 0..8 whatever the document holds.
  for (int q = 1; q <= std::clamp(doc.m_nOutputs, 0, 8); ++q)
    names.push_back("Q" + std::to_string(q));
  return names;
}

// Checks the column names and all voltages before touching the document, then resets the blocks,
// runs the first pass at t=0, and keeps advancing the clock until the end time, sampling the
// outputs after each pass.
CSimScriptResult RunSimScript(CVynDoc& doc, const CSimTable& inputs,
                              const CSimScriptOptions& options, CSimTrace& trace,
                              std::string& error) {
  using Kind = CSimScriptResult::Kind;
  const CSimScriptResult badInput{Kind::badInput};
  // The input columns and how their values become states.
  std::vector<int> codes;
  std::vector<bool> analog;
  for (const auto& name : inputs.names) {
    const int code = InputCode(name);
    if (code == 0) {
      error = "unknown input column \"" + name + "\" (I1..I12, P0..P9)";
      return badInput;
    }
    codes.push_back(code);
    analog.push_back(links::IsInput(code) && IsAnalogInput(doc, code));
  }
  // Without an explicit end, the run stops at the last row's time, or at 0 when the table has no
  // rows.
  const int64_t until = options.untilMs.value_or(inputs.rows.empty() ? 0 : inputs.rows.back().t);
  if (until < 0 || until > kMaxSimScriptMs) {
    error = "the end time " + std::to_string(until) + " ms is outside 0 to " +
            std::to_string(kMaxSimScriptMs) + " ms (" + kMaxSimScriptSpan + ")";
    return badInput;
  }
  // Analog inputs take volts as the analog data dialog does, 0.0 to 10.0.
  for (const auto& row : inputs.rows) {
    for (size_t c = 0; c < codes.size(); ++c) {
      if (!analog[c] || row.cells[c].empty()) continue;
      const double v = std::strtod(row.cells[c].c_str(), nullptr);
      // The negated form also rejects NaN cells.
      if (!(v >= 0.0 && v <= 10.0)) {
        error = TimeText(row.t) + ": " + inputs.names[c] + " = " + row.cells[c] +
                " is not a voltage from 0.0 to 10.0";
        return badInput;
      }
    }
  }

  CSimInputs state;
  size_t nextRow = 0;
  // Applies, in order, every row not yet applied whose time is at or before t, so later rows
  // override earlier ones. State persists between calls, and the result tells whether any row was
  // applied.
  auto applyRowsUpTo = [&](int64_t t) {
    bool any = false;
    for (; nextRow < inputs.rows.size() && inputs.rows[nextRow].t <= t; ++nextRow) {
      const auto& row = inputs.rows[nextRow];
      for (size_t c = 0; c < codes.size(); ++c) {
        if (row.cells[c].empty()) continue;
        const double v = std::strtod(row.cells[c].c_str(), nullptr);
        int32_t s = 0;
        if (analog[c]) {
          // The small offset keeps truncation from losing a tenth to float error: (2.3 + 0.001) *
          // 10 = 23.01, which gives 23.
          s = static_cast<int32_t>((v + 0.001) * 10.0);  // volts to tenths
        } else {
          // Digital columns treat any non-zero number as 1.
          s = v != 0.0 ? 1 : 0;
        }
        if (links::IsP(codes[c])) {
          state.nP[static_cast<size_t>(codes[c] - links::kFirstP)] = s;
        } else {
          state.nTerm[static_cast<size_t>(codes[c])] = s;
        }
      }
      any = true;
    }
    return any;
  };

  const int outputs = std::clamp(doc.m_nOutputs, 0, 8);
  trace = CSimTrace{};
  trace.names = SimTraceNames(doc);

  CManualSimClock clock(options.start, false);
  CSimEngine engine(clock);
  // Change tracking must be on, because idle-pass skipping below relies on LastPassChanged.
  engine.TrackChanges(true);

  // The blocks are reset before the program is captured, so the captured slots start from the rest
  // state.
  ResetBlocksForSimulation(doc);
  const CSimProgram program = CaptureProgram(doc);
  std::optional<CVcdWriter> vcd;
  std::vector<int> vcdValues;
  const int nIn = std::clamp(doc.m_nInputs, 0, 12);
  if (options.vcd != nullptr) {
    std::vector<std::string> names;
    std::vector<bool> wide;
    for (int i = 1; i <= nIn; ++i) {
      names.push_back("I" + std::to_string(i));
      wide.push_back(IsAnalogInput(doc, i));
    }
    for (int p = 0; p <= 9; ++p) {
      names.push_back("P" + std::to_string(p));
      wide.push_back(false);
    }
    for (const auto& q : trace.names) {
      names.push_back(q);
      wide.push_back(false);
    }
    for (const auto& b : program.blocks) {
      // Each block column is named after its block number minus 99, e.g. block 100 becomes B1.
      names.push_back("B" + std::to_string(b.nNoBlock - 99));
      wide.push_back(false);
    }
    vcd.emplace(*options.vcd, std::move(names), std::move(wide));
  }

  // Starts empty, so the first sample always writes a row at t=0.
  std::optional<std::vector<int>> lastOutputs;
  uint64_t rows = 0;
  // False when the row due now would be one more than the run may make.
  auto sample = [&](int64_t t) {
    std::vector<int> q;
    for (int i = 0; i < outputs; ++i) q.push_back(engine.TerminalState(links::kFirstOutput + i));
    if (lastOutputs != q) {
      // The limit is checked before counting, so with maxRows = 0 even the t=0 row fails.
      if (options.maxRows && rows == *options.maxRows) {
        error = TimeText(t) + ": more than " + std::to_string(rows) + " output rows";
        return false;
      }
      ++rows;
      CSimTrace::Row row{t, q};
      if (options.rowSink) {
        options.rowSink(row);
      } else {
        trace.rows.push_back(std::move(row));
      }
      lastOutputs = q;
    }
    if (vcd) {
      vcdValues.clear();
      for (int i = 1; i <= nIn; ++i) vcdValues.push_back(state.nTerm[static_cast<size_t>(i)]);
      for (int p = 0; p <= 9; ++p) vcdValues.push_back(state.nP[static_cast<size_t>(p)]);
      vcdValues.insert(vcdValues.end(), q.begin(), q.end());
      for (const auto& b : program.blocks) {
        const int k = b.nNoBlock - kFirstFunctionBlockNo;
        // A block whose number falls outside the 128 slots is dumped as 0.
        vcdValues.push_back(k >= 0 && k < kSimSlots ? engine.Slot(k).nOut : 0);
      }
      vcd->Sample(t, vcdValues);
    }
    return true;
  };
  auto failText = [&](SimPassResult r, int64_t t) {
    // An allocation failure and every other failure map to different string-table messages.
    return TimeText(t) + ": " + LoadString(r == SimPassResult::allocationError ? 221 : 328);
  };

  int64_t t = 0;
  // Rows at t=0 are applied before the first pass, so the first pass already sees them.
  applyRowsUpTo(0);
  engine.SetInputs(state);
  const CSimScriptResult failed{Kind::failed};
  SimPassResult r = engine.FirstPass(program);
  if (r != SimPassResult::ok) {
    error = failText(r, t);
    return failed;
  }
  if (!sample(t)) return {Kind::tooManyRows};
  while (t < until) {
    int64_t next = t + kSimPassMs;
    // Skipping is only valid after a pass that changed nothing, since the engine guarantees no
    // change until the next event under unchanged inputs.
    if (options.bSkipIdlePasses && !engine.LastPassChanged()) {
      // Nothing changed: the next pass that can change something is at the
      // next input row, timer expiry or clock-switch moment.
      int64_t event = std::min(engine.NextEventMs(), until);
      if (nextRow < inputs.rows.size()) event = std::min(event, inputs.rows[nextRow].t);
      // The event is rounded up to the pass grid. For example, at t=100 with an event at 2003,
      // grid is 2005 and next becomes 2005; an event at or before t leaves next at t+5.
      const int64_t grid = (event + kSimPassMs - 1) / kSimPassMs * kSimPassMs;
      next = std::max(next, grid);
    }
    // The clock moves by the full step before the pass, so timers see the skipped time elapse.
    clock.Advance(next - t);
    t = next;
    applyRowsUpTo(t);
    engine.SetInputs(state);
    r = engine.RunPass();
    if (r != SimPassResult::ok) {
      error = failText(r, t);
      return failed;
    }
    if (!sample(t)) return {Kind::tooManyRows};
  }
  if (options.bLeaveFinalState) {
    // WriteBack covers blocks and outputs; input terminals and P values are copied separately from
    // the script's own input state.
    WriteBack(engine.Results(), doc);
    for (auto& b : doc.m_listBlocks) {
      // The link code is derived from the block number, and terminals outside I1..I12 are left
      // alone.
      const int input = b->m_nNoBlock - kFirstInputTerminalNo + 1;
      if (!b->m_bDeleted && b->IsInputTerminal() && links::IsInput(input)) {
        b->m_nPinState[0] = state.nTerm[static_cast<size_t>(input)];
      }
    }
    for (size_t p = 0; p < doc.m_nPValues.size(); ++p) doc.m_nPValues[p] = state.nP[p];
  }
  return {};
}

void WriteSimTraceHeader(std::ostream& out, const std::vector<std::string>& names) {
  out << "t_ms";
  for (const auto& n : names) out << ',' << n;
  out << '\n';
}

// Rows use the table's own layout, so a saved trace can be read back by ParseSimTable as an
// expected table.
void WriteSimTraceRow(std::ostream& out, const CSimTrace::Row& row) {
  out << row.t;
  for (int v : row.values) out << ',' << v;
  out << '\n';
}

void WriteSimTrace(std::ostream& out, const CSimTrace& trace) {
  WriteSimTraceHeader(out, trace.names);
  for (const auto& row : trace.rows) WriteSimTraceRow(out, row);
}

CSimTraceComparer::CSimTraceComparer(const CSimTable& expected,
                                     const std::vector<std::string>& outputs)
    : m_expected(expected), m_want(expected.names.size()), m_have(outputs.size(), 0) {
  for (const auto& name : expected.names) {
    auto it = std::find(outputs.begin(), outputs.end(), name);
    if (it == outputs.end()) {
      // A foreign name sets the difference and stops; every later Feed and Finish returns it
      // without checking anything more.
      m_difference = "signal " + name + " is not an output of the diagram";
      return;
    }
    m_column.push_back(static_cast<size_t>(it - outputs.begin()));
  }
}

// Takes the expected rows up to t and compares them with the outputs held.
void CSimTraceComparer::CheckAt(int64_t t) {
  for (; m_nextExpected < m_expected.rows.size() && m_expected.rows[m_nextExpected].t <= t;
       ++m_nextExpected) {
    const auto& cells = m_expected.rows[m_nextExpected].cells;
    for (size_t c = 0; c < m_want.size(); ++c) {
      if (!cells[c].empty()) m_want[c] = cells[c];
    }
  }
  for (size_t c = 0; c < m_want.size() && !m_difference; ++c) {
    // A signal not yet given a value by any expected row is not checked.
    if (m_want[c].empty()) continue;
    // Expected cells are read with atoi, so "1.0" counts as 1.
    const int w = std::atoi(m_want[c].c_str());
    const int g = m_have[m_column[c]];
    if (w != g) {
      m_difference = TimeText(t) + ": " + m_expected.names[c] + " expected " + std::to_string(w) +
                     ", got " + std::to_string(g);
    }
  }
}

// Every expected row time before t (or up to it) is a moment of its own.
void CSimTraceComparer::CheckUpTo(int64_t t, bool including) {
  while (!m_difference && m_nextExpected < m_expected.rows.size()) {
    const int64_t te = m_expected.rows[m_nextExpected].t;
    if (te > t || (te == t && !including)) break;
    CheckAt(te);
  }
}

void CSimTraceComparer::Feed(const CSimTrace::Row& row) {
  if (m_difference) return;
  // Expected rows strictly before this row are checked against the previous outputs. With expected
  // rows at 0 and 50 and fed rows at 0 and 100, the row at 50 is checked against the outputs from
  // 0.
  CheckUpTo(row.t, false);
  if (m_difference) return;
  m_have = row.values;
  CheckAt(row.t);
}

std::optional<std::string> CSimTraceComparer::Finish() {
  // Any expected rows after the last fed row are checked against the final outputs.
  CheckUpTo(INT64_MAX, true);
  return m_difference;
}

std::optional<std::string> CompareSimTrace(const CSimTable& expected, const CSimTrace& got) {
  CSimTraceComparer comparer(expected, got.names);
  for (const auto& row : got.rows) comparer.Feed(row);
  return comparer.Finish();
}

}  // namespace nuvel
