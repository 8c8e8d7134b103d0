#pragma once
// Small diagrams for the compiler tests: a new 12-input, 8-output diagram
// and helpers that add typed blocks with their pins and lines.

#include <memory>
#include <string>

#include "base/OleDate.h"
#include "doc/VynDoc.h"
#include "model/BlockCS.h"
#include "model/BlockFactory.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel::test {

inline std::unique_ptr<CVynDoc> NewDiagram(int inputs = 12, int outputs = 8) {
  auto doc = std::make_unique<CVynDoc>();
  doc->m_nInputs = inputs;
  doc->m_nOutputs = outputs;
  doc->InitNewDiagram();
  return doc;
}

// Adds a block of a type with its input codes (pins 1..3) and output code;
// placed in a row so that every block has its own position.
template <class T = CBlockObj>
T* AddBlock(CVynDoc& doc, int type, std::array<int, 3> inputs = {23, 23, 23}, int output = 0) {
  auto block = CreateBlock(type);
  const int n = static_cast<int>(doc.m_listBlocks.size());
  block->m_pointLeftTop = {150 + 60 * (n % 10), 150 + 80 * (n / 10)};
  block->m_pointAnchor = block->m_pointLeftTop;
  block->m_nWidth = 35;
  block->m_nHeight = 50;
  for (size_t i = 0; i < 3; ++i) block->m_nPinLink[i + 1] = inputs[i];
  block->m_nPinLink[0] = output;
  auto* raw = dynamic_cast<T*>(block.get());
  doc.AddBlock(std::move(block));
  return raw;
}

inline CBlockObj* Terminal(CVynDoc& doc, int number) {
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_nNoBlock == number) return b.get();
  }
  return nullptr;
}

inline double Date(int year, int month, int day) {
  SYSTEMTIME st;
  st.wYear = static_cast<uint16_t>(year);
  st.wMonth = static_cast<uint16_t>(month);
  st.wDay = static_cast<uint16_t>(day);
  return OleDateFromSystemTime(st);
}

inline double TimeOfDay(int h, int m, int s = 0) {
  return (h * 3600 + m * 60 + s) / 86400.0;
}

struct CDatePoint {
  bool on;
  double date;
  double time;
};

inline void SetDatePoints(CBlockCS& cs, std::initializer_list<CDatePoint> points) {
  cs.m_bWeekStyle = 0;
  size_t i = 0;
  for (const auto& p : points) {
    cs.m_byDateStatus[i] = p.on ? 1 : 0;
    cs.m_dDate[i] = p.date;
    cs.m_dDateTime[i] = p.time;
    ++i;
  }
  cs.m_nDateCount = static_cast<uint16_t>(i);
  cs.m_nDateSteps = static_cast<uint16_t>(cs.CountSteps());
}

// A numbered (label) line from a block's pin to a free point.
inline CConnectLineObj* AddLabelLine(CVynDoc& doc, CBlockObj& from, int pin, int label,
                                     CPoint end) {
  auto line = std::make_unique<CConnectLineObj>();
  line->m_bNumbered = 1;
  line->m_nLineNo = label;
  line->m_pStartBlock = &from;
  line->m_nStartMidRelay = from.m_nMidRelay;
  line->m_nPinStartBlock = pin;
  line->MakeRoute(from.m_pointLeftTop.x + 41, from.m_pointLeftTop.y + 25, end.x, end.y);
  auto* raw = line.get();
  doc.AddLine(std::move(line));
  return raw;
}

}  // namespace nuvel::test
