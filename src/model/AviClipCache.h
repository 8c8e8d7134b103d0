#pragma once
// The clips one emulation view plays. Every animation object that names the
// same unchanged file shares one player, so a clip is read and decoded once
// however many objects show it (they show the same frame). The memory all
// clips of the view take is bounded: a clip that would take the view past
// the bound is refused, and plays once others have gone.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "model/AviClip.h"
#include "model/AviPlayer.h"

namespace nuvel {

class CAviClipCache {
 public:
  // Room for a few of the largest clips a player takes (a 64 MB file and two
  // pictures of 2048 x 2048 pixels) and for hundreds of ordinary ones.
  static constexpr size_t kMaxBytes = size_t{256} << 20;

  explicit CAviClipCache(size_t maxBytes = kMaxBytes) : m_nMaxBytes(maxBytes) {}

  // A file as it is on disk now: a file changed since it was read is another.
  struct CKey {
    std::string path;  // made absolute, links followed
    uintmax_t size = 0;
    int64_t modified = 0;
    friend auto operator<=>(const CKey&, const CKey&) = default;
  };
  static CKey KeyOf(const std::filesystem::path& file);

  // What an earlier load of the file gave: its player while any object still
  // shows it, or why it could not be played. Nothing when it was not loaded
  // here, or its player has gone since.
  struct CFound {
    std::shared_ptr<CAviPlayer> player;
    AviError error = AviError::none;
  };
  std::optional<CFound> Find(const CKey& key);
  // Whether a player taking `bytes` fits beside the players in use.
  bool Fits(size_t bytes);
  // Keeps what a load of the file gave, for the next object naming it.
  void Remember(const CKey& key, const std::shared_ptr<CAviPlayer>& player, AviError error);

  size_t MaxBytes() const { return m_nMaxBytes; }
  size_t BytesInUse();

 private:
  struct CEntry {
    std::weak_ptr<CAviPlayer> player;
    size_t bytes = 0;
    AviError error = AviError::none;
  };
  void DropGone();

  size_t m_nMaxBytes;
  std::map<CKey, CEntry> m_entries;
};

}  // namespace nuvel
