#pragma once
// The print label's fields as the label dialog and the command line edit
// them, with their limits.

#include <cstdint>
#include <string>

namespace nuvel {

class CVynDoc;

namespace labellimits {
constexpr size_t kTitle = 30;
constexpr size_t kSize = 5;
constexpr size_t kNumber = 10;
constexpr size_t kDrawnBy = 30;
constexpr double kMinRevision = 0.0;
constexpr double kMaxRevision = 100.0;
}  // namespace labellimits

struct CLabelFields {
  std::string title;
  std::string size;
  std::string number;
  double revision = 0.0;
  int64_t date = 0;  // seconds since 1970
  std::string drawnBy;
};

CLabelFields LabelFieldsOf(const CVynDoc& doc);
// Whether every field keeps its limit (texts in bytes as the file stores them).
bool LabelFieldsValid(const CLabelFields& f);
// Stores the fields into the document; false, and nothing stored, when one is out of range.
bool ApplyLabelFields(CVynDoc& doc, const CLabelFields& f);

// One field from the command line: title, size, number, revision, date
// ("YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD", local time) or drawnby. False, with
// the reason in `error`, for an unknown key or a value out of range.
bool SetLabelField(CLabelFields& f, const std::string& key, const std::string& value,
                   std::string& error);

}  // namespace nuvel
