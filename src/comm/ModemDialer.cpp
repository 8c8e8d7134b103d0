/*
 * Runs a modem dial-up as a small state machine. Start resets all fields and returns the reset
 * command. Feed splits incoming bytes into lines and passes each non-empty line to OnLine: an OK
 * while resetting moves to dialling and returns the dial command, and a CONNECT line while
 * dialling moves to connected. From then on, the rest of that chunk is kept for TakeDataBytes. The
 * caller writes whatever string Start and Feed return.
 */
#include "comm/ModemDialer.h"

#include <array>
#include <string_view>

namespace nuvel::comm {

namespace {

bool StartsWith(const std::string& s, std::string_view prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// Matching is by prefix, so a refusal followed by extra text still counts. OnLine checks refusals
// before the state, so an ERROR during the reset also fails the dial.
bool IsRefusal(const std::string& line) {
  constexpr std::array<std::string_view, 5> kRefusals = {"NO CARRIER", "BUSY", "NO DIALTONE",
                                                         "NO ANSWER", "ERROR"};
  for (std::string_view r : kRefusals) {
    if (StartsWith(line, r)) return true;
  }
  return false;
}

}  // namespace

// Spaces are dropped and each '$' becomes two commas. For example, "123 4$56" gives
// "ATDT1234,,56\r".
std::string CModemDialer::DialCommand(const std::string& dial) {
  std::string cmd = "ATDT";
  for (char c : dial) {
    if (c == '$') {
      cmd += ",,";
    } else if (c != ' ') {
      cmd += c;
    }
  }
  return cmd + "\r";
}

std::string CModemDialer::Start(const std::string& dial) {
  m_strDial = dial;
  m_strLine.clear();
  m_strLastReply.clear();
  m_data.clear();
  m_state = ModemState::resetting;
  return "ATE0V1\r";
}

std::string CModemDialer::Feed(std::span<const uint8_t> bytes) {
  std::string command;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (m_state == ModemState::connected) {
      // Once a CONNECT line has switched the state in this same call, every byte from i to the end
      // of the chunk is data, and the loop stops.
      m_data.insert(m_data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end());
      break;
    }
    // In the idle and failed states, any remaining bytes are dropped unread.
    if (m_state != ModemState::resetting && m_state != ModemState::dialling) break;
    const char c = static_cast<char>(bytes[i]);
    if (c == '\r' || c == '\n') {
      if (!m_strLine.empty()) command += OnLine(m_strLine);
      m_strLine.clear();
      // The line feed of the CONNECT line's CR LF is not controller data.
      const bool lineFeedFollows = i + 1 < bytes.size() && bytes[i + 1] == '\n';
      if (m_state == ModemState::connected && c == '\r' && lineFeedFollows) ++i;
    } else if (m_strLine.size() < 256) {
      m_strLine += c;
    }
  }
  return command;
}

std::vector<uint8_t> CModemDialer::TakeDataBytes() {
  std::vector<uint8_t> out;
  // The swap leaves m_data empty, so each data byte is handed out only once.
  out.swap(m_data);
  return out;
}

std::string CModemDialer::OnLine(const std::string& line) {
  m_strLastReply = line;
  if (IsRefusal(line)) {
    m_state = ModemState::failed;
    return {};
  }
  if (m_state == ModemState::resetting && line == "OK") {
    m_state = ModemState::dialling;
    return DialCommand(m_strDial);
  }
  if (m_state == ModemState::dialling && StartsWith(line, "CONNECT")) {
    m_state = ModemState::connected;
  }
  return {};
}

}  // namespace nuvel::comm
