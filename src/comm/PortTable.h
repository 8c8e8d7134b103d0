#pragma once
// The port table that stands in for the port numbers "COM1" to "COM16" of
// the Configuration dialog: the serial devices of the machine (ttyS, ttyUSB,
// ttyACM) that can be opened exclusively, then the ports named in the
// configuration (for instance the pseudo-terminal of a running vwexl), in a
// stable order. The COM port number n stands for entry n - 1.

#include <functional>
#include <string>
#include <vector>

namespace nuvel::comm {

// True when the device opens read-write, takes exclusive use and is a
// terminal (a ttyS entry without hardware fails).
bool CanOpenExclusively(const std::string& path);

// Devices of devDir named ttyS<n>, ttyUSB<n>, ttyACM<n>, in that kind order
// and by number, kept when usable(path) says so; then the configured paths
// not already listed.
std::vector<std::string> ListPorts(
    const std::vector<std::string>& configured, const std::string& devDir = "/dev",
    const std::function<bool(const std::string&)>& usable = CanOpenExclusively);

// The path of COM port number n (1-based) in a table, or empty.
std::string PortPath(const std::vector<std::string>& table, int portNumber);

}  // namespace nuvel::comm
