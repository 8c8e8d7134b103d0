/*
 * Lists the ports Qt reports, each with its path and its trimmed description and manufacturer. It
 * then appends every node from SerialDevicesIn whose path is not already listed, so Qt's entries
 * come first.
 */
#include "comm/qt/SerialPorts.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace nuvel::comm {

std::vector<CPortEntry> SerialPortsOfMachine() {
  std::vector<CPortEntry> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    CPortEntry entry;
    entry.path = info.systemLocation().toStdString();
    entry.description = info.description().trimmed().toStdString();
    entry.maker = info.manufacturer().trimmed().toStdString();
    ports.push_back(std::move(entry));
  }
  for (CPortEntry& node : SerialDevicesIn()) {
    if (std::none_of(ports.begin(), ports.end(),
                     [&](const CPortEntry& p) { return p.path == node.path; }))
      ports.push_back(std::move(node));
  }
  return ports;
}

}  // namespace nuvel::comm
