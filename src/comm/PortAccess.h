#pragma once
// Whether this user may open a serial device now, and if not, why and what
// to do about it. A device the user has no permission for is shown with the
// fix (join the dialout group) instead of being hidden.

#include <string>

namespace nuvel::comm {

enum class CPortAccess {
  usable,
  noPermission,  // the device belongs to a group the user is not in
  busy,          // another program holds it exclusively
  noDevice,      // a device node without hardware behind it, or no node
  failed         // any other reason; the system's text says which
};

struct CPortProbe {
  CPortAccess access = CPortAccess::usable;
  std::string systemError;  // the system's own words, empty when usable
};

// The kind of failure an errno value of open() or ioctl() stands for.
CPortAccess AccessOfError(int error);

// Opens the device read-write, takes exclusive use and checks that it is a
// terminal, then closes it again at once.
CPortProbe ProbePort(const std::string& path);

// What the user reads beside a port that cannot be opened, or after a failed
// open: the reason and the fix; empty for a usable port.
std::string PortProblemText(const CPortProbe& probe);

// Why an open of the device failed: the path, the system's words and, when
// the user can do something about it, the reason and the fix:
// "/dev/ttyUSB0: Permission denied; no permission: add yourself to ...".
std::string OpenFailureText(const std::string& path, const CPortProbe& probe);

}  // namespace nuvel::comm
