#pragma once
// Texts as diagram files store them: single bytes of the Windows-1252 code
// page, or UTF-8 where a newer file holds it. Turned into UTF-8 for output
// that must be valid UTF-8 (JSON, the window's text), never failing.

#include <string>

namespace nuvel {

// Valid UTF-8 comes back unchanged; any other text is read as Windows-1252,
// whose five unassigned bytes become U+FFFD.
std::string StoredTextToUtf8(const std::string& text);

}  // namespace nuvel
