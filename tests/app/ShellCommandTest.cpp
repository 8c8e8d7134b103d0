/*
 * Tests ParseShellCommand, which turns command-line arguments into a CShellCommand kind plus path.
 * No file means a new diagram, and the first file is the one opened. Options known to Qt are
 * consumed together with their values. Unknown options give an error kind whose text names the
 * option.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShellCommand.h"

namespace nuvel {
namespace {

CShellCommand Parse(std::vector<std::string> args) {
  return ParseShellCommand(args);
}

TEST(ShellCommand, NoFileMakesANewDiagram) {
  EXPECT_EQ(Parse({}).kind, CShellCommand::Kind::fileNew);
  // /dde is accepted and ignored, here and before a file.
  EXPECT_EQ(Parse({"/dde"}).kind, CShellCommand::Kind::fileNew);
}

TEST(ShellCommand, TheFirstFileIsOpened) {
  const CShellCommand c = Parse({"plan one.wex", "other.wex"});
  EXPECT_EQ(c.kind, CShellCommand::Kind::fileOpen);
  EXPECT_EQ(c.path, "plan one.wex");
  // Even after "--", an argument starting with a dash is an error, not a file name.
  EXPECT_EQ(Parse({"--", "-odd.wex"}).kind, CShellCommand::Kind::error);
  EXPECT_EQ(Parse({"/dde", "a.wex"}).path, "a.wex");
}

TEST(ShellCommand, QtsOwnOptionsAreTakenWithTheirValues) {
  // -style takes the next argument as its value or carries it after "="; -reverse takes none.
  // Near-miss names such as -styles and -platformx are errors, so whole option names are matched.
  struct {
    std::vector<std::string> args;
    CShellCommand::Kind kind;
    const char* path;
  } const cases[] = {
      {{"-style", "fusion"}, CShellCommand::Kind::fileNew, ""},
      {{"-style", "fusion", "plan.wex"}, CShellCommand::Kind::fileOpen, "plan.wex"},
      {{"--platform", "offscreen", "plan.wex"}, CShellCommand::Kind::fileOpen, "plan.wex"},
      {{"-style=fusion", "plan.wex"}, CShellCommand::Kind::fileOpen, "plan.wex"},
      {{"plan.wex", "-reverse", "-qwindowtitle", "x.wex"},
       CShellCommand::Kind::fileOpen,
       "plan.wex"},
      {{"-stylesheet", "a.qss", "-platformtheme", "gtk3"}, CShellCommand::Kind::fileNew, ""},
      {{"-styles", "fusion"}, CShellCommand::Kind::error, ""},
      {{"-platformx=1"}, CShellCommand::Kind::error, ""},
  };
  for (const auto& c : cases) {
    const CShellCommand command = Parse(c.args);
    EXPECT_EQ(command.kind, c.kind) << c.args.front();
    EXPECT_EQ(command.path, c.path) << c.args.front();
  }
}

TEST(ShellCommand, Options) {
  EXPECT_EQ(Parse({"--version"}).kind, CShellCommand::Kind::version);
  // --help wins even when a file comes first.
  EXPECT_EQ(Parse({"a.wex", "--help"}).kind, CShellCommand::Kind::help);
  const CShellCommand bad = Parse({"--frobnicate"});
  EXPECT_EQ(bad.kind, CShellCommand::Kind::error);
  EXPECT_NE(bad.error.find("--frobnicate"), std::string::npos);
  EXPECT_EQ(VersionLine(), "Nuvel 6.3.4");
  EXPECT_NE(UsageText("nuvel").find("nuvel [FILE.wex]"), std::string::npos);
}

}  // namespace
}  // namespace nuvel
