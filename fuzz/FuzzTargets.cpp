/*
 * Maps a target's folder name to its function, and turns a broken promise into a process stop.
 */
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace nuvel::fuzz {

FuzzFunction FuzzTargetNamed(std::string_view name) {
  struct Entry {
    std::string_view name;
    FuzzFunction function;
  };
  static constexpr Entry kTargets[] = {
      {"diagram", FuzzDiagram}, {"transfer", FuzzTransfer}, {"frame", FuzzFrame},
      {"engine", FuzzEngine},   {"image", FuzzImage},       {"siminputs", FuzzSimInputs},
      {"config", FuzzConfig},   {"avi", FuzzAvi},           {"edit", FuzzEdit},
  };
  // A linear search that needs an exact, case-sensitive match. An unknown name falls through to
  // nullptr.
  for (const Entry& e : kTargets) {
    if (e.name == name) return e.function;
  }
  return nullptr;
}

void FuzzFinding(const std::string& what) {
  std::fprintf(stderr, "nuvel fuzz finding: %s\n", what.c_str());
  // The message is printed first because abort ends the process at once, so the finding shows up
  // as a crash.
  std::abort();
}

}  // namespace nuvel::fuzz
