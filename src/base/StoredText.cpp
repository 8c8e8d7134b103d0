/*
 * Converts stored texts between the PC's code page and UTF-8 through iconv, and measures how much
 * of a text fits a byte limit. When reading, Utf8CharEnd first checks whether the bytes are
 * already UTF-8, and only other text goes through Convert. Convert writes a replacement for each
 * sequence it cannot convert and carries on, so no call fails. The current code page is kept in
 * one atomic, which the public functions use as their default.
 */
#include "base/StoredText.h"

#include <iconv.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <string_view>

namespace nuvel {

namespace {

std::atomic<int> g_nTextCodePage{codepage::kWestern};

// Where a character starting at byte i of valid UTF-8 ends; 0 when the text
// is not UTF-8 there.
size_t Utf8CharEnd(std::string_view text, size_t i) {
  const auto c = static_cast<uint8_t>(text[i]);
  size_t extra;
  uint32_t min;
  if (c < 0x80) return i + 1;
  if ((c & 0xE0) == 0xC0) {
    extra = 1;
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    min = 0x10000;
  } else {
    return 0;
  }
  // Fewer than `extra` bytes after the lead means the character is cut off: a lone 0xC3 at the end
  // gives 1 - 0 <= 1, so 0.
  if (text.size() - i <= extra) return 0;
  // Keeps the lead byte's payload bits: 0x1F for a pair, 0x0F for three bytes, 0x07 for four.
  uint32_t code = c & (0x3F >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    const auto b = static_cast<uint8_t>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    code = code << 6 | (b & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, below 0x80), code points past U+10FFFF, and UTF-16
  // surrogates.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return i + extra + 1;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    i = Utf8CharEnd(text, i);
    if (i == 0) return false;
  }
  return true;
}

const char* IconvName(int codePage) {
  switch (codePage) {
    case codepage::kGbk:
      return "CP936";
    case codepage::kBig5:
      return "CP950";
    default:
      return "CP1252";
  }
}

bool IsDoubleByte(int codePage) {
  return codePage == codepage::kGbk || codePage == codepage::kBig5;
}

// One iconv conversion. A sequence the source cannot hold or the target
// cannot take is skipped (one byte, or one UTF-8 character when reading
// UTF-8) and `replacement` goes out in its place.
std::string Convert(std::string_view in, const char* from, const char* to, bool fromUtf8,
                    std::string_view replacement) {
  iconv_t cd = iconv_open(to, from);
  // Without a converter, the bytes come back unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  out.reserve(in.size() * 3 / 2 + 8);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buffer[256];
  while (srcLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    // E2BIG only means the 256-byte buffer filled up; it has already been appended, so the loop
    // goes on from where iconv stopped.
    if (r != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ or EINVAL (a character cut off at the end): skip it.
    size_t skip = 1;
    if (fromUtf8) {
      const std::string_view rest(src, srcLeft);
      const size_t end = Utf8CharEnd(rest, 0);
      // An invalid UTF-8 byte is skipped alone, and a valid character the target lacks is skipped
      // whole, so one replacement stands for it.
      skip = end == 0 ? 1 : end;
    }
    src += skip;
    srcLeft -= skip;
    out += replacement;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

}  // namespace

int TextCodePage() {
  return g_nTextCodePage.load(std::memory_order_relaxed);
}

void SetTextCodePage(int codePage) {
  g_nTextCodePage.store(codePage, std::memory_order_relaxed);
}

int CodePageOfLanguage(int languageIndex) {
  if (languageIndex == 4) return codepage::kGbk;
  if (languageIndex == 5) return codepage::kBig5;
  return codepage::kWestern;
}

int CodePageMarker(int codePage) {
  if (codePage == codepage::kGbk) return 1;
  if (codePage == codepage::kBig5) return 2;
  return 3;
}

std::string StoredTextToUtf8(const std::string& text, int codePage) {
  // Bytes that happen to form valid UTF-8 are taken as UTF-8, even if they were written in the
  // code page.
  if (IsValidUtf8(text)) return text;
  return Convert(text, IconvName(codePage), "UTF-8", false, "\xEF\xBF\xBD");
}

std::string Utf8ToStoredText(const std::string& utf8, int codePage) {
  return Convert(utf8, "UTF-8", IconvName(codePage), true, "?");
}

std::string Utf16ToStoredText(const std::u16string& text, int codePage) {
  const std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  const std::string utf8 = Convert(bytes, "UTF-16LE", "UTF-8", false, "?");
  return Utf8ToStoredText(utf8, codePage);
}

size_t StoredTextFit(const std::string& text, size_t maxBytes, int codePage) {
  if (text.size() <= maxBytes) return text.size();
  size_t end = 0;
  if (IsValidUtf8(text)) {
    // Takes whole characters while each one ends within maxBytes: for 61 C3 A9 and maxBytes 2, 'a'
    // ends at 1 and é at 3, so the result is 1.
    for (size_t next; end < text.size() && (next = Utf8CharEnd(text, end)) <= maxBytes;) end = next;
    return end;
  }
  // In Windows-1252 every byte is a character, so any cut is whole.
  if (!IsDoubleByte(codePage)) return maxBytes;
  // GBK and Big5: a byte from 0x81 on starts a pair.
  while (end < maxBytes) {
    const size_t size = static_cast<uint8_t>(text[end]) >= 0x81 ? 2 : 1;
    // For 41 C4 E3 and maxBytes 2: 'A' brings end to 1, then the pair would end at 3, so the
    // result is 1.
    if (end + size > maxBytes) break;
    end += size;
  }
  return end;
}

std::string FitStoredText(const std::string& text, size_t maxBytes, int codePage) {
  return text.substr(0, StoredTextFit(text, maxBytes, codePage));
}

}  // namespace nuvel
