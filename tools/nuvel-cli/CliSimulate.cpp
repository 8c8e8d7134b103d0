// nuvel-cli simulate: a scripted test bench on the virtual clock.

#include <optional>

#include "CliContext.h"
#include "CliReplacingStream.h"
#include "CliSimTable.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "sim/SimClock.h"
#include "sim/SimScript.h"
#include "sim/SimSession.h"

namespace nuvel {

namespace {

// Messages are recorded rather than shown, so a refused start can report the last one.
class CCliDocHost : public CDocHost {
 public:
  CMessageHost& Messages() override { return m_messages; }
  CRecordingMessageHost m_messages;
};

struct SimulateArgs {
  std::string file;
  std::string inputs;
  std::optional<int64_t> until;
  std::optional<uint64_t> maxRows;
  // Without --start, t=0 is this date and time.
  std::string start = "2000-01-01 00:00:00";
  std::string vcd;
  std::string expect;
};

void RunSimulate(const SimulateArgs& a, CCliContext& ctx) {
  SYSTEMTIME start;
  // The start time is checked before the diagram is opened.
  if (!ParseSystemTime(a.start, start)) {
    ctx.Fail(exitcode::kBadInput, "--start \"" + a.start + "\" is not YYYY-MM-DD HH:MM:SS");
    return;
  }
  CCliDocHost host;
  CVynDoc doc(&host);
  if (!OpenDiagramForCli(a.file, doc, ctx)) return;
  // The same start as in the window: the checks, then every block reset.
  if (!BeginSimulation(doc)) {
    // The last recorded message explains the refusal, and "refused" is used when nothing was
    // recorded.
    const auto& m = host.m_messages.m_messages;
    ctx.Fail(exitcode::kRefused,
             a.file + ": " + (m.empty() ? std::string("refused") : m.back().text));
    return;
  }
  CSimTable inputs;
  if (!ReadSimTableForCli(a.inputs, inputs, ctx)) return;
  CSimTable expected;
  // The expected table is read only when --expect is given, and after the inputs.
  if (!a.expect.empty() && !ReadSimTableForCli(a.expect, expected, ctx)) return;

  CSimScriptOptions options;
  options.start = start;
  options.untilMs = a.until;
  // A run to a table's last row is held to a number of rows; one asked for
  // with --until streams as long as that says.
  options.maxRows = a.maxRows;
  // With neither --until nor --max-rows the run is capped at kMaxSimRowsUnasked; --until alone
  // sets no cap.
  if (!a.until && !a.maxRows) options.maxRows = kMaxSimRowsUnasked;
  // Comparing without --until runs to the later of the last expected and last input times, e.g.
  // 500 and 800 ms give 800.
  if (!a.expect.empty() && !options.untilMs && !expected.rows.empty()) {
    options.untilMs =
        std::max(expected.rows.back().t, inputs.rows.empty() ? int64_t{0} : inputs.rows.back().t);
  }
  // The dump replaces an older file only once the run finished.
  CReplacingStream vcd;
  // The dump file is opened before the run, so a bad path fails before any simulation.
  if (!a.vcd.empty()) {
    std::string error;
    if (!vcd.Open(a.vcd, error)) {
      ctx.Fail(exitcode::kRefused, error);
      return;
    }
    options.vcd = &vcd;
  }
  // Rows are printed or compared as they come, never kept.
  CSimTraceComparer comparer(expected, SimTraceNames(doc));
  if (a.expect.empty()) {
    WriteSimTraceHeader(ctx.out, SimTraceNames(doc));
    options.rowSink = [&ctx](const CSimTrace::Row& row) { WriteSimTraceRow(ctx.out, row); };
  } else {
    options.rowSink = [&comparer](const CSimTrace::Row& row) { comparer.Feed(row); };
  }
  CSimTrace trace;
  std::string error;
  // A false result goes to FailSimScript, with the options that allow a longer run named as the
  // advice.
  if (const CSimScriptResult result = RunSimScript(doc, inputs, options, trace, error); !result) {
    FailSimScript(result, error, "--until (or a larger --max-rows)", ctx);
    return;
  }
  // The commit comes only after a run that went through, so a failed run leaves any older dump
  // unchanged.
  if (!a.vcd.empty() && !vcd.Commit(error)) {
    ctx.Fail(exitcode::kRefused, error);
    return;
  }
  // Without --expect every row has already been printed as it came.
  if (a.expect.empty()) return;
  // Finish gives the first difference as text, or nothing when all rows matched.
  if (auto diff = comparer.Finish()) {
    ctx.Fail(exitcode::kRefused, a.expect + ": " + *diff);
    return;
  }
  ctx.out << "all " << expected.rows.size() << " expected rows matched\n";
}

}  // namespace

void AddSimulateCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand(
      "simulate", "Run a diagram on a virtual clock (5 ms per pass) with inputs from a CSV table");
  // The shared args outlive this function because the callback runs after parsing.
  auto a = std::make_shared<SimulateArgs>();
  ReadsStdin(cmd->add_option("FILE", a->file, "diagram file (.wex)"), ctx)->required();
  ReadsStdin(cmd->add_option("--inputs", a->inputs,
                             "CSV: header t_ms,I1..I12,P0..P9; rows of values (0/1, volts for "
                             "analog inputs) that hold until changed"),
             ctx)
      ->required();
  cmd->add_option("--until", a->until,
                  "end time in ms, at most 10 years (default: the last input or expected row; "
                  "such a run stops after 1000000 output rows)");
  cmd->add_option("--max-rows", a->maxRows,
                  "stop with an error before output row N+1 (default without --until: 1000000)")
      ->check(CLI::Range(uint64_t{1}, UINT64_MAX));
  cmd->add_option("--start", a->start, "local date and time at t=0, \"YYYY-MM-DD HH:MM:SS\"")
      ->capture_default_str();
  WritesStdout(cmd->add_option("--vcd", a->vcd,
                               "also write a value-change dump of inputs, outputs and blocks"),
               ctx, ".vcd");
  ReadsStdin(cmd->add_option("--expect", a->expect,
                             "CSV laid out as the output: compare instead of printing; exit 1 at "
                             "the first difference"),
             ctx);
  cmd->callback([&ctx, a] { RunSimulate(*a, ctx); });
}

}  // namespace nuvel
