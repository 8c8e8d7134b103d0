// The controller commands of nuvel-cli: run, stop, diagnose, monitor, time,
// address, password, output and voice, each one engine operation against
// the controller on --port, as the window's Controller and Voice Module
// menus run them.

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "CliControllerSession.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"
#include "comm/ControllerStatus.h"
#include "comm/VoiceOperations.h"
#include "sim/MonitorDecode.h"
#include "sim/SimClock.h"

namespace nuvel {

namespace {

using Options = std::shared_ptr<CCliLinkOptions>;

// Makes a controller subcommand with the link options and --timeout bound into its own shared
// options object, so each subcommand parses into separate settings; callers add further options
// and the callback to the returned subcommand. The timeout is accepted from 1000 to 600000 ms.
CLI::App* Leaf(CLI::App& parent, const char* name, const char* help, const Options& options) {
  CLI::App* cmd = parent.add_subcommand(name, help);
  AddLinkOptions(*cmd, *options);
  cmd->add_option("--timeout", options->idleLimitMs,
                  "give up after this many ms without a reply (default 15000)")
      ->check(CLI::Range(1000, 600000));
  return cmd;
}

// Opens the line, runs `start` and waits for the end of the command.
template <typename Setup>
void RunOnController(CCliContext& ctx, const CCliLinkOptions& options, Setup setup) {
  CCliControllerSession session(ctx, options);
  if (!session.Open()) return;
  // setup fills in the session's handlers and success text and returns the start step; that step
  // runs only after the line has opened, and an empty one runs nothing.
  std::function<void()> start = setup(session);
  if (start) session.Run(start);
}

// Fields are zero-padded, the year to four digits and the rest to two, so hour 9, minute 5 and
// second 3 print as 09:05:03.
std::string ClockText(const SYSTEMTIME& st) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", st.wYear, st.wMonth, st.wDay,
                st.wHour, st.wMinute, st.wSecond);
  return buf;
}

void AddRunStop(CLI::App& app, CCliContext& ctx) {
  // One loop body serves both commands; each gets its own options object, and run selects the
  // success text, the operation mark and the operation.
  for (const bool run : {true, false}) {
    auto options = std::make_shared<CCliLinkOptions>();
    CLI::App* cmd =
        Leaf(app, run ? "run" : "stop",
             run ? "Start the controller's program (Run)" : "Stop the controller's program (Stop)",
             options);
    cmd->callback([&ctx, options, run] {
      RunOnController(ctx, *options, [run](CCliControllerSession& s) {
        s.m_strSuccess = LoadString(run ? comm::ids::kRunOk : comm::ids::kStopOk);
        // The returned step holds the session by reference; it is called from within Run while the
        // session still exists.
        return [&s, run] {
          s.SetOperationMark(run ? comm::mark::kRun : comm::mark::kStop);
          s.Engine().StartOperation(run ? comm::op::kRun : comm::op::kStop);
        };
      });
    });
  }
}

void AddDiagnose(CLI::App& app, CCliContext& ctx) {
  auto options = std::make_shared<CCliLinkOptions>();
  auto json = std::make_shared<bool>(false);
  CLI::App* cmd =
      Leaf(app, "diagnose", "Diagnosis of the controller: model, inputs, run state", options);
  cmd->add_flag("--json", *json, "print the fields as one JSON object");
  cmd->callback([&ctx, options, json] {
    RunOnController(ctx, *options, [&ctx, json](CCliControllerSession& s) {
      // The run state first (operation 23), then model, status and run state
      // again (operation 6), as the window's Diagnosis does.
      auto refreshed = std::make_shared<bool>(false);
      // This is called for every result kind, and only diagnosis data is handled. The first such
      // report only posts the refresh and returns, so the fields are printed from the second
      // report.
      s.m_onResult = [&s, &ctx, json, refreshed](int what) {
        if (what != comm::result_ready::kDiagnosisData) return;
        if (!*refreshed) {
          *refreshed = true;
          s.Engine().PostOperation(comm::op::kDiagnosisRefresh);
          return;
        }
        // The fields are decoded from the engine's m_ruleF as it stands at the second report.
        const comm::CDiagnosisFields f = comm::DiagnosisFields(s.Engine().m_ruleF);
        if (*json) {
          nlohmann::json j{{"inputType", f.InputType()},
                           {"output", f.nOutputs},
                           {"analogInput", f.nAnalogInputs},
                           {"digitalInput", f.nDigitalInputs},
                           {"currentStatus", f.CurrentStatus()}};
          ctx.out << j.dump() << '\n';
        } else {
          ctx.out << "Input Type: " << f.InputType() << "\nOutput: " << f.nOutputs
                  << "\nAnalog Input: " << f.nAnalogInputs
                  << "\nDigital Input: " << f.nDigitalInputs
                  << "\nCurrent Status: " << f.CurrentStatus() << '\n';
        }
        s.Succeed();
      };
      return [&s] {
        s.SetOperationMark(comm::mark::kDiagnosis);
        s.Engine().StartOperation(comm::op::kDiagnosisStart);
      };
    });
  });
}

// One status of the monitor: run state, inputs, outputs, the analog values
// that are not 0 and the middle relays that are on.
std::string MonitorLine(MonitorStatus status, bool json) {
  // Middle relays 0 to 126 are read from relay bits 34 to 160; the one list serves both the text
  // and the JSON form.
  std::vector<int> relays;
  for (int m = 0; m <= 126; ++m) {
    if (MonitorRelayBit(status, 34 + m)) relays.push_back(m);
  }
  if (json) {
    nlohmann::json j;
    j["running"] = MonitorControllerRuns(status);
    for (int i = 1; i <= 12; ++i) {
      j["inputs"].push_back(MonitorInputBit(status, i) != 0);
      // Volts are rounded to one decimal: 3.46 becomes 34.6, rounds to 35 and is stored as 3.5.
      j["analog"].push_back(std::round(MonitorInputVolts(status, i) * 10) / 10);
    }
    for (int q = 1; q <= 8; ++q) j["outputs"].push_back(MonitorOutputBit(status, q) != 0);
    j["relays"] = relays;
    return j.dump();
  }
  // "stop" and "run " are both four characters long, so the I: column stays in the same place.
  std::string line = MonitorControllerRuns(status) ? "run " : "stop";
  line += " I:";
  for (int i = 1; i <= 12; ++i) line += MonitorInputBit(status, i) ? '1' : '0';
  line += " Q:";
  for (int q = 1; q <= 8; ++q) line += MonitorOutputBit(status, q) ? '1' : '0';
  for (int i = 1; i <= 12; ++i) {
    const float volts = MonitorInputVolts(status, i);
    // The text form lists only analog inputs above 0, while the JSON form always holds all twelve
    // values.
    if (volts > 0) line += StrFormat(" AI%d=%.1f", i, volts);
  }
  if (!relays.empty()) {
    line += " M:";
    // Relay numbers are joined with commas, so relays 3 and 10 give " M:3,10".
    for (size_t k = 0; k < relays.size(); ++k) line += (k ? "," : "") + std::to_string(relays[k]);
  }
  return line;
}

void AddMonitor(CLI::App& app, CCliContext& ctx) {
  auto options = std::make_shared<CCliLinkOptions>();
  auto json = std::make_shared<bool>(false);
  auto count = std::make_shared<int>(0);
  auto changes = std::make_shared<bool>(false);
  CLI::App* cmd = Leaf(app, "monitor",
                       "Monitor the controller online: one line of inputs, outputs, analog values "
                       "and middle relays per status, until Ctrl+C or --count",
                       options);
  cmd->add_flag("--json", *json, "one JSON object per line");
  // --count 0 is not accepted, so a count of 0 here means no limit.
  cmd->add_option("--count", *count, "stop after N statuses")->check(CLI::Range(1, 1000000));
  cmd->add_flag("--changes", *changes, "print a status only when it differs from the last");
  cmd->callback([&ctx, options, json, count, changes] {
    RunOnController(ctx, *options, [&ctx, json, count, changes](CCliControllerSession& s) {
      s.Interruptible();
      auto seen = std::make_shared<int>(0);
      // last holds the previous line for --changes; seen counts the lines printed so far.
      auto last = std::make_shared<std::string>();
      s.m_onResult = [&s, &ctx, json, count, changes, seen, last](int what) {
        if (what != comm::result_ready::kMonitorData) return;
        // The first report comes before any status was read; and nothing
        // more is printed once the count is reached.
        if (!s.m_bStatusRead || (*count > 0 && *seen >= *count)) {
          s.m_bStatusRead = true;
          return;
        }
        // The status is decoded from the monitor bytes of the session's image.
        const std::string line = MonitorLine(MonitorStatus(s.m_image.byMonitor), *json);
        // With --changes, a line equal to the last one is neither printed nor counted; the last
        // line is updated in either case.
        if (!*changes || line != *last) {
          ctx.out << line << '\n';
          // Flushed after each line so every status shows at once, also when the output goes to a
          // pipe or a file.
          ctx.out.flush();
          ++*seen;
        }
        *last = line;
        // With --count 3, the third printed line calls Succeed; with no --count this branch is
        // never taken.
        if (*count > 0 && *seen >= *count) s.Succeed();
      };
      return [&s] {
        s.SetOperationMark(comm::mark::kMonitor);
        s.Engine().StartOperation(comm::op::kMonitor);
      };
    });
  });
}

void AddTime(CLI::App& app, CCliContext& ctx) {
  CLI::App* time = app.add_subcommand("time", "Read or set the controller's clock");
  // time on its own is refused; get or set must follow it.
  time->require_subcommand(1);
  auto getOptions = std::make_shared<CCliLinkOptions>();
  Leaf(*time, "get", "Print the controller's clock", getOptions)->callback([&ctx, getOptions] {
    RunOnController(ctx, *getOptions, [&ctx](CCliControllerSession& s) {
      // The clock reply arrives through m_onClock, which prints it and succeeds.
      s.m_onClock = [&s, &ctx](const SYSTEMTIME& st) {
        ctx.out << ClockText(st) << '\n';
        s.Succeed();
      };
      return [&s] { s.Engine().StartDirectRead(8); };
    });
  });
  auto setOptions = std::make_shared<CCliLinkOptions>();
  auto when = std::make_shared<std::string>("now");
  CLI::App* set = Leaf(*time, "set", "Set the controller's clock", setOptions);
  set->add_option("when", *when, "now, or \"YYYY-MM-DD HH:MM:SS\" (local time)")->required();
  set->callback([&ctx, setOptions, when] {
    // Starts from the local time, which ParseSystemTime overwrites when a time is given; text it
    // cannot parse ends the command with exit status 2 before the line is opened.
    SYSTEMTIME st = GetLocalTime();
    if (*when != "now" && !ParseSystemTime(*when, st)) {
      ctx.Fail(exitcode::kBadInput, "\"" + *when + "\" is not now or YYYY-MM-DD HH:MM:SS");
      return;
    }
    // The day of the week is computed from the date in both cases, whatever the local time or the
    // parse left in that field.
    st.wDayOfWeek = static_cast<uint16_t>(DayOfWeek(st.wYear, st.wMonth, st.wDay));
    RunOnController(ctx, *setOptions, [st](CCliControllerSession& s) {
      s.m_strSuccess = LoadString(comm::ids::kDownloadCompleted);
      // The clock is read first, as the window fills its Set Time dialog.
      s.m_onClock = [&s, st](const SYSTEMTIME&) { s.Engine().SetControllerClock(st); };
      return [&s] { s.Engine().StartDirectRead(8); };
    });
  });
}

void AddAddress(CLI::App& app, CCliContext& ctx) {
  CLI::App* address = app.add_subcommand("address", "Ask for or change the station address");
  address->require_subcommand(1);
  auto getOptions = std::make_shared<CCliLinkOptions>();
  Leaf(*address, "get", "Ask the controller on the line for its address (any station answers)",
       getOptions)
      ->callback([&ctx, getOptions] {
        RunOnController(ctx, *getOptions, [](CCliControllerSession& s) {
          s.m_strSuccess = LoadString(comm::ids::kCurrentAddress);
          s.m_bSuccessPrefix = true;
          return [&s] { s.Engine().StartOperation(comm::op::kAskStation); };
        });
      });
  auto setOptions = std::make_shared<CCliLinkOptions>();
  auto next = std::make_shared<int>(0);
  CLI::App* set =
      Leaf(*address, "set", "Give the controller at --station a new address", setOptions);
  set->add_option("address", *next, "the new address (0-254)")
      ->required()
      ->check(CLI::Range(0, 254));
  set->callback([&ctx, setOptions, next] {
    RunOnController(ctx, *setOptions, [&setOptions, next](CCliControllerSession& s) {
      s.m_strSuccess = LoadString(comm::ids::kAddressOk);
      // The old address is this subcommand's --station option, and the new one is the positional
      // argument.
      s.m_address = comm::CAddressEntry{setOptions->station, *next};
      return [&s] { s.Engine().StartOperation(comm::op::kChangeStation); };
    });
  });
}

void AddPassword(CLI::App& app, CCliContext& ctx) {
  CLI::App* password = app.add_subcommand("password", "Change the controller's password");
  password->require_subcommand(1);
  auto options = std::make_shared<CCliLinkOptions>();
  auto oldText = std::make_shared<std::string>();
  auto newText = std::make_shared<std::string>();
  CLI::App* set =
      Leaf(*password, "set", "Change the password from OLD to NEW (four digits each)", options);
  set->add_option("old", *oldText, "the present password")->required();
  set->add_option("new", *newText, "the new password")->required();
  set->callback([&ctx, options, oldText, newText] {
    int oldPassword = 0, newPassword = 0;
    // Both passwords are checked before the line is opened; if either one fails, the command exits
    // with status 2 and prints the invalid-password text.
    if (!comm::FourDigitPassword(oldText->c_str(), &oldPassword) ||
        !comm::FourDigitPassword(newText->c_str(), &newPassword)) {
      ctx.Fail(exitcode::kBadInput, LoadString(comm::ids::kInvalidPassword));
      return;
    }
    RunOnController(ctx, *options, [&ctx, oldPassword, newPassword](CCliControllerSession& s) {
      s.m_changePassword = comm::CChangePasswordEntry{oldPassword, newPassword};
      // Success is the change request's done reply: the last "O K !" step.
      auto steps = std::make_shared<int>(oldPassword == comm::kMasterPassword ? 1 : 2);
      s.m_onProgress = [&s, &ctx, steps](int kind) {
        if (kind != comm::progress::kOk || --*steps > 0) return;
        ctx.out << "Password changed\n";
        s.Succeed();
      };
      return [&s] { s.Engine().StartOperation(comm::op::kChangePassword); };
    });
  });
}

void AddOutput(CLI::App& app, CCliContext& ctx) {
  CLI::App* output = app.add_subcommand("output", "Switch a free output");
  output->require_subcommand(1);
  auto options = std::make_shared<CCliLinkOptions>();
  auto number = std::make_shared<int>(1);
  auto state = std::make_shared<std::string>();
  CLI::App* set =
      Leaf(*output, "set", "Switch free output N on or off (Modify Output Status)", options);
  // Output numbers outside 1-8 and states other than on or off are refused while parsing, before
  // any callback runs.
  set->add_option("number", *number, "output 1-8")->required()->check(CLI::Range(1, 8));
  set->add_option("state", *state, "on or off")->required()->check(CLI::IsMember({"on", "off"}));
  set->callback([&ctx, options, number, state] {
    RunOnController(ctx, *options, [number, state](CCliControllerSession& s) {
      s.m_strSuccess = LoadString(comm::ids::kFreeOutputOk);
      // The output number and state go to the session as a free-output entry; the operation starts
      // with direct read 9.
      s.m_freeOutput = comm::CFreeOutputEntry{*number, *state == "on"};
      return [&s] { s.Engine().StartDirectRead(9); };
    });
  });
}

// Only the exact words yes and no are accepted, as 1 and 0; anything else gives no value.
std::optional<int> YesNo(const std::string& text) {
  if (text == "yes") return 1;
  if (text == "no") return 0;
  return std::nullopt;
}

void AddVoice(CLI::App& app, CCliContext& ctx) {
  CLI::App* voice = app.add_subcommand("voice", "Settings of the voice module");
  voice->require_subcommand(1);
  // The four settings of request 180.
  struct Setting {
    const char* name;
    const char* help;
    int followUp;
  };
  // Each entry becomes a voice subcommand with one required value; followUp both selects how that
  // value is parsed and names the voice command that is sent.
  static const Setting kSettings[] = {
      {"type", "recording time: 4, 6 or 8 minutes", comm::op::kVoiceType},
      {"rings", "rings before the module answers (1-10)", comm::op::kRingTimes},
      {"incoming", "incoming calls accepted: yes or no", comm::op::kIncomingCalls},
  };
  for (const Setting& setting : kSettings) {
    auto options = std::make_shared<CCliLinkOptions>();
    auto value = std::make_shared<std::string>();
    CLI::App* cmd = Leaf(*voice, setting.name, setting.help, options);
    cmd->add_option("value", *value, setting.help)->required();
    const int followUp = setting.followUp;
    cmd->callback([&ctx, options, value, followUp] {
      std::optional<int> v;
      if (followUp == comm::op::kVoiceType) {
        // Recording times 4, 6 and 8 map to 0, 1 and 2; any other text leaves v empty.
        if (*value == "4") v = 0;
        if (*value == "6") v = 1;
        if (*value == "8") v = 2;
      } else if (followUp == comm::op::kRingTimes) {
        try {
          // stoi throws on text with no leading number, or on a number out of int range, and the
          // catch then leaves v empty.
          const int rings = std::stoi(*value);
          // The round trip through to_string refuses text that stoi only partly reads: "3x" and
          // "03" both give 3, but neither equals "3".
          if (comm::RingTimesAccepted(rings) && std::to_string(rings) == *value) v = rings;
        } catch (...) {
        }
      } else {
        v = YesNo(*value);
      }
      // A bad value ends the command with exit status 2 before the line is opened.
      if (!v) {
        ctx.Fail(exitcode::kBadInput, "\"" + *value + "\" is not a value for this setting");
        return;
      }
      RunOnController(ctx, *options, [v, followUp](CCliControllerSession& s) {
        s.m_strSuccess = LoadString(comm::ids::kDownloadCompleted);
        s.m_voiceValue = *v;
        // The parsed value travels in m_voiceValue, and followUp picks the voice command.
        return [&s, followUp] { s.Engine().StartVoiceCommand(followUp); };
      });
    });
  }

  // The call passwords (a module of version 2.1 on); an older module from
  // 1.4 on takes only the yes/no password switch for outgoing calls.
  auto pwOptions = std::make_shared<CCliLinkOptions>();
  auto incoming = std::make_shared<std::string>();
  auto dialOut = std::make_shared<std::string>();
  auto outgoingSwitch = std::make_shared<std::string>("yes");
  CLI::App* passwords = Leaf(*voice, "passwords",
                             "Set the module's passwords for incoming calls and for dialling out; "
                             "--password is the controller's password",
                             pwOptions);
  passwords->add_option("--incoming", *incoming, "incoming-call password (four digits) or off");
  passwords->add_option("--dialout", *dialOut, "dial-out password (four digits) or off");
  passwords
      ->add_option("--outgoing-switch", *outgoingSwitch,
                   "for a module below 2.1: password for outgoing calls, yes or no")
      ->check(CLI::IsMember({"yes", "no"}));
  passwords->callback([&ctx, pwOptions, incoming, dialOut, outgoingSwitch] {
    // value is used only when on is true.
    struct Field {
      std::optional<bool> on;  // nothing: keep the module's
      int value = 0;
    };
    auto parse = [&ctx](const std::string& text, Field& f) {
      // An option left empty keeps the module's setting, off turns the setting off, and any other
      // text must be a four-digit password.
      if (text.empty()) return true;
      if (text == "off") {
        f.on = false;
        return true;
      }
      if (!comm::FourDigitPassword(text.c_str(), &f.value)) {
        ctx.Fail(exitcode::kBadInput, LoadString(comm::ids::kInvalidPassword));
        return false;
      }
      f.on = true;
      return true;
    };
    Field in, out;
    // A bad password in either field stops the command before the line is opened.
    if (!parse(*incoming, in) || !parse(*dialOut, out)) return;
    RunOnController(ctx, *pwOptions,
                    [&pwOptions, in, out, outgoingSwitch](CCliControllerSession& s) {
                      s.m_strSuccess = LoadString(comm::ids::kDownloadCompleted);
                      // The controller's password comes from the --password link option, as the
                      // help text says.
                      s.m_voiceControllerPassword = pwOptions->password;
                      // Unless --outgoing-switch is given, the switch value is yes, so 1 is sent.
                      s.m_voiceValue = *outgoingSwitch == "yes" ? 1 : 0;
                      // The session passes in the module's present entry; only the fields given on
                      // the command line change, and turning one off keeps its stored number.
                      s.m_voicePasswords = [in, out](const comm::CVoicePasswordEntry& old) {
                        comm::CVoicePasswordEntry e = old;
                        if (in.on) {
                          e.bIncomingOn = *in.on;
                          if (*in.on) e.nIncoming = in.value;
                        }
                        if (out.on) {
                          e.bDialOutOn = *out.on;
                          if (*out.on) e.nDialOut = out.value;
                        }
                        return e;
                      };
                      return [&s] { s.Engine().StartVoiceCommand(comm::op::kVoicePasswords); };
                    });
  });

  auto msgOptions = std::make_shared<CCliLinkOptions>();
  // Both numbers default to 1 but are required, so parsing always replaces the defaults.
  auto first = std::make_shared<std::pair<int, int>>(1, 1);
  CLI::App* messages = Leaf(*voice, "messages",
                            "Set the first voice message at an incoming and at an outgoing call "
                            "(module 2.1 on)",
                            msgOptions);
  // Message numbers outside 0-255 are refused while parsing.
  messages->add_option("incoming", first->first, "message number 0-255")
      ->required()
      ->check(CLI::Range(0, 255));
  messages->add_option("outgoing", first->second, "message number 0-255")
      ->required()
      ->check(CLI::Range(0, 255));
  messages->callback([&ctx, msgOptions, first] {
    RunOnController(ctx, *msgOptions, [first](CCliControllerSession& s) {
      s.m_strSuccess = LoadString(comm::ids::kDownloadCompleted);
      // Both message numbers go to the session before the first-messages command starts.
      s.m_firstMessages = comm::CFirstMessagesEntry{first->first, first->second};
      return [&s] { s.Engine().StartVoiceCommand(comm::op::kFirstMessages); };
    });
  });
}

}  // namespace

// The order of registration sets the order in which the controller commands appear in the help
// listing.
void AddControllerCommands(CLI::App& app, CCliContext& ctx) {
  AddRunStop(app, ctx);
  AddDiagnose(app, ctx);
  AddMonitor(app, ctx);
  AddTime(app, ctx);
  AddAddress(app, ctx);
  AddPassword(app, ctx);
  AddOutput(app, ctx);
  AddVoice(app, ctx);
}

}  // namespace nuvel
