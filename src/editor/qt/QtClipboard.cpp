/*
 * Implements the diagram clipboard host over the system clipboard, writing and reading raw bytes
 * under kDiagramClipboardFormat. Instance returns one shared host.
 */
#include "editor/qt/QtClipboard.h"

#include "ui/qt/ClipboardBytes.h"

namespace nuvel {

void CQtClipboardHost::SetDiagramData(std::vector<uint8_t> data) {
  SetClipboardBytes(kDiagramClipboardFormat, data);
}

std::vector<uint8_t> CQtClipboardHost::GetDiagramData() {
  return ClipboardBytes(kDiagramClipboardFormat);
}

CQtClipboardHost& CQtClipboardHost::Instance() {
  static CQtClipboardHost host;
  return host;
}

}  // namespace nuvel
