#pragma once
// Scripted test benches: a diagram run on a virtual clock (5 ms per pass, no
// sleeping) with inputs from a CSV table, the outputs recorded as a CSV trace
// and optionally as a value-change dump. Passes that cannot change anything
// (the previous pass changed no state, no input row, timer expiry or clock
// switch moment falls before them) are skipped, so weeks run in seconds.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "base/OleDate.h"

namespace nuvel {

class CVynDoc;

// A CSV table with the first column "t_ms": cells hold text as read, empty
// cells mean "unchanged".
struct CSimTable {
  std::vector<std::string> names;  // without "t_ms"
  struct Row {
    int64_t t = 0;
    std::vector<std::string> cells;
  };
  std::vector<Row> rows;
};

// The latest time a bench may run to or name in a table: ten years of
// virtual time (of 365.25 days), far within what the clock's calendar holds.
constexpr int64_t kMaxSimScriptMs = 315'576'000'000;
constexpr const char* kMaxSimScriptSpan = "10 years";
// The output rows a bench makes when its end was not asked for explicitly:
// a table's last row far ahead must not start a run of hours without a word.
constexpr uint64_t kMaxSimRowsUnasked = 1'000'000;

// Reads a table; false with a message naming the line on error. Times must
// be finite, from 0 to kMaxSimScriptMs, and every cell a finite number.
bool ParseSimTable(std::istream& in, CSimTable& table, std::string& error);

// Output rows: one at time 0 and one at every pass where an output changed.
struct CSimTrace {
  std::vector<std::string> names;  // Q1..Qn
  struct Row {
    int64_t t = 0;
    std::vector<int> values;
  };
  std::vector<Row> rows;
};

struct CSimScriptOptions {
  std::optional<int64_t> untilMs;  // default: the last input row's time
  SYSTEMTIME start{2000, 1, 6, 1, 0, 0, 0, 0};
  std::ostream* vcd = nullptr;
  // Off: every 5 ms pass runs, even those that cannot change anything.
  bool bSkipIdlePasses = true;
  // Set: every output row goes here as it is made instead of into the trace,
  // so a long run needs no memory for its rows.
  std::function<void(const CSimTrace::Row&)> rowSink;
  // Set: at the end the document's blocks, input terminals and P values
  // hold the states of the last pass, as the window would show them then.
  bool bLeaveFinalState = false;
  // Set: a run that would make more output rows stops there with an error.
  std::optional<uint64_t> maxRows;
};

// How a bench ended: run through, refused for its inputs (a malformed
// table, an end beyond the limit), stopped at its limit of output rows, or
// failed while it ran (the simulation's own refusal).
struct CSimScriptResult {
  enum class Kind { ok, badInput, tooManyRows, failed };
  Kind kind = Kind::ok;
  explicit operator bool() const { return kind == Kind::ok; }
};

// The output columns of a trace: Q1 to Qn.
std::vector<std::string> SimTraceNames(const CVynDoc& doc);

// Runs the diagram from the same rest state as every simulation start (the
// blocks' run-time state is reset first). False with a message (the time and the reason) when the
// inputs are malformed or the simulation refuses or fails.
CSimScriptResult RunSimScript(CVynDoc& doc, const CSimTable& inputs,
                              const CSimScriptOptions& options, CSimTrace& trace,
                              std::string& error);

void WriteSimTrace(std::ostream& out, const CSimTrace& trace);
void WriteSimTraceHeader(std::ostream& out, const std::vector<std::string>& names);
void WriteSimTraceRow(std::ostream& out, const CSimTrace::Row& row);

// The comparison below, fed one output row at a time as the bench makes them.
class CSimTraceComparer {
 public:
  // Keeps a reference to `expected`, which must outlive it.
  CSimTraceComparer(const CSimTable& expected, const std::vector<std::string>& outputs);
  void Feed(const CSimTrace::Row& row);
  // The first difference, once all rows were fed.
  std::optional<std::string> Finish();

 private:
  void CheckUpTo(int64_t t, bool including);
  void CheckAt(int64_t t);
  const CSimTable& m_expected;
  std::vector<size_t> m_column;
  std::vector<std::string> m_want;
  std::vector<int> m_have;
  size_t m_nextExpected = 0;
  std::optional<std::string> m_difference;
};

// Compares an expected table (same layout as the trace; signals held between
// rows) with a trace: the first difference as "t=T ms: S expected E, got G",
// or nothing when all matched.
std::optional<std::string> CompareSimTrace(const CSimTable& expected, const CSimTrace& got);

}  // namespace nuvel
