/*
 * Runs one controller transfer inside a Qt event loop, with CCliLinkSession acting as both the
 * engine's host and its message host. Run opens the link through CCliLinkParts, hands the image
 * and settings to the engine, posts the start of the operation to the scheduler and then spins a
 * loop that a 50 ms timer ends. The engine's callbacks (PostProgress, ResultReady,
 * NewReadDocument, Show) set m_bCompleted or m_bRefused and refresh m_nLastActivity, and the timer
 * reads all three. Progress and messages go to the error stream: a bar redrawn in place on a
 * terminal, plain lines otherwise, with Line clearing a half-drawn bar first.
 */
#include "CliWriteReadLink.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "CliLinkParts.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"

namespace nuvel {

// Example: "Port \r\n  busy " gives "Port busy". The blank before \r is trimmed, the blanks after
// \n are skipped, one blank goes in before 'b', and the trailing blank is dropped at the end.
std::string OneLine(const std::string& text) {
  std::string out;
  bool lineBreak = false;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      lineBreak = true;
      continue;
    }
    if (lineBreak) {
      if (c == ' ') continue;
      // A text that starts with a line break gets no leading blank.
      if (!out.empty()) out += ' ';
      lineBreak = false;
    }
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

void AddLinkOptions(CLI::App& cmd, CCliLinkOptions& options) {
  cmd.add_option("--port", options.port,
                 "serial device of the controller (for vwexl: the path it prints first)")
      ->required();
  cmd.add_option("--station", options.station, "station address of the controller (0-254)")
      ->check(CLI::Range(0, 254));
  cmd.add_option("--password", options.password, "controller password, four digits (default 7049)")
      ->check(CLI::Range(0, 9999));
  // The communication library's dial buffer holds 99 characters and its end.
  cmd.add_option("--dial", options.dial,
                 "dial the controller through a modem on the port (\"$\" before an extension)")
      ->check([](const std::string& v) {
        // An empty string accepts the value; the limit counts bytes, not characters.
        return v.size() <= 99 ? std::string() : std::string("at most 99 characters");
      });
}

CCliLinkSession::CCliLinkSession(CCliContext& ctx, const CCliLinkOptions& options)
    : m_ctx(ctx),
      m_options(options),
      m_bTty(&ctx.err == &std::cerr && ::isatty(STDERR_FILENO)),
      m_engine(std::make_unique<CCliLinkParts>(*this, *this)) {}

CCliLinkSession::~CCliLinkSession() = default;

std::optional<comm::CPasswordEntry> CCliLinkSession::AskPassword(bool) {
  return comm::CPasswordEntry{m_options.password, m_options.runAfter};
}

CliTransferEnd CCliLinkSession::Run(int operation, comm::CCommImage& image) {
  CCliLinkParts& e = *m_engine;
  comm::CCommWnd& engine = e.engine;
  // The failure line joins the port number, formatted with the string table's port text, and the
  // abort reason.
  if (!e.Open(m_options)) {
    Line(StrFormat(LoadString(comm::ids::kPortFormat), engine.m_nComPort) +
         OpenAbortedLine(engine, m_options.port));
    return CliTransferEnd::openFailed;
  }
  engine.m_pImage = &image;
  engine.m_ruleC.m_nHardwareByte = m_nHardwareByte;
  engine.m_ruleC.m_nZoomPercent = m_nZoomPercent;
  engine.m_bVerifyAfterWrite = operation == comm::op::kWrite && m_options.verify;
  m_nOperation = operation;
  // Reset here so that a second Run on the same session starts with no earlier outcome.
  m_bCompleted = m_bRefused = false;
  m_bUserTransfer = true;
  // The idle limit counts from this moment, so the time spent opening the port is not included.
  m_nLastActivity = e.scheduler.TickCount();

  bool started = false;
  bool noAnswer = false;
  QEventLoop loop;
  QTimer watch;
  watch.setInterval(50);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (m_bCompleted || m_bRefused) {
      loop.quit();
      return;
    }
    // An operation that ended without its result, or a line that went quiet.
    const bool ended = started && engine.m_nState == comm::state::kIdle &&
                       engine.m_ruleC.Request() == comm::req::kNone && !engine.m_bWaiting;
    if (ended) {
      Line("the transfer ended before all data had arrived");
      m_bRefused = true;
      loop.quit();
      return;
    }
    // The timer fires every 50 ms, so with idleLimitMs 15000 the loop ends between 15000 and about
    // 15050 ms after the last activity.
    if (e.scheduler.TickCount() - m_nLastActivity > static_cast<uint64_t>(m_options.idleLimitMs)) {
      noAnswer = true;
      loop.quit();
    }
  });
  watch.start();
  // started becomes true only after StartOperation has run, so the ended check cannot fire on the
  // idle state the engine is in before it starts.
  e.scheduler.Post([&] {
    engine.StartOperation(operation);
    started = true;
  });
  loop.exec();
  watch.stop();
  // The abort and close happen on every path out of the loop, including a completed transfer.
  engine.StartOperation(comm::op::kAbort);
  engine.CloseLine();
  if (m_bCompleted) return CliTransferEnd::completed;
  // Every end other than completed prints a final bar line before the reason.
  DrawBar(true);
  if (noAnswer) {
    Line("no answer from the controller on " + m_options.port);
    return CliTransferEnd::noAnswer;
  }
  return CliTransferEnd::refused;
}

void CCliLinkSession::PostProgress(int kind, int count) {
  m_nLastActivity = m_engine->scheduler.TickCount();
  // The largest count seen so far is kept, so the bar never goes backwards.
  m_nFrames = std::max(m_nFrames, count);
  switch (kind) {
    case comm::progress::kReading:
    case comm::progress::kWriting:
      DrawBar(false);
      break;
    case comm::progress::kWriteFinished:
      // After ForgetUserTransfer the finish of a write is not the user's own, so it counts as a
      // refusal.
      if (m_bUserTransfer) {
        m_bCompleted = true;
        DrawBar(true);
        m_ctx.out << LoadString(comm::ids::kDownloadCompleted) << '\n';
      } else {
        m_bRefused = true;
      }
      break;
    case comm::progress::kStepFinished:
      if (m_nOperation == comm::op::kRead) {
        DrawBar(true);
        // When the read's step ends and ResultReady has not yet marked it completed, there is no
        // document to read.
        if (!m_bCompleted) m_bRefused = true;  // no document: a ladder program
      }
      break;
    case comm::progress::kOk:  // a read that found no program
    case comm::progress::kFailure:
      m_bRefused = true;
      break;
    default:
      break;
  }
}

void CCliLinkSession::ResultReady(int what) {
  // Only the read's finish matters here; it keeps the rebuilt line mode and marks the transfer
  // completed.
  if (what != comm::result_ready::kReadFinished) return;
  m_nRebuiltLineMode = m_engine->engine.m_ruleF.m_nRebuiltLineMode;
  m_bCompleted = true;
}

bool CCliLinkSession::NewReadDocument(int inputs, int outputs) {
  // SetProgramKindReadBack sets this field; 0 ends the read with a refusal.
  if (m_nProgramKind == 0) {
    Line("Please use Pelmo2004 for LAD Software! (the controller holds a ladder program)");
    m_bRefused = true;
    return false;
  }
  m_nReadInputs = inputs;
  m_nReadOutputs = outputs;
  return true;
}

MsgAnswer CCliLinkSession::Show(const std::string& text, MsgIcon, MsgButtons buttons,
                                const std::string&) {
  // Any message counts as activity, so a question does not run into the idle limit.
  m_nLastActivity = m_engine->scheduler.TickCount();
  switch (buttons) {
    case MsgButtons::yesNo:  // the write's hardware question
      if (m_bHardwareYes) {
        Line(OneLine(text) + " yes");
        return MsgAnswer::yes;
      }
      Line(
          "Hardware does not match required configuration in software: the controller's model "
          "does not fit the diagram's inputs; nothing was written");
      m_bRefused = true;
      return MsgAnswer::no;
    case MsgButtons::okCancel:  // the read's code-page question: go on
      Line(OneLine(text) + " (continued)");
      return MsgAnswer::ok;
    default:
      // Every other message of a write or read ends it.
      Line(OneLine(text));
      m_bRefused = true;
      // The first button of the box is the answer returned.
      return FirstButton(buttons);
  }
}

void CCliLinkSession::Line(const std::string& text) {
  ClearBar();
  m_ctx.err << "nuvel-cli: " << text << '\n';
  m_ctx.err.flush();
}

void CCliLinkSession::ClearBar() {
  if (!m_bBarShown) return;
  // 72 blanks cover a bar of 30 cells plus its frame count, then the carriage return puts the
  // cursor back at the start.
  m_ctx.err << '\r' << std::string(72, ' ') << '\r';
  m_bBarShown = false;
}

void CCliLinkSession::DrawBar(bool final) {
  // Without a terminal only final bars are printed, one line each.
  if (!m_bTty && !final) return;
  const comm::CCommWnd& engine = m_engine->engine;
  int done = m_nFrames;
  int total = 0;
  if (m_nOperation == comm::op::kWrite) {
    // A write's total is the range set by SetProgressRange, which starts at 400.
    total = m_nRange;
  } else if (engine.m_nCountdown >= 0 || m_nTotalHint > 0) {
    // The read knows its length once the end of the block records was found:
    // the countdown, then the connection records and the line mode.
    if (m_nTotalHint == 0) m_nTotalHint = done + engine.m_nCountdown + 2;
    total = m_nTotalHint;
  }
  // A completed transfer's final bar shows done/done, full.
  if (final && m_bCompleted) total = done;
  if (total > 0 && done > total) total = done;
  std::string bar;
  if (total > 0) {
    constexpr int kWidth = 30;
    // Example: 26 done of 52 gives 26*30/52 = 15 filled cells; max guards against dividing by
    // zero.
    const int filled = std::min(kWidth, done * kWidth / std::max(total, 1));
    bar = "[" + std::string(static_cast<size_t>(filled), '#') +
          std::string(static_cast<size_t>(kWidth - filled), '.') + "] " +
          StrFormat("%d/%d frames", done, total);
  } else {
    bar = StrFormat("%d frames", done);
  }
  if (m_bTty) {
    m_ctx.err << '\r' << bar;
    m_bBarShown = true;
    if (final) {
      m_ctx.err << '\n';
      m_bBarShown = false;
    }
  } else {
    m_ctx.err << bar << '\n';
  }
  m_ctx.err.flush();
}

}  // namespace nuvel
