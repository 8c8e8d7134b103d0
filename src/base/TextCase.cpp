#include "base/TextCase.h"

namespace nuvel {

namespace {

// Latin Extended-A pairs its letters as capital then small, on even code
// points in two runs and on odd ones in the two runs between them.
char32_t UpperLatinExtendedA(char32_t c) {
  const bool evenCapital = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool oddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (evenCapital && (c & 1) == 1) return c - 1;
  if (oddCapital && (c & 1) == 0) return c - 1;
  return c;
}

std::u32string DecodeUtf8(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

}  // namespace

char32_t UpperLetter(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0xE0) return c;
  if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;  // à to þ, but not ÷
  if (c == 0xFF) return 0x178;                     // ÿ
  if (c <= 0x17F) return UpperLatinExtendedA(c);
  if (c == 0x3C2) return 0x3A3;  // final sigma
  if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;  // full-width a to z
  return c;
}

std::u32string UpperStoredText(const std::string& text, int codePage) {
  std::u32string out = DecodeUtf8(StoredTextToUtf8(text, codePage));
  for (char32_t& c : out) c = UpperLetter(c);
  return out;
}

}  // namespace nuvel
