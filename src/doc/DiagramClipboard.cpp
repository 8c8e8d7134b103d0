#include "doc/DiagramClipboard.h"

#include "base/Archive.h"
#include "model/ModelClasses.h"

namespace nuvel {

std::vector<uint8_t> WriteDiagramClipboard(std::span<CBlockObj* const> blocks,
                                           std::span<CConnectLineObj* const> lines) {
  RegisterModelClasses();
  CArchive ar;
  ar.WriteCount(static_cast<uint32_t>(blocks.size()));
  for (CBlockObj* b : blocks) ar.WriteObject(b);
  ar.WriteCount(static_cast<uint32_t>(lines.size()));
  for (CConnectLineObj* l : lines) ar.WriteObject(l);
  for (CConnectLineObj* l : lines) l->SerializeRoute(ar);
  return ar.TakeBuffer();
}

bool ReadDiagramClipboard(std::span<const uint8_t> data, CDiagramClip& clip, std::string& error) {
  RegisterModelClasses();
  clip.blocks.clear();
  clip.lines.clear();
  try {
    CArchive ar(data);
    SerializeList(ar, clip.blocks, NUVEL_RUNTIME_CLASS(CBlockObj));
    SerializeList(ar, clip.lines, NUVEL_RUNTIME_CLASS(CConnectLineObj));
    for (const auto& l : clip.lines) l->SerializeRoute(ar);
  } catch (const CArchiveException& e) {
    clip.blocks.clear();
    clip.lines.clear();
    error = e.what();
    return false;
  }
  return true;
}

CClipboardHost& CClipboardHost::InProcess() {
  static CClipboardHost host;
  return host;
}

}  // namespace nuvel
