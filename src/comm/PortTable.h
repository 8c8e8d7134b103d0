#pragma once
// The port table that stands in for the port numbers "COM1" to "COM16" of
// the Configuration dialog: the serial devices of the machine (ttyS, ttyUSB,
// ttyACM, then others by name), then the ports named in the configuration
// (for instance the pseudo-terminal of a running vwexl), in a stable order.
// A device with no hardware behind it is left out; one the user cannot open
// stays in the table with the reason, so the user sees it and the fix.
// The COM port number n stands for entry n - 1.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "comm/PortAccess.h"

namespace nuvel::comm {

struct CPortEntry {
  CPortEntry(std::string p = {}, std::string d = {}, std::string m = {}, CPortProbe pr = {})
      : path(std::move(p)), description(std::move(d)), maker(std::move(m)), probe(std::move(pr)) {}

  std::string path;
  std::string description;  // what the device says it is, may be empty
  std::string maker;        // may be empty
  CPortProbe probe;         // whether it can be opened now

  bool Usable() const { return probe.access == CPortAccess::usable; }
};

// The serial device nodes of devDir (ttyS<n>, ttyUSB<n>, ttyACM<n>), for a
// machine where the system's port list is not at hand.
std::vector<CPortEntry> SerialDevicesIn(const std::string& devDir = "/dev");

// The machine's devices by kind and number, each probed, those without a
// device behind them left out; then the configured paths not already
// listed, taken as they are.
std::vector<CPortEntry> ListPorts(
    std::vector<CPortEntry> machine, const std::vector<std::string>& configured,
    const std::function<CPortProbe(const std::string&)>& probe = ProbePort);

// The paths of the table, in order.
std::vector<std::string> PortPaths(const std::vector<CPortEntry>& table);

// The path of COM port number n (1-based) in a table, or empty.
std::string PortPath(const std::vector<std::string>& table, int portNumber);

}  // namespace nuvel::comm
