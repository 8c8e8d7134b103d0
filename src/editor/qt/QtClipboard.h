#pragma once
// The diagram clipboard on the system clipboard: the bytes under the MIME
// type named like the diagram clipboard format, so that two windows and two
// running copies of the program exchange blocks and lines.

#include "doc/DiagramClipboard.h"

namespace nuvel {

class CQtClipboardHost : public CClipboardHost {
 public:
  void SetDiagramData(std::vector<uint8_t> data) override;
  std::vector<uint8_t> GetDiagramData() override;
  static CQtClipboardHost& Instance();
};

}  // namespace nuvel
