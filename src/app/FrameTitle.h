#pragma once
// Titles of the diagram windows and the block-count text of the status bar.

#include <string>

namespace nuvel {

class CMessageHost;

enum class ChildViewKind { logic, emulation, other };

// The document title followed by "-Logic" or "-Emulation". A frame holding
// any other view reports "Wrong frame Title" and keeps the document title.
// Each update is framed by two debug log lines.
std::string UpdateChildFrameTitle(const std::string& docTitle, ChildViewKind kind,
                                  CMessageHost& messages);

// "%d Blocks Used" with the count.
std::string BlocksUsedText(int blocksUsed);

}  // namespace nuvel
