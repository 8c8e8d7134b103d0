/*
 * Drives the controller engine for one command of the command-line tool. Open starts the link, and
 * Run posts the command's first step to the scheduler and spins a Qt event loop until the session
 * succeeds, fails, is interrupted or stays idle too long. Each host callback that signals
 * controller activity stamps m_nLastActivity, which restarts the idle wait, and then hands the
 * event to the command's hook. Show decides the outcome by matching the message against
 * m_strSuccess; any other message goes to Fail. Voice settings are read from and written to the
 * tool's own settings file.
 */
#include "CliControllerSession.h"

#include <unistd.h>

#include <QEventLoop>
#include <QTimer>
#include <csignal>

#include "CliLinkParts.h"
#include "CliPaths.h"
#include "app/AppPaths.h"
#include "app/VoiceSettingsFile.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"

namespace nuvel {

namespace {

// Written only by the signal handler and polled by Run's watch timer; volatile sig_atomic_t is the
// type a handler may write to.
volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int) {
  g_interrupted = 1;
}

}  // namespace

std::filesystem::path CliVoiceSettingsFile() {
  return CliPaths().DriveCConfigIni();
}

std::filesystem::path CliTempFolder() {
  return CliPaths().TempFolder();
}

CCliControllerSession::CCliControllerSession(CCliContext& ctx, const CCliLinkOptions& options)
    : m_ctx(ctx), m_options(options), m_parts(std::make_unique<CCliLinkParts>(*this, *this)) {
  // The engine draws the monitor's status into m_image; m_parts is declared after m_image, so it
  // is destroyed first and the pointer never outlives the image.
  m_parts->engine.m_statusFolder = CliTempFolder();
  m_parts->engine.m_pImage = &m_image;
}

CCliControllerSession::~CCliControllerSession() = default;

comm::CCommWnd& CCliControllerSession::Engine() {
  return m_parts->engine;
}

bool CCliControllerSession::Open() {
  if (m_parts->Open(m_options)) return true;
  // The line is opened once, and on refusal the command exits as refused with the port line and
  // the reason the engine gave.
  m_ctx.Fail(exitcode::kRefused, StrFormat(LoadString(comm::ids::kPortFormat), 1) +
                                     OpenAbortedLine(Engine(), m_options.port));
  return false;
}

int CCliControllerSession::Run(const std::function<void()>& start) {
  comm::CQtScheduler& scheduler = m_parts->scheduler;
  // Both flags are cleared so that one session can run more than one step sequence.
  m_bDone = m_bFailed = false;
  m_nLastActivity = scheduler.TickCount();
  g_interrupted = 0;
  struct sigaction old {};
  struct sigaction on {};
  // Only interruptible commands replace the SIGINT handler; the previous handler is kept in old
  // and restored after the loop, so other commands keep the default Ctrl+C behaviour.
  if (m_bInterruptible) {
    on.sa_handler = OnInterrupt;
    sigemptyset(&on.sa_mask);
    sigaction(SIGINT, &on, &old);
  }
  bool noAnswer = false;
  QEventLoop loop;
  QTimer watch;
  watch.setInterval(50);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    // An interrupt ends the run as done, not as failed.
    if (g_interrupted && m_bInterruptible) m_bDone = true;
    if (m_bDone || m_bFailed) {
      loop.quit();
      return;
    }
    // For example, with idleLimitMs 5000 and the last activity at tick 1000, the loop stops on the
    // first check after tick 6000; checks come every 50 ms.
    if (scheduler.TickCount() - m_nLastActivity > static_cast<uint64_t>(m_options.idleLimitMs)) {
      noAnswer = true;
      loop.quit();
    }
  });
  watch.start();
  // Posting rather than calling makes start run inside loop.exec, after the watch timer is already
  // running.
  scheduler.Post(start);
  loop.exec();
  watch.stop();
  if (m_bInterruptible) sigaction(SIGINT, &old, nullptr);
  comm::CCommWnd& engine = m_parts->engine;
  // However the loop ended, the current operation is aborted and the line is closed before the
  // status is returned.
  engine.StartOperation(comm::op::kAbort);
  engine.CloseLine();
  // The idle timeout is checked first, so it wins over m_bFailed.
  if (noAnswer) {
    m_ctx.Fail(exitcode::kRefused, "no answer from the controller on " + m_options.port);
    return exitcode::kRefused;
  }
  // Without a failure, whatever exit code the context already holds is returned unchanged.
  if (m_bFailed) m_ctx.exitCode = exitcode::kRefused;
  return m_ctx.exitCode;
}

void CCliControllerSession::Succeed() {
  m_bDone = true;
}

void CCliControllerSession::Fail(const std::string& line) {
  m_ctx.err << "nuvel-cli: " << line << '\n';
  m_bFailed = true;
}

// The count is ignored; only the activity time and the kind reach the hook.
void CCliControllerSession::PostProgress(int kind, int) {
  m_nLastActivity = m_parts->scheduler.TickCount();
  if (m_onProgress) m_onProgress(kind);
}

void CCliControllerSession::ResultReady(int what) {
  m_nLastActivity = m_parts->scheduler.TickCount();
  if (m_onResult) m_onResult(what);
}

void CCliControllerSession::ShowSetTimeDialog(const SYSTEMTIME& clock) {
  m_nLastActivity = m_parts->scheduler.TickCount();
  if (m_onClock) m_onClock(clock);
}

void CCliControllerSession::SetVoiceVersion(double, bool) {
  m_nLastActivity = m_parts->scheduler.TickCount();
}

std::optional<comm::CVoicePasswordEntry> CCliControllerSession::AskVoicePasswords(
    const comm::CVoicePasswordEntry& old) {
  // Without a hook, the request is declined as a cancelled dialog would decline it.
  if (!m_voicePasswords) return std::nullopt;
  return m_voicePasswords(old);
}

comm::CVoiceSettings CCliControllerSession::LoadVoiceSettings() {
  return nuvel::LoadVoiceSettings(CliVoiceSettingsFile());
}

void CCliControllerSession::StoreVoiceSettings(const comm::CVoiceSettings& settings) {
  const std::filesystem::path file = CliVoiceSettingsFile();
  // A write failure is only reported; it does not end the command.
  if (!nuvel::StoreVoiceSettings(file, settings)) {
    m_ctx.err << "nuvel-cli: "
              << StrFormat(LoadString(comm::ids::kFileError), file.string().c_str()) << '\n';
  }
}

MsgAnswer CCliControllerSession::Show(const std::string& text, MsgIcon, MsgButtons buttons,
                                      const std::string&) {
  m_nLastActivity = m_parts->scheduler.TickCount();
  const std::string line = OneLine(text);
  // An empty m_strSuccess never matches. With m_strSuccess "Done", the line "Done: 3 blocks"
  // succeeds in prefix mode (rfind at 0 is a starts-with test) but fails in exact mode.
  const bool success = !m_strSuccess.empty() &&
                       (m_bSuccessPrefix ? line.rfind(m_strSuccess, 0) == 0 : line == m_strSuccess);
  if (success) {
    m_ctx.out << line << '\n';
    m_bDone = true;
  } else {
    Fail(line);
  }
  // The first button is always answered, so the engine goes on as if the user had clicked it.
  return FirstButton(buttons);
}

}  // namespace nuvel
