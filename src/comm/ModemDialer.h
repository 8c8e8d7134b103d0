#pragma once
// Dials a Hayes-compatible modem before controller frames go over the line.
// The dial string is the Configuration dialog's phone number; a "$" in it
// marks an extension, dialled after a pause (two commas). The dialler sends
// "ATE0V1" (no echo, word replies), then "ATDT<number>" once the modem says
// OK, and reports the line connected on "CONNECT" or failed on any of the
// modem's refusals. Bytes after the CONNECT line belong to the controller.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace nuvel::comm {

enum class ModemState { idle, resetting, dialling, connected, failed };

class CModemDialer {
 public:
  // The modem command for a dial string: "ATDT" + number, "$" -> ",,".
  static std::string DialCommand(const std::string& dial);

  // Starts dialling; returns the first command to write.
  std::string Start(const std::string& dial);
  // Feeds bytes read from the line while not yet connected. Returns the next
  // command to write, if any. Bytes that follow "CONNECT" are kept for the
  // frame stream (TakeDataBytes).
  std::string Feed(std::span<const uint8_t> bytes);
  std::vector<uint8_t> TakeDataBytes();

  ModemState State() const { return m_state; }
  // The modem's last reply line (for a failure message).
  const std::string& LastReply() const { return m_strLastReply; }

 private:
  std::string OnLine(const std::string& line);

  ModemState m_state = ModemState::idle;
  std::string m_strDial;
  std::string m_strLine;
  std::string m_strLastReply;
  std::vector<uint8_t> m_data;
};

}  // namespace nuvel::comm
