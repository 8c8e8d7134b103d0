#pragma once
// The serial line and the communication engine of a nuvel-cli session, with
// a Qt core application for the serial library when none runs yet.

#include <QCoreApplication>
#include <memory>

#include "CliWriteReadLink.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"
#include "comm/qt/QtScheduler.h"
#include "comm/qt/SerialLink.h"

namespace nuvel {

// "Communication Open Aborted: cannot open " and the library's reason (the
// port, the system's words, the fix), or the port alone when it gives none.
inline std::string OpenAbortedLine(const comm::CCommWnd& engine, const std::string& port) {
  const std::string reason = engine.LastOpenError();
  return std::string(LoadString(comm::ids::kOpenAborted)) + ": cannot open " +
         (reason.empty() ? port : reason);
}

struct CCliLinkParts {
  CCliLinkParts(comm::CCommHost& host, CMessageHost& messages)
      : app(QCoreApplication::instance() ? nullptr
                                         : std::make_unique<QCoreApplication>(s_argc, s_argv)),
        engine(scheduler, port, host, messages) {}
  std::unique_ptr<QCoreApplication> app;  // first: the Qt objects below need it
  comm::CQtScheduler scheduler;
  comm::CSerialLink link;
  comm::CComPort port{nullptr, &link};
  comm::CCommWnd engine;

  // Opens the line on the options' port as the Configuration dialog does;
  // false when the port cannot be opened.
  bool Open(const CCliLinkOptions& options) {
    link.SetPortTable({options.port});
    port.UseSecond(true);
    engine.m_nComPort = 1;
    engine.m_nMode = 1;
    engine.m_nStation = options.station;
    engine.m_nDialogStation = options.station;
    engine.m_strDial = options.dial;
    return engine.OpenLine();
  }

 private:
  static inline int s_argc = 1;
  static inline char s_arg0[] = "nuvel-cli";
  static inline char* s_argv[] = {s_arg0, nullptr};
};

}  // namespace nuvel
