#pragma once
// The object stream that diagram files, undo snapshots and clipboard copies
// are made of: little-endian primitives, counted strings, and objects written
// with class descriptions and back references in one shared index space.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/RuntimeClass.h"

namespace nuvel {

class CArchiveException : public std::runtime_error {
 public:
  enum class Cause { endOfFile, badIndex, badClass, badSchema, badValue };

  CArchiveException(Cause cause, size_t offset, const std::string& detail);

  Cause m_cause;
  size_t m_offset;  // byte offset in the stream where the failure was found
  static const char* CauseName(Cause cause);
};

// Result of reading an object pointer: a new object is handed over in `owned`;
// a back reference or a null pointer leaves `owned` empty and sets only `p`.
struct CReadObject {
  CObject* p = nullptr;
  std::unique_ptr<CObject> owned;
};

// What the objects being loaded may ask of their owner (the document sets
// itself here so that lines can find their blocks).
class CArchiveContext {
 public:
  virtual ~CArchiveContext() = default;
};

class CArchive {
 public:
  static constexpr uint32_t kMaxEntries = 0x3FFFFFFE;

  // A storing archive collects bytes in memory.
  CArchive();
  // A loading archive reads from the given bytes, which must outlive it.
  explicit CArchive(std::span<const uint8_t> data);

  bool IsStoring() const { return m_bStoring; }
  bool IsLoading() const { return !m_bStoring; }

  const std::vector<uint8_t>& Buffer() const { return m_out; }
  std::vector<uint8_t> TakeBuffer() { return std::move(m_out); }
  size_t GetPosition() const { return m_bStoring ? m_out.size() : m_pos; }
  size_t Remaining() const { return m_bStoring ? 0 : m_in.size() - m_pos; }

  // Primitives.
  void WriteByte(uint8_t v);
  void WriteWord(uint16_t v);
  void WriteInt(int32_t v);
  void WriteDWord(uint32_t v);
  void WriteFloat(float v);
  void WriteDouble(double v);
  void WriteTime(int64_t secondsSince1970);
  void Write(std::span<const uint8_t> bytes);
  uint8_t ReadByte();
  uint16_t ReadWord();
  int32_t ReadInt();
  uint32_t ReadDWord();
  float ReadFloat();
  double ReadDouble();
  int64_t ReadTime();
  void Read(std::span<uint8_t> out);
  // A value that no diagram can hold (a coordinate far outside any page, a
  // size below zero, a time beyond its dialog) fails the read with a
  // bad-value error naming the field and the offset where its bytes start.
  int32_t ReadIntIn(int32_t lo, int32_t hi, const char* field);
  float ReadFloatIn(float lo, float hi, const char* field);
  double ReadDoubleIn(double lo, double hi, const char* field);
  int32_t ReadCoordinate(const char* field) {
    return ReadIntIn(-kMaxCoordinate, kMaxCoordinate, field);
  }
  // Identities, pin and link codes, line numbers and step counts: any value a
  // real diagram holds, kept a step away from overflow when counted on.
  int32_t ReadNumber(const char* field) {
    return ReadIntIn(-kMaxStoredNumber, kMaxStoredNumber, field);
  }
  int32_t ReadBlockSize(const char* field) { return ReadIntIn(0, kMaxBlockSize, field); }
  // Writing checks the same limit, so a saved diagram always opens again:
  // a coordinate the reader would refuse fails the save instead.
  void WriteCoordinate(int32_t v, const char* field);
  void ExchangeCoordinate(int32_t& v, const char* field) {
    IsStoring() ? WriteCoordinate(v, field) : void(v = ReadCoordinate(field));
  }
  [[noreturn]] void FailValue(size_t offset, const std::string& field,
                              const std::string& value) const;

  // Counts and strings.
  void WriteCount(uint32_t count);
  uint32_t ReadCount();
  void WriteString(const std::string& s);
  std::string ReadString();

  // Objects.
  void WriteObject(const CObject* p);
  CReadObject ReadObject(const CRuntimeClass* expected);

  // Both directions in one call, as most Serialize functions want.
  void Exchange(int32_t& v) { IsStoring() ? WriteInt(v) : void(v = ReadInt()); }
  void Exchange(uint8_t& v) { IsStoring() ? WriteByte(v) : void(v = ReadByte()); }
  void Exchange(uint16_t& v) { IsStoring() ? WriteWord(v) : void(v = ReadWord()); }
  void Exchange(uint32_t& v) { IsStoring() ? WriteDWord(v) : void(v = ReadDWord()); }
  void Exchange(float& v) { IsStoring() ? WriteFloat(v) : void(v = ReadFloat()); }
  void Exchange(double& v) { IsStoring() ? WriteDouble(v) : void(v = ReadDouble()); }
  void Exchange(std::string& v) { IsStoring() ? WriteString(v) : void(v = ReadString()); }
  // A 32-bit member kept in the stream as its low 16 bits.
  void ExchangeLow16(int32_t& v) {
    IsStoring() ? WriteWord(static_cast<uint16_t>(v)) : void(v = ReadWord());
  }
  void ExchangeBytes(std::span<uint8_t> v) { IsStoring() ? Write(v) : Read(v); }

  CArchiveContext* m_pContext = nullptr;

  [[noreturn]] void Fail(CArchiveException::Cause cause, const std::string& detail) const;

 private:
  const uint8_t* Take(size_t n);
  void WriteClassTag(const CRuntimeClass* cls);
  uint32_t NextIndex();
  const CRuntimeClass* ReadClassDescription();

  bool m_bStoring;
  std::vector<uint8_t> m_out;
  std::span<const uint8_t> m_in;
  size_t m_pos = 0;

  uint32_t m_nMapCount = 1;  // next index; 0 stands for the null pointer
  std::map<const void*, uint32_t> m_storeMap;
  struct LoadEntry {
    CObject* object = nullptr;
    const CRuntimeClass* cls = nullptr;
  };
  std::vector<LoadEntry> m_loadArray{LoadEntry{}};
};

// An object list owns its elements. Storing writes the count and every element;
// loading appends what it reads. Back references and null pointers in a damaged
// list name nothing new and are skipped.
template <class T>
using CObList = std::vector<std::unique_ptr<T>>;

template <class T>
void SerializeList(CArchive& ar, CObList<T>& list, const CRuntimeClass* expected) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(list.size()));
    for (const auto& p : list) ar.WriteObject(p.get());
    return;
  }
  const uint32_t count = ar.ReadCount();
  for (uint32_t i = 0; i < count; ++i) {
    CReadObject r = ar.ReadObject(expected);
    if (r.owned) list.emplace_back(static_cast<T*>(r.owned.release()));
  }
}

}  // namespace nuvel
