/*
 * Keeps undo snapshots of one document as files in the host's undo folder, named from the title, a
 * three-digit level and a per-document numeric suffix. The suffix starts from a time stamp and is
 * kept unique among live documents through a locked set, and against files already in the folder.
 * Submit writes the next level, wrapping back to 1 after kLevels, and records the file. Restore
 * reads a level, checks it in a throw-away document and only then loads it into the real one. Undo
 * and Redo move one level down or up within 1 and the top level written.
 */
#include "doc/UndoRedoProcess.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <set>
#include <vector>

#include "base/DebugLog.h"
#include "doc/DocFile.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace fs = std::filesystem;

namespace {

// Suffixes of the documents alive in this process: two documents made in the
// same millisecond must not write each other's snapshots.
std::mutex g_suffixLock;
// A function-local static, read and changed only under g_suffixLock.
std::set<int32_t>& SuffixesInUse() {
  static std::set<int32_t> inUse;
  return inUse;
}

int32_t SuffixNumber(const std::string& suffix) {
  // The suffix has the form "." followed by the number, so the dot is dropped before parsing.
  return std::stoi(suffix.substr(1));
}

// A directory error ends the scan and counts as the suffix not being found.
bool FolderHasSuffix(const fs::path& folder, const std::string& suffix) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > suffix.size() && name.ends_with(suffix)) return true;
  }
  return false;
}

}  // namespace

// Sums UTC fields with fixed decimal weights, from milliseconds up to the year. The result is only
// a starting number: the constructor and ChooseFolder settle clashes by counting upward.
int32_t UndoTimeStampNumber() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&t, &utc);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const int64_t n = ms + 10LL * utc.tm_sec + 100LL * utc.tm_min + 1000LL * utc.tm_hour +
                    10000LL * utc.tm_mday + 100000LL * (utc.tm_mon + 1) +
                    1000000LL * (utc.tm_year + 1900);
  return static_cast<int32_t>(n);
}

CUndoRedoProcess::CUndoRedoProcess() {
  DebugLog("CUndoRedoProcess  begin  ");
  int32_t stamp = UndoTimeStampNumber();
  {
    std::lock_guard lock(g_suffixLock);
    while (!SuffixesInUse().insert(stamp).second) ++stamp;
  }
  m_strSuffix = "." + std::to_string(stamp);
  DebugLog("CUndoRedoProcess  end  ");
}

CUndoRedoProcess::~CUndoRedoProcess() {
  // Files go before the suffix is released, so no new document can claim the suffix while the
  // files remain.
  RemoveFiles();
  std::lock_guard lock(g_suffixLock);
  SuffixesInUse().erase(SuffixNumber(m_strSuffix));
}

void CUndoRedoProcess::RemoveFiles() {
  std::error_code ec;
  for (fs::path& file : m_arFiles) {
    // Empty entries are levels never written in this run.
    if (file.empty()) continue;
    fs::remove(file, ec);
    file.clear();
  }
}

std::string CUndoRedoProcess::FileNameFor(int level) const {
  std::string title = m_strTitle;
  const size_t dot = title.find('.');
  // Cuts at the first dot unless the title starts with one. "plan.vyn" becomes "plan", while
  // ".vyn" stays whole.
  if (dot != std::string::npos && dot != 0) title.resize(dot);
  // A title is a file name; a separator in it would leave the folder.
  for (char& c : title)
    if (c == '/' || c == '\\') c = '_';
  char level3[8];
  // The level is zero-padded to three digits, so level 7 gives "007".
  std::snprintf(level3, sizeof level3, "%03d", level);
  return title + level3 + m_strSuffix;
}

void CUndoRedoProcess::ChooseFolder() {
  const fs::path folder = m_pDoc->Host().UndoFolder();
  // The same folder as before needs no work. An empty folder means undo is off.
  if (folder == m_strDir) return;
  m_strDir = folder;
  if (m_strDir.empty()) return;
  std::error_code ec;
  fs::create_directories(m_strDir, ec);
  // Files of another running copy, or of a run that ended abnormally, may
  // carry the same suffix: take the next free number before writing any.
  std::lock_guard lock(g_suffixLock);
  int32_t stamp = SuffixNumber(m_strSuffix);
  const int32_t first = stamp;
  // Advances while any file in the folder ends with the suffix, or while a changed number is held
  // by another live document.
  while (FolderHasSuffix(m_strDir, m_strSuffix) ||
         (stamp != first && SuffixesInUse().count(stamp))) {
    ++stamp;
    m_strSuffix = "." + std::to_string(stamp);
  }
  // The registration in the set moves to the new number.
  if (stamp != first) {
    SuffixesInUse().erase(first);
    SuffixesInUse().insert(stamp);
  }
}

bool CUndoRedoProcess::Fail(const std::string& what) {
  m_strLastError = what;
  // The message is shown only once a document is attached.
  if (m_pDoc) m_pDoc->Host().Messages().ShowText(what, MsgIcon::error);
  return false;
}

bool CUndoRedoProcess::Submit(CVynDoc& doc) {
  DebugLog("CUndoRedoProcess::Submit  begin  ");
  m_pDoc = &doc;
  ChooseFolder();
  if (m_strDir.empty()) return false;
  m_strLastError.clear();
  // The level after the document's current one, wrapping to 1 past kLevels.
  m_nLevel = doc.m_nUndoLevel + 1;
  if (m_nLevel > kLevels) m_nLevel = 1;
  m_strFile = m_strDir / FileNameFor(m_nLevel);
  std::vector<uint8_t> bytes;
  try {
    bytes = SaveDocumentToBytes(doc);
  } catch (const std::exception& e) {
    DebugLog("CUndoRedoProcess::Submit  end  ");
    return Fail("The undo snapshot could not be made: " + std::string(e.what()));
  }
  std::string error;
  if (!WriteFileReplacing(m_strFile, bytes, error)) {
    DebugLog("CUndoRedoProcess::Submit  end  ");
    return Fail("The undo snapshot could not be written: " + error);
  }
  // After a Save As the title differs: the level's file under the old
  // title is replaced by this one and must not stay behind.
  fs::path& previous = m_arFiles[static_cast<size_t>(m_nLevel)];
  if (!previous.empty() && previous != m_strFile) {
    std::error_code ec;
    fs::remove(previous, ec);
  }
  previous = m_strFile;
  // The top, the current and the written level all become the new level. CanRedo compares against
  // the top, so levels above it can no longer be redone.
  m_nTop = doc.m_nUndoLevel = doc.m_nUndoWritten = m_nLevel;
  return true;
}

bool CUndoRedoProcess::Restore(int level, const std::function<void()>& onRestored) {
  m_strLastError.clear();
  m_nLevel = level;
  // Uses the path recorded by Submit, or rebuilds the name for a level not written in this run.
  m_strFile = m_arFiles[static_cast<size_t>(level)];
  if (m_strFile.empty()) m_strFile = m_strDir / FileNameFor(level);
  // Read and check the whole snapshot before the document is touched.
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(m_strFile, bytes, error)) {
    return Fail("The undo snapshot could not be read (" + error + "); the diagram stays as it is.");
  }
  {
    // The trial document lives only inside this block. A damaged snapshot fails here without
    // touching the real diagram.
    CVynDoc trial;
    if (const CDocFileResult checked = LoadDocumentFromBytes(trial, bytes); !checked) {
      return Fail("The undo snapshot " + m_strFile.string() + " is damaged (" + checked.error +
                  "); the diagram stays as it is.");
    }
  }
  CVynDoc& doc = *m_pDoc;
  // The flag stays set through the load and the callback, and is cleared afterwards.
  doc.m_bRestoring = 1;
  const CDocFileResult loaded = LoadDocumentFromBytes(doc, bytes);
  doc.m_nUndoLevel = level;
  doc.SetModifiedFlag(true);
  if (loaded && onRestored) onRestored();
  doc.m_bRestoring = 0;
  return loaded ? true : Fail(loaded.error);
}

bool CUndoRedoProcess::Undo(const std::function<void()>& onRestored) {
  if (!m_pDoc) return false;
  const int level = m_pDoc->m_nUndoLevel - 1;
  // Level 1 is the lowest, so undo stops there.
  if (level <= 0) return false;
  return Restore(level, onRestored);
}

bool CUndoRedoProcess::Redo(const std::function<void()>& onRestored) {
  if (!m_pDoc || !CanRedo()) return false;
  return Restore(m_pDoc->m_nUndoLevel + 1, onRestored);
}

bool CUndoRedoProcess::CanUndo() const {
  return m_pDoc && m_pDoc->m_nUndoLevel > 1;
}

bool CUndoRedoProcess::CanRedo() const {
  // Redo needs a level written before and a current level below the top that Submit last set.
  return m_pDoc && m_pDoc->m_nUndoLevel > 0 && m_pDoc->m_nUndoWritten > 0 &&
         m_pDoc->m_nUndoLevel < m_nTop;
}

}  // namespace nuvel
