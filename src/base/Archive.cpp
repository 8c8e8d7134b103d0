/*
 * Reads and writes CArchive's little-endian byte stream. An archive either stores, appending to
 * m_out, or loads, consuming m_in through Take, which throws CArchiveException with the offset on
 * any shortfall. Objects and their classes draw from one index counter that starts at 1, with 0
 * meaning null. Storing maps each pointer to its index in m_storeMap, and loading keeps
 * m_loadArray indexed the same way, so every later occurrence is written and read as a short back
 * reference. Every read failure throws.
 */
#include "base/Archive.h"

#include <bit>
#include <cstring>

#include "base/StoredText.h"

namespace nuvel {

namespace {

// Word tags: 0 is null, 0xFFFF starts a new class description, bit 15 marks a known class index,
// and 0x7FFF means a 32-bit tag follows, in which bit 31 marks a class.
constexpr uint16_t kNullTag = 0x0000;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint16_t kBigObjectTag = 0x7FFF;
constexpr uint32_t kBigClassTag = 0x80000000;
constexpr size_t kMaxClassName = 64;

// Gives text such as: bad class at byte 12: unknown class "Pin"; the part after the colon is left
// off when the detail is empty.
std::string Describe(CArchiveException::Cause cause, size_t offset, const std::string& detail) {
  std::string text = CArchiveException::CauseName(cause);
  text += " at byte " + std::to_string(offset);
  if (!detail.empty()) text += ": " + detail;
  return text;
}

}  // namespace

CArchiveException::CArchiveException(Cause cause, size_t offset, const std::string& detail)
    : std::runtime_error(Describe(cause, offset, detail)), m_cause(cause), m_offset(offset) {}

const char* CArchiveException::CauseName(Cause cause) {
  switch (cause) {
    case Cause::endOfFile:
      return "unexpected end of file";
    case Cause::badIndex:
      return "bad object index";
    case Cause::badClass:
      return "bad class";
    case Cause::badSchema:
      return "bad schema";
    case Cause::badValue:
      return "value out of range";
  }
  return "archive error";
}

CArchive::CArchive() : m_bStoring(true) {}

CArchive::CArchive(std::span<const uint8_t> data) : m_bStoring(false), m_in(data) {}

void CArchive::Fail(CArchiveException::Cause cause, const std::string& detail) const {
  throw CArchiveException(cause, GetPosition(), detail);
}

void CArchive::FailValue(size_t offset, const std::string& field, const std::string& value) const {
  throw CArchiveException(CArchiveException::Cause::badValue, offset, field + " = " + value);
}

int32_t CArchive::ReadIntIn(int32_t lo, int32_t hi, const char* field) {
  // The offset is taken before reading, so the error points at the first byte of the value.
  const size_t at = GetPosition();
  const int32_t v = ReadInt();
  if (v < lo || v > hi) FailValue(at, field, std::to_string(v));
  return v;
}

void CArchive::WriteCoordinate(int32_t v, const char* field) {
  if (v < -kMaxCoordinate || v > kMaxCoordinate) {
    FailValue(GetPosition(), field,
              std::to_string(v) + " lies beyond the drawing area; move the item nearer the page");
  }
  WriteInt(v);
}

float CArchive::ReadFloatIn(float lo, float hi, const char* field) {
  const size_t at = GetPosition();
  const float v = ReadFloat();
  // Written as a negated range test so that NaN, which fails every comparison, is refused too.
  if (!(v >= lo && v <= hi)) FailValue(at, field, std::to_string(v));
  return v;
}

double CArchive::ReadDoubleIn(double lo, double hi, const char* field) {
  const size_t at = GetPosition();
  const double v = ReadDouble();
  if (!(v >= lo && v <= hi)) FailValue(at, field, std::to_string(v));
  return v;
}

const uint8_t* CArchive::Take(size_t n) {
  // Compared against the bytes left rather than as m_pos + n, which could overflow for a huge n.
  if (n > m_in.size() - m_pos) {
    Fail(CArchiveException::Cause::endOfFile, "needed " + std::to_string(n) + " bytes, " +
                                                  std::to_string(m_in.size() - m_pos) + " left");
  }
  const uint8_t* p = m_in.data() + m_pos;
  m_pos += n;
  return p;
}

void CArchive::Write(std::span<const uint8_t> bytes) {
  m_out.insert(m_out.end(), bytes.begin(), bytes.end());
}

void CArchive::Read(std::span<uint8_t> out) {
  // An empty span may carry a null data pointer, which memcpy must not get, so nothing is read.
  if (out.empty()) return;
  std::memcpy(out.data(), Take(out.size()), out.size());
}

void CArchive::WriteByte(uint8_t v) {
  m_out.push_back(v);
}

void CArchive::WriteWord(uint16_t v) {
  m_out.push_back(static_cast<uint8_t>(v));
  m_out.push_back(static_cast<uint8_t>(v >> 8));
}

void CArchive::WriteDWord(uint32_t v) {
  for (int i = 0; i < 4; ++i) m_out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void CArchive::WriteInt(int32_t v) {
  WriteDWord(static_cast<uint32_t>(v));
}
void CArchive::WriteFloat(float v) {
  WriteDWord(std::bit_cast<uint32_t>(v));
}

void CArchive::WriteDouble(double v) {
  // Low half first, so the eight bytes come out least significant first, as ReadDouble expects.
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  WriteDWord(static_cast<uint32_t>(bits));
  WriteDWord(static_cast<uint32_t>(bits >> 32));
}

void CArchive::WriteTime(int64_t secondsSince1970) {
  // Only the low 32 bits are kept, and ReadTime sign-extends them back, so only times within the
  // int32 range survive the round trip.
  WriteDWord(static_cast<uint32_t>(secondsSince1970));
}

uint8_t CArchive::ReadByte() {
  return *Take(1);
}

uint16_t CArchive::ReadWord() {
  const uint8_t* p = Take(2);
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t CArchive::ReadDWord() {
  const uint8_t* p = Take(4);
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int32_t CArchive::ReadInt() {
  return static_cast<int32_t>(ReadDWord());
}
float CArchive::ReadFloat() {
  return std::bit_cast<float>(ReadDWord());
}

double CArchive::ReadDouble() {
  const uint64_t lo = ReadDWord();
  const uint64_t hi = ReadDWord();
  return std::bit_cast<double>(lo | (hi << 32));
}

int64_t CArchive::ReadTime() {
  return static_cast<int32_t>(ReadDWord());
}

void CArchive::WriteCount(uint32_t count) {
  // A count of 0xFFFF or more writes the marker word 0xFFFF and then the full value: 70000 becomes
  // FF FF 70 11 01 00.
  if (count < 0xFFFF) {
    WriteWord(static_cast<uint16_t>(count));
  } else {
    WriteWord(0xFFFF);
    WriteDWord(count);
  }
}

uint32_t CArchive::ReadCount() {
  const uint16_t w = ReadWord();
  return w != 0xFFFF ? w : ReadDWord();
}

void CArchive::WriteString(const std::string& s) {
  const size_t n = s.size();
  // Length prefix: one byte under 255; 0xFF and a word under 0xFFFE; otherwise 0xFF, 0xFFFF and a
  // dword. The word 0xFFFE is never written because ReadString takes it as the wide-text marker. A
  // 300-byte string starts FF 2C 01.
  if (n < 0xFF) {
    WriteByte(static_cast<uint8_t>(n));
  } else if (n < 0xFFFE) {
    WriteByte(0xFF);
    WriteWord(static_cast<uint16_t>(n));
  } else {
    WriteByte(0xFF);
    WriteWord(0xFFFF);
    WriteDWord(static_cast<uint32_t>(n));
  }
  Write({reinterpret_cast<const uint8_t*>(s.data()), n});
}

std::string CArchive::ReadString() {
  bool wide = false;
  uint32_t n = ReadByte();
  if (n == 0xFF) {
    n = ReadWord();
    if (n == 0xFFFE) {
      // 16-bit characters: a complete length prefix follows again.
      wide = true;
      n = ReadByte();
      if (n == 0xFF) {
        n = ReadWord();
        if (n == 0xFFFF) n = ReadDWord();
      }
    } else if (n == 0xFFFF) {
      n = ReadDWord();
    }
  }
  std::string s;
  if (!wide) {
    const uint8_t* p = Take(n);
    s.assign(reinterpret_cast<const char*>(p), n);
    return s;
  }
  if (n > Remaining() / 2) Take(static_cast<size_t>(n) * 2);  // reports the end of file
  const uint8_t* p = Take(static_cast<size_t>(n) * 2);
  // Into the PC's text code page; characters it cannot hold become '?'.
  std::u16string wideText(n, u'\0');
  for (uint32_t i = 0; i < n; ++i)
    wideText[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
  return Utf16ToStoredText(wideText);
}

uint32_t CArchive::NextIndex() {
  // The largest index handed out stays far below bit 31, so an object index never reads as a class
  // tag.
  if (m_nMapCount > kMaxEntries) Fail(CArchiveException::Cause::badIndex, "too many objects");
  return m_nMapCount++;
}

void CArchive::WriteClassTag(const CRuntimeClass* cls) {
  auto it = m_storeMap.find(cls);
  if (it != m_storeMap.end()) {
    const uint32_t c = it->second;
    // Class indices of 0x7FFF or more do not fit in the 15 bits beside the class bit, so they go
    // out as 0x7FFF plus a 32-bit tag with bit 31 set.
    if (c < kBigObjectTag) {
      WriteWord(static_cast<uint16_t>(kClassTag | c));
    } else {
      WriteWord(kBigObjectTag);
      WriteDWord(kBigClassTag | c);
    }
    return;
  }
  const std::string name = cls->m_lpszClassName;
  // A new class goes out as the marker, its schema, the name length and the name bytes, and then
  // takes the next index in the shared space.
  WriteWord(kNewClassTag);
  WriteWord(static_cast<uint16_t>(cls->m_wSchema));
  WriteWord(static_cast<uint16_t>(name.size()));
  Write({reinterpret_cast<const uint8_t*>(name.data()), name.size()});
  m_storeMap[cls] = NextIndex();
}

void CArchive::WriteObject(const CObject* p) {
  if (p == nullptr) {
    WriteWord(kNullTag);
    return;
  }
  auto it = m_storeMap.find(p);
  if (it != m_storeMap.end()) {
    const uint32_t i = it->second;
    if (i < kBigObjectTag) {
      WriteWord(static_cast<uint16_t>(i));
    } else {
      WriteWord(kBigObjectTag);
      WriteDWord(i);
    }
    return;
  }
  const CRuntimeClass* cls = p->GetRuntimeClass();
  // A class that cannot be created could never be read back, so storing it throws a logic error
  // rather than an archive error.
  if (cls->m_pfnCreateObject == nullptr) {
    throw std::logic_error(std::string("class is not persistent: ") + cls->m_lpszClassName);
  }
  WriteClassTag(cls);
  // The index is recorded before Serialize, so a reference to this object from within its own
  // fields is written as a back reference instead of recursing.
  m_storeMap[p] = NextIndex();
  // Serialize is not const in the stream's contract; storing never changes the
  // object's persistent fields.
  const_cast<CObject*>(p)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClassDescription() {
  using Cause = CArchiveException::Cause;
  // Too few bytes for the schema and length words is reported as a bad class rather than an end of
  // file.
  if (Remaining() < 4) Fail(Cause::badClass, "class description cut short");
  const uint16_t schema = ReadWord();
  const uint16_t length = ReadWord();
  if (length >= kMaxClassName) Fail(Cause::badClass, "class name too long");
  if (Remaining() < length) Fail(Cause::badClass, "class name cut short");
  const uint8_t* p = Take(length);
  const std::string name(reinterpret_cast<const char*>(p), length);
  const CRuntimeClass* cls = CClassRegistry::Instance().Find(name);
  if (cls == nullptr) Fail(Cause::badClass, "unknown class \"" + name + "\"");
  // The schema must match the registered class exactly, so any other layout is refused.
  if (schema != cls->m_wSchema) {
    Fail(Cause::badSchema, "class " + name + " has schema " + std::to_string(schema));
  }
  return cls;
}

CReadObject CArchive::ReadObject(const CRuntimeClass* expected) {
  using Cause = CArchiveException::Cause;
  const uint16_t w = ReadWord();
  // Bit 15 of a short tag moves to bit 31 so both forms share one test: 0x8003 gives class index
  // 3, 0x0005 gives object 5, and 0xFFFF gives 0x80007FFF, which is taken below as a new class.
  const uint32_t t =
      w == kBigObjectTag ? ReadDWord() : (static_cast<uint32_t>(w & 0x8000) << 16) | (w & 0x7FFFu);

  if ((t & kBigClassTag) == 0) {
    if (t >= m_loadArray.size()) Fail(Cause::badIndex, "reference to object " + std::to_string(t));
    const LoadEntry& entry = m_loadArray[t];
    // Entry 0 is the null pointer; any other entry without an object was made for a class.
    if (t != 0 && entry.object == nullptr) {
      Fail(Cause::badIndex, "index " + std::to_string(t) + " names a class, not an object");
    }
    if (entry.object && expected && !entry.object->IsKindOf(expected)) {
      Fail(Cause::badClass, "object of unexpected class");
    }
    return {entry.object, nullptr};
  }

  const CRuntimeClass* cls = nullptr;
  if (w == kNewClassTag) {
    cls = ReadClassDescription();
    const uint32_t index = NextIndex();
    // m_loadArray and the counter both start at 1 and grow together, so the new index is always
    // the vector's next slot.
    m_loadArray.resize(index + 1);
    m_loadArray[index].cls = cls;
  } else {
    const uint32_t c = t & 0x7FFFFFFF;
    if (c == 0 || c >= m_loadArray.size() || m_loadArray[c].cls == nullptr) {
      Fail(Cause::badIndex, "reference to class " + std::to_string(c));
    }
    cls = m_loadArray[c].cls;
  }
  // Checked before anything is created, so a wrong class fails without running its Serialize.
  if (expected && !cls->IsDerivedFrom(expected)) {
    Fail(Cause::badClass, std::string("class ") + cls->m_lpszClassName + " where " +
                              expected->m_lpszClassName + " was expected");
  }
  CReadObject result;
  result.owned = cls->CreateObject();
  if (!result.owned)
    Fail(Cause::badClass, std::string("class ") + cls->m_lpszClassName + " cannot be created");
  result.p = result.owned.get();
  const uint32_t index = NextIndex();
  m_loadArray.resize(index + 1);
  // Registered before Serialize, as in WriteObject, so references to this object from its own
  // fields resolve to it.
  m_loadArray[index].object = result.p;
  result.p->Serialize(*this);
  return result;
}

}  // namespace nuvel
