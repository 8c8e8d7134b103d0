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
  // Loading an object does not take over its "display parameters" flag, so
  // the flags follow as one byte per block.
  for (CBlockObj* b : blocks) ar.WriteByte(b->m_bShowParam ? 1 : 0);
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
    // Data copied before the flags were kept ends here.
    if (ar.Remaining() >= clip.blocks.size()) {
      for (const auto& b : clip.blocks) b->m_bShowParam = ar.ReadByte() != 0;
    }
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
