#include "doc/LinkRebuild.h"

#include "doc/VynDoc.h"
#include "model/BlockInOut.h"

namespace nuvel {

void ConnectAllByLinkCodes(CVynDoc& doc, CLineRouter* router) {
  if (!doc.m_bLinesShown) return;
  // Lines are appended while the walk goes on; blocks are not, so indexes stay valid.
  for (size_t i = 0; i < doc.m_listBlocks.size(); ++i) {
    CBlockObj& r = *doc.m_listBlocks[i];
    if (r.m_bDeleted) continue;
    if (r.IsOutputTerminal()) {
      for (const auto& s : doc.m_listBlocks) {
        if (s.get() == &r || s->m_bDeleted || s->m_nPinLink[0] != r.m_nPinLink[0]) continue;
        if (auto* terminal = dynamic_cast<CBlockInOut*>(&r)) terminal->m_bMainPinLinked = 1;
        r.m_nPinLink[2] = r.m_nPinLink[0];
        doc.ConnectBlockInputs(r, router);
      }
    } else if (r.m_nNoBlock >= 100 && r.m_nNoBlock <= 249) {
      doc.ConnectBlockInputs(r, router);
    }
  }
}

}  // namespace nuvel
