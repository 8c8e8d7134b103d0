/*
 * Holds the fixed type, pin and palette tables and the lookups over them. A type code finds its
 * type row by linear search, its pin row by offset arithmetic and its body picture by division,
 * while link codes become the short texts drawn beside pins. The pin-used and pin-label tables
 * share the row numbering of PinRowOf, so a row index passed to them should come from it.
 */
#include "model/Catalogue.h"

#include <string>

#include "base/DrawContext.h"

namespace nuvel {

namespace {

// One row per type code, 21 in all; the terminal row has no name or palette strip. The six gates
// share one class, codes 407 and 408 another, and 412 and 413 a third.
constexpr CBlockTypeInfo kTypes[] = {
    {types::kTerminal, "CBlockInOut", 0, 0, 0},
    {types::kAnd, "CBlockLogic", 800, strips::kGates, 0},
    {types::kOr, "CBlockLogic", 802, strips::kGates, 1},
    {types::kNot, "CBlockLogic", 803, strips::kGates, 2},
    {types::kXor, "CBlockLogic", 804, strips::kGates, 3},
    {types::kNand, "CBlockLogic", 805, strips::kGates, 4},
    {types::kNor, "CBlockLogic", 807, strips::kGates, 5},
    {types::kOnDelay, "CBlockDPR", 810, strips::kFunctions, 0},
    {types::kOffDelay, "CBlockDDR", 811, strips::kFunctions, 1},
    {types::kPulseShaping, "CBlockMPLR", 812, strips::kFunctions, 2},
    {types::kStepRelay, "CBlockPLR", 813, strips::kFunctions, 3},
    {types::kBlinker, "CBlockCPG", 814, strips::kFunctions, 4},
    {types::kRetentiveOnDelay, "CBlockRPR", 815, strips::kFunctions, 5},
    {types::kRSRelay, "CBlockRS", 816, strips::kFunctions, 6},
    {types::kUpCounter, "CBlockCOUNTER", 817, strips::kFunctions, 7},
    {types::kDownCounter, "CBlockCOUNTER", 820, strips::kFunctions, 8},
    {types::kClockSwitch, "CBlockCS", 818, strips::kFunctions, 9},
    {types::kComparator, "CBlockCOMP", 819, strips::kFunctions, 10},
    {types::kTelephone, "CBlockTelephone", 833, 0, 11},
    {types::kPlaying, "CBlockSound", 834, 0, 12},
    {types::kRecording, "CBlockSound", 835, 0, 13},
};

// Rows follow PinRowOf: rows 0..5 are codes 300..305 and rows 6..19 codes 400..413, so code 411
// lands on row 17 and has only pin 2.
constexpr std::array<std::array<int, 4>, kPinRows> kPinUsed = {{
    {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0, 1, 0}, {1, 1, 0, 1}, {1, 1, 1, 1},
    {1, 1, 1, 1}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 1},
    {1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 1}, {1, 1, 1, 0}, {1, 1, 1, 0},
    {1, 0, 0, 0}, {1, 1, 0, 1}, {0, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 0, 1},
}};

// Label string numbers of pins 0..3 and the block name, per row.
constexpr int kOut = 855, kIn1 = 850, kIn2 = 851, kIn3 = 852, kIn = 854, kTrigger = 857,
              kReset = 858, kSet = 860, kPulseIn = 861, kPlay = 865, kStop = 866, kRecord = 862;
// Same rows as the pin table; column 4 matches the type table's nameId, e.g. row 12 (code 406)
// holds 816.
constexpr std::array<std::array<int, 5>, kPinRows> kPinLabels = {{
    {kOut, kIn1, kIn2, kIn3, 800},
    {kOut, kIn1, kIn2, kIn3, 802},
    {kOut, 0, kIn, 0, 803},
    {kOut, kIn1, 0, kIn2, 804},
    {kOut, kIn1, kIn2, kIn3, 805},
    {kOut, kIn1, kIn2, kIn3, 807},
    {kOut, kTrigger, 0, 0, 810},
    {kOut, kTrigger, kReset, 0, 811},
    {kOut, kTrigger, kReset, 0, 812},
    {kOut, kTrigger, 0, kReset, 813},
    {kOut, kTrigger, kReset, 0, 814},
    {kOut, kTrigger, kReset, 0, 815},
    {kOut, kReset, 0, kSet, 816},
    {kOut, kReset, kPulseIn, 0, 817},
    {kOut, kReset, kPulseIn, 0, 820},
    {kOut, 0, 0, 0, 818},
    {kOut, kIn1, 0, kIn2, 819},
    {0, 0, kIn, 0, 833},
    {0, kPlay, 0, kStop, 834},
    {0, kRecord, 0, kStop, 835},
}};

// The function strip holds 14 cells, of which 11 are selectable; the terminal pages start at
// numbers 10 and 50.
constexpr CPalettePage kPages[] = {
    {strips::kGates, 6, 6, 300},
    {strips::kFunctions, 14, 11, 400},
    {strips::kInputs, 16, 16, 10},
    {strips::kOutputs, 8, 8, 50},
};

}  // namespace

std::span<const CBlockTypeInfo> BlockTypes() { return kTypes; }

// The first matching row wins; an unknown code gives nullptr.
const CBlockTypeInfo* FindBlockType(int code) {
  for (const auto& t : kTypes) {
    if (t.code == code) return &t;
  }
  return nullptr;
}

// Row -1 marks a code below 300 or from 100 up to 299; large rows are refused by the bound, e.g.
// 350 gives row 50 and 414 gives row 20, both nullopt.
std::optional<int> PinRowOf(int code) {
  int row = -1;
  if (code >= 300 && code <= 399) row = code - 300;
  if (code >= 400) row = code - 394;
  if (row < 0 || row >= kPinRows) return std::nullopt;
  return row;
}

// at throws std::out_of_range for a row outside 0..19.
const std::array<int, 4>& PinRowUsed(int row) { return kPinUsed.at(static_cast<size_t>(row)); }

// Both indices are bounds-checked: pins 0..3 give labels and 4 the block name.
int PinLabelId(int row, int pin) {
  return kPinLabels.at(static_cast<size_t>(row)).at(static_cast<size_t>(pin));
}

// E.g. code 302 gives group 2 and cell 2; for terminals, below 100, group and cell are left
// untouched.
bool GetImageCell(int code, int& group, int& cell) {
  if (code < 100) return false;
  group = (code - 100) / 100;
  cell = (code - 100) % 100;
  return true;
}

// Even groups draw from the gate strip, odd ones from the function strip, e.g. group 3 (code 400)
// from the function strip.
int StripOfGroup(int group) { return group % 2 == 0 ? strips::kGates : strips::kFunctions; }

std::span<const CPalettePage> PalettePages() { return kPages; }

// The ranges do not overlap, so the order of checks does not change the result. Inputs keep their
// code (3 gives I3), outputs subtract 12 (14 gives Q2), and P and M count from their first codes
// (28 gives P4, 41 gives M7). Codes 0 and 23 give an empty text.
std::string LinkLabel(int code) {
  if (links::IsM(code)) return "M" + std::to_string(code - links::kFirstM);
  if (links::IsInput(code)) return "I" + std::to_string(code);
  if (links::IsOutput(code)) return "Q" + std::to_string(code - 12);
  if (code == links::kHigh) return "HI";
  if (code == links::kLow) return "LO";
  if (links::IsP(code)) return "P" + std::to_string(code - links::kFirstP);
  return "";
}

}  // namespace nuvel
