/*
 * Probes a serial device and turns the system's error into a kind of failure and a message.
 * ProbePort opens the device, checks with tcgetattr that it is a terminal, takes exclusive use and
 * releases it at once. The errno of the first failing step goes through AccessOfError into a
 * CPortProbe. PortProblemText and OpenFailureText build the user's message from that probe.
 */
#include "comm/PortAccess.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nuvel::comm {

CPortAccess AccessOfError(int error) {
  switch (error) {
    case 0:
      return CPortAccess::usable;
    case EACCES:
    case EPERM:
      return CPortAccess::noPermission;
    case EBUSY:
      return CPortAccess::busy;
    case ENOENT:
    case ENXIO:
    case ENODEV:
    // ENOTTY is what tcgetattr gives on a node that is not a terminal, so it counts as no device,
    // like a missing node.
    case EIO:
    case ENOTTY:
      return CPortAccess::noDevice;
    default:
      return CPortAccess::failed;
  }
}

CPortProbe ProbePort(const std::string& path) {
  const auto failure = [](int error) {
    return CPortProbe{AccessOfError(error), std::strerror(error)};
  };
  // O_NONBLOCK keeps open from waiting on the line's modem signals, and O_NOCTTY keeps the device
  // from becoming the controlling terminal.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return failure(errno);
  termios tio{};
  int error = 0;
  // If another program already holds exclusive use, TIOCEXCL fails and its errno is classified. On
  // success, TIOCNXCL releases exclusive use, so the probe leaves the port as it found it.
  if (::tcgetattr(fd, &tio) != 0 || ::ioctl(fd, TIOCEXCL) != 0)
    error = errno;
  else
    ::ioctl(fd, TIOCNXCL);
  ::close(fd);
  return error ? failure(error) : CPortProbe{};
}

std::string PortProblemText(const CPortProbe& probe) {
  switch (probe.access) {
    case CPortAccess::usable:
      return {};
    case CPortAccess::noPermission:
      return "no permission: add yourself to the dialout group "
             "(sudo usermod -aG dialout $USER), then log in again";
    case CPortAccess::busy:
      return "in use by another program";
    case CPortAccess::noDevice:
      return "no device: " + probe.systemError;
    case CPortAccess::failed:
      break;
  }
  return probe.systemError;
}

std::string OpenFailureText(const std::string& path, const CPortProbe& probe) {
  std::string text = path + ": " + probe.systemError;
  // The fix is added only for permission and busy. For the other kinds the hint would just repeat
  // the system's words already in the text.
  if (probe.access == CPortAccess::noPermission || probe.access == CPortAccess::busy)
    text += "; " + PortProblemText(probe);
  return text;
}

}  // namespace nuvel::comm
