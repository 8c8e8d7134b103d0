/*
 * Reads one prompt line word by word and applies it straight to the virtual controller's public
 * fields: input and output bits, analog tenths, relay bytes and the run flag, or reads its memory,
 * clock and settings for printing. Each branch checks its numbers before touching a field and
 * otherwise answers with its usage line, so a bad line changes nothing. SetVoiceModule turns the
 * --voice text into the controller's voice version, and OutputsLine is shared by the out and
 * setout answers.
 */
#include "Console.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace nuvel::vwexl {

namespace {

// Returned unchanged for help and ?.
const char* const kHelp =
    "commands:\n"
    "  in N 0|1        set input IN (1-12)\n"
    "  analog N V      set the analog value of IN in volts (0-25.5, for example 6.1)\n"
    "  inputs          print the inputs\n"
    "  out             print the outputs\n"
    "  setout N 0|1    set output QN (1-8) directly\n"
    "  relay N 0|1     set middle relay MN (0-126)\n"
    "  run | stop      set the run state\n"
    "  voice           print the voice module settings it was sent\n"
    "  status          print station, model, password, run state, program size, clock\n"
    "  reset           factory state (empty program, default password)\n"
    "  peek ADDR [N]   print N bytes (default 20) of controller memory from ADDR (hex, 0x ok)\n"
    "  quit            end vwexl\n";

}  // namespace

// Bit i of the output byte prints as Q(i+1), lowest bit first: bits 0x05 read "1 0 1 0 0 0 0 0".
std::string OutputsLine(const comm::CVirtualWexl& wexl) {
  std::ostringstream out;
  out << "Q1..Q8:";
  for (int i = 0; i < 8; ++i) out << ' ' << ((wexl.m_nOutputBits >> i) & 1);
  return out.str();
}

bool SetVoiceModule(comm::CVirtualWexl& wexl, const std::string& text) {
  if (text == "none") {
    wexl.m_bVoiceModule = false;
    return true;
  }
  // Without a dot the whole text is the whole part and the fraction is "0", so "2" becomes 2.0;
  // "1." leaves an empty fraction and is refused.
  const size_t dot = text.find('.');
  const std::string whole = text.substr(0, dot);
  const std::string fraction = dot == std::string::npos ? "0" : text.substr(dot + 1);
  auto digits = [](const std::string& t) {
    // Each part must be one or two digits, which keeps stoi below 100 and the value within a byte.
    return !t.empty() && t.size() <= 2 && t.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!digits(whole) || !digits(fraction)) return false;
  wexl.m_bVoiceModule = true;
  wexl.m_nVoiceWhole = static_cast<uint8_t>(std::stoi(whole));
  // One digit travels as tenths, two as hundredths (10-99).
  int f = std::stoi(fraction);
  if (fraction.size() == 2 && f < 10) f = 0;  // "1.05" cannot be carried; taken as 1.0
  wexl.m_nVoiceFraction = static_cast<uint8_t>(f);
  return true;
}

std::string Execute(comm::CVirtualWexl& wexl, const std::string& line, bool& quit) {
  std::istringstream in(line);
  std::string cmd;
  // A blank line yields no word and an empty answer.
  if (!(in >> cmd)) return {};
  int n = 0, v = 0;
  if (cmd == "help" || cmd == "?") return kHelp;
  if (cmd == "quit" || cmd == "exit") {
    quit = true;
    return {};
  }
  if (cmd == "in") {
    // N is 1-12; any nonzero V sets the bit and zero clears it, so "in 3 1" sets mask 0x0004.
    if (!(in >> n >> v) || n < 1 || n > 12) return "usage: in N 0|1 (N 1-12)";
    const auto bit = static_cast<uint16_t>(1u << (n - 1));
    wexl.m_nInputBits =
        static_cast<uint16_t>(v ? (wexl.m_nInputBits | bit) : (wexl.m_nInputBits & ~bit));
    return "I" + std::to_string(n) + " = " + (v ? "1" : "0");
  }
  if (cmd == "analog") {
    double volts = -1;
    if (!(in >> n >> volts) || n < 1 || n > 12 || volts < 0 || volts > 25.5) {
      return "usage: analog N V (N 1-12, V 0-25.5 volts)";
    }
    // The controller keeps tenths of a volt.
    v = static_cast<int>(volts * 10 + 0.5);
    wexl.m_byAnalog[static_cast<size_t>(n - 1)] = static_cast<uint8_t>(v);
    return "I" + std::to_string(n) + " = " + std::to_string(v / 10) + "." + std::to_string(v % 10) +
           " V";
  }
  if (cmd == "inputs") {
    std::ostringstream out;
    out << "I1..I12:";
    for (int i = 0; i < 12; ++i) out << ' ' << ((wexl.m_nInputBits >> i) & 1);
    return out.str();
  }
  if (cmd == "out" || cmd == "outputs") return OutputsLine(wexl);
  if (cmd == "setout") {
    if (!(in >> n >> v) || n < 1 || n > 8) return "usage: setout N 0|1 (N 1-8)";
    const auto bit = static_cast<uint8_t>(1u << (n - 1));
    wexl.m_nOutputBits =
        static_cast<uint8_t>(v ? (wexl.m_nOutputBits | bit) : (wexl.m_nOutputBits & ~bit));
    return OutputsLine(wexl);
  }
  if (cmd == "relay") {
    if (!(in >> n >> v) || n < 0 || n > 126) return "usage: relay N 0|1 (N 0-126)";
    // M1-M126 take bit (N-1)%8 of byte (N-1)/8, so M126 is bit 5 of byte 15; M0 is placed apart at
    // bit 6 of that byte.
    const int byte = n == 0 ? 15 : (n - 1) / 8;
    const int bitNo = n == 0 ? 6 : (n - 1) % 8;
    auto& b = wexl.m_byRelays[static_cast<size_t>(byte)];
    b = static_cast<uint8_t>(v ? (b | (1u << bitNo)) : (b & ~(1u << bitNo)));
    return "M" + std::to_string(n) + " = " + (v ? "1" : "0");
  }
  if (cmd == "run" || cmd == "stop") {
    wexl.m_bRunning = cmd == "run";
    return wexl.m_bRunning ? "running" : "stopped";
  }
  if (cmd == "voice") {
    std::ostringstream out;
    out << "voice type " << wexl.m_nVoiceSetting[1] << ", rings " << wexl.m_nVoiceSetting[2]
        << ", outgoing password " << wexl.m_nVoiceSetting[3] << ", incoming "
        << wexl.m_nVoiceSetting[4] << ", call passwords "
        << (wexl.m_bIncomingPasswordOn ? "on " : "off ") << wexl.m_nIncomingPassword << " / "
        << (wexl.m_bDialOutPasswordOn ? "on " : "off ") << wexl.m_nDialOutPassword
        << ", first messages " << int{wexl.m_nFirstIncoming} << " / " << int{wexl.m_nFirstOutgoing};
    return out.str();
  }
  if (cmd == "reset") {
    wexl.FactoryReset();
    return "factory state";
  }
  if (cmd == "peek") {
    std::string a;
    int count = 20;
    if (!(in >> a)) return "usage: peek ADDR [N]";
    in >> count;
    size_t used = 0;
    int address = -1;
    try {
      // Base 16 also accepts a 0x prefix; a word with no leading hex digit throws, and used is
      // then 0 so the check below refuses it.
      address = std::stoi(a, &used, 16);
    } catch (...) {
      used = 0;
    }
    // used must cover the whole word, so "1F0G" is refused; the last byte read must lie inside the
    // controller memory.
    if (used != a.size() || address < 0 || count < 1 ||
        address + count > comm::CVirtualWexl::kMemorySize) {
      return "usage: peek ADDR [N] (ADDR hex, within 0000-1FFF)";
    }
    std::ostringstream out;
    char buf[16];
    // The address is printed as four hex digits, then one two-digit byte per address.
    std::snprintf(buf, sizeof buf, "%04X:", static_cast<unsigned>(address) & 0xFFFFu);
    out << buf;
    for (int i = 0; i < count; ++i) {
      std::snprintf(buf, sizeof buf, " %02X", wexl.Peek(address + i));
      out << buf;
    }
    return out.str();
  }
  if (cmd == "status") {
    const SYSTEMTIME st = wexl.Clock();
    char clock[64];
    std::snprintf(clock, sizeof clock, "%04d-%02d-%02d %02d:%02d:%02d", st.wYear, st.wMonth,
                  st.wDay, st.wHour, st.wMinute, st.wSecond);
    std::ostringstream out;
    out << "station " << wexl.m_nStation << ", model " << wexl.m_nModel << ", password "
        << wexl.m_nPassword << ", " << (wexl.m_bRunning ? "running" : "stopped") << ", "
        << wexl.ProgramRecordCount() << " records, clock " << clock << ", requests "
        << wexl.m_nRequests;
    // The whole and fraction bytes print as stored, so "1.50" shows as 1.50 and "1.5" as 1.5.
    if (wexl.m_bVoiceModule) {
      out << ", voice module " << int{wexl.m_nVoiceWhole} << '.' << int{wexl.m_nVoiceFraction};
    } else {
      out << ", no voice module";
    }
    return out.str();
  }
  // Any word matched by no branch above ends here, with the word echoed.
  return "unknown command '" + cmd + "' (help lists the commands)";
}

}  // namespace nuvel::vwexl
