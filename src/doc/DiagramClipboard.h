#pragma once
// The diagram clipboard: blocks and the lines between them as one archive,
// in the order other running copies of the program read it back: the blocks
// as an object list, the lines as an object list, then each line's route
// record. The shell hands the bytes to the system clipboard under the
// format name below; the command-line tool keeps them in the process.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/RuntimeClass.h"
#include "model/BlockObj.h"
#include "model/ConnectLineObj.h"

namespace nuvel {

inline constexpr const char* kDiagramClipboardFormat = "BrantelVYNLogic";

std::vector<uint8_t> WriteDiagramClipboard(std::span<CBlockObj* const> blocks,
                                           std::span<CConnectLineObj* const> lines);

struct CDiagramClip {
  CObList<CBlockObj> blocks;
  CObList<CConnectLineObj> lines;
};

// Reads clipboard bytes; false with the cause when they are damaged.
bool ReadDiagramClipboard(std::span<const uint8_t> data, CDiagramClip& clip, std::string& error);

// Where the editor's Copy puts the bytes and Paste takes them from. The
// default keeps them in this process (the command-line tool, tests).
class CClipboardHost {
 public:
  virtual ~CClipboardHost() = default;
  virtual void SetDiagramData(std::vector<uint8_t> data) { m_data = std::move(data); }
  // Empty when the clipboard holds no diagram.
  virtual std::vector<uint8_t> GetDiagramData() { return m_data; }
  static CClipboardHost& InProcess();

 private:
  std::vector<uint8_t> m_data;
};

}  // namespace nuvel
