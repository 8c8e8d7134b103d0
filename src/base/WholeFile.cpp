#include "base/WholeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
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
// ones, so that a save writes through a link instead of replacing it. A
// chain that does not end within 40 links comes back still a link.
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
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The names of the finished files beside a target: ".NAME.saving-PID-N".
std::string SavingPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".saving-";
}

// A name for the finished file beside the target, not yet taken.
fs::path FreeNameBeside(const fs::path& target) {
  std::random_device random;
  for (;;) {
    fs::path name = target.parent_path() / (SavingPrefix(target) + std::to_string(::getpid()) +
                                            "-" + std::to_string(random()));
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
  Step(ReplaceStep::named);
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

std::string SizeLimitText(uintmax_t maxBytes) {
  constexpr uintmax_t kMB = uintmax_t{1} << 20;
  if (maxBytes >= kMB && maxBytes % kMB == 0) return std::to_string(maxBytes / kMB) + " MB";
  return std::to_string(maxBytes) + " bytes";
}

bool ReadWholeFile(const fs::path& path, std::vector<uint8_t>& out, std::string& error,
                   uintmax_t maxBytes) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer forever.
  CFileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    error = "cannot open " + path.string() + ": " + Reason();
    return false;
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) {
    error = "cannot read " + path.string() + ": " + Reason();
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    // A device such as /dev/zero never ends; a pipe may never start.
    const char* kind = S_ISDIR(st.st_mode)    ? "a folder"
                       : S_ISFIFO(st.st_mode) ? "a pipe"
                       : S_ISSOCK(st.st_mode) ? "a socket"
                                              : "a device";
    error = path.string() + " is " + kind + ", not a file";
    return false;
  }
  auto tooLarge = [&](uintmax_t size) {
    error = path.string() + " is larger than " + SizeLimitText(maxBytes) + " (" +
            std::to_string(size) + " bytes); it was not read";
    return false;
  };
  const auto size = static_cast<uintmax_t>(st.st_size);
  if (size > maxBytes) return tooLarge(size);
  out.clear();
  out.reserve(static_cast<size_t>(size));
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
    // A file that grows while it is read is held to the same limit.
    if (out.size() > maxBytes) return tooLarge(out.size());
  }
  return true;
}

bool WriteFileReplacing(const fs::path& path, std::span<const uint8_t> data, std::string& error) {
  CReplacingFile file;
  if (!file.Open(path, error)) return false;
  // Written in two halves so that a test can stop the process in between.
  const size_t half = data.size() / 2;
  file.Write(data.first(half));
  Step(ReplaceStep::halfWritten);
  file.Write(data.subspan(half));
  return file.Commit(error);
}

CReplacingFile::~CReplacingFile() {
  Drop();
}

void CReplacingFile::Drop() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  if (!m_named.empty()) ::unlink(m_named.c_str());
  m_named.clear();
}

bool CReplacingFile::Open(const fs::path& path, std::string& error) {
  Drop();
  m_nWriteError = 0;
  m_target = FollowLinks(path);
  struct stat old {};
  m_bExists = ::stat(m_target.c_str(), &old) == 0;
  if (!m_bExists && errno != ENOENT) {
    // A chain of links without end, a folder on the way that is a file, no
    // right to look: nothing is put in the path's place.
    error = "cannot write " + path.string() + ": " + Reason();
    return false;
  }
  if (m_bExists) {
    if (S_ISDIR(old.st_mode)) {
      error = m_target.string() + " is a folder, not a file";
      return false;
    }
    if (!S_ISREG(old.st_mode)) {
      error = m_target.string() + " is not a plain file; it was not replaced";
      return false;
    }
    // The mode bits decide even for an administrator, who could write anyway.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        ::access(m_target.c_str(), W_OK) != 0) {
      error = m_target.string() + " is read-only; it was not changed";
      return false;
    }
    m_uid = old.st_uid;
    m_gid = old.st_gid;
    m_mode = old.st_mode & 07777;
  }
  RemoveStaleSaves(m_target);
  const fs::path folder = m_target.parent_path().empty() ? fs::path(".") : m_target.parent_path();

  // An unnamed file vanishes by itself if the process dies before it is put
  // in place; where the file system has none, a named one is removed on failure.
  int raw = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (raw < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    std::string pattern =
        (folder / (SavingPrefix(m_target) + std::to_string(::getpid()) + "-XXXXXX")).string();
    raw = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (raw >= 0) m_named = pattern;
  }
  if (raw < 0) {
    error = "cannot create a file in the folder " + folder.string() + ": " + Reason();
    return false;
  }
  m_fd = raw;
  Step(ReplaceStep::fileCreated);
  return true;
}

bool CReplacingFile::Write(std::span<const uint8_t> data) {
  if (m_fd < 0 || m_nWriteError != 0) return false;
  if (WriteAll(m_fd, data)) return true;
  m_nWriteError = errno;
  return false;
}

bool CReplacingFile::Commit(std::string& error) {
  if (m_fd < 0) {
    error = "cannot write " + m_target.string() + ": the file was not opened";
    return false;
  }
  auto fail = [&](const std::string& what) {
    error = what + ": " + Reason();
    Drop();
    return false;
  };
  if (m_nWriteError != 0) {
    errno = m_nWriteError;
    return fail("cannot write " + m_target.string());
  }
  if (m_bExists) {
    // Keep who owns the file (where allowed) and its permissions.
    if (::fchown(m_fd, m_uid, m_gid) != 0) { /* not ours to give away */
    }
    if (::fchmod(m_fd, m_mode) != 0) return fail("cannot keep the mode of " + m_target.string());
  } else if (!m_named.empty()) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(m_fd, 0666 & ~mask) != 0)
      return fail("cannot set the mode of " + m_target.string());
  }
  if (::fsync(m_fd) != 0) return fail("cannot write " + m_target.string());
  Step(ReplaceStep::allWritten);
  if (!PutInPlace(m_fd, m_named, m_target, error)) {
    m_named.clear();  // PutInPlace removed it
    Drop();
    return false;
  }
  m_named.clear();
  const int fd = m_fd;
  m_fd = -1;
  if (::close(fd) != 0) {
    error = "cannot write " + m_target.string() + ": " + Reason();
    return false;
  }
  return true;
}

void RemoveStaleSaves(const fs::path& path) {
  const fs::path target = FollowLinks(path);
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string prefix = SavingPrefix(target);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    // ".NAME.saving-PID-N": the process that made it is gone when no
    // process of that number runs.
    const std::string rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos ||
        !std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(dash),
                     [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

}  // namespace nuvel
