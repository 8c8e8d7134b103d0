/*
 * Builds and draws the print label. PrintLabelLines turns the document's fields and the path into
 * seven "Caption : value" texts. DrawPrintLabel rules a box at the right end of the band, four
 * rows high and split into two columns, then writes the first four lines down the left column and
 * the last three down the right. Each text is cut to its column with FitStart, except the file
 * line: FitFileLine shortens its folder, and if it is still too wide it is drawn in a narrower
 * font. All sizes are fixed pixel values times the document's zoom.
 */
#include "print/PrintLabel.h"

#include <algorithm>
#include <ctime>

#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "print/PrintStrings.h"

namespace nuvel {

namespace {

// With seven lines, the right column fills rows 0 to 2 and its bottom row stays empty.
constexpr int kRows = 4;  // File, Title, Size, Number on the left; the rest on the right
constexpr const char* kEllipsis = "...";

std::string Line(int captionId, const std::string& value) {
  return StrFormat("%s : %s", LoadString(captionId), value.c_str());
}

// Converts seconds since the epoch into the local calendar time that the date line prints.
std::tm LocalTime(int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

// The product is truncated toward zero: at zoom 0.5 a height of 15 becomes 7.
int32_t Scaled(float zoom, int value) {
  return static_cast<int32_t>(static_cast<float>(value) * zoom);
}

// The comparison is exact, so only a zoom of exactly 0.5 selects the small date format.
bool SmallVariant(float zoom) {
  return zoom == 0.5f;
}

// The longest start of `text` whose extent fits the room.
std::string FitStart(CDrawContext& dc, const std::string& text, int room) {
  // Drops one character at a time from the end and measures each shorter start; the result is
  // empty when not even the first character fits.
  size_t n = text.size();
  while (n > 0 && dc.GetTextExtent(text.substr(0, n)).cx > room) --n;
  return text.substr(0, n);
}

}  // namespace

std::array<std::string, 7> PrintLabelLines(const CVynDoc& doc, const std::string& path) {
  const std::tm tm = LocalTime(doc.m_timeDate);
  const char* dateFormat =
      SmallVariant(doc.m_fZoom) ? "%s : %d:%d:%d-%d:%d:%d" : "%s : %d-%d-%d %d:%d:%d";
  return {
      Line(printtext::kLabelFile, path),
      Line(printtext::kLabelTitle, doc.m_strTitle),
      Line(printtext::kLabelSize, doc.m_strSize),
      Line(printtext::kLabelNumber, doc.m_strNumber),
      StrFormat("%s : %5.2f", LoadString(printtext::kLabelRevision),
                static_cast<double>(doc.m_fRevision)),
      StrFormat(dateFormat, LoadString(printtext::kLabelDate), tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec),
      Line(printtext::kLabelDrawnBy, doc.m_strDrawnBy),
  };
}

std::string FitFileLine(CDrawContext& dc, const std::string& caption, const std::string& path,
                        int room) {
  const std::string prefix = caption + " : ";
  const std::string whole = prefix + path;
  if (dc.GetTextExtent(whole).cx <= room) return whole;
  // Both '/' and '\\' count as folder separators, so paths in either style split correctly.
  const size_t slash = path.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  // A bare file name has no folder to shorten, so it is returned whole even when it is too wide.
  if (folder.empty()) return whole;
  // Keep as much of the folder's end as fits before the name (the text grows
  // with what is kept, so the longest fitting tail is found by halving).
  auto shortened = [&](size_t keep) {
    return prefix + kEllipsis + folder.substr(folder.size() - keep) + name;
  };
  size_t lo = 0;
  // Keeping the whole folder would be wider than the whole line, which already failed, so the
  // search stops one character short. For a folder "a/b/" (size 4), hi is 3. If lo stays 0, the
  // result is "prefix...name" even when that is too wide.
  size_t hi = folder.size() - 1;
  while (lo < hi) {
    // Rounding mid up makes lo = mid always move forward: with lo 0 and hi 1, mid is 1, so the
    // loop ends.
    const size_t mid = (lo + hi + 1) / 2;
    if (dc.GetTextExtent(shortened(mid)).cx <= room) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return shortened(lo);
}

void DrawPrintLabel(CDrawContext& dc, const CVynDoc& doc, const std::string& path,
                    const CRect& band) {
  const float z = doc.m_fZoom;
  // The box is 560 pixels wide at zoom 1 and 280 at zoom 0.5, and never wider than the band.
  const int32_t width = std::min(Scaled(z, 560), band.Width());
  const CRect box{band.right - width, band.top, band.right, band.bottom};
  // The left column takes 4/7 of the width: at width 560 the split is 320 pixels in, leaving 240
  // for the right column.
  const int32_t split = box.left + width * 4 / 7;
  // Integer division: the leftover pixels of the height go to the last row.
  const int32_t rowHeight = box.Height() / kRows;

  dc.SelectPen(PenStyle::solid, 1, clr::kBlack);
  dc.SelectNullBrush();
  dc.Rectangle(box);
  for (int row = 1; row < kRows; ++row) {
    dc.MoveTo({box.left, box.top + row * rowHeight});
    dc.LineTo({box.right, box.top + row * rowHeight});
  }
  dc.MoveTo({split, box.top});
  dc.LineTo({split, box.bottom});

  CFontRequest font;
  font.height = Scaled(z, 15);
  font.width = Scaled(z, 8);
  dc.SelectFont(font);
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(clr::kBlack);
  const auto lines = PrintLabelLines(doc, path);
  // The padding is at least one pixel, even at very small zooms.
  const int32_t pad = std::max(Scaled(z, 4), 1);
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool left = i < kRows;
    const int row = static_cast<int>(left ? i : i - kRows);
    const int32_t x = (left ? box.left : split) + pad;
    // The room is clamped at 0, so a column narrower than its padding yields empty text rather
    // than a negative width.
    const int32_t room = std::max((left ? split - box.left : box.right - split) - 2 * pad, 0);
    // The window's border is drawn over the box's bottom edge: the last row's
    // text stays clear of the border's inner half.
    const int32_t lowest = box.bottom - (doc.m_nBorderPenWidth + 1) / 2 - font.height;
    // The text is centred vertically in its row but never placed below that lowest position.
    const int32_t y = std::min(box.top + row * rowHeight + (rowHeight - font.height) / 2, lowest);
    if (i != 0) {
      dc.TextOut(x, y, FitStart(dc, lines[i], room));
      continue;
    }
    std::string text = FitFileLine(dc, LoadString(printtext::kLabelFile), path, room);
    // A file name longer than the whole column is narrowed until it fits.
    const int32_t extent = dc.GetTextExtent(text).cx;
    if (extent > room && extent > 0) {
      CFontRequest narrow = font;
      // The font width scales by room/extent: width 8, room 300 and extent 400 give 6. The product
      // is computed in 64 bits, and the width never drops below 1.
      narrow.width =
          std::max(1, static_cast<int>(static_cast<int64_t>(font.width) * room / extent));
      dc.SelectFont(narrow);
      dc.TextOut(x, y, text);
      // The normal font is selected again so the remaining lines are not drawn narrowed.
      dc.SelectFont(font);
    } else {
      dc.TextOut(x, y, text);
    }
  }
}

}  // namespace nuvel
