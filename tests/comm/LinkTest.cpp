/*
 * Exercises the serial link layer: the in-process link that answers frames through a virtual
 * controller, the port that routes calls to one of two link libraries, and the listing and probing
 * of serial devices with open errors sorted into advice for the user. Time moves only through the
 * manual scheduler's Advance, so each reply arrives at a known step.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "comm/ComPort.h"
#include "comm/InProcessLink.h"
#include "comm/PortAccess.h"
#include "comm/PortTable.h"
#include "support/TempDir.h"

namespace nuvel::comm {
namespace {

// Records each notification value in arrival order, so a test sees both whether and how many bytes
// were announced.
struct Receiver : ICommReceiver {
  void OnCommReceive(int wParam) override { arrivals.push_back(wParam); }
  std::vector<int> arrivals;
};

TEST(InProcessLink, FrameIsAnsweredAfterTheLatencyAndAnnouncedWith26) {
  CManualScheduler s;
  CVirtualWexl wexl;
  wexl.m_nStation = 1;
  CInProcessLink link(s, &wexl);
  CComPort port(nullptr, &link);
  // The first library is null here, so every call that follows must go to the second.
  port.UseSecond(true);
  Receiver r;
  port.SetHandle(&r, 0xC000);
  EXPECT_EQ(link.m_nCreateResource, 1);
  port.m_nShowDebugForm = 1;
  port.m_strDial = "0123$45";
  // Open passes the port number, the dial string and the debug form flag through to the link.
  ASSERT_TRUE(port.Open(2));
  EXPECT_EQ(link.m_nOpenPort, 2);
  EXPECT_EQ(link.m_strDial, "0123$45");
  EXPECT_EQ(link.m_nDebugForm, 1);
  const Frame request = MakeFrame(1, 2, {}, 0);
  EXPECT_EQ(port.Send(request.data()), 26);
  // The reply is due 30 ms after the send: at 29 ms nothing has arrived, and at 30 ms the receiver
  // is told of one 26-byte frame.
  s.Advance(29);
  EXPECT_TRUE(r.arrivals.empty());
  s.Advance(1);
  ASSERT_EQ(r.arrivals, std::vector<int>{26});
  uint8_t buffer[30];
  // Byte 2 echoes the requested function and byte 5 carries the model; a second Receive returns 0
  // because the reply is handed out once.
  ASSERT_EQ(port.Receive(buffer), 26);
  EXPECT_EQ(buffer[2], 2);
  EXPECT_EQ(buffer[5], 5);  // model 5
  EXPECT_EQ(port.Receive(buffer), 0);
}

TEST(ComPort, RoutesOpenSendReceiveToTheActiveLibraryAndCloseToBoth) {
  CManualScheduler s;
  CInProcessLink first(s, nullptr), second(s, nullptr);
  CComPort port(&first, &second);
  EXPECT_TRUE(port.Open(1));
  EXPECT_TRUE(first.IsOpen());
  EXPECT_FALSE(second.IsOpen());
  port.UseSecond(true);
  EXPECT_TRUE(port.Open(3));
  EXPECT_EQ(second.m_nOpenPort, 3);
  // Close reaches both libraries, even the one never opened, and leaves each with its debug form
  // flag at 0.
  port.Close();
  EXPECT_FALSE(first.IsOpen());
  EXPECT_FALSE(second.IsOpen());
  EXPECT_EQ(first.m_nDebugForm, 0);
  EXPECT_EQ(second.m_nDebugForm, 0);
}

TEST(ComPort, MissingLibraryFailsToOpen) {
  CComPort port(nullptr, nullptr);
  EXPECT_FALSE(port.Open(2));
  uint8_t frame[26] = {};
  EXPECT_EQ(port.Send(frame), 0);
}

TEST(InProcessLink, ClosingDropsRepliesOnTheWay) {
  CManualScheduler s;
  CVirtualWexl wexl;
  CInProcessLink link(s, &wexl);
  Receiver r;
  link.SetHandle(&r, 1);
  link.Commopen(2, 9600, 8, 1, 0, 1, "");
  const Frame request = MakeFrame(0, 12, {}, 0);
  link.SendData(request.data());
  // Closing before the latency has passed discards the pending reply, and a send on the closed
  // link returns 0.
  link.CommClose();
  s.Advance(100);
  EXPECT_TRUE(r.arrivals.empty());
  EXPECT_EQ(link.SendData(request.data()), 0);
}

TEST(PortTable, DevicesByKindAndNumberThenConfiguredNames) {
  const test::CTempDir folder;
  const std::filesystem::path& dir = folder.Path();
  for (const char* name : {"ttyUSB0", "ttyS10", "ttyS2", "ttyACM0", "ttyS1", "tty0", "ttySx"}) {
    std::ofstream(dir / name) << "";
  }
  // ttyS1 and ttyS10 have no hardware behind them.
  const auto table =
      PortPaths(ListPorts(SerialDevicesIn(dir.string()), {"/dev/pts/7", (dir / "ttyS2").string()},
                          [](const std::string& p) {
                            // The substring test matches both ttyS1 and ttyS10, so both report no
                            // device and are left out of the table.
                            return p.find("ttyS1") == std::string::npos
                                       ? CPortProbe{}
                                       : CPortProbe{CPortAccess::noDevice, "EIO"};
                          }));
  // Found devices come first, serial ports by number, then USB, then ACM; configured paths follow,
  // and ttyS2, both found and configured, is listed once; tty0 and ttySx are not taken as serial
  // devices.
  const std::vector<std::string> expected = {(dir / "ttyS2").string(), (dir / "ttyUSB0").string(),
                                             (dir / "ttyACM0").string(), "/dev/pts/7"};
  EXPECT_EQ(table, expected);
  // PortPath counts from 1; 0 and positions past the end give an empty path.
  EXPECT_EQ(PortPath(table, 2), (dir / "ttyUSB0").string());
  EXPECT_EQ(PortPath(table, 0), "");
  EXPECT_EQ(PortPath(table, 5), "");
}

TEST(PortTable, APortTheUserMayNotOpenIsListedWithTheReason) {
  // The system's list: a USB adapter of the dialout group, a port another
  // program holds, a ttyS without hardware and one that works.
  const std::vector<CPortEntry> machine = {
      {"/dev/ttyUSB0", "FT232R USB UART", "FTDI"},
      {"/dev/ttyS4"},
      {"/dev/ttyS0"},
      {"/dev/ttyACM0", "Modem", ""},
  };
  const auto probe = [](const std::string& path) -> CPortProbe {
    if (path == "/dev/ttyUSB0") return {CPortAccess::noPermission, "Permission denied"};
    if (path == "/dev/ttyS4") return {CPortAccess::noDevice, "Input/output error"};
    if (path == "/dev/ttyACM0") return {CPortAccess::busy, "Device or resource busy"};
    return {};
  };
  // Unlike a port with no device, one the user lacks permission for or another program holds stays
  // in the table with its probe result.
  const auto table = ListPorts(machine, {"/dev/pts/3"}, probe);
  ASSERT_EQ(PortPaths(table),
            (std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyACM0", "/dev/pts/3"}));
  EXPECT_TRUE(table[0].Usable());
  EXPECT_EQ(table[1].probe.access, CPortAccess::noPermission);
  EXPECT_EQ(table[1].description, "FT232R USB UART");
  EXPECT_EQ(table[1].maker, "FTDI");
  EXPECT_EQ(table[2].probe.access, CPortAccess::busy);
  EXPECT_TRUE(table[3].Usable());  // a configured path is taken as it is
}

TEST(PortAccess, ErrorsAreSortedIntoWhatTheUserCanDo) {
  const std::pair<int, CPortAccess> cases[] = {
      {0, CPortAccess::usable},           {EACCES, CPortAccess::noPermission},
      {EPERM, CPortAccess::noPermission}, {EBUSY, CPortAccess::busy},
      {ENOENT, CPortAccess::noDevice},    {ENXIO, CPortAccess::noDevice},
      {EIO, CPortAccess::noDevice},       {ENOTTY, CPortAccess::noDevice},
      {EINVAL, CPortAccess::failed},
  };
  for (const auto& [error, access] : cases) EXPECT_EQ(AccessOfError(error), access) << error;

  // A usable probe gives no text; OpenFailureText joins path, system error and hint with a
  // semicolon, and a failure with no hint keeps only path and error.
  EXPECT_EQ(PortProblemText({}), "");
  EXPECT_EQ(PortProblemText({CPortAccess::noPermission, "Permission denied"}),
            "no permission: add yourself to the dialout group (sudo usermod -aG dialout $USER), "
            "then log in again");
  EXPECT_EQ(PortProblemText({CPortAccess::busy, "Device or resource busy"}),
            "in use by another program");
  EXPECT_EQ(OpenFailureText("/dev/ttyACM0", {CPortAccess::busy, "Device or resource busy"}),
            "/dev/ttyACM0: Device or resource busy; in use by another program");
  EXPECT_EQ(OpenFailureText("/dev/x", {CPortAccess::failed, "Invalid argument"}),
            "/dev/x: Invalid argument");
}

TEST(PortAccess, TheProbeOpensTheDeviceAndSaysWhyNot) {
  const test::CTempDir folder;
  // A plain file opens but is no terminal; a missing node does not open.
  std::ofstream(folder / "ttyS0") << "";
  const CPortProbe file = ProbePort((folder / "ttyS0").string());
  EXPECT_EQ(file.access, CPortAccess::noDevice);
  // The system's message for ENOTTY is kept as systemError alongside the sorted access.
  EXPECT_EQ(file.systemError, std::strerror(ENOTTY));
  EXPECT_EQ(ProbePort((folder / "ttyUSB9").string()).access, CPortAccess::noDevice);
  // A pseudo-terminal is a terminal that can be taken exclusively.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  // grantpt and unlockpt make the slave side of the pseudo-terminal openable, and ptsname gives
  // its path for the probe.
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  EXPECT_EQ(ProbePort(::ptsname(master)).access, CPortAccess::usable);
  ::close(master);
}

}  // namespace
}  // namespace nuvel::comm
