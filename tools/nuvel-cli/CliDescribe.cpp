/*
 * Turns a diagram document into one JSON object. DescribeDiagram walks the blocks, lines and
 * drawing objects, leaving out deleted blocks and lines, and describes each block and line through
 * DescribeBlock and DescribeLine. Class-specific block parameters come from a chain of
 * dynamic_casts. Points are written as two-element [x, y] arrays.
 */
#include "CliDescribe.h"

#include "base/StoredText.h"
#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockInOut.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

nlohmann::json Points(const std::vector<CPoint>& points) {
  auto out = nlohmann::json::array();
  // For example, the points (10,20) and (30,40) become [[10,20],[30,40]].
  for (const CPoint& p : points) out.push_back({p.x, p.y});
  return out;
}

nlohmann::json Point(CPoint p) {
  return {p.x, p.y};
}

// Any unit other than 1 or 2 is reported as seconds, including values outside the known range.
const char* TimeUnitLetter(int unit) {
  switch (unit) {
    case 1:
      return "m";
    case 2:
      return "h";
    default:
      return "s";
  }
}

// What a block's property dialog edits, by class; empty for gates and relays.
nlohmann::json BlockParameters(const CBlockObj& block) {
  nlohmann::json p = nlohmann::json::object();
  // The first cast that succeeds decides which parameters are written; any other class yields an
  // empty object.
  if (const auto* t = dynamic_cast<const CBlockTime*>(&block)) {
    p["time"] = t->m_dTime;
    p["unit"] = TimeUnitLetter(t->m_nTimeUnit);
  } else if (const auto* c = dynamic_cast<const CBlockCOUNTER*>(&block)) {
    p["preset"] = c->m_nPreset;
  } else if (const auto* c = dynamic_cast<const CBlockCOMP*>(&block)) {
    static const char* const kRelations[] = {"<", ">", "=", "<=", ">=", "!="};
    // A relation outside 0..5 is written as its number (7 becomes "7") instead of indexing past
    // the table.
    const bool known = c->m_nRelation >= 0 && c->m_nRelation <= 5;
    p["relation"] = known ? kRelations[c->m_nRelation] : std::to_string(c->m_nRelation);
    // A constant counts only where its pin compares against it.
    if (c->m_nPinLink[1] == links::kComparatorValue) p["in1"] = c->m_fValueIn1;
    if (c->m_nPinLink[3] == links::kComparatorValue) p["in3"] = c->m_fValueIn3;
  } else if (const auto* cs = dynamic_cast<const CBlockCS*>(&block)) {
    // 1 means week and 0 means date; any other value is "none", and in that case the date count is
    // reported.
    const bool week = cs->m_bWeekStyle == 1;
    p["style"] = week ? "week" : cs->m_bWeekStyle == 0 ? "date" : "none";
    p["recordings"] = week ? cs->m_nWeekCount : cs->m_nDateCount;
    p["steps"] = cs->CountSteps();
  } else if (const auto* tel = dynamic_cast<const CBlockTelephone*>(&block)) {
    p["phone"] = StoredTextToUtf8(tel->m_strPhoneNumber);
  } else if (const auto* snd = dynamic_cast<const CBlockSound*>(&block)) {
    p["voice"] = snd->m_byVoice;
  } else if (const auto* io = dynamic_cast<const CBlockInOut*>(&block)) {
    // The picture is written only when it is positive.
    if (io->m_nPicture > 0) p["picture"] = io->m_nPicture;
  }
  return p;
}

// One end of a line: the block it belongs to, by identity and label, and the pin.
nlohmann::json LineEnd(const CBlockObj* block, int32_t id, int32_t pin, CPoint at) {
  nlohmann::json end = {{"id", id}, {"pin", pin}, {"at", Point(at)}};
  // An end without a resolved block still reports its id and pin, with an empty block label.
  end["block"] = block ? BlockLabel(*block) : "";
  return end;
}

}  // namespace

std::string BlockLabel(const CBlockObj& block) {
  // Wide arithmetic: a number from a damaged file may be anywhere in its range.
  const long long no = block.m_nNoBlock;
  // For example, an input terminal numbered 12 gives "I3", an output terminal numbered 50 gives
  // "Q1", and another block numbered 111 gives "B12".
  if (block.IsInputTerminal()) return StrFormat("I%lld", no - 9);
  if (block.IsOutputTerminal()) return StrFormat("Q%lld", no - 49);
  return StrFormat("B%lld", no - 99);
}

nlohmann::json DescribeBlock(const CBlockObj& block) {
  const CBlockTypeInfo* type = FindBlockType(block.m_nTypeCom);
  std::string typeName;
  // A terminal's name comes from its direction, not from the catalogue; a type missing from the
  // catalogue gives an empty name.
  if (block.m_nTypeCom == types::kTerminal) {
    typeName = block.IsOutputTerminal() ? "Output" : "Input";
  } else if (type) {
    typeName = LoadString(type->nameId);
  }
  return {
      {"no", block.m_nNoBlock},
      {"label", BlockLabel(block)},
      {"id", block.m_nMidRelay},
      {"type", block.m_nTypeCom},
      {"typeName", typeName},
      {"class", block.GetRuntimeClass()->m_lpszClassName},
      {"links", block.m_nPinLink},
      {"x", block.m_pointLeftTop.x},
      {"y", block.m_pointLeftTop.y},
      {"comment", StoredTextToUtf8(block.m_strComment)},
      {"params", BlockParameters(block)},
  };
}

nlohmann::json DescribeLine(const CConnectLineObj& line) {
  return {
      {"from", LineEnd(line.m_pStartBlock, line.m_nStartMidRelay, line.m_nPinStartBlock,
                       line.m_pointStart)},
      {"to", LineEnd(line.m_pEndBlock, line.m_nEndMidRelay, line.m_nPinEndBlock, line.m_pointEnd)},
      {"showMode", line.m_nShowMode},
      {"numbered", line.m_bNumbered != 0},
      {"lineNo", line.m_nLineNo},
      {"route", Points(line.m_arrRoute)},
  };
}

nlohmann::json DescribeDiagram(const CVynDoc& doc) {
  nlohmann::json blocks = nlohmann::json::array();
  for (const auto& b : doc.m_listBlocks) {
    // Deleted blocks are skipped, so the array can be shorter than the list; drawing objects below
    // are all written, with no such check.
    if (!b->m_bDeleted) blocks.push_back(DescribeBlock(*b));
  }
  nlohmann::json lines = nlohmann::json::array();
  for (const auto& l : doc.m_listLines) {
    if (!l->m_bDeleted) lines.push_back(DescribeLine(*l));
  }
  nlohmann::json drawObjects = nlohmann::json::array();
  for (const auto& d : doc.m_listDrawObjs) {
    drawObjects.push_back(
        {{"class", d->GetRuntimeClass()->m_lpszClassName},
         {"rect",
          {d->m_position.left, d->m_position.top, d->m_position.right, d->m_position.bottom}}});
  }
  return {
      {"inputs", doc.m_nInputs},
      {"outputs", doc.m_nOutputs},
      {"simType", doc.m_nSimType},
      {"stepsUsed", doc.m_nBlocksUsed},
      {"version", doc.m_strVersion},
      {"zoom", doc.m_fStoredZoom},
      {"pageSizeType", doc.m_nPageSizeType},
      {"title", StoredTextToUtf8(doc.m_strTitle)},
      {"blocks", blocks},
      {"lines", lines},
      {"drawObjects", drawObjects},
  };
}

}  // namespace nuvel
