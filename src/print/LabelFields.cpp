/*
 * Moves the print label's fields between the document and a CLabelFields copy and checks them.
 * SetLabelField edits one field of the copy from command-line text and gives a reason on failure.
 * LabelFieldsValid checks the whole copy against labellimits, and ApplyLabelFields writes the copy
 * back only when every field passes. Dates are read as local time and kept as seconds since 1970.
 */
#include "print/LabelFields.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "base/StringTable.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

bool ParseDate(const std::string& text, int64_t& seconds) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  // The trailing %c lifts n to 7 when anything follows the seconds, which is refused; hours and
  // minutes without seconds give n 5, also refused; a date alone stops at n 3 and keeps the time
  // at midnight.
  const int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail);
  if (n != 3 && n != 6) return false;
  if (y < 1970 || y > 2100 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 ||
      mi > 59 || s < 0 || s > 59) {
    return false;
  }
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // -1 leaves it to mktime whether summer time applies on that local date.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  // mktime rolls an overlong day into the next month, so day 31 of month 2 comes back as day 3 (2
  // in a leap year) of month 3; the changed tm_mday gives it away.
  if (t == static_cast<std::time_t>(-1) || tm.tm_mday != d) return false;  // 31 February
  seconds = static_cast<int64_t>(t);
  return true;
}

bool TakeText(std::string& field, const std::string& value, size_t limit, std::string& error) {
  // size() counts bytes, so a 30-byte title passes and a 31-byte one leaves the field as it was.
  if (value.size() > limit) {
    error = StrFormat("at most %zu characters", limit);
    return false;
  }
  field = value;
  return true;
}

}  // namespace

CLabelFields LabelFieldsOf(const CVynDoc& doc) {
  return {doc.m_strTitle,  doc.m_strSize,  doc.m_strNumber,
          doc.m_fRevision, doc.m_timeDate, doc.m_strDrawnBy};
}

bool LabelFieldsValid(const CLabelFields& f) {
  using namespace labellimits;
  return f.title.size() <= kTitle && f.size.size() <= kSize && f.number.size() <= kNumber &&
         f.drawnBy.size() <= kDrawnBy && std::isfinite(f.revision) && f.revision >= kMinRevision &&
         f.revision <= kMaxRevision;
}

bool ApplyLabelFields(CVynDoc& doc, const CLabelFields& f) {
  if (!LabelFieldsValid(f)) return false;
  doc.m_strTitle = f.title;
  doc.m_strSize = f.size;
  doc.m_strNumber = f.number;
  // The document keeps the revision as a float, so the checked double is narrowed only here.
  doc.m_fRevision = static_cast<float>(f.revision);
  doc.m_timeDate = f.date;
  doc.m_strDrawnBy = f.drawnBy;
  return true;
}

bool SetLabelField(CLabelFields& f, const std::string& key, const std::string& value,
                   std::string& error) {
  using namespace labellimits;
  if (key == "title") return TakeText(f.title, value, kTitle, error);
  if (key == "size") return TakeText(f.size, value, kSize, error);
  if (key == "number") return TakeText(f.number, value, kNumber, error);
  if (key == "drawnby") return TakeText(f.drawnBy, value, kDrawnBy, error);
  if (key == "revision") {
    char* end = nullptr;
    // strtod on an empty text parses nothing and leaves end on the terminating zero, so only the
    // empty() test refuses it; text after the number, as in "2a", leaves end on the 'a'.
    const double r = std::strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0' || !std::isfinite(r) || r < kMinRevision ||
        r > kMaxRevision) {
      error = "a number from 0 to 100";
      return false;
    }
    f.revision = r;
    return true;
  }
  if (key == "date") {
    // ParseDate writes f.date only on success, so a refused date keeps the earlier one.
    if (!ParseDate(value, f.date)) {
      error = "a date as YYYY-MM-DD or YYYY-MM-DD HH:MM:SS";
      return false;
    }
    return true;
  }
  error = "unknown label field (title, size, number, revision, date, drawnby)";
  return false;
}

}  // namespace nuvel
