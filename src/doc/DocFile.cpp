/*
 * Turns a document into archive bytes and back, and wraps that in whole-file reads and replacing
 * writes. Both byte functions register the model classes before the archive is used. A load clears
 * the document before reading and again when the archive throws, so a half-read diagram never
 * stays.
 */
#include "doc/DocFile.h"

#include "base/Archive.h"
#include "doc/VynDoc.h"
#include "model/ModelClasses.h"

namespace nuvel {

std::vector<uint8_t> SaveDocumentToBytes(CVynDoc& doc) {
  RegisterModelClasses();
  CArchive ar;
  doc.Serialize(ar);
  return ar.TakeBuffer();
}

CDocFileResult LoadDocumentFromBytes(CVynDoc& doc, std::span<const uint8_t> data) {
  RegisterModelClasses();
  // Cleared first so the archive's objects are not added to the old diagram.
  doc.DeleteContents();
  try {
    CArchive ar(data);
    doc.Serialize(ar);
  } catch (const CArchiveException& e) {
    doc.DeleteContents();
    return {false, e.what()};
  }
  // Only a complete read clears the modified flag.
  doc.SetModifiedFlag(false);
  return {};
}

CDocFileResult LoadDocument(CVynDoc& doc, const std::filesystem::path& path) {
  RemoveStaleSaves(path);
  std::vector<uint8_t> data;
  std::string error;
  if (!ReadWholeFile(path, data, error)) {
    doc.DeleteContents();
    return {false, error};
  }
  return LoadDocumentFromBytes(doc, data);
}

CDocFileResult SaveDocument(CVynDoc& doc, const std::filesystem::path& path) {
  doc.PrepareSave();
  std::vector<uint8_t> data;
  try {
    data = SaveDocumentToBytes(doc);
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
  std::string error;
  // On a failed write the modified flag keeps its old value, so the document still counts as
  // unsaved.
  if (!WriteFileReplacing(path, data, error)) return {false, error};
  doc.SetModifiedFlag(false);
  return {};
}

}  // namespace nuvel
