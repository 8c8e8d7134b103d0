// The human-readable dump of the line table, in Simplified Chinese, and the
// two files.

#include <iconv.h>

#include <cerrno>
#include <memory>

#include "base/StringTable.h"
#include "compiler/LineTable.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// A record is read in this order: the header byte, then each named coordinate as two bytes, high
// byte first, then for a labelled shape the label number and one start block and pin, otherwise a
// start and an end block, each as number and pin.
struct CRecordShape {
  const char* type;                 // description
  std::vector<const char*> coords;  // names of the 16-bit coordinates, in order
  bool labelled;                    // label number, start block and pin follow
};

// The layout of a record by its header byte.
CRecordShape ShapeOf(uint8_t header) {
  // A header byte that is not listed gets the gate connection shape, so an unknown header still
  // consumes six coordinates and two block pairs.
  switch (header) {
    case 0x34:
      return {"标注线(4点)", {"2点x", "3点y", "4点x"}, true};
    case 0x32:
      return {"标注线", {"末点x"}, true};
    case 0x02:
      return {"直线(2-3点)", {}, false};
    case 0x04:
      return {"折线(4点)", {"2点x"}, false};
    case 0x06:
      return {"折线(6点)", {"2点x", "3点y", "4点x"}, false};
    case 0x10:
      return {"隐藏线", {}, false};
    default:
      return {"门连接线", {"2点x", "3点y", "4点x", "7点x", "6点y", "5点x"}, false};
  }
}

// Records hold a block number cut to its low byte, so the match is made on that byte. The first
// live function block or terminal that matches gives the label, e.g. 105 gives B6, 12 gives I3 and
// 52 gives Q3. "?" comes back when no live block of these kinds matches.
std::string BlockText(const CVynDoc& doc, int number) {
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted || (b->m_nNoBlock & 0xFF) != number) continue;
    if (b->IsFunctionBlock()) return StrFormat("B%d", b->m_nNoBlock - 99);
    if (b->IsInputTerminal()) return StrFormat("I%d", b->m_nNoBlock - 9);
    if (b->IsOutputTerminal()) return StrFormat("Q%d", b->m_nNoBlock - 49);
  }
  return "?";
}

struct IconvCloser {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

}  // namespace

// The records have no length field, so the walk takes each record's length from its header's
// shape. n counts the records from 1.
std::string LineTableDump(const CLineTable& table, const CVynDoc& doc) {
  const auto& r = table.byRecords;
  std::string out = StrFormat("线条总数 标注:[%d] 完整[ %d ],共占字节数[ %d ]   ", table.nLabelled,
                              table.nLines, static_cast<int>(r.size()));
  out += "具体数据如下:\r\n";
  size_t at = 0;
  for (int n = 1; at < r.size(); ++n) {
    const uint8_t header = r[at++];
    const CRecordShape shape = ShapeOf(header);
    out += StrFormat("\r\n头字节[ %2x ]\r\n", header);
    out += StrFormat("第[%d]条 类型:%s", n, shape.type);
    for (const char* name : shape.coords) {
      // A record cut short at the end stops reading its coordinates, and the outer loop then ends.
      if (at + 2 > r.size()) break;
      // Example: the bytes 0x01 0x2C give 300.
      const int value = r[at] << 8 | r[at + 1];
      out += StrFormat(" 高字节[%2x],低字节[%2x] ==>>[%s=%d]", r[at], r[at + 1], name, value);
      at += 2;
    }
    auto block = [&](const char* role) {
      // A block pair that is cut short moves the position to the end, which ends the walk.
      if (at + 2 > r.size()) {
        at = r.size();
        return;
      }
      const int number = r[at], pin = r[at + 1];
      out +=
          StrFormat("\r\n %s[%d] %s 引脚[%d]", role, number, BlockText(doc, number).c_str(), pin);
      at += 2;
    };
    if (shape.labelled) {
      if (at < r.size()) out += StrFormat(" 标号[%d]", r[at++]);
      block("起始块");
    } else {
      block("起始块");
      block("终止块");
    }
  }
  out += StrFormat("\r\nm_Lablelinecount=%d  m_linecount=%d ", table.nLabelled, table.nLines);
  return out;
}

std::optional<std::string> ToGbk(const std::string& utf8) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::unique_ptr<void, IconvCloser> guard(cd);
  std::string in = utf8;
  // A GBK character never takes more bytes than its UTF-8 form, so this buffer is ample and one
  // iconv call converts everything. A character GBK lacks makes that call fail, and then nothing
  // is returned.
  std::string out(in.size() * 2 + 16, '\0');
  char* src = in.data();
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return std::nullopt;
  // Only the bytes that were actually converted are kept.
  out.resize(out.size() - dstLeft);
  return out;
}

bool WriteLineTableFiles(const CLineTable& table, const CVynDoc& doc,
                         const std::filesystem::path& folder, std::string& error) {
  std::vector<uint8_t> data(table.byPositions.begin(), table.byPositions.end());
  data.insert(data.end(), table.byRecords.begin(), table.byRecords.end());
  if (!WriteFileReplacing(folder / "VynLine.dat", data, error)) return false;
  const auto text = ToGbk(LineTableDump(table, doc));
  // A dump that cannot be converted is not written, and the write still counts as a success
  // because the table file is already on disk.
  if (!text) return true;
  return WriteFileReplacing(folder / "Linedata.txt",
                            std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size()),
                            error);
}

}  // namespace nuvel
