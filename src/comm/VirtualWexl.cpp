/*
 * Simulates the controller's side of the serial protocol. Answer() takes one raw request, then
 * drops or mangles it under the seeded fault options. It hands the clean copy to Reply(), which
 * decodes the function code, reads or changes the kept state and the byte-addressed memory, and
 * builds the reply frame with the current station. Every memory write goes through Poke(), which
 * bumps m_nMemoryGeneration, and FactoryReset() bumps it too. One mt19937 makes every fault
 * decision, so a seed replays the same faults only for the same requests and fault percentages.
 */
#include "comm/VirtualWexl.h"

#include <algorithm>

namespace nuvel::comm {

namespace {

// A frame is taken only if it is full length, starts with the start byte, has a checksum that fits
// all bytes before the checksum byte, and names this station or the any-station address. Reply()
// checks again, so a frame changed by SpoilKeepingTheSum must still pass here.
bool Accepts(std::span<const uint8_t> r, int station) {
  if (r.size() < static_cast<size_t>(kFrameSize) || r[kOffStart] != kStartByte) return false;
  if (Checksum(r.first(kFrameSize - 1)) != r[kOffChecksum]) return false;
  return r[kOffStation] == station || r[kOffStation] == kAnyStation;
}

}  // namespace

CVirtualWexl::CVirtualWexl()
    : m_now([] { return CurrentTimeSeconds(); }), m_memory(kMemorySize, 0), m_random(1) {
  FactoryReset();
}

void CVirtualWexl::FactoryReset() {
  std::fill(m_memory.begin(), m_memory.end(), 0);
  // Writes one 20-byte chunk: the first byte, then 19 copies of the filler.
  auto fillChunk = [this](int address, uint8_t first, uint8_t rest) {
    m_memory[address] = first;
    std::fill_n(m_memory.begin() + address + 1, 19, rest);
  };
  // With byte kRecords+1 set to 0xFF, ProgramRecordCount stops at i = 0 and reports no records.
  fillChunk(addr::kRecords, 1, 0xFF);  // terminator k = 1: no program
  fillChunk(addr::kFlag0A22, 0x00, 0xFF);
  m_memory[addr::kSettings] = 3;
  m_memory[addr::kSettings + 2] = 100;
  for (int j = 0; j < 25; ++j) fillChunk(addr::kComments + 20 * j, 0xFF, 0);
  for (int m = 0; m < 50; ++m) {
    const int a = addr::kConnections + 20 * m;
    // Each of the 50 entries is 20 bytes, with bytes 0-2 and 10-12 set to 0xFF and the rest left
    // zero.
    std::fill_n(m_memory.begin() + a, 3, 0xFF);
    std::fill_n(m_memory.begin() + a + 10, 3, 0xFF);
  }
  fillChunk(addr::kLineMode, 0x00, 0xFF);
  m_nPassword = kDefaultPassword;
  m_bRunning = false;
  m_bNoLayout = false;
  // Counted as a memory change, so a program runner reloads after the reset.
  ++m_nMemoryGeneration;
}

void CVirtualWexl::Poke(int address, std::span<const uint8_t> bytes) {
  // A write that starts below zero or would run past kMemorySize is dropped whole, and neither
  // memory nor the generation changes.
  if (!InRange(address, static_cast<int>(bytes.size()))) return;
  std::copy(bytes.begin(), bytes.end(), m_memory.begin() + address);
  ++m_nMemoryGeneration;
}

int CVirtualWexl::ProgramRecordCount() const {
  // Walks the 20-byte records and returns the index of the first one whose second byte is 0xFF;
  // after FactoryReset that is record 0.
  for (int i = 0; i <= 128; ++i) {
    if (m_memory[addr::kRecords + 20 * i + 1] == 0xFF) return i;
  }
  return 128;
}

void CVirtualWexl::SetFaults(const CFaultOptions& faults) {
  m_faults = faults;
  // Reseeding here restarts the fault sequence, so the same options give the same faults for the
  // same sequence of requests.
  m_random.seed(faults.nSeed);
}

// Percent 0 or 100 is decided without a draw, so it does not advance the generator. Otherwise a
// draw of 0-99 below percent wins: 30 wins on 30 of the 100 values.
bool CVirtualWexl::Chance(int percent) {
  if (percent <= 0) return false;
  if (percent >= 100) return true;
  std::uniform_int_distribution<int> d(0, 99);
  return d(m_random) < percent;
}

SYSTEMTIME CVirtualWexl::Clock() const {
  // The set clock keeps running with the wall clock because only the offset is fixed. If the set
  // time is 600 s ahead of m_now, every later reading is also 600 s ahead.
  return SystemTimeFromSeconds(m_now() + m_nClockOffset);
}

void CVirtualWexl::SetClock(const SYSTEMTIME& st) {
  m_nClockOffset = SecondsFromSystemTime(st) - m_now();
}

Frame CVirtualWexl::MakeReply(int function, std::span<const uint8_t> data, int address) const {
  // Every reply carries the current station, which is why case 21 builds its reply before changing
  // it.
  return MakeFrame(m_nStation, function, data, address);
}

Frame CVirtualWexl::Done(int address) const {
  return MakeReply(253, {}, address);
}

// Bytes not set here stay zero. The twelve input bits are packed low byte first: inputs 0x0ABC
// give s[2] = 0xBC and s[3] = 0x0A. The analog values go in reverse order, I1 at byte 15 down to
// I12 at byte 4.
void CVirtualWexl::FillStatus(std::span<uint8_t, 20> s) const {
  std::fill(s.begin(), s.end(), 0);
  s[0] = m_bRunning ? 1 : 0;
  s[2] = static_cast<uint8_t>(m_nInputBits & 0xFF);
  s[3] = static_cast<uint8_t>((m_nInputBits >> 8) & 0x0F);
  for (int i = 0; i < 12; ++i) s[15 - i] = m_byAnalog[i];
  s[16] = m_nOutputBits;
}

CAnswer CVirtualWexl::Answer(std::span<const uint8_t> request) {
  CAnswer a;
  // Counted before the frame check, so rejected frames count too.
  ++m_nRequests;
  if (!Accepts(request, m_nStation)) return a;
  // The checks run in a fixed order: drop, busy, same-sum spoil, bit flip, late, duplicate. Each
  // draws from the shared generator only when its percent is 1-99, so reordering them changes
  // which faults a seed gives.
  if (Chance(m_faults.nDropPercent)) {
    ++m_nDropped;
    return a;
  }
  if (Chance(m_faults.nBusyPercent)) {
    // A busy reply echoes the request's address with the configured busy code, and the request
    // itself is not carried out.
    a.frame = MakeReply(m_faults.nBusyCode, {}, FrameAddress(request.data()));
  } else {
    Frame stored;
    // The copy is cut to one frame, so the spoil can change it without touching the caller's
    // buffer.
    std::copy_n(request.begin(), kFrameSize, stored.begin());
    const int function = stored[kOffFunction];
    if ((function == 13 || function == 15 || function == 17) &&
        Chance(m_faults.nSameSumCorruptPercent)) {
      SpoilKeepingTheSum(stored);
    }
    std::optional<Frame> reply = Reply(stored);
    // When Reply() gives nothing, for example a voice request without the module, this stays
    // silent too and no later fault is drawn.
    if (!reply) return a;
    a.frame = *reply;
  }
  if (Chance(m_faults.nCorruptPercent)) {
    // Position 0 is never chosen, so the start byte survives the flip.
    std::uniform_int_distribution<int> pos(1, kFrameSize - 1);
    std::uniform_int_distribution<int> bit(0, 7);
    a.frame[pos(m_random)] ^= static_cast<uint8_t>(1u << bit(m_random));
  }
  a.bReply = true;
  a.nDelayMs = m_faults.nDelayMs;
  if (Chance(m_faults.nLatePercent)) {
    a.nDelayMs += m_faults.nLateMs;
    ++m_nLate;
  }
  if (Chance(m_faults.nDuplicatePercent)) {
    a.bDuplicate = true;
    // The duplicate's time is counted from the request and includes any late hold: delay 0, late
    // 1100 and gap 40 send the copy at 1140 ms.
    a.nDuplicateDelayMs = a.nDelayMs + m_faults.nDuplicateGapMs;
    ++m_nDuplicated;
  }
  return a;
}

void CVirtualWexl::SpoilKeepingTheSum(Frame& request) {
  // Positions, 4 bytes; records and comments, 20.
  const int size = request[kOffFunction] == 15 ? 4 : kDataSize;
  std::uniform_int_distribution<int> pos(0, size - 1);
  std::uniform_int_distribution<int> delta(1, 255);
  const int first = pos(m_random);
  int second = pos(m_random);
  // The two bytes must differ, or the +d and -d would cancel on one byte. A repeated draw moves to
  // the next byte: with size 4 and both draws 3, second becomes 0.
  if (second == first) second = (first + 1) % size;
  const auto d = static_cast<uint8_t>(delta(m_random));
  // Adding d to one byte and taking it from the other leaves their 8-bit sum unchanged. With d =
  // 5, the bytes 0x10 and 0x20 become 0x15 and 0x1B, still 0x30 together.
  request[static_cast<size_t>(kOffData + first)] += d;
  request[static_cast<size_t>(kOffData + second)] -= d;
  ++m_nSameSumCorrupted;
}

std::optional<Frame> CVirtualWexl::Reply(std::span<const uint8_t> r) {
  if (!Accepts(r, m_nStation)) return std::nullopt;
  const int function = r[kOffFunction];
  const int address = FrameAddress(r.data());
  const uint8_t* data = r.data() + kOffData;
  // Reply data starts zeroed, so any byte a case does not set goes out as 0.
  std::array<uint8_t, kDataSize> d{};
  // Built in advance with the request's address; every case that rejects a request returns this
  // 254 frame.
  const Frame refused = MakeReply(254, {}, address);
  const bool voiceRequest = function == 24 || function == 25 || function == 27 || function == 28 ||
                            function == 92 || function == 175;
  // Without the module these requests get no frame at all, not the refusal.
  if (voiceRequest && !m_bVoiceModule) return std::nullopt;
  switch (function) {
    case 2:  // hardware model
      d[2] = static_cast<uint8_t>(m_nModel);
      return MakeReply(2, d, 0);
    case 3: {  // change password
      const int old = GetBcd4(data);
      // Either the stored password or the master password permits the change; the new value then
      // replaces the stored one.
      if (old != m_nPassword && old != kMasterPassword) return refused;
      m_nPassword = GetBcd4(data + 2);
      return Done(0);
    }
    case 4:  // stored password
      PutBcd4(&d[0], m_nPassword);
      return MakeReply(4, d, 0);
    case 7: {  // set the clock
      SYSTEMTIME st;
      st.wSecond = static_cast<uint16_t>(FromBcd(data[0]));
      st.wMinute = static_cast<uint16_t>(FromBcd(data[1]));
      st.wHour = static_cast<uint16_t>(FromBcd(data[2]));
      st.wDay = static_cast<uint16_t>(FromBcd(data[3]));
      st.wMonth = static_cast<uint16_t>(FromBcd(data[4]));
      // A year byte above 0x99 is not BCD and is taken as a plain number of years past 2000;
      // otherwise 0x24 gives 2024. Data byte 5 is not read when setting.
      st.wYear = static_cast<uint16_t>(2000 + (data[6] > 0x99 ? data[6] : FromBcd(data[6])));
      if (!IsValidDate(st.wYear, st.wMonth, st.wDay) || st.wHour > 23 || st.wMinute > 59 ||
          st.wSecond > 59) {
        return refused;
      }
      SetClock(st);
      return Done(0);
    }
    case 8: {  // read the clock
      const SYSTEMTIME st = Clock();
      d[0] = ToBcd(st.wSecond);
      d[1] = ToBcd(st.wMinute);
      d[2] = ToBcd(st.wHour);
      d[3] = ToBcd(st.wDay);
      d[4] = ToBcd(st.wMonth);
      // A day of week of 0 is sent as 7, so the weekday goes out as 1-7.
      d[5] = ToBcd(st.wDayOfWeek == 0 ? 7 : st.wDayOfWeek);
      d[6] = ToBcd(st.wYear - 2000);
      return MakeReply(8, d, 0);
    }
    case 9: {  // input/output status
      std::span<uint8_t, 20> s(d.data(), 20);
      // An attached provider supplies the live states; without one, the kept fields are used.
      if (m_pIo) {
        m_pIo->FillStatus(s);
      } else {
        FillStatus(s);
      }
      return MakeReply(9, d, 0);
    }
    case 10:
      d[0] = m_bNoLayout ? 1 : 0;
      return MakeReply(10, d, 0);
    case 11:
      // Only 0x00 and 0xFF change the run state; any other byte is still answered done.
      if (data[0] == 0x00) m_bRunning = true;
      if (data[0] == 0xFF) m_bRunning = false;
      return Done(0);
    case 12:
      // Reported in the same coding that request 11 takes: 0x00 running, 0xFF stopped.
      d[0] = m_bRunning ? 0x00 : 0xFF;
      return MakeReply(12, d, 0);
    case 13:  // write 20 bytes
    case 17:
      // Functions 13 and 17 both store 20 bytes and answer done with the same address; an address
      // out of range is refused and memory is untouched.
      if (!InRange(address, 20)) return refused;
      Poke(address, std::span<const uint8_t>(data, 20));
      return Done(address);
    case 14:  // read 20 bytes
      // A read of the station address answers with the live station number, not with memory
      // contents.
      if (address == addr::kStation) {
        d[0] = static_cast<uint8_t>(m_nStation);
        return MakeReply(14, d, address);
      }
      [[fallthrough]];
    case 18:
      if (!InRange(address, 20)) return refused;
      std::copy_n(m_memory.begin() + address, 20, d.begin());
      return MakeReply(function, d, address);
    case 15:
      if (!InRange(address, 4)) return refused;
      Poke(address, std::span<const uint8_t>(data, 4));
      return Done(address);
    case 16:
      if (!InRange(address, 4)) return refused;
      std::copy_n(m_memory.begin() + address, 4, d.begin());
      return MakeReply(16, d, address);
    case 19:  // free output
      // data[0] masks the outputs that change and data[1] gives their new values: outputs 0b0011,
      // mask 0b0110 and values 0b0100 give 0b0101.
      m_nOutputBits = static_cast<uint8_t>((m_nOutputBits & ~data[0]) | (data[1] & data[0]));
      return Done(0);
    case 20: {
      std::span<uint8_t, 16> m(d.data(), 16);
      if (m_pIo) {
        m_pIo->FillMonitor(m);
      } else {
        std::copy(m_byRelays.begin(), m_byRelays.end(), m.begin());
      }
      return MakeReply(20, d, 0);
    }
    case 21: {  // write one byte (and 0xFF fill)
      if (address == addr::kStation) {
        const Frame done = Done(address);  // answered from the old address
        m_nStation = data[0];
        return done;
      }
      if (!InRange(address, 20)) return refused;
      Poke(address, std::span<const uint8_t>(data, 20));
      return Done(address);
    }
    case 92:  // voice-module version
      d[0] = m_nVoiceWhole;
      d[1] = m_nVoiceFraction;
      // The version goes out under function 253, the same code as Done(), with the whole part in
      // byte 0 and the fraction in byte 1.
      return MakeReply(253, d, 0);
    case 24:
      // A switch byte of 0x00 means on and any other value off; the two passwords are BCD at data
      // bytes 1-2 and 4-5.
      m_bIncomingPasswordOn = data[0] == 0x00;
      m_nIncomingPassword = GetBcd4(data + 1);
      m_bDialOutPasswordOn = data[3] == 0x00;
      m_nDialOutPassword = GetBcd4(data + 4);
      return Done(0);
    case 25:
      d[0] = m_bIncomingPasswordOn ? 0x00 : 0xFF;
      PutBcd4(&d[1], m_nIncomingPassword);
      d[3] = m_bDialOutPasswordOn ? 0x00 : 0xFF;
      PutBcd4(&d[4], m_nDialOutPassword);
      return MakeReply(25, d, 0);
    case 27:
      m_nFirstIncoming = data[0];
      m_nFirstOutgoing = data[1];
      return Done(0);
    case 28:
      d[0] = m_nFirstIncoming;
      d[1] = m_nFirstOutgoing;
      return MakeReply(28, d, 0);
    case 175:
      // Only sub-functions 1-4 are stored, so index 0 is never written; other sub-functions are
      // still answered done.
      if (data[0] >= 1 && data[0] <= 4) m_nVoiceSetting[data[0]] = data[1];
      return Done(0);
    default:
      return refused;
  }
}

}  // namespace nuvel::comm
