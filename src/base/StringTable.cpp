#include "base/StringTable.h"

#include <cstdarg>
#include <cstdio>
#include <unordered_map>

namespace nuvel {

namespace {

const std::unordered_map<int, const char*>& Table() {
  static const std::unordered_map<int, const char*> table = {
      {123, "\nWex\nWex\nWexl Files (*.wex)\n.wex\nWex.Document\nWex Document"},
      {317, "Error: Middle Relay Number is already being used"},
      {329, "Input Icon must be placed in Input Rectangle"},
      {330, "Output Icon must be placed in Output Rectangle"},
      {335, "Value of middle relay is out of range. Please enter a number between 0 and 126"},
      {336,
       "Max. Number of 127 Function Blocks exceeded. It is not possible to add more Function "
       "Blocks"},
      // Block names.
      {800, "AND"},
      {802, "OR"},
      {803, "NOT"},
      {804, "XOR"},
      {805, "NAND"},
      {807, "NOR"},
      {810, "On Delay"},
      {811, "Off Delay"},
      {812, "Puls Shaping"},
      {813, "Step On/ Step Off Relays"},
      {814, "Blinker"},
      {815, "On delay"},
      {816, "RS relay"},
      {817, "Up counter"},
      {818, "Time Clock"},
      {819, "Analog comperator"},
      {820, "Down counter"},
      {833, "Telephone Generator"},
      {834, "Playing Block"},
      {835, "Recording Block"},
      // Pin labels.
      {850, "In1"},
      {851, "In2"},
      {852, "In3"},
      {854, "In"},
      {855, "Out"},
      {857, "Trigger"},
      {858, "Reset"},
      {860, "Set"},
      {861, "Pulse In"},
      {862, "Record"},
      {865, "Play"},
      {866, "Stop"},
      // State texts.
      {943, "On"},
      {944, "Off"},
  };
  return table;
}

}  // namespace

const char* LoadString(int id) {
  auto it = Table().find(id);
  return it == Table().end() ? "" : it->second;
}

std::string StrFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, format, args);
  va_end(args);
  return out;
}

}  // namespace nuvel
