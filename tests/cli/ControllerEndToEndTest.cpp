// End to end over a pseudo-terminal: vwexl as the controller, the controller
// commands of nuvel-cli against it. A program is written and run, the
// monitor follows vwexl's inputs, the clock, the station address, the
// password and a free output are changed and seen in the controller, and the
// voice settings reach a module of each version or are refused with the
// old-version message.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "CliTestSupport.h"
#include "VwexlProcess.h"
#include "compiler/CompilerFixtures.h"
#include "doc/DocFile.h"
#include "model/BlockInOut.h"

#if defined(VWEXL_PATH) && defined(NUVEL_CLI_PATH) && defined(NUVEL_CLI_SERIAL)

namespace nuvel {
namespace {

// Q1 = I1 AND I2.
void MakeAndProgram(const std::string& path) {
  // Builds a 12-input, 8-output diagram; the monitor check below expects this size, twelve input
  // digits after "I:" and eight output digits after "Q:".
  auto doc = test::NewDiagram(12, 8);
  test::AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  // Terminal 50 is cast to CBlockInOut, so it must be an input/output terminal block; its main pin
  // is marked linked before the save.
  static_cast<CBlockInOut*>(test::Terminal(*doc, 50))->m_bMainPinLinked = 1;
  // A failed save ends this helper and prints the document layer's error text.
  const CDocFileResult saved = SaveDocument(*doc, path);
  ASSERT_TRUE(saved) << saved.error;
}

// Runs the separately built nuvel-cli as a child process against a vwexl pseudo-terminal, not
// in-process like RunTool; each test gets its own fixture and so its own temporary folder.
class ControllerCli : public ::testing::Test {
 protected:
  // Adds the pseudo-terminal as --port and the station to every command; station 0 is used when a
  // test gives none.
  CProcessRun Cli(CVwexl& vwexl, const std::string& args, int station = 0) {
    return RunCliProcess(dir,
                         args + " --port " + vwexl.Pty() + " --station " + std::to_string(station));
  }
  // The last line a command printed.
  static std::string LastLine(const std::string& text) {
    // Trailing newlines are dropped first, so "a\nb\n\n" gives "b"; text with no newline comes
    // back whole.
    std::string t = text;
    while (!t.empty() && t.back() == '\n') t.pop_back();
    return t.substr(t.rfind('\n') == std::string::npos ? 0 : t.rfind('\n') + 1);
  }
  // Reads the status file the tool keeps in its working folder; a missing file gives an empty
  // vector, so the comparison fails rather than crashing.
  std::vector<char> StatusFile() const {
    std::ifstream in(dir / "nuvel/vyn_status.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  test::TempFolder dir{"controller-cli"};
};

TEST_F(ControllerCli, RunMonitorAndStopFollowTheInputs) {
  CVwexl vwexl({});
  MakeAndProgram(dir / "and.wex");
  // The program is written with the default station, before the fixture's Cli helper is used.
  ASSERT_EQ(RunCliProcess(dir, "write " + dir / "and.wex" + " --port " + vwexl.Pty()).exitCode, 0);
  CProcessRun run = Cli(vwexl, "run");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Run Wexl OK!\n");
  // Only the middle byte differs between running and stopped: 0x01 here, 0x00 after stop.
  EXPECT_EQ(StatusFile(), (std::vector<char>{'\xAA', '\xAA', '\x01', '\xAA', '\xAA'}));

  // vwexl's own console sets I1 and I2 on and analog input 3 to 6.1 before monitoring.
  vwexl.Ask("in 1 1");
  vwexl.Ask("in 2 1");
  vwexl.Ask("analog 3 6.1");
  CProcessRun monitor = Cli(vwexl, "monitor --count 2");
  ASSERT_EQ(monitor.exitCode, 0) << monitor.err;
  // Only the last of the two samples is checked: I1 and I2 are on, so Q1, their AND, is on.
  EXPECT_EQ(LastLine(monitor.out), "run  I:110000000000 Q:10000000 AI3=6.1");
  // With I2 off the AND drops, so the JSON outputs start with two false values.
  vwexl.Ask("in 2 0");
  monitor = Cli(vwexl, "monitor --count 2 --json");
  ASSERT_EQ(monitor.exitCode, 0) << monitor.err;
  EXPECT_NE(LastLine(monitor.out).find("\"outputs\":[false,false"), std::string::npos)
      << monitor.out;
  EXPECT_NE(LastLine(monitor.out).find("\"running\":true"), std::string::npos);

  CProcessRun diagnose = Cli(vwexl, "diagnose --json");
  ASSERT_EQ(diagnose.exitCode, 0) << diagnose.err;
  EXPECT_NE(diagnose.out.find("\"currentStatus\":\"Run\""), std::string::npos) << diagnose.out;

  ASSERT_EQ(Cli(vwexl, "stop").exitCode, 0);
  EXPECT_EQ(StatusFile(), (std::vector<char>{'\xAA', '\xAA', '\x00', '\xAA', '\xAA'}));
  // Stopping clears the outputs even though I1 is still on.
  EXPECT_EQ(vwexl.Ask("out"), "Q1..Q8: 0 0 0 0 0 0 0 0");
  diagnose = Cli(vwexl, "diagnose");
  EXPECT_NE(diagnose.out.find("Current Status: Stop"), std::string::npos) << diagnose.out;
}

TEST_F(ControllerCli, ClockAddressPasswordAndFreeOutput) {
  CVwexl vwexl({"--station", "3"});
  // The controller was started as station 3, so every command here must name it until the address
  // changes.
  CProcessRun r = Cli(vwexl, "time set \"2031-12-31 23:59:30\"", 3);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "Download completed\n");
  r = Cli(vwexl, "time get", 3);
  // Only minutes are compared, because the seconds move on between setting and reading the clock.
  EXPECT_EQ(r.out.substr(0, 16), "2031-12-31 23:59") << r.out;
  // Month 13 is refused as a bad argument (exit 2), not as a communication failure (exit 1).
  EXPECT_EQ(Cli(vwexl, "time set 2031-13-01", 3).exitCode, 2);

  r = Cli(vwexl, "address get");  // any station answers
  EXPECT_EQ(r.out, "Current Kavo Wexl Address  3\n");
  // After the change only station 9 answers: run there succeeds and stop at station 3 times out
  // with exit 1 and nothing printed.
  r = Cli(vwexl, "address set 9", 3);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "Wexl Address successful!\n");
  EXPECT_EQ(Cli(vwexl, "run", 9).exitCode, 0);
  r = Cli(vwexl, "stop --timeout 8000", 3);  // nobody answers there now
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");

  // A wrong old password is a controller refusal (exit 1); a three-digit one is refused as an
  // argument (exit 2).
  r = Cli(vwexl, "password set 1111 2222", 9);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("Wrong Password. Please try again."), std::string::npos);
  EXPECT_EQ(Cli(vwexl, "password set 123 2222", 9).exitCode, 2);
  // Once 7049 is accepted as the old password, 2222 is required: write without it fails with exit
  // 1 and with --password 2222 succeeds.
  ASSERT_EQ(Cli(vwexl, "password set 7049 2222", 9).exitCode, 0);
  MakeAndProgram(dir / "and.wex");
  const std::string write = "write " + dir / "and.wex" + " --port " + vwexl.Pty() + " --station 9";
  EXPECT_EQ(RunCliProcess(dir, write).exitCode, 1);
  EXPECT_EQ(RunCliProcess(dir, write + " --password 2222").exitCode, 0);

  // Switching free output 3 is seen in vwexl as the third of Q1..Q8.
  r = Cli(vwexl, "output set 3 on", 9);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "Free Output. Controller OK!\n");
  EXPECT_EQ(vwexl.Ask("out"), "Q1..Q8: 0 0 1 0 0 0 0 0");
  ASSERT_EQ(Cli(vwexl, "output set 3 off", 9).exitCode, 0);
  EXPECT_EQ(vwexl.Ask("out"), "Q1..Q8: 0 0 0 0 0 0 0 0");
}

// Each voice setting against a module of one version: the message that ends
// the command and, for a setting that went through, what the module keeps.
struct VoiceCase {
  // The module version vwexl emulates, the arguments after "voice", and whether that version
  // should take them.
  const char* version;
  const char* command;
  bool accepted;
};

class VoiceCli : public ControllerCli, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(VoiceCli, SettingReachesTheModuleOrIsRefused) {
  const VoiceCase c = GetParam();
  CVwexl vwexl({"--voice", c.version, "--station", "4"});
  const CProcessRun r = Cli(vwexl, std::string("voice ") + c.command, 4);
  // A refused setting must leave the module at vwexl's starting voice values, given in full below.
  if (!c.accepted) {
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Old version of Wexl or DHK or no communication."), std::string::npos)
        << r.err;
    EXPECT_EQ(vwexl.Ask("voice"),
              "voice type 0, rings 0, outgoing password 0, incoming 0, call passwords on 1234 / "
              "on 1234, first messages 1 / 1");
    return;
  }
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "Download completed\n");
  const std::string kept = vwexl.Ask("voice");
  const std::string command = c.command;
  // Every command in the instantiation below has a branch here; a new command needs its own, since
  // an empty expected string is found in any text.
  std::string expected;
  if (command == "type 8") expected = "voice type 3";
  if (command == "rings 10") expected = "rings 10";
  if (command == "incoming no") expected = "incoming 0";
  // Version 2.1 keeps both call passwords; version 2.0 only reports its outgoing password setting.
  if (command.starts_with("passwords")) {
    const bool newer = std::string(c.version) == "2.1";
    expected = newer ? "call passwords off 1234 / on 4321" : "outgoing password 0";
  }
  if (command == "messages 12 34") expected = "first messages 12 / 34";
  EXPECT_NE(kept.find(expected), std::string::npos) << kept;
}

// Version 2.1 takes all five settings, 2.0 takes all but the messages, and 1.0 takes none;
// thirteen cases in all.
INSTANTIATE_TEST_SUITE_P(
    Versions, VoiceCli,
    ::testing::Values(VoiceCase{"2.1", "type 8", true}, VoiceCase{"2.1", "rings 10", true},
                      VoiceCase{"2.1", "incoming no", true},
                      VoiceCase{"2.1", "passwords --incoming off --dialout 4321", true},
                      VoiceCase{"2.1", "messages 12 34", true}, VoiceCase{"2.0", "type 8", true},
                      VoiceCase{"2.0", "incoming no", true},
                      VoiceCase{"2.0", "passwords --outgoing-switch no", true},
                      VoiceCase{"2.0", "messages 12 34", false}, VoiceCase{"1.0", "type 8", false},
                      VoiceCase{"1.0", "rings 10", false},
                      VoiceCase{"1.0", "passwords --dialout 4321", false},
                      VoiceCase{"1.0", "messages 12 34", false}));

// Settings sent are also saved in an ini file under the working folder, in an [SR] section: rings
// 6 gives RingTimes=6 and type 6 gives VoiceType=1.
TEST_F(ControllerCli, VoiceSettingsAreRememberedPerUser) {
  CVwexl vwexl({"--voice", "2.1"});
  ASSERT_EQ(Cli(vwexl, "voice rings 6").exitCode, 0);
  ASSERT_EQ(Cli(vwexl, "voice type 6").exitCode, 0);
  std::ifstream in(dir / "data/nuvel/c/config.ini");
  const std::string ini((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(ini.find("[SR]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("RingTimes=6"), std::string::npos) << ini;
  EXPECT_NE(ini.find("VoiceType=1"), std::string::npos) << ini;
  // Ten rings were accepted above, eleven are refused as an argument.
  EXPECT_EQ(Cli(vwexl, "voice rings 11").exitCode, 2);
}

}  // namespace
}  // namespace nuvel

#endif
