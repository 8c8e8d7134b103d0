#pragma once
// Folders and sockets only this user may reach. The hand-over socket of the
// single-instance guard lives in one: a folder or socket that another user
// owns (or that others may enter) is refused, so no one else can listen for
// the paths this user opens.

#include <filesystem>
#include <string>

namespace nuvel {

// What lstat says about a path, in the few words the checks need.
struct CFileFacts {
  enum class Kind { missing, directory, socket, link, other };
  Kind kind = Kind::missing;
  unsigned uid = 0;
  unsigned mode = 0;  // permission bits

  static CFileFacts Of(const std::filesystem::path& path);  // does not follow a link
};

enum class CPrivacy {
  ok,
  missing,
  wrongKind,   // a link, a file, or anything but what was asked for
  otherOwner,  // another user owns it
  shared       // the group or others may use it
};

// A folder is private when it is a real folder (not a link), this user owns
// it and nobody else has any access to it.
CPrivacy CheckPrivateFolder(const CFileFacts& folder, unsigned uid);
// A socket in a private folder is usable when it is absent (none listens
// yet) or a socket this user owns.
CPrivacy CheckOwnSocket(const CFileFacts& socket, unsigned uid);

// Makes the folder with mode 0700 when it is missing (its parent must exist),
// then checks it. True only when the folder is private to the user.
bool EnsurePrivateFolder(const std::filesystem::path& folder, unsigned uid);

// The folder of the hand-over socket: the session's run-time folder when it
// is absolute and private to the user, else "nuvel-<uid>" in the temporary
// folder (made by EnsurePrivateFolder before use).
std::filesystem::path HandOverFolder(const std::string& runtimeDir,
                                     const std::filesystem::path& tempBase, unsigned uid);

}  // namespace nuvel
