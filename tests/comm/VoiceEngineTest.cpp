// The voice module's operations and the controller commands' fault cases,
// against the in-process virtual controller.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "EngineFixture.h"
#include "base/DebugLog.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/VoiceOperations.h"

namespace nuvel::comm {
namespace {

// These are the exact texts the message recorder must hold for an old or missing module, and for a
// successful voice step.
const std::string kOld = "Old version of Wexl or DHK or no communication.";
const std::string kDone = "Download completed";

class VoiceTest : public EngineTest {
 protected:
  // "none" removes the module, and "lost" drops every function-92 request on the line. Any other
  // text is read as one digit, a dot and a fraction, so "1.70" gives 1 and 70 while "1.5" gives 1
  // and 5. A whole part of two digits would not parse.
  void Module(const char* version) {
    if (std::string(version) == "none") {
      wexl.m_bVoiceModule = false;
      return;
    }
    if (std::string(version) == "lost") {
      // The version enquiry is lost on the line; the module answers the rest.
      link.lineFault = [](const Frame& request) {
        return request[kOffFunction] == 92 ? CInProcessLink::kLost : 0;
      };
      return;
    }
    const std::string v = version;
    wexl.m_nVoiceWhole = static_cast<uint8_t>(v[0] - '0');
    wexl.m_nVoiceFraction = static_cast<uint8_t>(std::stoi(v.substr(2)));
  }
  // The function codes sent, in order.
  std::vector<int> Functions() const {
    std::vector<int> f;
    for (const Frame& frame : link.m_sent) f.push_back(frame[kOffFunction]);
    return f;
  }
  // The default 3000 ms of manual time lets the address, version and setting exchanges finish
  // inside the call.
  void Voice(int followUp, uint64_t ms = 3000) {
    engine.StartVoiceCommand(followUp);
    clock.Advance(ms);
  }
};

// The address-and-version path: which follow-up the module's version lets
// through, and what request 180 then carries.
struct GateCase {
  const char* version;
  int followUp;
  int answer;  // the dialog's value
  // posted tells whether the dialog is shown and a setting frame follows the version enquiry.
  bool posted;
  int subFunction, value;  // data bytes 3 and 4 of request 180
};

class VoiceGateTest : public VoiceTest, public ::testing::WithParamInterface<GateCase> {};

// Every case sends the address enquiry to kAnyStation and then the version enquiry (function 92).
// Only a posted case adds a third frame: function 175 to station 7, carrying the case's bytes 3
// and 4, followed by the done message and an idle engine.
TEST_P(VoiceGateTest, FollowUpRunsOnlyWhereTheVersionAllowsIt) {
  const GateCase c = GetParam();
  Open();
  wexl.m_nStation = 7;
  engine.m_nDialogStation = 7;  // where the version enquiry goes
  Module(c.version);
  host.voiceValue = c.answer;
  host.stored = CVoiceSettings{2, 5, 0, 0};
  Voice(c.followUp);
  EXPECT_EQ(engine.m_nStation, 7);
  EXPECT_EQ(link.m_sent[0][kOffStation], kAnyStation);
  EXPECT_EQ(link.m_sent[1][kOffFunction], 92);
  // A refused follow-up shows only kOld, asks the host nothing and sends exactly the two enquiry
  // frames.
  if (!c.posted) {
    EXPECT_EQ(Texts(), std::vector<std::string>{kOld});
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(link.m_sent.size(), 2u);
    return;
  }
  ASSERT_EQ(host.asked.size(), 1u);
  EXPECT_EQ(host.asked[0].first, c.followUp);
  ASSERT_EQ(link.m_sent.size(), 3u);
  const Frame& setting = link.m_sent[2];
  EXPECT_EQ(setting[kOffStation], 7);
  EXPECT_EQ(setting[kOffFunction], 175);
  EXPECT_EQ(setting[3], c.subFunction);
  EXPECT_EQ(setting[4], c.value);
  EXPECT_EQ(Texts(), std::vector<std::string>{kDone});
  EXPECT_EQ(engine.m_nState, state::kIdle);
  EXPECT_EQ(engine.m_nSubState, substate::kNone);
}

// The same version can pass one follow-up and refuse another. "1.5", for example, lets the voice
// type and ring times through but not incoming calls, which "1.70" allows.
INSTANTIATE_TEST_SUITE_P(Versions, VoiceGateTest,
                         ::testing::Values(GateCase{"2.1", op::kVoiceType, 2, true, 1, 3},
                                           GateCase{"1.5", op::kVoiceType, 0, true, 1, 1},
                                           GateCase{"1.5", op::kRingTimes, 10, true, 2, 10},
                                           GateCase{"1.5", op::kIncomingCalls, 1, false, 0, 0},
                                           GateCase{"1.70", op::kIncomingCalls, 0, true, 4, 0},
                                           GateCase{"1.0", op::kRingTimes, 4, false, 0, 0},
                                           // No version reply: posted, and the version stays 1.0,
                                           // so the selection goes out in both bytes.
                                           GateCase{"lost", op::kVoiceType, 1, true, 2, 2}));

// The dialog is preset with the stored ring times (4), and its answer of 6 is both stored and
// written to voice setting 2.
TEST_F(VoiceTest, DialogValueIsStoredAndCancelSendsNothing) {
  Open();
  host.stored = CVoiceSettings{1, 4, 1, 1};
  host.voiceValue = 6;
  Voice(op::kRingTimes);
  ASSERT_EQ(host.asked.size(), 1u);
  EXPECT_EQ(host.asked[0].second, 4);  // preset from the stored value
  EXPECT_EQ(host.stored.nRingTimes, 6);
  EXPECT_EQ(wexl.m_nVoiceSetting[2], 6);
  // An empty dialog value stands for cancel. Only the address and version frames go out, and the
  // stored voice type stays 1.
  host.voiceValue.reset();
  const size_t sent = link.m_sent.size();
  Voice(op::kVoiceType);
  EXPECT_EQ(link.m_sent.size(), sent + 2);  // address and version only
  EXPECT_EQ(host.stored.nVoiceType, 1);
  EXPECT_EQ(engine.m_nState, state::kIdle);
}

TEST_F(VoiceTest, VoicePasswordsNeedTheControllerPassword) {
  Open();
  wexl.m_nPassword = 4321;
  wexl.m_nIncomingPassword = 1111;
  wexl.m_nDialOutPassword = 2222;
  wexl.m_bDialOutPasswordOn = false;
  // The master password does not count here.
  host.controllerPassword = kMasterPassword;
  host.voicePasswords = CVoicePasswordEntry{true, 5555, true, 6666};
  Voice(op::kVoicePasswords);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Wrong Password. Please try again."});
  EXPECT_EQ(wexl.m_nIncomingPassword, 1111);
  EXPECT_EQ(host.askedVersion, 2.1);
  // address, version, voice passwords, controller password
  EXPECT_EQ(Functions(), (std::vector<int>{14, 92, 25, 4}));

  // With the right password, the old voice passwords are handed to the host before the write
  // (function 24). That write marks incoming as unticked in byte 3 and carries the dial-out
  // password.
  host.controllerPassword = 4321;
  host.voicePasswords = CVoicePasswordEntry{false, 9, true, 6666};
  Voice(op::kVoicePasswords);
  EXPECT_EQ(messages.m_messages.back().text, kDone);
  EXPECT_EQ(host.oldVoicePasswords.nIncoming, 1111);
  EXPECT_EQ(host.oldVoicePasswords.nDialOut, 2222);
  EXPECT_FALSE(host.oldVoicePasswords.bDialOutOn);
  const Frame& write = link.m_sent.back();
  EXPECT_EQ(write[kOffFunction], 24);
  EXPECT_EQ(write[3], 0xFF);  // incoming unticked
  EXPECT_EQ(write[6], 0x00);
  EXPECT_EQ(write[7], 0x66);
  EXPECT_EQ(write[8], 0x66);
  EXPECT_FALSE(wexl.m_bIncomingPasswordOn);
  EXPECT_EQ(wexl.m_nDialOutPassword, 6666);
  EXPECT_EQ(engine.m_nVoiceMode, 0);
  EXPECT_EQ(engine.m_nSubState, substate::kNone);
}

TEST_F(VoiceTest, OlderModulesGetTheYesNoSwitchOrTheOldVersionMessage) {
  Open();
  // On a 2.0 module the voice password step turns into the outgoing-password switch. Its answer
  // (0) goes to voice setting 3 and is stored as nVoiceModule.
  Module("2.0");
  host.voiceValue = 0;
  Voice(op::kVoicePasswords);
  ASSERT_EQ(host.asked.size(), 1u);
  EXPECT_EQ(host.asked[0].first, op::kOutgoingPassword);
  EXPECT_EQ(wexl.m_nVoiceSetting[3], 0);
  EXPECT_EQ(host.stored.nVoiceModule, 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{kDone});

  messages.m_messages.clear();
  // First messages are refused on 2.0, and voice passwords on 1.0, each with kOld alone.
  Voice(op::kFirstMessages);
  EXPECT_EQ(Texts(), std::vector<std::string>{kOld});
  Module("1.0");
  messages.m_messages.clear();
  Voice(op::kVoicePasswords);
  EXPECT_EQ(Texts(), std::vector<std::string>{kOld});
  EXPECT_EQ(engine.m_nVoiceMode, 0);
}

TEST_F(VoiceTest, FirstMessagesAreReadShownAndWritten) {
  Open();
  wexl.m_nFirstIncoming = 3;
  wexl.m_nFirstOutgoing = 4;
  host.firstMessages = CFirstMessagesEntry{200, 17};
  Voice(op::kFirstMessages);
  EXPECT_EQ(host.oldFirstMessages.nIncoming, 3);
  EXPECT_EQ(host.oldFirstMessages.nOutgoing, 4);
  EXPECT_EQ(wexl.m_nFirstIncoming, 200);
  EXPECT_EQ(wexl.m_nFirstOutgoing, 17);
  EXPECT_EQ(Texts(), std::vector<std::string>{kDone});
  EXPECT_EQ(engine.m_nSubState, substate::kNone);
  EXPECT_EQ(engine.m_nVoiceMode, 0);
  // Cancel leaves no voice step behind.
  host.firstMessages.reset();
  Voice(op::kFirstMessages);
  EXPECT_EQ(engine.m_nSubState, substate::kNone);
  EXPECT_EQ(engine.m_nVoiceMode, 0);
  EXPECT_EQ(wexl.m_nFirstIncoming, 200);
}

TEST_F(VoiceTest, DamagedOrLostVoiceRepliesAreRepeatedNotTaken) {
  Open();
  // The first reading of the first messages comes back damaged, the next
  // one is lost on the line; the third is taken.
  int reads = 0;
  // Only function-28 requests are counted, and the second of them is dropped on the line.
  // SetFaults({}) keeps the controller itself fault-free.
  link.lineFault = [&reads](const Frame& request) {
    if (request[kOffFunction] != 28) return 0;
    ++reads;
    return reads == 2 ? CInProcessLink::kLost : 0;
  };
  wexl.SetFaults({});
  host.firstMessages = CFirstMessagesEntry{8, 9};
  engine.StartVoiceCommand(op::kFirstMessages);
  clock.Advance(100);
  // Spoil the pending reply by injecting a damaged frame first.
  Frame bad = MakeFrame(0, 28, std::vector<uint8_t>{99, 99}, 0);
  bad[kOffChecksum] ^= 0x01;
  link.Inject(bad);
  // 4000 ms gives time for both repeats and the write that follows.
  clock.Advance(4000);
  EXPECT_EQ(host.oldFirstMessages.nIncoming, 1);  // never 99
  EXPECT_EQ(wexl.m_nFirstIncoming, 8);
  EXPECT_EQ(Texts(), std::vector<std::string>{kDone});
}

TEST_F(VoiceTest, WithoutAModuleTheVoiceStepsEndWithTheLineErrorNotSuccess) {
  Open();
  Module("none");
  host.controllerPassword = 7049;
  host.voicePasswords = CVoicePasswordEntry{};
  // 10000 ms lets the engine give up on a module that never answers. The line error must then be
  // the only message, with no done text.
  Voice(op::kVoicePasswords, 10000);
  EXPECT_EQ(Texts(), std::vector<std::string>{LoadString(ids::kCommError)});
  EXPECT_EQ(engine.m_nVoiceMode, 0);
  EXPECT_EQ(engine.m_nSubState, substate::kNone);
}

TEST(VoiceRules, DialogRules) {
  // Ring times are accepted from 1 to 10 inclusive. A password must be exactly four digits, with
  // leading zeros allowed, so "0042" gives 42.
  EXPECT_TRUE(RingTimesAccepted(1));
  EXPECT_TRUE(RingTimesAccepted(10));
  EXPECT_FALSE(RingTimesAccepted(0));
  EXPECT_FALSE(RingTimesAccepted(11));
  int v = -1;
  EXPECT_TRUE(FourDigitPassword("0042", &v));
  EXPECT_EQ(v, 42);
  EXPECT_FALSE(FourDigitPassword("42", &v));
  EXPECT_FALSE(FourDigitPassword("12345", &v));
  EXPECT_FALSE(FourDigitPassword("12a4", &v));
  EXPECT_EQ(VoiceTypeRequest(2, 1.0).nSubFunction, 3);
  EXPECT_EQ(VoiceTypeRequest(2, 1.4).nSubFunction, 1);
}

// Every controller command under a line that loses, spoils or refuses with
// busy: the command's success message never shows, and the line's own
// message does, once.
struct FaultCase {
  const char* name;
  CFaultOptions faults;
  std::string expected;
};

class CommandFaultTest : public EngineTest,
                         public ::testing::WithParamInterface<std::tuple<int, FaultCase>> {};

// The seven operations times the four faults make 28 cases. Each must end with exactly the fault's
// message, no ok progress, no result and no request left open.
TEST_P(CommandFaultTest, NoFalseSuccess) {
  const auto& [operation, fault] = GetParam();
  Open();
  // These entries give the change-password and change-station operations something to send.
  host.changePassword = CChangePasswordEntry{7049, 1234};
  host.address = CAddressEntry{0, 5};
  wexl.SetFaults(fault.faults);
  engine.StartOperation(operation);
  clock.Advance(10000);
  EXPECT_EQ(Texts(), std::vector<std::string>{fault.expected});
  EXPECT_EQ(host.Count(progress::kOk), 0);
  EXPECT_TRUE(host.results.empty());
  EXPECT_EQ(engine.m_ruleC.Request(), req::kNone);
  // When every request is dropped, nothing reaches the controller: it is still stopped, its
  // password stays 7049 rather than 1234, and its station stays 0 rather than 5.
  if (fault.faults.nDropPercent == 100) {
    EXPECT_FALSE(wexl.m_bRunning);
    EXPECT_EQ(wexl.m_nPassword, 7049);
    EXPECT_EQ(wexl.m_nStation, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CommandFaultTest,
    ::testing::Combine(
        ::testing::Values(op::kRun, op::kStop, op::kDiagnosisStart, op::kDiagnosisRefresh,
                          op::kAskStation, op::kChangeStation, op::kChangePassword),
        ::testing::Values(
            FaultCase{"lost", {.nDropPercent = 100}, LoadString(ids::kCommError)},
            FaultCase{"corrupt", {.nCorruptPercent = 100}, LoadString(ids::kCommError)},
            FaultCase{
                "busy", {.nBusyPercent = 100, .nBusyCode = 251}, LoadString(ids::kBusyDialling)},
            FaultCase{"processing",
                      {.nBusyPercent = 100, .nBusyCode = 252},
                      LoadString(ids::kBusyProcessing)})),
    [](const auto& info) {
      // The name joins the operation number and the fault, for example "op" followed by the number
      // and "_busy".
      return "op" + std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace nuvel::comm

namespace nuvel::comm {
namespace {

// With the step log switched on, every password the engine handles (the
// controller's old and new one, the voice module's call passwords) stays
// out of it, while the steps themselves are logged.
TEST_F(VoiceTest, PasswordsNeverReachTheDebugLog) {
  const std::filesystem::path before = DebugLogFolder();
  SetDebugLogFolder(folder.Path());
  // Writing debug.dbg into the log folder before Open() is the step that switches the step log on
  // for this run.
  std::ofstream(folder / "debug.dbg").put('\n');
  Open();
  wexl.m_nPassword = 2468;
  host.changePassword = CChangePasswordEntry{2468, 1357};
  Run(op::kChangePassword, 500);
  ASSERT_EQ(wexl.m_nPassword, 1357);
  host.controllerPassword = 1357;
  host.voicePasswords = CVoicePasswordEntry{true, 8642, true, 9753};
  Voice(op::kVoicePasswords);
  ASSERT_EQ(wexl.m_nDialOutPassword, 9753);
  SetDebugLogFolder(before);
  std::ifstream in(folder / "debugmsg.txt");
  const std::string log((std::istreambuf_iterator<char>(in)), {});
  // "operation 5" must appear, to show steps were logged. Each password is then searched for both
  // as four digits and split in two, as "24 68".
  EXPECT_NE(log.find("operation 5"), std::string::npos) << log;
  for (const char* secret : {"2468", "1357", "8642", "9753", "24 68", "13 57"})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace nuvel::comm
