#pragma once
// Loading an animation object's clip.

#include <filesystem>
#include <string>

#include "base/MessageHost.h"
#include "model/AviClip.h"

namespace nuvel {

class CAviClipCache;
class CDrawAvi;

// The message for a clip that cannot be played, naming its file.
std::string AviErrorMessage(AviError error, const std::string& path);

// Reads and checks the clip named by the object's path and shows its first
// frame. On failure the message says why and the object keeps no clip (it
// draws as an empty frame); its path and settings are never changed.
// Returns whether a clip was loaded.
// A path that names no file is also looked for beside the diagram in
// `documentFolder` (see FindStoredFile). With a cache, a file loaded before
// is shared, not read again, and the cache's bound on memory holds.
bool LoadClip(CDrawAvi& avi, CMessageHost& messages,
              const std::filesystem::path& documentFolder = {}, CAviClipCache* cache = nullptr);

}  // namespace nuvel
