#pragma once
// Comparing stored texts without regard to case, in every letter the text
// code pages hold: Latin (Windows-1252 and the Latin letters of GBK and
// Big5), Greek, Cyrillic and the full-width letters of the Chinese pages.

#include <string>

#include "base/StoredText.h"

namespace nuvel {

// The capital letter of a lower-case one; any other character unchanged.
char32_t UpperLetter(char32_t c);
// A stored text's characters, each as its capital letter.
std::u32string UpperStoredText(const std::string& text, int codePage = TextCodePage());

}  // namespace nuvel
