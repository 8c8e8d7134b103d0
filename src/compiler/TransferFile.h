#pragma once
// The diagram transfer file (".vyn-fbd") shared with ladder-diagram (LAD)
// programming software: a variant byte, a record count, the 20-byte code
// records of the controller program image and a checksum. The export writes
// the records of a diagram's program (command "FBD -> LAD"); the import
// (CTransferImporter, command "LAD -> FBD") builds a new diagram from them.
// Everything the windows do around both goes through CTransferHost.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace nuvel {

class CVynDoc;
class CVYNCoreRule;
class CLineRouter;
class CMessageHost;

namespace transfer {

constexpr size_t kRecordSize = 20;
constexpr size_t kHeaderSize = 2;    // variant byte and record count
constexpr size_t kChecksumSize = 4;  // uint32, little-endian
constexpr size_t kMinFileSize = kHeaderSize + kChecksumSize;
constexpr int kMaxExportRecords = 130;  // record slots of the program image
constexpr int kMaxImportRecords = 128;  // the import's record store

constexpr uint8_t kVariantSmall = 0;  // 6 inputs and 4 outputs
constexpr uint8_t kVariantLarge = 1;  // 12 inputs and 8 outputs

constexpr const char* kExtension = ".vyn-fbd";
constexpr const char* kUpperExtension = ".VYN-FBD";
// The open dialog's filter, in the platform's "text|pattern|" form.
constexpr const char* kOpenFilter = "Nuvel  Fbdfiles(*.vyn-fbd)|*.vyn-fbd|All files(*.*)|*.*|";

// The messages, word for word (the blanks belong to them).
constexpr const char* kExportFailed = "Transform failed !";
constexpr const char* kNothingToExport = "0 blocks,transform abort !";
constexpr const char* kExportFinished = "Transform finished !";
constexpr const char* kNotTransferName = "this file is not a vyn-fbd file !";
constexpr const char* kCannotOpen = "Could not open  the source file";
constexpr const char* kNotTransferFile = "this file is not a  Vyn-fbd file";
constexpr const char* kBadChecksum = " this file is not a  VynFile";

using Record = std::array<uint8_t, kRecordSize>;

// How the name rule treats the folders of a path. The Windows rule lower-cases the
// whole path, which on a file system that tells cases apart would name a
// folder that does not exist; there only the new file's own name is
// lower-cased.
enum class FolderCase { lower, keep };
#ifdef _WIN32
constexpr FolderCase kPlatformFolderCase = FolderCase::lower;
#else
constexpr FolderCase kPlatformFolderCase = FolderCase::keep;
#endif

// The export's file name: the document's full path name cut before its
// first "." and lower-cased, followed by ".vyn-fbd". A dot in a folder name
// cuts there (C:\Data.old\Pump.wex gives c:\data.vyn-fbd); a diagram never
// saved (empty path) gives ".vyn-fbd" in the current folder.
std::string TransferFileName(const std::string& pathName, FolderCase folders = kPlatformFolderCase);

// The import's name check: the title (the upper-cased file name, without its
// folder, up to its first ".VYN-FBD"), or nothing when ".VYN-FBD" is missing
// or stands at the name's first character.
std::optional<std::string> TransferTitle(const std::string& path);

// The sum of the bytes taken as unsigned values, modulo 2^32.
uint32_t Checksum(std::span<const uint8_t> bytes);

// A whole transfer file: variant, count, the records, the checksum.
std::vector<uint8_t> FileBytes(uint8_t variant, std::span<const Record> records);

// The records of the image built last that go into a transfer file: the
// slots from slot 0 whose type byte is not 0, up to the first that is 0 and
// at most 130.
std::vector<Record> ExportRecords(const CVYNCoreRule& rule);

}  // namespace transfer

// What the export and the import ask of the windows around them. Every call
// has a harmless default, so both run without any window (tests, the
// command-line tool); the import then makes no diagram, since only the host
// can own one.
class CTransferHost {
 public:
  virtual ~CTransferHost() = default;
  virtual CMessageHost& Messages();
  // The application's terminal count: the inputs plus outputs of
  // the diagram last made or loaded. The export writes variant 1 for 20.
  virtual int TerminalCount(const CVynDoc& doc) const;
  // The export's wait between deleting the old file and creating the new one.
  virtual void Pause(int milliseconds);

  // The platform's open dialog with the read-only box hidden; nothing on
  // Cancel.
  virtual std::optional<std::string> AskTransferFile(const std::string& /*filter*/) {
    return std::nullopt;
  }
  // A new, empty document through the document template, as File New makes
  // it but without asking (no terminals yet), shown in its frames with its
  // editor view active; nullptr when none could be made. The host owns it.
  virtual CVynDoc* NewDocument() { return nullptr; }
  virtual void SetDocumentTitle(CVynDoc& /*doc*/, const std::string& /*title*/) {}
  // The scroll position of the active editor view.
  virtual CPoint ScrollPosition(const CVynDoc& /*doc*/) { return {0, 0}; }
  virtual void RefreshViews(CVynDoc& /*doc*/) {}
  // The routers of the document's editor views, one entry per view. Without
  // windows: one entry without re-routing, so that the lines are still made.
  virtual std::vector<CLineRouter*> EditorViews(CVynDoc& /*doc*/) { return {nullptr}; }
  // The Save command (57603) of the main frame: the user stores the new
  // diagram at once, the title proposed as its name.
  virtual void SaveNewDocument(CVynDoc& /*doc*/) {}
};

enum class ExportOutcome { failed, nothing, finished };

struct CExportResult {
  ExportOutcome outcome = ExportOutcome::failed;
  std::string fileName;
  int nRecords = 0;  // records written
  std::string message;
};

// Command 32820 "FBD -> LAD": writes the program of the document into the
// transfer file named by the rule above. The image is built with `rule`
// (the main frame's compiler object) as steps 1 to 4 of the build; neither
// the line check nor the program check runs first. Each outcome shows its
// message through the host.
CExportResult ExportTransferFile(const CVynDoc& doc, const std::string& pathName,
                                 CVYNCoreRule& rule, CTransferHost& host);
// The same into a file named by the caller.
CExportResult ExportTransferFileTo(const CVynDoc& doc, const std::string& fileName,
                                   CVYNCoreRule& rule, CTransferHost& host);

}  // namespace nuvel
