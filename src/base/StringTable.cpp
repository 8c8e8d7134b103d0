/*
 * Looks texts up by number, first in a translated map set at start-up and then in an English table
 * built on first use from the included entry lists. StrFormat measures its output with one
 * vsnprintf pass, then fills it with a second.
 */
#include "base/StringTable.h"

#include <cstdarg>
#include <cstdio>
#include <unordered_map>

namespace nuvel {

namespace {

const std::unordered_map<int, const char*>& Table() {
  static const std::unordered_map<int, const char*> table = {
// One file of texts per subsystem, each a list of {number, "text"} entries.
#include "base/strings/app.inc"
#include "base/strings/comm.inc"
#include "base/strings/compiler.inc"
#include "base/strings/doc.inc"
#include "base/strings/editor.inc"
#include "base/strings/model.inc"
#include "base/strings/print.inc"
#include "base/strings/sim.inc"
  };
  return table;
}

std::unordered_map<int, std::string>& Translated() {
  static std::unordered_map<int, std::string> texts;
  return texts;
}

}  // namespace

const char* LoadString(int id) {
  const auto& translated = Translated();
  // The pointer stays valid only until SetTranslatedStrings replaces the map.
  if (auto it = translated.find(id); it != translated.end()) return it->second.c_str();
  return EnglishString(id);
}

const char* EnglishString(int id) {
  auto it = Table().find(id);
  // An unknown number gives an empty string, not null.
  return it == Table().end() ? "" : it->second;
}

void ForEachEnglishString(const std::function<void(int id, const char* english)>& visit) {
  for (const auto& [id, text] : Table()) visit(id, text);
}

void SetTranslatedStrings(std::unordered_map<int, std::string> texts) {
  Translated() = std::move(texts);
}

std::string StrFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The measuring pass uses up a va_list, so it runs on a copy and leaves args fresh for the
  // second pass.
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  // out.size() + 1 lets vsnprintf's terminating zero land in the string's own terminator slot; a
  // negative n gives an empty string.
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, format, args);
  va_end(args);
  return out;
}

}  // namespace nuvel
