#pragma once
// The fonts the drawings ask for ("Microsoft Sans Serif", "Times New Roman",
// ...) are Windows faces. Each is mapped to an installed face of the same
// kind (DejaVu Sans, Serif or Sans Mono when present), sized so that its cell
// is as high as the asked pixel height, and stretched horizontally so that
// its average character is as wide as the asked pixel width. Texts then take
// the room the drawings reckon with.

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <string>

#include "base/DrawContext.h"

namespace nuvel {

struct CMappedFont {
  QFont font;            // the installed face at its pixel size
  double stretch = 1.0;  // horizontal scale that gives the asked average width
  int ascent = 0;        // baseline below the top of the cell, in pixels
  int cellHeight = 0;    // the face's ascent + descent, at most the asked height
  int height = 0;        // the asked height: the cell GDI would have used
};

// The installed family for a Windows face name.
QString MapFaceName(const std::string& face);

// The mapped font of a font description; results are cached, so this is cheap to call.
const CMappedFont& MapFont(const CFontRequest& asked);

// Text as the system layer keeps it: UTF-8 when it is valid UTF-8 (the string
// table), otherwise bytes of the PC's text code page as diagram files and
// the controller store them (GBK, Big5 or Windows-1252).
QString DecodeText(const std::string& text);
// Typed text as diagram files and the controller store it: in the PC's text
// code page, a character the page cannot hold as '?'.
std::string EncodeText(const QString& text);
// Whether the text code page holds every character of the text (EncodeText
// turns the others into "?").
bool CodePageHolds(const QString& text);
// What a dialog says after it turned characters into "?".
constexpr const char* kReplacedCharacters =
    QT_TRANSLATE_NOOP("Nuvel", "Characters the text code page cannot hold were replaced by \"?\".");

}  // namespace nuvel
