#pragma once
// Undo and redo over whole-document snapshots. After every completed edit the
// document is written, with the same bytes Save writes, into a numbered
// snapshot file (levels 1 to 98, then the numbering starts at 1 again) in the
// snapshot folder the document's host names. Undo and Redo read the level
// below or above back. A snapshot is read completely before the document is
// touched, so a missing or damaged file leaves the diagram as it was and
// says what failed. The document owns one of these; its files go when the
// document goes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace nuvel {

class CVynDoc;

class CUndoRedoProcess {
 public:
  static constexpr int kLevels = 98;

  CUndoRedoProcess();
  ~CUndoRedoProcess();
  CUndoRedoProcess(const CUndoRedoProcess&) = delete;
  CUndoRedoProcess& operator=(const CUndoRedoProcess&) = delete;

  // Writes the next snapshot of the document; false (and a message through
  // the document's host) when it could not be written. Without a snapshot
  // folder undo is off: nothing is written and the answer is false, silently.
  bool Submit(CVynDoc& doc);
  // Read the level below or above back into the document of the last
  // Submit. `onRestored` runs while the document's m_bRestoring is set, right
  // after the snapshot loaded (the view lays itself out again there).
  bool Undo(const std::function<void()>& onRestored = {});
  bool Redo(const std::function<void()>& onRestored = {});
  bool CanUndo() const;
  bool CanRedo() const;

  // The file name a level is written under: the document's title up to its
  // first dot, the level in three digits, then this document's suffix.
  std::string FileNameFor(int level) const;
  // The title the snapshot names start with ("Untitled" until told).
  void SetTitle(const std::string& title) { m_strTitle = title; }
  const std::string& Suffix() const { return m_strSuffix; }
  int Top() const { return m_nTop; }
  // Why the last Submit, Undo or Redo failed; empty after a success.
  const std::string& LastError() const { return m_strLastError; }
  // Removes every snapshot file this document wrote.
  void RemoveFiles();

  int32_t m_nLevel = 0;
  std::filesystem::path m_strFile;
  CVynDoc* m_pDoc = nullptr;
  std::filesystem::path m_strDir;

 private:
  bool Restore(int level, const std::function<void()>& onRestored);
  bool Fail(const std::string& what);
  void ChooseFolder();

  int32_t m_nTop = 0;
  std::string m_strSuffix;
  std::string m_strTitle = "Untitled";
  std::string m_strLastError;
  // The file each level was last written to: a later Save As changes the
  // title, and the older levels must still be found.
  std::array<std::filesystem::path, kLevels + 1> m_arFiles;
};

// The time stamp number that keeps the snapshots of different documents and
// runs apart: ms + 10 s + 100 min + 1000 h + 10000 day + 100000 month +
// 1000000 year, from the current UTC time.
int32_t UndoTimeStampNumber();

}  // namespace nuvel
