#pragma once
// The pseudo-terminal vwexl listens on: the master side is ours, the slave
// path is what Nuvel opens as a serial port.

#include <string>

namespace nuvel::vwexl {

class CPty {
 public:
  CPty() = default;
  ~CPty();
  CPty(const CPty&) = delete;
  CPty& operator=(const CPty&) = delete;

  // Opens the master, unlocks the slave and keeps one slave descriptor open
  // in raw mode so the master never sees a hang-up. Returns false on error.
  bool Open(std::string& error);
  int Master() const { return m_nMaster; }
  const std::string& SlavePath() const { return m_strSlave; }

 private:
  int m_nMaster = -1;
  int m_nSlave = -1;
  std::string m_strSlave;
};

}  // namespace nuvel::vwexl
