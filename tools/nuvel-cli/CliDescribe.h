#pragma once
// A diagram described as one JSON object; the text form of `info` is printed
// from the same object, so both always say the same.

#include <nlohmann/json.hpp>

namespace nuvel {

class CVynDoc;
class CBlockObj;
class CConnectLineObj;

nlohmann::json DescribeDiagram(const CVynDoc& doc);
nlohmann::json DescribeBlock(const CBlockObj& block);
nlohmann::json DescribeLine(const CConnectLineObj& line);
// The label a user sees: "I3", "Q1" or "B12".
std::string BlockLabel(const CBlockObj& block);

}  // namespace nuvel
