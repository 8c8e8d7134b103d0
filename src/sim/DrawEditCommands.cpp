#include "sim/DrawEditCommands.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "model/DrawElbow.h"
#include "model/ModelClasses.h"

namespace nuvel {

namespace {

bool IsBoundRect(const CDrawObj* obj) {
  const auto* r = dynamic_cast<const CDrawRect*>(obj);
  return r && r->m_nTerminal != 0;
}

}  // namespace

std::vector<uint8_t> WriteDrawClipboard(std::span<CDrawObj* const> objects) {
  RegisterModelClasses();
  CArchive ar;
  ar.WriteCount(static_cast<uint32_t>(objects.size()));
  for (CDrawObj* obj : objects) ar.WriteObject(obj);
  return ar.TakeBuffer();
}

bool ReadDrawClipboard(std::span<const uint8_t> data, CObList<CDrawObj>& objects,
                       std::string& error) {
  RegisterModelClasses();
  objects.clear();
  try {
    CArchive ar(data);
    SerializeList(ar, objects, NUVEL_RUNTIME_CLASS(CDrawObj));
  } catch (const CArchiveException& e) {
    objects.clear();
    error = e.what();
    return false;
  }
  return true;
}

bool CDrawSelection::IsSelected(const CDrawObj* obj) const {
  return std::find(m_objects.begin(), m_objects.end(), obj) != m_objects.end();
}

void CDrawSelection::Add(CDrawObj* obj) {
  if (obj && !IsSelected(obj)) m_objects.push_back(obj);
}

void CDrawSelection::Prune(const CVynDoc& doc) {
  std::erase_if(m_objects, [&doc](const CDrawObj* obj) {
    return std::none_of(doc.m_listDrawObjs.begin(), doc.m_listDrawObjs.end(),
                        [obj](const auto& owned) { return owned.get() == obj; });
  });
}

bool CDrawSelection::SelectAll(CVynDoc& doc) {
  if (doc.m_listDrawObjs.empty()) return false;
  m_objects.clear();
  for (auto& obj : doc.m_listDrawObjs) m_objects.push_back(obj.get());
  return true;
}

bool CDrawSelection::Delete(CVynDoc& doc, CMessageHost& messages) {
  if (m_objects.empty()) return false;
  std::vector<CDrawObj*> kept;
  std::vector<CDrawObj*> gone;
  for (CDrawObj* obj : m_objects) (IsBoundRect(obj) ? kept : gone).push_back(obj);
  std::erase_if(doc.m_listDrawObjs, [&gone](const auto& obj) {
    return std::find(gone.begin(), gone.end(), obj.get()) != gone.end();
  });
  m_objects = kept;
  if (!kept.empty()) messages.ShowText(LoadString(kNotPossibleToDeleteIo));
  if (!gone.empty()) doc.SetModifiedFlag();
  return true;
}

std::vector<uint8_t> CDrawSelection::Copy(const CVynDoc& doc) const {
  std::vector<CDrawObj*> inOrder;
  for (const auto& obj : doc.m_listDrawObjs) {
    if (IsSelected(obj.get())) inOrder.push_back(obj.get());
  }
  return WriteDrawClipboard(inOrder);
}

bool CDrawSelection::Paste(CVynDoc& doc, std::span<const uint8_t> data, std::string& error) {
  CObList<CDrawObj> pasted;
  if (!ReadDrawClipboard(data, pasted, error)) return false;
  m_objects.clear();
  for (auto& obj : pasted) {
    m_objects.push_back(obj.get());
    doc.m_listDrawObjs.push_back(std::move(obj));
  }
  if (!m_objects.empty()) doc.SetModifiedFlag();
  return true;
}

bool CDrawSelection::MoveToFront(CVynDoc& doc, bool front) {
  CDrawObj* single = Single();
  if (!single) return false;
  auto& list = doc.m_listDrawObjs;
  auto it =
      std::find_if(list.begin(), list.end(), [single](const auto& o) { return o.get() == single; });
  if (it == list.end()) return false;
  auto owned = std::move(*it);
  list.erase(it);
  if (front) {
    list.push_back(std::move(owned));
  } else {
    list.insert(list.begin(), std::move(owned));
  }
  doc.SetModifiedFlag();
  return true;
}

int CDrawSelection::ElbowStyle() const {
  const auto* elbow = dynamic_cast<const CDrawElbow*>(Single());
  return elbow ? elbow->m_nElbowStyle : -1;
}

bool CDrawSelection::SetElbowStyle(int style) {
  auto* elbow = dynamic_cast<CDrawElbow*>(Single());
  if (!elbow || style < 0 || style > 3) return false;
  elbow->m_nElbowStyle = style;
  return true;
}

}  // namespace nuvel
