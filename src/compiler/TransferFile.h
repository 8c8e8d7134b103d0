#pragma once
// The diagram transfer file (".vyn-fbd") shared with ladder-diagram (LAD)
// programming software: a variant byte, a record count, the 20-byte code
// records of the controller program image and a checksum. This is the file's
// layout and naming; the commands that write and read it ("FBD -> LAD",
// "LAD -> FBD") are the application's (app/TransferExport.h,
// app/TransferImporter.h).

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

namespace transfer {

constexpr size_t kRecordSize = 20;
constexpr size_t kHeaderSize = 2;    // variant byte and record count
constexpr size_t kChecksumSize = 4;  // uint32, little-endian
constexpr size_t kMinFileSize = kHeaderSize + kChecksumSize;
// A file holds exactly its header, the records byte 1 counts and the checksum:
// no valid one is longer than this.
constexpr size_t kMaxFileSize = kMinFileSize + kRecordSize * 255;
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

}  // namespace nuvel
