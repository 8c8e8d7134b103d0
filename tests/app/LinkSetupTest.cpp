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

TEST(LinkSetup, TheDialStringIsTrimmedJoinedAndKeptWithinTheLibraryBuffer) {
  EXPECT_EQ(BuildDialString("", " 0123$45 ", ""), "0123$45");
  EXPECT_EQ(BuildDialString(" 9", "555", " 12 "), "9555$12");
  EXPECT_EQ(BuildDialString("", "", ""), "");
  EXPECT_EQ(BuildDialString("", std::string(99, '1'), ""), std::string(99, '1'));
  EXPECT_EQ(BuildDialString("", std::string(98, '1'), "2"), std::nullopt);
  EXPECT_EQ(BuildDialString("", std::string(100, '1'), ""), std::nullopt);
}

TEST(LinkSetup, ConfiguredPortsComeFromConfigIniThenTheEnvironment) {
  CTempDir dir;
  WriteText(dir / "config.ini",
            "[Ports]\nPort2=/dev/pts/8\nPort1= /dev/pts/7 \nPort3=/dev/pts/7\n"
            "[vyn2]\nivyntype=1\n");
  EXPECT_EQ(ConfiguredPorts(dir / "config.ini", "/dev/pts/9"),
            (std::vector<std::string>{"/dev/pts/7", "/dev/pts/8", "/dev/pts/9"}));
  // An extra port already listed, or none at all, adds nothing.
  EXPECT_EQ(ConfiguredPorts(dir / "config.ini", "/dev/pts/8"),
            (std::vector<std::string>{"/dev/pts/7", "/dev/pts/8"}));
  EXPECT_EQ(ConfiguredPorts(dir / "missing.ini", nullptr), std::vector<std::string>{});
  EXPECT_EQ(ConfiguredPorts(dir / "missing.ini", ""), std::vector<std::string>{});
}

}  // namespace
}  // namespace nuvel
