#pragma once
// The machine's serial ports as the system lists them (QSerialPortInfo),
// with what each device says it is and who made it, and the device nodes of
// /dev it does not name. The port table probes and orders them.

#include <vector>

#include "comm/PortTable.h"

namespace nuvel::comm {

std::vector<CPortEntry> SerialPortsOfMachine();

}  // namespace nuvel::comm
