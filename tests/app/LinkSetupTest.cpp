/*
 * Checks the serial link setup helpers. They read a COM number back from the text of a port list
 * item, build those items from a port table including access problems, join and limit the dial
 * string, and collect configured ports from config.ini plus one extra port.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/LinkSetup.h"

namespace nuvel {
namespace {

using test::CTempDir;
using test::WriteText;

TEST(LinkSetup, ThePortTextGivesAComPortFromOneToSixteen) {
  struct Case {
    const char* text;
    std::optional<int> number;
  };
  // "COM" matches in any case after leading spaces; the number must be 1 to 16 and end at a space
  // or the end of the text, and overlong digit runs are refused.
  const Case cases[] = {
      {"COM1", 1},
      {"com16", 16},
      {"COM2  /dev/pts/5", 2},
      {"  Com3 /dev/ttyUSB0", 3},
      {"COM17", std::nullopt},
      {"COM0", std::nullopt},
      {"COM", std::nullopt},
      {"COMx", std::nullopt},
      {"COM1x", std::nullopt},
      {"COM99999999999999999999", std::nullopt},
      {"/dev/ttyS0", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PortNumberFromText(c.text), c.number) << c.text;
  // The entries the dialog shows read back as their own number.
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(PortNumberFromText(PortItemText(n, "/dev/pts/9")), n);
}

TEST(LinkSetup, APortThatCannotBeOpenedSaysWhyAndHowToFixIt) {
  using comm::CPortAccess;
  const std::vector<comm::CPortEntry> table = {
      {"/dev/ttyS0", "", "", {}},
      {"/dev/ttyUSB0", "FT232R USB UART", "FTDI", {CPortAccess::noPermission, "Permission denied"}},
      {"/dev/ttyACM0", "", "", {CPortAccess::busy, "Device or resource busy"}},
  };
  // Items are numbered COM1 upward in table order; an entry with an access problem gets its reason
  // added and is not usable.
  const std::vector<CPortItem> items = PortItems(table);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].text, "COM1  /dev/ttyS0");
  EXPECT_TRUE(items[0].Usable());
  EXPECT_EQ(items[1].text,
            "COM2  /dev/ttyUSB0  FT232R USB UART (FTDI): no permission: add yourself to the "
            "dialout group (sudo usermod -aG dialout $USER), then log in again");
  EXPECT_FALSE(items[1].Usable());
  EXPECT_EQ(items[2].text, "COM3  /dev/ttyACM0: in use by another program");
  // Every entry still reads back as its own number.
  for (size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(PortNumberFromText(items[i].text), static_cast<int>(i) + 1);
  // The list holds the sixteen COM numbers at most.
  EXPECT_EQ(PortItems(std::vector<comm::CPortEntry>(20, table[0])).size(), 16u);
}

TEST(LinkSetup, TheDialStringIsTrimmedJoinedAndKeptWithinTheLibraryBuffer) {
  // Each part is trimmed; the prefix and the number are joined directly, and a non-empty suffix
  // follows a "$".
  EXPECT_EQ(BuildDialString("", " 0123$45 ", ""), "0123$45");
  EXPECT_EQ(BuildDialString(" 9", "555", " 12 "), "9555$12");
  EXPECT_EQ(BuildDialString("", "", ""), "");
  EXPECT_EQ(BuildDialString("", std::string(99, '1'), ""), std::string(99, '1'));
  // The result may be 99 characters at most: 98 ones plus "$2" makes 100 and is refused.
  EXPECT_EQ(BuildDialString("", std::string(98, '1'), "2"), std::nullopt);
  EXPECT_EQ(BuildDialString("", std::string(100, '1'), ""), std::nullopt);
}

TEST(LinkSetup, ConfiguredPortsComeFromConfigIniThenTheEnvironment) {
  CTempDir dir;
  WriteText(dir / "config.ini",
            "[Ports]\nPort2=/dev/pts/8\nPort1= /dev/pts/7 \nPort3=/dev/pts/7\n"
            "[vyn2]\nivyntype=1\n");
  // Ports come in PortN order, trimmed, with repeats dropped (Port3 repeats Port1); the extra port
  // is appended only if it is new.
  EXPECT_EQ(ConfiguredPorts(dir / "config.ini", "/dev/pts/9"),
            (std::vector<std::string>{"/dev/pts/7", "/dev/pts/8", "/dev/pts/9"}));
  // An extra port already listed, or none at all, adds nothing.
  EXPECT_EQ(ConfiguredPorts(dir / "config.ini", "/dev/pts/8"),
            (std::vector<std::string>{"/dev/pts/7", "/dev/pts/8"}));
  // With a missing file, a null or empty extra port gives an empty list.
  EXPECT_EQ(ConfiguredPorts(dir / "missing.ini", nullptr), std::vector<std::string>{});
  EXPECT_EQ(ConfiguredPorts(dir / "missing.ini", ""), std::vector<std::string>{});
}

}  // namespace
}  // namespace nuvel
