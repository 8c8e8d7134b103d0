#include "FuzzTargets.h"
#include "comm/FrameStream.h"
#include "comm/RuleF.h"

namespace nuvel::fuzz {

namespace {

// Checks a received buffer as the engine does and decodes it when valid.
bool CheckAndDecode(comm::CVYNRuleF& rule, std::span<const uint8_t> bytes) {
  rule.SetReceived(bytes);
  const comm::CFrameCheck check = rule.Check();
  if (check.bWrongStation || !check.bValid) return false;
  (void)rule.Decode();
  return true;
}

}  // namespace

CFuzzOutcome FuzzFrame(std::span<const uint8_t> data) {
  comm::CCommImage image;
  comm::CVYNRuleF rule;
  // Station 0, as the recorded replies have it; a first byte divisible by 4
  // makes the decoder take every station.
  rule.Reset(data.empty() ? 0 : data[0] % 4 == 0 ? comm::kAnyStation : 0);
  rule.SetImage(&image);

  // The bytes as they come off the line, in pieces of varying size.
  comm::CFrameStream stream;
  int frames = 0;
  for (size_t at = 0, piece = 1; at < data.size(); at += piece, piece = piece % 29 + 1) {
    stream.Feed(data.subspan(at, std::min(piece, data.size() - at)));
    while (const auto frame = stream.Next()) {
      // Damaged candidates are handed over on purpose (the engine repeats at
      // once); they must start with a start byte, and the decoder's own check
      // must refuse the damaged ones.
      if ((*frame)[0] != comm::kStartByte && (*frame)[0] != 0x0A)
        FuzzFinding("frame: the stream handed over a candidate without a start byte");
      frames += CheckAndDecode(rule, *frame) ? 1 : 0;
    }
  }
  // What a library hands over in one notification: up to 30 bytes.
  const bool whole = CheckAndDecode(rule, data.first(std::min<size_t>(data.size(), 30)));
  if (frames == 0 && !whole) return {false, "no valid frame"};
  return {true, {}};
}

}  // namespace nuvel::fuzz
