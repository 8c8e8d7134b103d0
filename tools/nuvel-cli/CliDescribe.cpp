#include "CliDescribe.h"

#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

nlohmann::json Points(const std::vector<CPoint>& points) {
  auto out = nlohmann::json::array();
  for (const CPoint& p : points) out.push_back({p.x, p.y});
  return out;
}

}  // namespace

std::string BlockLabel(const CBlockObj& block) {
  if (block.IsInputTerminal()) return StrFormat("I%d", block.m_nNoBlock - 9);
  if (block.IsOutputTerminal()) return StrFormat("Q%d", block.m_nNoBlock - 49);
  return StrFormat("B%d", block.m_nNoBlock - 99);
}

nlohmann::json DescribeBlock(const CBlockObj& block) {
  const CBlockTypeInfo* type = FindBlockType(block.m_nTypeCom);
  std::string typeName;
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
      {"comment", block.m_strComment},
  };
}

nlohmann::json DescribeLine(const CConnectLineObj& line) {
  return {
      {"from", {{"id", line.m_nStartMidRelay}, {"pin", line.m_nPinStartBlock}}},
      {"to", {{"id", line.m_nEndMidRelay}, {"pin", line.m_nPinEndBlock}}},
      {"showMode", line.m_nShowMode},
      {"numbered", line.m_bNumbered != 0},
      {"lineNo", line.m_nLineNo},
      {"route", Points(line.m_arrRoute)},
  };
}

nlohmann::json DescribeDiagram(const CVynDoc& doc) {
  nlohmann::json blocks = nlohmann::json::array();
  for (const auto& b : doc.m_listBlocks) {
    if (!b->m_bDeleted) blocks.push_back(DescribeBlock(*b));
  }
  nlohmann::json lines = nlohmann::json::array();
  for (const auto& l : doc.m_listLines) {
    if (!l->m_bDeleted) lines.push_back(DescribeLine(*l));
  }
  nlohmann::json drawObjects = nlohmann::json::array();
  for (const auto& d : doc.m_listDrawObjs) {
    drawObjects.push_back({{"class", d->GetRuntimeClass()->m_lpszClassName},
                           {"rect",
                            {d->m_position.left, d->m_position.top, d->m_position.right,
                             d->m_position.bottom}}});
  }
  return {
      {"inputs", doc.m_nInputs},
      {"outputs", doc.m_nOutputs},
      {"simType", doc.m_nSimType},
      {"stepsUsed", doc.m_nBlocksUsed},
      {"version", doc.m_strVersion},
      {"zoom", doc.m_fStoredZoom},
      {"pageSizeType", doc.m_nPageSizeType},
      {"title", doc.m_strTitle},
      {"blocks", blocks},
      {"lines", lines},
      {"drawObjects", drawObjects},
  };
}

}  // namespace nuvel
