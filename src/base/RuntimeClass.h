#pragma once
// Persistent classes: every object that goes into a diagram file carries a
// class record with its exact name, its schema and a factory. Files store the
// names, so they are part of the file format.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nuvel {

class CArchive;
class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_wSchema;
  std::unique_ptr<CObject> (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  bool IsDerivedFrom(const CRuntimeClass* base) const;
  std::unique_ptr<CObject> CreateObject() const;
};

class CObject {
 public:
  static const CRuntimeClass classCObject;
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const = 0;
  virtual void Serialize(CArchive& ar) = 0;
  bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
};

// The registry that loading looks class names up in. Names compare exactly.
class CClassRegistry {
 public:
  static CClassRegistry& Instance();
  void Register(const CRuntimeClass* cls);
  const CRuntimeClass* Find(std::string_view name) const;

 private:
  std::vector<const CRuntimeClass*> m_classes;
};

// Declares the class record of a persistent class; NUVEL_IMPLEMENT_SERIAL
// defines it and registers the class when the program starts.
#define NUVEL_DECLARE_SERIAL(cls)                                  \
 public:                                                            \
  static const ::nuvel::CRuntimeClass class##cls;                   \
  const ::nuvel::CRuntimeClass* GetRuntimeClass() const override { \
    return &class##cls;                                             \
  }

#define NUVEL_IMPLEMENT_SERIAL(cls, base, schema)                                          \
  const ::nuvel::CRuntimeClass cls::class##cls = {                                          \
      #cls, schema, []() -> std::unique_ptr<::nuvel::CObject> { return std::make_unique<cls>(); }, \
      &base::class##base};

#define NUVEL_RUNTIME_CLASS(cls) (&cls::class##cls)

}  // namespace nuvel
