#include "base/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace nuvel {

namespace fs = std::filesystem;

namespace {

std::atomic<ReplaceStepHook> g_hook{nullptr};

void Step(ReplaceStep step) {
  if (ReplaceStepHook hook = g_hook.load()) hook(step);
}

std::string Reason() {
  return std::strerror(errno);
}

// Closes a descriptor when it goes out of scope.
class CFileDescriptor {
 public:
  explicit CFileDescriptor(int fd) : m_fd(fd) {}
  ~CFileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  CFileDescriptor(const CFileDescriptor&) = delete;
  CFileDescriptor& operator=(const CFileDescriptor&) = delete;
  int Get() const { return m_fd; }
  // Closes now and reports a failure of the close itself (a late write error).
  bool Close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

// The file a path finally names: symbolic links are followed, also dangling
// ones, so that a save writes through a link instead of replacing it.
fs::path FollowLinks(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

bool WriteAll(int fd, std::span<const uint8_t> data) {
  size_t done = 0;
  bool halfReported = false;
  while (done < data.size()) {
    // Written in two halves so that a test can stop the process in between.
    const size_t half = data.size() / 2;
    const size_t end = !halfReported && half > done ? half : data.size();
    const ssize_t n = ::write(fd, data.data() + done, end - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
    if (!halfReported && done >= half) {
      halfReported = true;
      Step(ReplaceStep::halfWritten);
    }
  }
  return true;
}

// A name for the finished file beside the target, not yet taken.
fs::path FreeNameBeside(const fs::path& target) {
  std::random_device random;
  for (;;) {
    fs::path name = target.parent_path() /
                    ("." + target.filename().string() + ".saving-" + std::to_string(random()));
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(name, ec))) return name;
  }
}

// Gives the new file a name beside the target and renames it over the target.
// An unnamed file needs a name first; a named temporary file already has one.
bool PutInPlace(int fd, const fs::path& named, const fs::path& target, std::string& error) {
  fs::path temp = named;
  if (temp.empty()) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (;;) {
      temp = FreeNameBeside(target);
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) break;
      if (errno != EEXIST) {
        error = "cannot write " + target.string() + ": " + Reason();
        return false;
      }
    }
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = "cannot replace " + target.string() + ": " + Reason();
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

void SetReplaceStepHook(ReplaceStepHook hook) {
  g_hook = hook;
}

bool ReadWholeFile(const fs::path& path, std::vector<uint8_t>& out, std::string& error) {
  CFileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    error = "cannot open " + path.string() + ": " + Reason();
    return false;
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) {
    error = "cannot read " + path.string() + ": " + Reason();
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    error = path.string() + " is a folder, not a file";
    return false;
  }
  out.clear();
  if (S_ISREG(st.st_mode)) out.reserve(static_cast<size_t>(st.st_size));
  uint8_t buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot read " + path.string() + ": " + Reason();
      return false;
    }
    out.insert(out.end(), buffer, buffer + n);
  }
  return true;
}

bool WriteFileReplacing(const fs::path& path, std::span<const uint8_t> data, std::string& error) {
  const fs::path target = FollowLinks(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) {
    if (S_ISDIR(old.st_mode)) {
      error = target.string() + " is a folder, not a file";
      return false;
    }
    if (!S_ISREG(old.st_mode)) {
      error = target.string() + " is not a plain file; it was not replaced";
      return false;
    }
    // The mode bits decide even for an administrator, who could write anyway.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0) {
      error = target.string() + " is read-only; it was not changed";
      return false;
    }
  }
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();

  // An unnamed file vanishes by itself if the process dies before it is put
  // in place; where the file system has none, a named one is removed on failure.
  fs::path named;
  int raw = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (raw < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    std::string pattern = (folder / ("." + target.filename().string() + ".saving-XXXXXX")).string();
    raw = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (raw >= 0) named = pattern;
  }
  if (raw < 0) {
    error = "cannot create a file in the folder " + folder.string() + ": " + Reason();
    return false;
  }
  CFileDescriptor fd(raw);
  auto fail = [&](const std::string& what) {
    error = what + ": " + Reason();
    if (!named.empty()) ::unlink(named.c_str());
    return false;
  };
  Step(ReplaceStep::fileCreated);
  if (!WriteAll(fd.Get(), data)) return fail("cannot write " + target.string());
  if (exists) {
    // Keep who owns the file (where allowed) and its permissions.
    if (::fchown(fd.Get(), old.st_uid, old.st_gid) != 0) { /* not ours to give away */
    }
    if (::fchmod(fd.Get(), old.st_mode & 07777) != 0)
      return fail("cannot keep the mode of " + target.string());
  } else if (!named.empty()) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd.Get(), 0666 & ~mask) != 0)
      return fail("cannot set the mode of " + target.string());
  }
  if (::fsync(fd.Get()) != 0) return fail("cannot write " + target.string());
  Step(ReplaceStep::allWritten);
  if (!PutInPlace(fd.Get(), named, target, error)) return false;
  if (!fd.Close()) {
    error = "cannot write " + target.string() + ": " + Reason();
    return false;
  }
  return true;
}

}  // namespace nuvel
