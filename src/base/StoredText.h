#pragma once
// Texts as diagram files and the controller store them: bytes of the PC's
// text code page (GBK with the Chinese Simplified interface, Big5 with
// Chinese Traditional, Windows-1252 otherwise), or UTF-8 where a newer file
// holds it. The window works in UTF-8; these functions convert both ways and
// never fail.

#include <cstddef>
#include <string>

namespace nuvel {

namespace codepage {
constexpr int kWestern = 1252;
constexpr int kGbk = 936;
constexpr int kBig5 = 950;
}  // namespace codepage

// The code page of stored texts on this PC; Windows-1252 until set. Set once
// at start-up from the interface language, before other threads run.
int TextCodePage();
void SetTextCodePage(int codePage);
// The code page that goes with an interface language index.
int CodePageOfLanguage(int languageIndex);
// The marker a program image carries for the code page of its texts: 1 for
// GBK, 2 for Big5, 3 for any other.
int CodePageMarker(int codePage);

// Valid UTF-8 comes back unchanged; any other text is read in the code page,
// where a byte that starts no character becomes U+FFFD.
std::string StoredTextToUtf8(const std::string& text, int codePage = TextCodePage());
// Typed text (UTF-8) in the code page; a character the page cannot hold
// becomes '?'.
std::string Utf8ToStoredText(const std::string& utf8, int codePage = TextCodePage());
// UTF-16 characters (as older files may hold them) in the code page.
std::string Utf16ToStoredText(const std::u16string& text, int codePage = TextCodePage());
// How many bytes of a stored text fit into maxBytes without cutting a
// character in two (a GBK or Big5 pair, a UTF-8 sequence).
size_t StoredTextFit(const std::string& text, size_t maxBytes, int codePage = TextCodePage());
// The text cut to at most maxBytes at the last whole character.
std::string FitStoredText(const std::string& text, size_t maxBytes, int codePage = TextCodePage());

}  // namespace nuvel
