#pragma once
// A number that names one object for the life of the process. A copy gets a
// number of its own, so a reference kept as (address, number) can tell the
// object it meant from another one later made at the same address.

#include <atomic>
#include <cstdint>

namespace nuvel {

class CSerialNo {
 public:
  CSerialNo() : m_nValue(Next()) {}
  CSerialNo(const CSerialNo&) : m_nValue(Next()) {}
  CSerialNo& operator=(const CSerialNo&) { return *this; }
  uint64_t Value() const { return m_nValue; }

 private:
  static uint64_t Next() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }
  uint64_t m_nValue;
};

}  // namespace nuvel
