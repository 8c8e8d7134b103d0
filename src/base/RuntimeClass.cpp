/*
 * Walks base-class chains for inheritance checks and keeps the registry that maps stored names
 * back to class records.
 */
#include "base/RuntimeClass.h"

namespace nuvel {

// The root record has no factory and no base, so CreateObject on it returns null and chain walks
// stop after it.
const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
    if (c == base) return true;
  }
  return false;
}

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const {
  return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

CClassRegistry& CClassRegistry::Instance() {
  static CClassRegistry registry;
  return registry;
}

void CClassRegistry::Register(const CRuntimeClass* cls) {
  for (const CRuntimeClass* c : m_classes) {
    // Duplicates are found by pointer, so registering the same record twice keeps one entry.
    if (c == cls) return;
  }
  m_classes.push_back(cls);
}

const CRuntimeClass* CClassRegistry::Find(std::string_view name) const {
  for (const CRuntimeClass* c : m_classes) {
    if (name == c->m_lpszClassName) return c;
  }
  return nullptr;
}

}  // namespace nuvel
