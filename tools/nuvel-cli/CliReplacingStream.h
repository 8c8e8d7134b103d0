#pragma once
// An output stream into a file that replaces its target only when the
// command finished well: the bytes go into a new file beside the target
// (base/WholeFile.h), which Commit puts in place. A stream dropped without
// a Commit, because the command was refused or failed, leaves the old file
// as it was.

#include <array>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

#include "base/WholeFile.h"

namespace nuvel {

class CReplacingStream : public std::ostream {
 public:
  CReplacingStream() : std::ostream(&m_buffer) {}
  bool Open(const std::filesystem::path& path, std::string& error) {
    return m_buffer.file.Open(path, error);
  }
  // The rest of the bytes written, checked, and the file put in place.
  bool Commit(std::string& error) {
    flush();
    return m_buffer.file.Commit(error);
  }

 private:
  struct CBuffer : std::streambuf {
    CBuffer() { setp(bytes.data(), bytes.data() + bytes.size()); }
    int_type overflow(int_type c) override {
      if (sync() != 0) return traits_type::eof();
      if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
      }
      return traits_type::not_eof(c);
    }
    int sync() override {
      const auto* begin = reinterpret_cast<const uint8_t*>(pbase());
      const bool ok = file.Write(std::span(begin, static_cast<size_t>(pptr() - pbase())));
      setp(bytes.data(), bytes.data() + bytes.size());
      return ok ? 0 : -1;
    }
    std::array<char, 65536> bytes{};
    CReplacingFile file;
  };
  CBuffer m_buffer;
};

}  // namespace nuvel
