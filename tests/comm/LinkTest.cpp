#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CommTestFolder.h"
#include "comm/ComPort.h"
#include "comm/InProcessLink.h"
#include "comm/PortTable.h"

namespace nuvel::comm {
namespace {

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
  port.UseSecond(true);
  Receiver r;
  port.SetHandle(&r, 0xC000);
  EXPECT_EQ(link.m_nCreateResource, 1);
  port.m_nShowDebugForm = 1;
  port.m_strDial = "0123$45";
  ASSERT_TRUE(port.Open(2));
  EXPECT_EQ(link.m_nOpenPort, 2);
  EXPECT_EQ(link.m_strDial, "0123$45");
  EXPECT_EQ(link.m_nDebugForm, 1);
  const Frame request = MakeFrame(1, 2, {}, 0);
  EXPECT_EQ(port.Send(request.data()), 26);
  s.Advance(29);
  EXPECT_TRUE(r.arrivals.empty());
  s.Advance(1);
  ASSERT_EQ(r.arrivals, std::vector<int>{26});
  uint8_t buffer[30];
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
  link.CommClose();
  s.Advance(100);
  EXPECT_TRUE(r.arrivals.empty());
  EXPECT_EQ(link.SendData(request.data()), 0);
}

TEST(PortTable, DevicesByKindAndNumberThenConfiguredNames) {
  const test::CTestFolder folder;
  const std::filesystem::path& dir = folder.Path();
  for (const char* name : {"ttyUSB0", "ttyS10", "ttyS2", "ttyACM0", "ttyS1", "tty0", "ttySx"}) {
    std::ofstream(dir / name) << "";
  }
  const auto table =
      ListPorts({"/dev/pts/7", (dir / "ttyS2").string()}, dir.string(),
                [](const std::string& p) { return p.find("ttyS1") == std::string::npos; });
  const std::vector<std::string> expected = {(dir / "ttyS2").string(), (dir / "ttyUSB0").string(),
                                             (dir / "ttyACM0").string(), "/dev/pts/7"};
  EXPECT_EQ(table, expected);
  EXPECT_EQ(PortPath(table, 2), (dir / "ttyUSB0").string());
  EXPECT_EQ(PortPath(table, 0), "");
  EXPECT_EQ(PortPath(table, 5), "");
}

}  // namespace
}  // namespace nuvel::comm
