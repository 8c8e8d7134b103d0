#include "print/PrintLabel.h"

#include <algorithm>
#include <ctime>

#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "print/PrintStrings.h"

namespace nuvel {

namespace {

constexpr int kRows = 4;  // File, Title, Size, Number on the left; the rest on the right

std::string Line(int captionId, const std::string& value) {
  return StrFormat("%s : %s", LoadString(captionId), value.c_str());
}

std::tm LocalTime(int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

int32_t Scaled(float zoom, int value) {
  return static_cast<int32_t>(static_cast<float>(value) * zoom);
}

}  // namespace

std::array<std::string, 7> PrintLabelLines(const CVynDoc& doc, const std::string& path) {
  const std::tm tm = LocalTime(doc.m_timeDate);
  return {
      Line(printtext::kLabelFile, path),
      Line(printtext::kLabelTitle, doc.m_strTitle),
      Line(printtext::kLabelSize, doc.m_strSize),
      Line(printtext::kLabelNumber, doc.m_strNumber),
      StrFormat("%s : %5.2f", LoadString(printtext::kLabelRevision),
                static_cast<double>(doc.m_fRevision)),
      StrFormat("%s : %d-%d-%d %d:%d:%d", LoadString(printtext::kLabelDate), tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec),
      Line(printtext::kLabelDrawnBy, doc.m_strDrawnBy),
  };
}

void DrawPrintLabel(CDrawContext& dc, const CVynDoc& doc, const std::string& path,
                    const CRect& band) {
  const float z = doc.m_fZoom;
  const int32_t width = std::min(Scaled(z, 560), band.Width());
  const CRect box{band.right - width, band.top, band.right, band.bottom};
  const int32_t split = box.left + width * 4 / 7;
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

  CFontSpec font;
  font.height = Scaled(z, 15);
  font.width = Scaled(z, 8);
  dc.SelectFont(font);
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(clr::kBlack);
  const auto lines = PrintLabelLines(doc, path);
  const int32_t pad = std::max(Scaled(z, 4), 1);
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool left = i < kRows;
    const int row = static_cast<int>(left ? i : i - kRows);
    const int32_t x = (left ? box.left : split) + pad;
    const int32_t room = (left ? split - box.left : box.right - split) - 2 * pad;
    const auto fits = static_cast<size_t>(std::max(room / std::max(font.width, 1), 0));
    dc.TextOut(x, box.top + row * rowHeight + (rowHeight - font.height) / 2,
               lines[i].substr(0, fits));
  }
}

}  // namespace nuvel
