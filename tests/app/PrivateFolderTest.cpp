/*
 * Checks the rules for the folder that holds the hand-over socket. First it tests the pure
 * verdicts of CheckPrivateFolder and CheckOwnSocket on made-up file facts. Then it tests
 * EnsurePrivateFolder and HandOverFolder on real folders under a fresh CTempDir. The disk tests
 * use getuid() as the owner and getuid() + 1 as someone else, so no second account or root is
 * needed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDir.h"
#include "app/PrivateFolder.h"

namespace nuvel {
namespace {

namespace fs = std::filesystem;
using Kind = CFileFacts::Kind;
using test::CTempDir;

// Fixed uids for the table rows; only whether the facts' owner equals the uid passed in matters,
// so they need not match the running process.
constexpr unsigned kMe = 1000;
constexpr unsigned kOther = 1001;

// One row per file state, with the verdict expected when the same facts are judged as the socket's
// folder and as the socket.
struct CFactsCase {
  const char* what;
  CFileFacts facts;
  CPrivacy folder;  // as the socket's folder
  CPrivacy socket;  // as the socket itself
};

TEST(PrivateFolder, OnlyTheUsersOwnFolderAndSocketAreAccepted) {
  // Any bit beyond owner-only makes a folder shared, even 0710 with only group execute. An owned
  // socket is judged by owner alone, so 0777 on another's socket is still otherOwner. A missing
  // path is missing as a folder but ok as a socket.
  const CFactsCase cases[] = {
      {"absent", {Kind::missing, 0, 0}, CPrivacy::missing, CPrivacy::ok},
      {"own folder 0700", {Kind::directory, kMe, 0700}, CPrivacy::ok, CPrivacy::wrongKind},
      {"own folder 0755", {Kind::directory, kMe, 0755}, CPrivacy::shared, CPrivacy::wrongKind},
      {"own folder 0710", {Kind::directory, kMe, 0710}, CPrivacy::shared, CPrivacy::wrongKind},
      {"other's folder 0700",
       {Kind::directory, kOther, 0700},
       CPrivacy::otherOwner,
       CPrivacy::wrongKind},
      {"root's /tmp 1777", {Kind::directory, 0, 01777}, CPrivacy::otherOwner, CPrivacy::wrongKind},
      {"own socket", {Kind::socket, kMe, 0600}, CPrivacy::wrongKind, CPrivacy::ok},
      {"other's socket", {Kind::socket, kOther, 0600}, CPrivacy::wrongKind, CPrivacy::otherOwner},
      {"other's socket open to all",
       {Kind::socket, kOther, 0777},
       CPrivacy::wrongKind,
       CPrivacy::otherOwner},
      {"own link", {Kind::link, kMe, 0777}, CPrivacy::wrongKind, CPrivacy::wrongKind},
      {"own file", {Kind::other, kMe, 0600}, CPrivacy::wrongKind, CPrivacy::wrongKind},
  };
  for (const CFactsCase& c : cases) {
    // Both checks run in one loop, so the trace names the row behind any failure.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CheckPrivateFolder(c.facts, kMe), c.folder);
    EXPECT_EQ(CheckOwnSocket(c.facts, kMe), c.socket);
  }
}

TEST(PrivateFolder, AMissingFolderIsMadeForTheUserAlone) {
  CTempDir dir;
  const fs::path folder = dir / "nuvel-1000";
  // The second call covers a folder that already exists and passes the check untouched.
  ASSERT_TRUE(EnsurePrivateFolder(folder, getuid()));
  const CFileFacts facts = CFileFacts::Of(folder);
  EXPECT_EQ(facts.kind, Kind::directory);
  EXPECT_EQ(facts.mode, 0700u);
  // Made once, it is accepted again as it is.
  EXPECT_TRUE(EnsurePrivateFolder(folder, getuid()));
}

TEST(PrivateFolder, AFolderSomeoneElseMadeIsRefused) {
  CTempDir dir;
  // Planted before the user's first start: owned by another uid, open to
  // others, or a link to a folder the user owns.
  const fs::path planted = dir / "planted";
  ASSERT_EQ(::mkdir(planted.c_str(), 0700), 0);
  // The folder was made by the current user, so claiming getuid() + 1 as the owner makes it look
  // planted by another uid.
  EXPECT_FALSE(EnsurePrivateFolder(planted, getuid() + 1));

  const fs::path open = dir / "open";
  ASSERT_EQ(::mkdir(open.c_str(), 0700), 0);
  // chmod after mkdir, since the umask may strip group and other bits passed to mkdir.
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  EXPECT_FALSE(EnsurePrivateFolder(open, getuid()));

  const fs::path link = dir / "link";
  fs::create_directory_symlink(planted, link);
  // The link's target is a 0700 folder the user owns, yet the link is refused; the next check
  // shows the link was left in place, not replaced by a folder.
  EXPECT_FALSE(EnsurePrivateFolder(link, getuid()));
  EXPECT_EQ(CFileFacts::Of(link).kind, Kind::link);
}

TEST(PrivateFolder, TheSocketGoesToThePrivateRunTimeFolderElseToAFolderOfTheUsersOwn) {
  CTempDir dir;
  const fs::path runtime = dir / "run";
  ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
  const fs::path temp = dir / "tmp";
  const unsigned me = getuid();
  const fs::path own = temp / ("nuvel-" + std::to_string(me));

  EXPECT_EQ(HandOverFolder(runtime.string(), temp, me), runtime);
  // An empty run-time path falls back to temp/nuvel-<uid>, as does the relative one below.
  EXPECT_EQ(HandOverFolder("", temp, me), own);
  EXPECT_EQ(HandOverFolder("run", temp, me), own);  // relative: not valid
  // A run-time folder of someone else, or open to others, is not used.
  EXPECT_EQ(HandOverFolder(runtime.string(), temp, me + 1),
            temp / ("nuvel-" + std::to_string(me + 1)));
  // At 0755 the run-time folder counts as shared, so even its owner gets the fallback.
  ASSERT_EQ(::chmod(runtime.c_str(), 0755), 0);
  EXPECT_EQ(HandOverFolder(runtime.string(), temp, me), own);
}

}  // namespace
}  // namespace nuvel
