/*
 * Keys each clip by its resolved path, size and write time, and keeps per key a weak handle to the
 * shared player, the bytes it took and the load's error. Entries whose player has gone are dropped
 * before every lookup or byte count. Failed loads hold no player and stay, so a failing file is
 * refused again without rereading until its size or time changes.
 */
#include "model/AviClipCache.h"

#include <chrono>
#include <system_error>

namespace nuvel {

CAviClipCache::CKey CAviClipCache::KeyOf(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  CKey key;
  // If making the path absolute or canonical fails, the path as given becomes the key.
  const fs::path canonical = fs::weakly_canonical(fs::absolute(file, ec), ec);
  key.path = (ec ? file : canonical).string();
  key.size = fs::file_size(file, ec);
  // A size or time that cannot be read stays 0, so that part of the key stops telling files apart.
  if (ec) key.size = 0;
  const auto modified = fs::last_write_time(file, ec);
  if (!ec) {
    key.modified =
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
  }
  return key;
}

void CAviClipCache::DropGone() {
  std::erase_if(m_entries, [](const auto& item) {
    return item.second.error == AviError::none && item.second.player.expired();
  });
}

std::optional<CAviClipCache::CFound> CAviClipCache::Find(const CKey& key) {
  DropGone();
  const auto it = m_entries.find(key);
  if (it == m_entries.end()) return std::nullopt;
  return CFound{it->second.player.lock(), it->second.error};
}

size_t CAviClipCache::BytesInUse() {
  DropGone();
  size_t total = 0;
  for (const auto& [key, entry] : m_entries) total += entry.bytes;
  return total;
}

bool CAviClipCache::Fits(size_t bytes) {
  const size_t used = BytesInUse();
  // Two comparisons keep used + bytes from overflowing; e.g. a 256 MB bound with 200 MB used
  // refuses a 60 MB player, since 60 > 56.
  return used <= m_nMaxBytes && bytes <= m_nMaxBytes - used;
}

void CAviClipCache::Remember(const CKey& key, const std::shared_ptr<CAviPlayer>& player,
                             AviError error) {
  m_entries[key] = {player, player ? player->Bytes() : 0, error};
}

}  // namespace nuvel
