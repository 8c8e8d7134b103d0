/*
 * Turns lstat results into a small record of facts and judges folders and sockets against the
 * caller's user id. EnsurePrivateFolder and HandOverFolder combine the two to pick and prepare the
 * folder of the hand-over socket.
 */
#include "app/PrivateFolder.h"

#include <sys/stat.h>

namespace nuvel {

namespace fs = std::filesystem;

namespace {
constexpr unsigned kGroupAndOthers = 077;
}

CFileFacts CFileFacts::Of(const fs::path& path) {
  CFileFacts facts;
  struct stat st {};
  // Any lstat failure, not only a missing path, leaves the kind as missing.
  if (::lstat(path.c_str(), &st) != 0) return facts;
  facts.uid = st.st_uid;
  // Keeps the permission bits together with the set-id and sticky bits; only the low 077 part is
  // tested.
  facts.mode = st.st_mode & 07777;
  if (S_ISDIR(st.st_mode))
    facts.kind = Kind::directory;
  else if (S_ISSOCK(st.st_mode))
    facts.kind = Kind::socket;
  else if (S_ISLNK(st.st_mode))
    facts.kind = Kind::link;
  else
    facts.kind = Kind::other;
  return facts;
}

CPrivacy CheckPrivateFolder(const CFileFacts& folder, unsigned uid) {
  if (folder.kind == CFileFacts::Kind::missing) return CPrivacy::missing;
  if (folder.kind != CFileFacts::Kind::directory) return CPrivacy::wrongKind;
  if (folder.uid != uid) return CPrivacy::otherOwner;
  if (folder.mode & kGroupAndOthers) return CPrivacy::shared;
  return CPrivacy::ok;
}

CPrivacy CheckOwnSocket(const CFileFacts& socket, unsigned uid) {
  if (socket.kind == CFileFacts::Kind::missing) return CPrivacy::ok;
  if (socket.kind != CFileFacts::Kind::socket) return CPrivacy::wrongKind;
  if (socket.uid != uid) return CPrivacy::otherOwner;
  return CPrivacy::ok;
}

bool EnsurePrivateFolder(const fs::path& folder, unsigned uid) {
  // mkdir fails on anything already there, link or not; the check decides.
  ::mkdir(folder.c_str(), 0700);
  return CheckPrivateFolder(CFileFacts::Of(folder), uid) == CPrivacy::ok;
}

fs::path HandOverFolder(const std::string& runtimeDir, const fs::path& tempBase, unsigned uid) {
  if (!runtimeDir.empty() && fs::path(runtimeDir).is_absolute() &&
      CheckPrivateFolder(CFileFacts::Of(runtimeDir), uid) == CPrivacy::ok)
    return runtimeDir;
  // For uid 1000 this is tempBase/"nuvel-1000"; the folder is not created here.
  return tempBase / ("nuvel-" + std::to_string(uid));
}

}  // namespace nuvel
