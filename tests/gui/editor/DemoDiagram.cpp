#include "DemoDiagram.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "doc/VynDoc.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockFactory.h"
#include "model/BlockInOut.h"
#include "model/BlockTime.h"

namespace nuvel::demo {

namespace {

constexpr int kX = 23;   // not connected
constexpr int kHi = 21;  // constant high
constexpr int M(int n) {
  return 34 + n;
}
constexpr int I(int n) {
  return n;
}
constexpr int Q(int n) {
  return 12 + n;
}

CBlockObj& Add(CVynDoc& doc, int type, CPoint at, std::array<int, 4> links,
               const std::string& comment = {}) {
  auto block = CreateBlock(type);
  block->m_pointLeftTop = at;
  block->m_pointAnchor = at;
  block->m_nWidth = 35;
  block->m_nHeight = 50;
  for (size_t pin = 0; pin < 4; ++pin) {
    if (block->m_bPinUsed[pin]) block->m_nPinLink[pin] = links[pin];
  }
  block->m_strComment = comment;
  block->m_bShowComment = comment.empty() ? 0 : 1;
  CBlockObj& ref = *block;
  doc.AddBlock(std::move(block));
  return ref;
}

CBlockInOut& Terminal(CVynDoc& doc, int number, int picture, const std::string& comment) {
  for (auto& b : doc.m_listBlocks) {
    if (b->m_nNoBlock != number) continue;
    auto& t = dynamic_cast<CBlockInOut&>(*b);
    t.m_nPicture = picture;
    t.m_strComment = comment;
    return t;
  }
  throw std::logic_error("no terminal " + std::to_string(number));
}

// A line from an output pin to an input pin along the given inner points,
// drawn as a user would route it.
void Wire(CVynDoc& doc, CBlockObj& from, int fromPin, CBlockObj& to, int toPin,
          std::vector<CPoint> inner) {
  CConnectLineObj* line = doc.AddAutoLine(from, fromPin, to, toPin);
  std::vector<CPoint> route{line->m_pointStart};
  route.insert(route.end(), inner.begin(), inner.end());
  route.push_back(line->m_pointEnd);
  line->m_arrRoute = std::move(route);
  if (auto* t = dynamic_cast<CBlockInOut*>(&from)) t->m_bMainPinLinked = 1;
  if (auto* t = dynamic_cast<CBlockInOut*>(&to)) t->m_bMainPinLinked = 1;
}

}  // namespace

void BuildDemoDiagram(CVynDoc& doc) {
  doc.m_nInputs = 6;
  doc.m_nOutputs = 4;
  doc.m_nPageSizeType = 4;
  doc.InitNewDiagram();
  doc.m_strTitle = "Garage door";
  doc.m_strDrawnBy = "Nuvel";
  doc.m_strNumber = "GD-01";
  doc.m_strSize = "A4";
  doc.m_fRevision = 1.0f;
  doc.m_timeDate = 1741944600;  // 14 March 2025, a fixed date for a repeatable picture

  // Inputs: pins at x 88, y 142 + 40 n. Outputs: pins at y 142 + 40 n on the right edge.
  auto& stop = Terminal(doc, 10, 24, "Stop");      // emergency stop
  auto& start = Terminal(doc, 11, 11, "Start");    // push button
  auto& door = Terminal(doc, 12, 18, "Door");      // door contact
  auto& dusk = Terminal(doc, 13, 15, "Dusk");      // light sensor
  auto& motion = Terminal(doc, 14, 17, "Motion");  // motion detector
  auto& frost = Terminal(doc, 15, 16, "Frost");    // temperature
  auto& motor = Terminal(doc, 50, 51, "Motor");
  auto& horn = Terminal(doc, 51, 54, "Horn");
  auto& lamp = Terminal(doc, 52, 50, "Lamp");
  auto& heater = Terminal(doc, 53, 55, "Heater");

  // B1: the door runs from Start until Stop.
  auto& rs = Add(doc, 406, {220, 130}, {M(0), I(1), kX, I(2)}, "Run");
  // B2: the motor runs while the door is not at its end.
  auto& run = Add(doc, 300, {560, 117}, {Q(1), M(0), I(3), kHi});
  // B3: the light stays on a while after the last motion.
  auto& stay = Add(doc, 401, {250, 290}, {M(1), I(5), kX, kX}, "Stay lit");
  static_cast<CBlockTime&>(stay).m_dTime = 90;
  // B4: the time clock allows the light in the evening.
  auto& evening = Add(doc, 409, {450, 400}, {M(2), kX, kX, kX}, "Evening");
  // B5: the lamp: dusk, motion and evening together.
  auto& light = Add(doc, 300, {760, 265}, {Q(3), I(4), M(1), M(2)});
  // B6: the horn blinks while the door moves.
  auto& warn = Add(doc, 404, {640, 190}, {Q(2), M(0), kX, kX}, "Warn");
  static_cast<CBlockTime&>(warn).m_dTime = 0.5;
  // B7: frost below 3.0 V ...
  auto& cold = Add(doc, 410, {330, 480}, {M(3), I(6), kX, 180}, "Cold");
  auto& cmp = static_cast<CBlockCOMP&>(cold);
  cmp.m_nRelation = 0;
  cmp.m_fValueIn3 = 3.0f;
  // B8: ... keeps the heater on.
  auto& heat = Add(doc, 302, {640, 480}, {Q(4), kX, M(3), kX});
  // B9: counts the door's runs.
  auto& cycles = Add(doc, 407, {450, 545}, {M(4), kX, M(0), kX}, "Cycles");
  static_cast<CBlockCOUNTER&>(cycles).m_nPreset = 500;

  Wire(doc, stop, 0, rs, 1, {});
  Wire(doc, start, 0, rs, 3, {{170, 182}, {170, 167}});
  Wire(doc, rs, 0, run, 1, {{440, 155}, {440, 129}});
  Wire(doc, rs, 0, warn, 1, {{400, 155}, {400, 202}});
  Wire(doc, rs, 0, cycles, 2, {{380, 155}, {380, 570}});
  Wire(doc, door, 0, run, 2, {{500, 222}, {500, 142}});
  Wire(doc, run, 0, motor, 2, {});
  Wire(doc, warn, 0, horn, 2, {{880, 215}, {880, 182}});
  Wire(doc, motion, 0, stay, 1, {});
  Wire(doc, dusk, 0, light, 1, {{720, 262}, {720, 277}});
  Wire(doc, stay, 0, light, 2, {{680, 315}, {680, 290}});
  Wire(doc, evening, 0, light, 3, {{730, 425}, {730, 302}});
  Wire(doc, light, 0, lamp, 2, {{900, 290}, {900, 222}});
  Wire(doc, frost, 0, cold, 1, {{200, 342}, {200, 492}});
  Wire(doc, cold, 0, heat, 2, {});
  Wire(doc, heat, 0, heater, 2, {{960, 505}, {960, 262}});
  doc.SetModifiedFlag(false);
}

}  // namespace nuvel::demo
