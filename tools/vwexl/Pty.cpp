/*
 * Creates a pseudo-terminal pair and holds both descriptors for the object's life, closing them in
 * the destructor, so whatever a failed Open opened is closed there. The slave is set raw at 9600
 * baud and the master non-blocking, so the event loop's reads and writes return at once.
 */
#include "Pty.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace nuvel::vwexl {

CPty::~CPty() {
  if (m_nSlave >= 0) ::close(m_nSlave);
  if (m_nMaster >= 0) ::close(m_nMaster);
}

bool CPty::Open(std::string& error) {
  m_nMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  // A failure of any of these three calls is reported under the posix_openpt name.
  if (m_nMaster < 0 || ::grantpt(m_nMaster) != 0 || ::unlockpt(m_nMaster) != 0) {
    error = std::string("posix_openpt: ") + std::strerror(errno);
    return false;
  }
  const char* name = ::ptsname(m_nMaster);
  if (!name) {
    error = std::string("ptsname: ") + std::strerror(errno);
    return false;
  }
  m_strSlave = name;
  m_nSlave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (m_nSlave < 0) {
    error = std::string("open ") + name + ": " + std::strerror(errno);
    return false;
  }
  termios tio{};
  // When the attributes cannot be read, the slave keeps its defaults and Open still succeeds.
  if (::tcgetattr(m_nSlave, &tio) == 0) {
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    ::tcsetattr(m_nSlave, TCSANOW, &tio);
  }
  const int flags = ::fcntl(m_nMaster, F_GETFL);
  ::fcntl(m_nMaster, F_SETFL, flags | O_NONBLOCK);
  return true;
}

}  // namespace nuvel::vwexl
