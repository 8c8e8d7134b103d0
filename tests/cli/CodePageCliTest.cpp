// The code page of stored texts on the command line: a comment typed as
// UTF-8 is stored in the chosen code page, found again by find-comment, and
// shown back as UTF-8 by info.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliTestSupport.h"
#include "base/StoredText.h"
#include "base/WholeFile.h"

namespace nuvel {
namespace {

using test::RunTool;

// Puts the process's code page back, whatever a command chose.
struct CodePageGuard {
  ~CodePageGuard() { SetTextCodePage(codepage::kWestern); }
};

std::string CommentOfB1(const std::string& info) {
  const nlohmann::json d = nlohmann::json::parse(info);
  for (const auto& b : d["blocks"])
    if (b["label"] == "B1") return b["comment"];
  return "<no B1>";
}

bool FileHolds(const std::string& path, const std::string& bytes) {
  std::vector<uint8_t> data;
  std::string error;
  if (!ReadWholeFile(path, data, error)) return false;
  return std::string(data.begin(), data.end()).find(bytes) != std::string::npos;
}

TEST(CodePageCliTest, TypedCommentsAreStoredInTheChosenCodePage) {
  CodePageGuard guard;
  struct Case {
    const char* codePage;
    const char* typed;
    std::string stored;  // the bytes in the file
    const char* shown;   // what info gives back in the same code page
  };
  const Case cases[] = {
      {"936", "中文", "\xD6\xD0\xCE\xC4", "中文"},
      {"950", "中文", "\xA4\xA4\xA4\xE5", "中文"},
      {"1252", "Grüße",
       "Gr\xFC\xDF"
       "e",
       "Grüße"},
      // A character the page cannot hold is stored as '?', not as UTF-8.
      {"1252", "中", "?", "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.codePage) + " " + c.typed);
    test::TempFolder dir("cli-code-page");
    const std::string file = dir / "c.wex";
    const auto made =
        RunTool({"--code-page", c.codePage, "edit", "--new", "6x4", "-e", "place AND 300 200", "-e",
                 std::string("set B1 comment=") + c.typed, "-o", file});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_TRUE(FileHolds(file, c.stored));
    EXPECT_FALSE(FileHolds(file, std::string("=") + c.typed));

    // The option may also follow the command's own arguments.
    const auto info = RunTool({"info", file, "--json", "--code-page", c.codePage});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_EQ(CommentOfB1(info.out), c.shown);

    const auto found = RunTool(
        {"edit", file, "--code-page", c.codePage, "-e", std::string("find-comment ") + c.typed});
    ASSERT_EQ(found.exitCode, 0) << found.err;
    EXPECT_EQ(found.out, "B1\n");
  }
}

TEST(CodePageCliTest, TheSameBytesReadInAnotherCodePageAndAnUnknownPageRefused) {
  CodePageGuard guard;
  test::TempFolder dir("cli-code-page-other");
  const std::string file = dir / "c.wex";
  ASSERT_EQ(RunTool({"--code-page", "936", "edit", "--new", "6x4", "-e", "place AND 300 200", "-e",
                     "set B1 comment=中文", "-o", file})
                .exitCode,
            0);
  // GBK bytes read as Western text: what a PC set up for another language sees.
  const auto western = RunTool({"--code-page", "1252", "info", file, "--json"});
  EXPECT_EQ(CommentOfB1(western.out), "ÖÐÎÄ");

  const auto refused = RunTool({"--code-page", "437", "info", file});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("437"), std::string::npos);
}

}  // namespace
}  // namespace nuvel
