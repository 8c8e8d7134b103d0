/*
 * Checks the text form of the open command used to hand a file to the program. ParseOpenCommand
 * takes the path from a leading lowercase open command; MakeOpenCommand builds one and refuses
 * paths it cannot write.
 */
#include <gtest/gtest.h>

#include "app/HandOver.h"

namespace nuvel {
namespace {

struct ParseCase {
  const char* text;
  std::optional<std::string> path;
};

TEST(HandOver, OpenCommandsGiveTheirPath) {
  const ParseCase cases[] = {
      {"[open(\"/home/ann/a b.wex\")]", "/home/ann/a b.wex"},
      {"[open(\"x.wex\")][print(\"y\")]", "x.wex"},
      {"[open(\"x.wex\"", "x.wex"},  // the path ends at the quote; the rest is not needed
      {"[print(\"x.wex\")]", std::nullopt},
      {" [open(\"x.wex\")]", std::nullopt},
      {"[OPEN(\"x.wex\")]", std::nullopt},
      {"[open(\"\")]", std::nullopt},
      {"[open(\"x.wex", std::nullopt},  // no closing quote: nothing to trust
      {"", std::nullopt},
  };
  // The command must start at the first character, be lowercase and hold a non-empty path ending
  // in a quote; anything after that quote is ignored.
  for (const auto& c : cases) EXPECT_EQ(ParseOpenCommand(c.text), c.path) << c.text;
}

TEST(HandOver, MadeCommandsParseBack) {
  const auto text = MakeOpenCommand("/tmp/ä ö/plan (2).wex");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "[open(\"/tmp/ä ö/plan (2).wex\")]");
  EXPECT_EQ(ParseOpenCommand(*text), "/tmp/ä ö/plan (2).wex");
  // An empty path, or one containing a quote, cannot be written, since the quote would end the
  // path early.
  EXPECT_EQ(MakeOpenCommand(""), std::nullopt);
  EXPECT_EQ(MakeOpenCommand("/tmp/a\"b.wex"), std::nullopt);
}

}  // namespace
}  // namespace nuvel
