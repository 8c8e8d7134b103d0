/*
 * Drives the modem dialer as a line-based state machine: Start returns the reset command, each
 * Feed returns the next command to send or nothing, and bytes after CONNECT are kept for
 * TakeDataBytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/ModemDialer.h"

namespace nuvel::comm {
namespace {

std::string FeedText(CModemDialer& d, const std::string& text) {
  return d.Feed(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

TEST(ModemDialer, DialCommandTurnsTheExtensionMarkIntoAPause) {
  // Spaces are dropped and the $ mark becomes two commas, each a dial pause.
  EXPECT_EQ(CModemDialer::DialCommand("0301 5566"), "ATDT03015566\r");
  EXPECT_EQ(CModemDialer::DialCommand("5566$12"), "ATDT5566,,12\r");
}

TEST(ModemDialer, ResetsDialsAndHandsOnTheBytesAfterConnect) {
  CModemDialer d;
  EXPECT_EQ(d.Start("5566$12"), "ATE0V1\r");
  // A reply split over two reads still counts as one line.
  EXPECT_EQ(FeedText(d, "\r\nO"), "");
  EXPECT_EQ(FeedText(d, "K\r\n"), "ATDT5566,,12\r");
  EXPECT_EQ(d.State(), ModemState::dialling);
  const std::string tail = "\r\nCONNECT 9600\r\n\xAA\x01";
  EXPECT_EQ(FeedText(d, tail), "");
  EXPECT_EQ(d.State(), ModemState::connected);
  // Bytes past the CONNECT line are data, handed out once and then cleared.
  EXPECT_EQ(d.TakeDataBytes(), (std::vector<uint8_t>{0xAA, 0x01}));
  EXPECT_TRUE(d.TakeDataBytes().empty());
}

TEST(ModemDialer, RefusalsFailTheLine) {
  for (const char* reply : {"NO CARRIER", "BUSY", "NO DIALTONE", "NO ANSWER", "ERROR"}) {
    CModemDialer d;
    d.Start("5566");
    FeedText(d, "OK\r\n");
    FeedText(d, std::string(reply) + "\r\n");
    EXPECT_EQ(d.State(), ModemState::failed) << reply;
    // The refusal is kept as the last reply without its line ending.
    EXPECT_EQ(d.LastReply(), reply);
    // Nothing more is sent once the line has failed.
    EXPECT_EQ(FeedText(d, "OK\r\n"), "") << reply;
  }
}

}  // namespace
}  // namespace nuvel::comm
