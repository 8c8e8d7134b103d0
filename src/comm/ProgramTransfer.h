#pragma once
// The program write (operation 1, state 1998) and read (operation 2, state
// 2000) as operations of the communication engine. The write
// sends the image the main frame lent the engine (CCommWnd::m_pImage), chunk
// by chunk; the read fills that image from the controller and leaves turning
// it into a diagram to the host (CCommHost::NewReadDocument and application
// message 3 with 0), since the engine knows bytes only, not diagrams.

#include <memory>
#include <optional>
#include <vector>

#include "comm/CommImage.h"
#include "comm/CommWnd.h"
#include "comm/VirtualWexl.h"

namespace nuvel::comm {

// The write's fourteen steps in order.
enum class WriteStep {
  password,     // 1. reply 4 decided whether the password is accepted
  model,        // 2. request 107, then the hardware check
  stop,         // 3. request 125 with 0xFF
  records,      // 4. request 129 for n = 1 .. next - 1
  endMarker,    // 5. request 145: the next-record number at 0x000C + 20 next
  positions,    // 6. request 133 for n = 1 .. next - 1
  comments,     // 7.-8. request 137: the comment slots, each written once (CommentWrites)
  flag0A22,     // 9. request 145 writing 0 to 0x0A22
  terminals,    // 10. request 147
  settings,     // 11. request 153
  connections,  // 12. request 159 for k = 0, 2, 4 ... while k <= count
  lineMode,     // 13. request 145 writing 0 to 0x1B32
  verify,       // with "Verify after write": every area written read back and compared
  run,          // 14. request 125 with 0x00 when "Run after write" was ticked
  done,
};

// The read's twelve steps in order.
enum class ReadStep {
  password,     // 1.
  stop,         // 2. request 125 with 0xFF
  model,        // 3. request 107
  layoutFlag,   // 4. request 123
  terminals,    // 5. request 149 at 0x0A28
  settings,     // 6. request 155
  records,      // 7. request 131 for n = 1, 2 ... until the end of the area
  positions,    // 8. request 135 for each record read
  comments,     // 9. request 139 for k = 1 .. records read
  connections,  // 10. request 157 for k = 0, 2 ... until the end of the records
  lineMode,     // 11. request 149 at 0x1B32
  run,          // 12. request 125 with 0x00 when "Run after read" was ticked
  done,
};

// One write of a comment slot: slot k (1-25; 0x15E0 above) and its 20 bytes.
struct CCommentWrite {
  int nSlot = 0;
  std::array<uint8_t, 20> byChunk{};
};

// The comment slots a write of `records` block records fills, in the order
// they are sent: the commented records take the slots from 1 up, a record
// without a comment writes 20 zero bytes to the last slot (0x15E0), and the
// slots left up to 25 are marked free with 0xFF and 19 zero bytes. Every
// address is written once, with the bytes it would hold at the end: repeated
// writes to the last slot would let a late reply to one acknowledge another.
std::vector<CCommentWrite> CommentWrites(const CCommImage& image, int records);

// The request that reads back the area a write request wrote; nothing for a
// request that writes no program memory.
std::optional<CRequestParams> ReadBackRequest(const CRequestParams& written);

// Whether a model of the controller fits a diagram with `inputs` inputs:
// model 1 expects 4, models 2-4 expect 6; every other model fits, and so
// does any model when no diagram is active (inputs 0).
bool HardwareFits(int modelByte, int inputs);

class CReadOperation : public CCommOperation {
 public:
  void Start(CCommWnd& engine, int arg) override;
  void OnDone(CCommWnd& engine, const CReply& reply) override;
  void OnEndOfArea(CCommWnd& engine, const CReply& reply) override;

  ReadStep Step() const { return m_step; }
  int RecordsRead() const { return m_nRecords; }

 private:
  void Send(CCommWnd& e);
  void Advance(CCommWnd& e);
  void Finish(CCommWnd& e);
  void Fail(CCommWnd& e);

  ReadStep m_step = ReadStep::done;
  int m_nIndex = 0;
  int m_nEnd = 0;      // slot number n of the end-of-area reply
  int m_nRecords = 0;  // block records read
};

class CWriteOperation : public CCommOperation {
 public:
  void Start(CCommWnd& engine, int arg) override;
  void OnDone(CCommWnd& engine, const CReply& reply) override;
  void OnEndOfArea(CCommWnd& engine, const CReply& reply) override;
  // Once program memory is being written, a failure leaves an incomplete
  // program in the controller; during the check, a written but unchecked one.
  std::string FailureNote() const override;

  WriteStep Step() const { return m_step; }
  // The next-record number: one past the last block record.
  int NextRecord() const { return m_nNext; }

 private:
  void Send(CCommWnd& e);
  void Advance(CCommWnd& e);
  void Finish(CCommWnd& e);
  void Fail(CCommWnd& e, const std::string& text);
  // A reply of the check against what the written memory must give back;
  // false (and the write failed) at the first byte that differs.
  bool CheckReadBack(CCommWnd& e);
  // A reply of the check: compared, then the next read or the steps after it.
  void OnVerifyReply(CCommWnd& e);

  CCommImage m_image;  // the copy taken at the start; the engine's image stays untouched
  WriteStep m_step = WriteStep::done;
  int m_nNext = 1;
  int m_nConnectionCount = 0;
  int m_nIndex = 0;  // record n, comment write, connection pair k or read-back of the step
  std::vector<CCommentWrite> m_comments;
  // "Verify after write": every acknowledged write is applied to a clean
  // controller model, whose answers the read-back must equal byte for byte,
  // and noted with the request that reads its area back, one per address.
  bool m_bVerify = false;
  std::unique_ptr<CVirtualWexl> m_pReference;
  std::vector<std::pair<int, CRequestParams>> m_readBacks;  // address, read request
  CCommImage m_readBack;  // where the decoder puts what the check reads
};

// Registers both for op::kWrite and op::kRead (done by the engine itself).
void RegisterProgramTransfer(CCommWnd& engine);

}  // namespace nuvel::comm
