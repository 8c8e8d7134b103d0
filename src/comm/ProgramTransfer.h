#pragma once
// The program write (operation 1, state 1998) and read (operation 2, state
// 2000) as operations of the communication engine. The write
// sends the image the main frame lent the engine (CCommWnd::m_pImage), chunk
// by chunk; the read fills that image from the controller and leaves turning
// it into a diagram to the host (CCommHost::NewReadDocument and application
// message 3 with 0), since the engine knows bytes only, not diagrams.

#include <memory>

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
  comments,     // 7. request 137 per record: the next slot, or 0x15E0 for none
  commentFill,  // 8. request 137 with 0xFF for the remaining slots up to 25
  flag0A22,     // 9. request 145 writing 0 to 0x0A22
  terminals,    // 10. request 147
  settings,     // 11. request 153
  connections,  // 12. request 159 for k = 0, 2, 4 ... while k <= count
  lineMode,     // 13. request 145 writing 0 to 0x1B32
  verify,       // with "Verify after write": the program read back and compared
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

// Whether a model of the controller fits a diagram with `inputs` inputs:
// model 1 expects 4, models 2-4 expect 6; every other model fits, and so
// does any model when no diagram is active (inputs 0).
bool HardwareFits(int modelByte, int inputs);

class CReadOperation : public CCommOperation {
 public:
  void Start(CCommWnd& engine, int arg) override;
  void OnDone(CCommWnd& engine, const CReply& reply) override;
  void OnEndOfArea(CCommWnd& engine, const CReply& reply) override;

  // The read that checks a write: the password was just accepted and the
  // controller stopped, so it starts at the terminal configuration, reads
  // into `into`, leaves the operation mark alone, reports progress as
  // writing, and ends without a document or a question.
  void StartVerify(CCommWnd& engine, CCommImage& into);

  ReadStep Step() const { return m_step; }
  int RecordsRead() const { return m_nRecords; }

 private:
  void Send(CCommWnd& e);
  void Advance(CCommWnd& e);
  void Finish(CCommWnd& e);
  void Fail(CCommWnd& e);

  ReadStep m_step = ReadStep::done;
  bool m_bVerify = false;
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
  // After a reply of the check: the next read, or the steps after the check.
  void AfterVerifyReply(CCommWnd& e);

  CCommImage m_image;  // the copy taken at the start; the engine's image stays untouched
  WriteStep m_step = WriteStep::done;
  int m_nNext = 1;
  int m_nConnectionCount = 0;
  int m_nIndex = 0;        // record n, comment slot or connection pair k of the step
  int m_nCommentSlot = 1;  // the next comment slot
  // "Verify after write": every acknowledged write is applied to a clean
  // controller model, whose answers the read-back must equal byte for byte.
  bool m_bVerify = false;
  std::unique_ptr<CVirtualWexl> m_pReference;
  CReadOperation m_verifyRead;
  CCommImage m_readBack;
};

// Registers both for op::kWrite and op::kRead (done by the engine itself).
void RegisterProgramTransfer(CCommWnd& engine);

}  // namespace nuvel::comm
