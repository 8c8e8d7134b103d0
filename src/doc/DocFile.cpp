#include "doc/DocFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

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
  doc.DeleteContents();
  try {
    CArchive ar(data);
    doc.Serialize(ar);
  } catch (const CArchiveException& e) {
    doc.DeleteContents();
    return {false, e.what()};
  }
  doc.SetModifiedFlag(false);
  return {};
}

bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out,
                   std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read " + path.string();
    return false;
  }
  return true;
}

bool WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> data,
                        std::string& error) {
  std::filesystem::path temp = path;
  temp += ".saving";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot create " + temp.string() + ": " + std::strerror(errno);
      return false;
    }
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      error = "cannot write " + temp.string();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot replace " + path.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

CDocFileResult LoadDocument(CVynDoc& doc, const std::filesystem::path& path) {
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
  if (!WriteFileReplacing(path, data, error)) return {false, error};
  doc.SetModifiedFlag(false);
  return {};
}

}  // namespace nuvel
