/*
 * Turns the code records in the virtual controller's memory into a document with the compiler's
 * decode, captures it as a simulation program and runs it pass by pass, reading the controller's
 * input bits or analog bytes and writing back only the outputs and middle relays some block
 * drives. Step is the one entry: it reloads when the run state starts or the memory generation
 * changes, and otherwise spaces passes kPassMs apart. The driven masks found at load decide which
 * bits Publish overwrites and ReleaseDriven clears, so bits set by hand on other outputs and
 * relays survive.
 */
#include "ProgramRunner.h"

#include <thread>

#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"
#include "model/Catalogue.h"
#include "sim/SimEngine.h"

namespace nuvel::vwexl {

namespace {

// Records are 20 bytes each from this address: record 2 occupies 0x48-0x5B.
constexpr int kRecordBase = 0x0020;

// Byte and bit of middle relay code `code` (34..161) among monitor bytes 30..45.
std::pair<int, int> RelayBit(int code) {
  // Code 34 maps to bit 6 of byte 15; codes 35-161 count from bit 0 of byte 0, eight per byte, the
  // same bit the console's relay N uses for code N+34.
  const int n = code - 34;
  if (n == 0) return {15, 6};
  return {(n - 1) / 8, (n - 1) % 8};
}

bool IsRelay(int code) {
  return code >= 34 && code <= 161;
}

}  // namespace

int64_t CControllerSimClock::MonotonicMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void CControllerSimClock::Sleep(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

CProgramRunner::CProgramRunner(comm::CVirtualWexl& wexl) : m_wexl(wexl), m_clock(wexl) {}

CProgramRunner::~CProgramRunner() = default;

void CProgramRunner::Load() {
  m_bLoaded = true;
  // Remembers the generation read, so Step reloads only after another memory write.
  m_nGeneration = m_wexl.m_nMemoryGeneration;
  m_engine.reset();
  m_doc.reset();
  m_nBlocks = -1;
  m_strError.clear();
  // Clears the bits the previous program drove before the masks are rebuilt below; without it they
  // would stay on with no block left to switch them.
  ReleaseDriven();

  // The code records up to the terminator, as a read would find them.
  CVYNCoreRule rule;
  comm::CCommImage& image = rule.Image();
  image.ClearForRead();
  const int records = m_wexl.ProgramRecordCount();
  for (int i = 0; i < records; ++i) {
    for (int b = 0; b < 20; ++b) {
      image.arRecords[static_cast<size_t>(i)][static_cast<size_t>(b)] =
          m_wexl.Peek(kRecordBase + 20 * i + b);
    }
  }
  image.nRecordsRead = records;
  image.nNoLayout = 1;  // the layout does not matter for running
  rule.m_nRecordCount = 0;
  m_doc = std::make_unique<CVynDoc>();
  m_doc->OnNewDocument();
  m_doc->m_nInputs = 12;
  m_doc->m_nOutputs = 8;
  // Twelve inputs and eight outputs are set before the diagram is made and decoded into.
  m_doc->InitNewDiagram();
  rule.Decode(*m_doc);

  const CSimProgram program = CaptureProgram(*m_doc);
  for (const CSimSlot& s : program.blocks) {
    const int out = s.nLink[0];
    // Output terminals 13-20 are Q1-Q8: a block linked to 15 marks bit 2.
    if (out >= 13 && out <= 20) m_nDrivenOutputs |= static_cast<uint8_t>(1u << (out - 13));
    if (IsRelay(out)) {
      const auto [byte, bit] = RelayBit(out);
      m_drivenRelays[static_cast<size_t>(byte)] |= static_cast<uint8_t>(1u << bit);
    }
  }
  // Index 0 stays unused so inputs 1-12 index by their terminal number.
  for (int k = 1; k <= 12; ++k) m_bAnalog[static_cast<size_t>(k)] = IsAnalogInput(*m_doc, k);

  // With no blocks, m_nBlocks stays -1 and no engine exists, so Step does nothing until the next
  // reload.
  if (program.blocks.empty()) {
    m_strError = "no program";
    return;
  }
  auto engine = std::make_unique<CSimEngine>(m_clock);
  CSimInputs inputs;
  for (int k = 1; k <= 12; ++k) {
    // A comparator input passes its analog byte in tenths of a volt, any other input its single
    // bit.
    inputs.nTerm[static_cast<size_t>(k)] = m_bAnalog[static_cast<size_t>(k)]
                                               ? m_wexl.m_byAnalog[static_cast<size_t>(k - 1)]
                                               : (m_wexl.m_nInputBits >> (k - 1)) & 1;
  }
  engine->SetInputs(inputs);
  const SimPassResult first = engine->FirstPass(program);
  if (first != SimPassResult::ok) {
    m_strError =
        first == SimPassResult::allocationError ? "too many or no blocks" : "the first pass failed";
    return;
  }
  m_nBlocks = static_cast<int>(program.blocks.size());
  m_engine = std::move(engine);
  // The first pass is published at once, so the outputs show the program's state as soon as it
  // starts.
  Publish();
}

void CProgramRunner::ReleaseDriven() {
  m_wexl.m_nOutputBits = static_cast<uint8_t>(m_wexl.m_nOutputBits & ~m_nDrivenOutputs);
  for (size_t i = 0; i < m_drivenRelays.size(); ++i) {
    m_wexl.m_byRelays[i] = static_cast<uint8_t>(m_wexl.m_byRelays[i] & ~m_drivenRelays[i]);
  }
  m_nDrivenOutputs = 0;
  m_drivenRelays.fill(0);
}

void CProgramRunner::Publish() {
  // Outputs no block drives keep their current value; each driven output takes its terminal's
  // state.
  uint8_t outputs = static_cast<uint8_t>(m_wexl.m_nOutputBits & ~m_nDrivenOutputs);
  for (int q = 0; q < 8; ++q) {
    if ((m_nDrivenOutputs >> q) & 1 && m_engine->TerminalState(13 + q) == 1) {
      outputs = static_cast<uint8_t>(outputs | (1u << q));
    }
  }
  m_wexl.m_nOutputBits = outputs;
  std::array<uint8_t, 16> relays = m_wexl.m_byRelays;
  for (size_t i = 0; i < relays.size(); ++i) {
    relays[i] = static_cast<uint8_t>(relays[i] & ~m_drivenRelays[i]);
  }
  for (int k = 0; k < m_engine->BlockCount(); ++k) {
    const CSimSlot& s = m_engine->Slot(k);
    // Empty slots and slots not linked to a relay are skipped; a driven relay bit is set only when
    // the slot's output is 1 and otherwise stays cleared.
    if (s.nType == 0 || !IsRelay(s.nLink[0]) || s.nOut != 1) continue;
    const auto [byte, bit] = RelayBit(s.nLink[0]);
    relays[static_cast<size_t>(byte)] |= static_cast<uint8_t>(1u << bit);
  }
  m_wexl.m_byRelays = relays;
}

bool CProgramRunner::Step() {
  const bool running = m_wexl.m_bRunning;
  if (!running) {
    // Driven bits are released only on the change from running to stopped, not on every stopped
    // call.
    if (m_bWasRunning) ReleaseDriven();
    m_bWasRunning = false;
    return false;
  }
  const uint8_t before = m_wexl.m_nOutputBits;
  // A fresh start, the first call or a changed memory reloads instead of passing; the answer
  // reports whether the load's first pass changed an output.
  if (!m_bWasRunning || !m_bLoaded || m_nGeneration != m_wexl.m_nMemoryGeneration) {
    m_bWasRunning = true;
    Load();
    m_lastPass = std::chrono::steady_clock::now();
    return m_wexl.m_nOutputBits != before;
  }
  if (!m_engine) return false;
  const auto now = std::chrono::steady_clock::now();
  // Passes are at least kPassMs apart; calls in between do nothing.
  if (now - m_lastPass < std::chrono::milliseconds(kPassMs)) return false;
  m_lastPass = now;
  CSimInputs inputs;
  for (int k = 1; k <= 12; ++k) {
    inputs.nTerm[static_cast<size_t>(k)] = m_bAnalog[static_cast<size_t>(k)]
                                               ? m_wexl.m_byAnalog[static_cast<size_t>(k - 1)]
                                               : (m_wexl.m_nInputBits >> (k - 1)) & 1;
  }
  m_engine->SetInputs(inputs);
  if (m_engine->RunPass() != SimPassResult::ok) {
    m_strError = "a pass failed";
    // A failed pass drops the engine, so no further pass runs until the next reload.
    m_engine.reset();
    return false;
  }
  Publish();
  return m_wexl.m_nOutputBits != before;
}

}  // namespace nuvel::vwexl
