/*
 * Maps the Windows font requests of the drawings onto installed Qt fonts, and converts text
 * between its stored bytes and QString. A face name is sorted into sans, serif or mono by the
 * words it contains. Each kind then resolves, once per process, to the first installed family from
 * a fixed list. Build picks a pixel size whose ascent plus descent fits the asked height, then a
 * horizontal stretch for the asked width. MapFont keeps every built result in a cache keyed by the
 * request fields. The text functions wrap the StoredText conversions.
 */
#include "ui/qt/QtFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "base/StoredText.h"

namespace nuvel {

namespace {

enum class Kind { sans, serif, mono };

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Mono is tested first, so "DejaVu Sans Mono" is mono. "sans" is tested before "serif", so "MS
// Sans Serif" stays sans.
Kind KindOfFace(const std::string& face) {
  const std::string f = Lower(face);
  if (f.find("courier") != std::string::npos || f.find("mono") != std::string::npos ||
      f.find("consolas") != std::string::npos || f.find("fixedsys") != std::string::npos ||
      f.find("lucida console") != std::string::npos || f.find("terminal") != std::string::npos) {
    return Kind::mono;
  }
  if (f.find("sans") != std::string::npos) return Kind::sans;  // "MS Sans Serif"
  if (f.find("times") != std::string::npos || f.find("serif") != std::string::npos ||
      f.find("roman") != std::string::npos || f.find("georgia") != std::string::npos ||
      f.find("garamond") != std::string::npos || f.find("song") != std::string::npos ||
      f.find("ming") != std::string::npos) {
    return Kind::serif;
  }
  // Microsoft Sans Serif, MS Sans Serif, Arial, Tahoma, Verdana, System and
  // anything unknown.
  return Kind::sans;
}

// The first installed family of the list, else the style hint's choice.
QString FirstInstalled(std::initializer_list<const char*> families, QFont::StyleHint hint) {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : families) {
    // The comparison ignores case, and the list's own spelling is returned.
    if (installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive)) {
      return QString::fromLatin1(family);
    }
  }
  QFont f;
  f.setStyleHint(hint);
  // When no family of the list is installed, the family Qt chooses for the style hint is used.
  return f.defaultFamily();
}

QString FamilyOf(Kind kind) {
  // Filled once; the array order must follow Kind: sans, serif, mono.
  static std::once_flag once;
  static QString families[3];
  std::call_once(once, [] {
    families[0] = FirstInstalled({"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"},
                                 QFont::SansSerif);
    families[1] = FirstInstalled({"DejaVu Serif", "Liberation Serif", "Noto Serif", "FreeSerif"},
                                 QFont::Serif);
    families[2] = FirstInstalled(
        {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "FreeMono"}, QFont::Monospace);
  });
  return families[static_cast<int>(kind)];
}

QFont::Weight WeightOf(int weight) {
  if (weight <= 0) return QFont::Normal;  // the face's own weight
  // Weights are clamped to 100 to 900 and passed straight through, so 700 stays 700.
  return static_cast<QFont::Weight>(std::clamp(weight, 100, 900));
}

CMappedFont Build(const CFontRequest& asked) {
  CMappedFont m;
  // The sign only says which kind of height this is; the size is its magnitude, and 0 becomes 1.
  m.height = std::max(asked.height < 0 ? -asked.height : asked.height, 1);
  QFont font(MapFaceName(asked.face));
  font.setWeight(WeightOf(asked.weight));
  font.setItalic(asked.italic);
  font.setUnderline(asked.underline);
  font.setKerning(false);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferVerticalHinting);
  // A positive height is the cell (ascent + descent); a negative one, as in a
  // LOGFONT, the character height without the internal leading. Start from
  // the face's usual ratio and step down until the cell fits.
  const double ratio = asked.height < 0 ? 1.0 : 1.0 / 1.17;
  int pixels = std::max(static_cast<int>(std::lround(m.height * ratio)), 1);
  for (;;) {
    font.setPixelSize(pixels);
    const QFontMetricsF fm(font);
    const double cell = fm.ascent() + fm.descent();
    // A negative height takes its first size as it is; the floor of 1 pixel ends the loop in any
    // case.
    if (asked.height < 0 || cell <= m.height + 0.5 || pixels <= 1) {
      m.ascent = static_cast<int>(std::lround(fm.ascent()));
      m.cellHeight = static_cast<int>(std::lround(cell));
      break;
    }
    --pixels;
  }
  // Grow back while a larger size still fits: small heights round down hard.
  while (asked.height > 0) {
    QFont larger = font;
    larger.setPixelSize(pixels + 1);
    const QFontMetricsF fm(larger);
    const double cell = fm.ascent() + fm.descent();
    if (cell > m.height + 0.5) break;
    ++pixels;
    font = larger;
    m.ascent = static_cast<int>(std::lround(fm.ascent()));
    m.cellHeight = static_cast<int>(std::lround(cell));
  }
  if (asked.width > 0) {
    const double average = QFontMetricsF(font).averageCharWidth();
    // An asked width of 7 with an average of 6 gives a stretch of about 1.17. A width of 20 with
    // an average of 5 would give 4, which is clamped to 2.
    if (average > 0) m.stretch = std::clamp(asked.width / average, 0.5, 2.0);
  }
  m.font = font;
  return m;
}

using Key = std::tuple<std::string, int, int, int, bool, bool>;

}  // namespace

QString MapFaceName(const std::string& face) {
  return FamilyOf(KindOfFace(face));
}

const CMappedFont& MapFont(const CFontRequest& asked) {
  static std::map<Key, CMappedFont> cache;
  // Escapement is not part of the key, so rotated requests share one mapping; TextOut handles the
  // rotation itself.
  const Key key{asked.face, asked.height, asked.width, asked.weight, asked.italic, asked.underline};
  auto it = cache.find(key);
  // std::map entries stay where they are when others are inserted, so the returned reference
  // remains valid.
  if (it == cache.end()) it = cache.emplace(key, Build(asked)).first;
  return it->second;
}

QString DecodeText(const std::string& text) {
  return QString::fromStdString(StoredTextToUtf8(text));
}

std::string EncodeText(const QString& text) {
  return Utf8ToStoredText(text.toStdString());
}

bool CodePageHolds(const QString& text) {
  // Round-trips the text and compares it. A character the page turns into '?' changes the text,
  // while a literal '?' survives.
  return DecodeText(EncodeText(text)) == text;
}

}  // namespace nuvel
