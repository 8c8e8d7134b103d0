/*
 * Writes a program image to the controller and reads one back, as two operations registered with
 * the CCommWnd engine. Each operation is a step machine. Start asks for the password and posts the
 * first request. Each acknowledged reply reaches OnDone, or OnEndOfArea when it marks the end of
 * an area. Advance picks the next step and Send posts its request, until the step is done and
 * Finish or Fail resets engine and host state. During a write, every acknowledged write is
 * replayed into a reference CVirtualWexl. With verification on, each written area is then read
 * back and compared byte by byte with the reference's reply to the same read.
 */
#include "comm/ProgramTransfer.h"

#include <algorithm>

#include "base/DebugLog.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"

namespace nuvel::comm {

namespace {

// The write sends at most 127 block records: the next-record number is at
// most 128, so the end marker (0x000C + 20 x 128 = 0x0A0C) stays below the
// chunk at 0x0A22 (left open, decided here).
constexpr int kMaxNextRecord = 128;
constexpr int kLastCommentSlot = 25;
// Every record without a comment is given this slot, so all those writes share one address and the
// deduplication below keeps only one of them.
constexpr int kPastLastSlot = 26;  // any number above 25 addresses 0x15E0
constexpr int kMaxConnectionPair = 99;
constexpr int kReadableRecords = 128;

}  // namespace

// Zero inputs passes the check. Model 1 needs 4 inputs, models 2 to 4 need 6, and any other model
// accepts any count.
bool HardwareFits(int modelByte, int inputs) {
  if (inputs == 0) return true;
  if (modelByte == 1) return inputs == 4;
  if (modelByte >= 2 && modelByte <= 4) return inputs == 6;
  return true;
}

// Commented records take slots 1, 2, ... in record order, and the slots left up to 25 get a chunk
// starting with 0xFF. For example, with three records where only record 2 has a comment, the
// writes are 26, 1, 26, then 2 to 25. Record 1's write to slot 26 is dropped because a later write
// has the same address.
std::vector<CCommentWrite> CommentWrites(const CCommImage& image, int records) {
  std::vector<CCommentWrite> writes;
  int slot = 1;
  for (int n = 1; n <= records; ++n) {
    CCommentWrite w;
    // Records are 1-based, and each comment is the 20 bytes at kSlotComment of the record's slot.
    std::copy_n(image.arRecords[static_cast<size_t>(n - 1)].begin() + kSlotComment, 20,
                w.byChunk.begin());
    const bool commented =
        std::any_of(w.byChunk.begin(), w.byChunk.end(), [](uint8_t b) { return b != 0; });
    w.nSlot = commented ? slot++ : kPastLastSlot;
    writes.push_back(w);
  }
  for (; slot <= kLastCommentSlot; ++slot) {
    CCommentWrite free{.nSlot = slot};
    free.byChunk[0] = 0xFF;
    writes.push_back(free);
  }
  // Only the last write of each address stays.
  std::vector<CCommentWrite> once;
  for (size_t i = 0; i < writes.size(); ++i) {
    const int address = CommentSlotAddress(writes[i].nSlot);
    const bool later =
        std::any_of(writes.begin() + static_cast<std::ptrdiff_t>(i) + 1, writes.end(),
                    [&](const CCommentWrite& w) { return CommentSlotAddress(w.nSlot) == address; });
    if (!later) once.push_back(writes[i]);
  }
  return once;
}

// Maps a write to the read of the same area. A byte write reads back the area holding its address.
// Any other request, such as run/stop or the password, has no read-back.
std::optional<CRequestParams> ReadBackRequest(const CRequestParams& written) {
  switch (written.nRequest) {
    case req::kWriteRecord:
      return make::ReadRecord(written.nIndex);
    case req::kWritePosition:
      return make::ReadPosition(written.nIndex);
    case req::kWriteComment:
      return make::ReadComment(written.nIndex);
    case req::kWriteByte:
      return make::ReadArea(written.nAddress);
    case req::kWriteTerminalConfig:
      return make::ReadArea(addr::kTerminalConfig);
    case req::kWriteSettings:
      return make::Simple(req::kReadSettings);
    case req::kWriteConnections:
      return make::ReadConnections(written.nIndex);
    default:
      return std::nullopt;
  }
}

// --- write ---------------------------------------------------------------------------

void CWriteOperation::Start(CCommWnd& e, int) {
  if (!e.m_pImage) {
    DebugLog("CCommWnd: write without a program image");
    e.EndOperation();
    return;
  }
  // 1. The image is copied; the engine's stays read-only.
  m_image = *e.m_pImage;
  // A counter of 0 or less becomes 1, which means no records. A counter of 200 becomes 128, so 127
  // records are written.
  m_nNext = std::clamp(m_image.nRecordCounter, 1, kMaxNextRecord);
  if (m_image.nRecordCounter > kMaxNextRecord) {
    DebugLog(StrFormat("CCommWnd: image of %d records; only 127 are written",
                       m_image.nRecordCounter - 1));
  }
  m_nConnectionCount = std::clamp(m_image.nConnectionCount, 0, kMaxConnectionPair);
  m_comments = CommentWrites(m_image, m_nNext - 1);
  m_readBacks.clear();
  // The step stays done until a password is entered, so OnDone ignores any reply that arrives
  // before then or after a cancel.
  m_step = WriteStep::done;

  // 2. The password dialog.
  e.m_nState = state::kWrite;
  const std::optional<CPasswordEntry> entry = e.Host().AskPassword(true);
  if (!entry) {
    e.StartOperation(op::kAbort);
    e.Host().SetOperationMark(mark::kNone);
    return;
  }
  e.m_ruleC.m_nPassword = entry->nPassword;
  e.m_ruleC.m_bRunAfter = entry->bRunAfter;
  e.m_ruleF.m_nEnteredPassword = entry->nPassword;
  // For any other password, m_bPasswordAccepted must be true by the time the password reply
  // reaches OnDone, or the write fails.
  if (entry->nPassword == kMasterPassword) e.m_bPasswordAccepted = true;

  // 3. The progress range. The check reads back every area written once:
  // records with the end marker, positions, comment slots, five single
  // areas and the connection pairs.
  m_bVerify = e.m_bVerifyAfterWrite;
  // For example, m_nNext 11, 26 comment writes and 10 connections give 22 + 26 + 4 + 5 = 57 verify
  // frames. With Run after, the range is 33 + 32 + 1 + 57 = 123.
  const int verifyFrames =
      m_bVerify ? 2 * m_nNext + static_cast<int>(m_comments.size()) + 4 + m_nConnectionCount / 2
                : 0;
  e.Host().SetProgressRange(3 * m_nNext + 32 + (entry->bRunAfter ? 1 : 0) + verifyFrames);
  // Each write starts with a fresh reference on the engine's station number, so its replies are
  // built for the same station as the real ones.
  m_pReference = std::make_unique<CVirtualWexl>();
  m_pReference->m_nStation = e.m_ruleF.m_nStation;

  // 4. The first step.
  m_step = WriteStep::password;
  m_nIndex = 0;
  e.PostRequest(make::Simple(req::kReadPassword));
  e.PostProgress(progress::kWriting);
}

void CWriteOperation::Send(CCommWnd& e) {
  // Maps a 1-based record number to its slot in the copied image.
  const auto& slot = [&](int n) -> const std::array<uint8_t, kSlotSize>& {
    return m_image.arRecords[static_cast<size_t>(n - 1)];
  };
  switch (m_step) {
    case WriteStep::model:
      e.PostRequest(make::Simple(req::kReadModel));
      break;
    case WriteStep::stop:
      e.PostRequest(make::RunStop(false));
      break;
    case WriteStep::records:
      e.PostRequest(make::WriteRecord(m_nIndex, std::span(slot(m_nIndex)).subspan(kSlotCode, 20)));
      break;
    case WriteStep::endMarker:
      // The end marker goes 20 bytes per record past the base and holds m_nNext. For example, 10
      // records put 11 at base + 220.
      e.PostRequest(make::WriteByte(addr::kTerminatorBase + 20 * m_nNext, m_nNext));
      break;
    case WriteStep::positions: {
      // PositionToSend takes a 0-based record index, while m_nIndex is 1-based here.
      const auto p = PositionToSend(m_image, m_nIndex - 1);
      e.PostRequest(make::WritePosition(m_nIndex, p));
      break;
    }
    case WriteStep::comments: {
      const CCommentWrite& w = m_comments[static_cast<size_t>(m_nIndex)];
      e.PostRequest(make::WriteComment(w.nSlot, w.byChunk));
      break;
    }
    case WriteStep::flag0A22:
      e.PostRequest(make::WriteByte(addr::kFlag0A22, 0));
      break;
    case WriteStep::terminals:
      e.PostRequest(make::WriteTerminalConfig(m_image.byTerminalConfig));
      break;
    case WriteStep::settings:
      e.PostRequest(make::WriteSettings(CodePageMarker(e.m_ruleF.m_nOemCodePage),
                                        e.m_ruleC.m_nHardwareByte, e.m_ruleC.m_nZoomPercent));
      break;
    case WriteStep::connections: {
      const auto& first = m_image.arConnections[static_cast<size_t>(m_nIndex)];
      // If the pair would run past the last slot, the empty connection fills its second half.
      const auto& second = m_nIndex + 1 < kConnectionSlots
                               ? m_image.arConnections[static_cast<size_t>(m_nIndex + 1)]
                               : CCommImage::kEmptyConnection;
      e.PostRequest(make::WriteConnections(m_nIndex, first, second));
      break;
    }
    case WriteStep::lineMode:
      e.PostRequest(make::WriteByte(addr::kLineMode, 0));
      break;
    case WriteStep::verify:
      e.PostRequest(m_readBacks[static_cast<size_t>(m_nIndex)].second);
      break;
    case WriteStep::run:
      e.PostRequest(make::RunStop(true));
      break;
    case WriteStep::password:
    case WriteStep::done:
      break;
  }
}

// Moves to the next request of the sequence, skipping steps with nothing to send.
void CWriteOperation::Advance(CCommWnd& e) {
  const int records = m_nNext - 1;
  // Steps that walk a 0-based list (connections, comments, verify) start at 0, and record-numbered
  // steps start at 1.
  auto enter = [&](WriteStep s) {
    m_step = s;
    m_nIndex =
        s == WriteStep::connections || s == WriteStep::comments || s == WriteStep::verify ? 0 : 1;
  };
  switch (m_step) {
    case WriteStep::password:
      enter(WriteStep::model);
      return;
    case WriteStep::model:
      enter(WriteStep::stop);
      return;
    case WriteStep::stop:
      // Without records, the record and position steps are skipped, but the end marker is still
      // written.
      enter(records > 0 ? WriteStep::records : WriteStep::endMarker);
      return;
    case WriteStep::records:
      if (++m_nIndex > records) enter(WriteStep::endMarker);
      return;
    case WriteStep::endMarker:
      enter(records > 0 ? WriteStep::positions : WriteStep::comments);
      return;
    case WriteStep::positions:
      if (++m_nIndex > records) enter(WriteStep::comments);
      return;
    case WriteStep::comments:
      if (++m_nIndex >= static_cast<int>(m_comments.size())) enter(WriteStep::flag0A22);
      return;
    case WriteStep::flag0A22:
      enter(WriteStep::terminals);
      return;
    case WriteStep::terminals:
      enter(WriteStep::settings);
      return;
    case WriteStep::settings:
      enter(WriteStep::connections);
      return;
    case WriteStep::connections:
      // Connections go in pairs. A count of 5 sends indices 0, 2 and 4, and a count of 0 still
      // sends index 0 once.
      m_nIndex += 2;
      if (m_nIndex > m_nConnectionCount) enter(WriteStep::lineMode);
      return;
    case WriteStep::lineMode:
      if (m_bVerify) {
        enter(WriteStep::verify);
        return;
      }
      enter(e.m_ruleC.m_bRunAfter ? WriteStep::run : WriteStep::done);
      return;
    case WriteStep::verify:
      // The read-backs run in the order their areas were first acknowledged.
      if (++m_nIndex >= static_cast<int>(m_readBacks.size())) {
        enter(e.m_ruleC.m_bRunAfter ? WriteStep::run : WriteStep::done);
      }
      return;
    case WriteStep::run:
    case WriteStep::done:
      m_step = WriteStep::done;
      return;
  }
}

void CWriteOperation::OnDone(CCommWnd& e, const CReply&) {
  if (m_step == WriteStep::done) return;
  if (m_step == WriteStep::verify) {
    OnVerifyReply(e);
    return;
  }
  if (e.m_nCountdown > 0) --e.m_nCountdown;
  ++e.m_nReplyCount;
  // Step 1: the password.
  if (m_step == WriteStep::password && !e.m_bPasswordAccepted) {
    Fail(e, e.m_strError);
    return;
  }
  // What the controller acknowledged goes into the model the check compares
  // with, and its area into the list the check reads back.
  if (m_step >= WriteStep::records && m_step <= WriteStep::lineMode) {
    // The acknowledged request is replayed into the reference, so the model holds exactly what the
    // controller accepted. Each address gets only one read-back, the first one seen.
    m_pReference->Reply(e.m_ruleF.SendFrame());
    const int address = FrameAddress(e.m_ruleF.SendFrame().data());
    const std::optional<CRequestParams> readBack = ReadBackRequest(e.m_ruleC.Params());
    const bool known = std::any_of(m_readBacks.begin(), m_readBacks.end(),
                                   [&](const auto& r) { return r.first == address; });
    if (readBack && !known) m_readBacks.emplace_back(address, *readBack);
  }
  // The hardware check on the model reply.
  if (m_step == WriteStep::model &&
      !HardwareFits(e.m_ruleF.m_model.nModel, e.Host().ActiveDiagramInputs())) {
    const MsgAnswer answer = e.Messages().Show(LoadString(ids::kHardwareMismatch), MsgIcon::warning,
                                               MsgButtons::yesNo, LoadString(ids::kWarningCaption));
    if (answer != MsgAnswer::yes) {
      // The write stops here; state 1998 and the mark stay until the next operation.
      e.Host().CloseProgressDialog();
      m_step = WriteStep::done;
      return;
    }
  }
  Advance(e);
  if (m_step == WriteStep::done) {
    Finish(e);
    return;
  }
  if (m_step == WriteStep::verify) {
    // The decoder puts what the check reads into a scratch image.
    m_readBack.ClearForRead();
    e.m_ruleF.SetImage(&m_readBack);
  }
  Send(e);
  e.PostProgress(progress::kWriting);
}

void CWriteOperation::OnEndOfArea(CCommWnd& e, const CReply&) {
  // Reading back the end marker, or 0x0A22, whose next byte is 0xFF, looks
  // like the end of the record area; it is compared like any other area.
  if (m_step == WriteStep::verify) OnVerifyReply(e);
}

void CWriteOperation::OnVerifyReply(CCommWnd& e) {
  // Each verified reply clears the retry count, as a normal reply would.
  e.m_ruleC.m_nRetry = 0;
  ++e.m_nReplyCount;
  if (!CheckReadBack(e)) return;
  Advance(e);
  if (m_step == WriteStep::verify) {
    Send(e);
    e.PostProgress(progress::kWriting);
    return;
  }
  // After the last read-back, the decoder is pointed back at the user's image before Run or
  // Finish.
  e.m_ruleF.SetImage(e.m_pImage);
  if (m_step == WriteStep::done) {
    Finish(e);
    return;
  }
  Send(e);
  e.PostProgress(progress::kWriting);
}

bool CWriteOperation::CheckReadBack(CCommWnd& e) {
  const Frame& asked = e.m_ruleF.SendFrame();
  // The reference's reply to the same read is the expected frame. If it gives none, the check
  // fails at the first data byte with 0 expected.
  const std::optional<Frame> expected = m_pReference->Reply(asked);
  const uint8_t* got = e.m_ruleF.Received();
  const int address = FrameAddress(asked.data());
  for (int i = kOffData; i < kOffData + kDataSize; ++i) {
    const uint8_t want = expected ? (*expected)[static_cast<size_t>(i)] : 0;
    if (expected && got[kOffFunction] == (*expected)[kOffFunction] && got[i] == want) continue;
    // A function-byte mismatch also fails here. The address reported is the area's address plus
    // the byte's offset in the data, so data byte 3 of area A reports A + 3.
    Fail(e, StrFormat(LoadString(ids::kVerifyFailed), address + i - kOffData, got[i], want));
    return false;
  }
  return true;
}

std::string CWriteOperation::FailureNote() const {
  // A failure between the records and the line mode leaves the controller with part of a program,
  // hence the incomplete-program note.
  if (m_step >= WriteStep::records && m_step <= WriteStep::lineMode) {
    return LoadString(ids::kIncompleteProgram);
  }
  if (m_step == WriteStep::verify) return LoadString(ids::kVerifyUnfinished);
  return {};
}

void CWriteOperation::Fail(CCommWnd& e, const std::string& text) {
  // Setting the step to done first makes OnDone ignore any reply still on its way. The message is
  // shown last, after all state is reset.
  m_step = WriteStep::done;
  e.m_ruleF.SetImage(e.m_pImage);
  e.Host().CloseProgressDialog();
  e.Host().SetProgressRange(400);
  e.m_nCountdown = -1;
  e.EndOperation();
  e.PostProgress(progress::kFailure);
  e.Host().SetOperationMark(mark::kNone);
  e.Host().ForgetUserTransfer();
  e.ShowText(text, MsgIcon::error);
}

void CWriteOperation::Finish(CCommWnd& e) {
  m_step = WriteStep::done;
  e.Host().CloseProgressDialog();
  e.Host().SetProgressRange(400);
  e.EndOperation();
  e.Host().SetOperationMark(mark::kNone);
  e.PostProgress(progress::kWriteFinished);
}

// --- read ----------------------------------------------------------------------------

void CReadOperation::Start(CCommWnd& e, int) {
  if (!e.m_pImage) {
    DebugLog("CCommWnd: read without a program image");
    e.EndOperation();
    return;
  }
  // 1. Clear the image.
  e.m_pImage->ClearForRead();
  e.m_ruleF.m_nRecordsRead = 0;
  e.m_ruleF.m_nLastRecordSlot = -1;
  m_step = ReadStep::done;
  m_nEnd = 0;
  m_nRecords = 0;

  // 2. The password dialog with "Run after read".
  e.m_nState = state::kRead;
  const std::optional<CPasswordEntry> entry = e.Host().AskPassword(false);
  if (!entry) {
    e.StartOperation(op::kAbort);
    e.Host().SetOperationMark(mark::kNone);
    return;
  }
  e.m_ruleC.m_nPassword = entry->nPassword;
  e.m_ruleC.m_bRunAfter = entry->bRunAfter;
  e.m_ruleF.m_nEnteredPassword = entry->nPassword;
  if (entry->nPassword == kMasterPassword) e.m_bPasswordAccepted = true;

  // 3. The first step.
  m_step = ReadStep::password;
  m_nIndex = 0;
  e.PostRequest(make::Simple(req::kReadPassword));
  e.PostProgress(progress::kReading);
}

void CReadOperation::Send(CCommWnd& e) {
  switch (m_step) {
    case ReadStep::stop:
      e.PostRequest(make::RunStop(false));
      break;
    case ReadStep::model:
      e.PostRequest(make::Simple(req::kReadModel));
      break;
    case ReadStep::layoutFlag:
      e.PostRequest(make::Simple(req::kReadLayoutFlag));
      break;
    case ReadStep::terminals:
      e.PostRequest(make::ReadArea(addr::kTerminalConfig));
      break;
    case ReadStep::settings:
      e.PostRequest(make::Simple(req::kReadSettings));
      break;
    case ReadStep::records:
      e.PostRequest(make::ReadRecord(m_nIndex));
      break;
    case ReadStep::positions:
      e.PostRequest(make::ReadPosition(m_nIndex));
      break;
    case ReadStep::comments:
      e.PostRequest(make::ReadComment(m_nIndex));
      break;
    case ReadStep::connections:
      e.PostRequest(make::ReadConnections(m_nIndex));
      break;
    case ReadStep::lineMode:
      e.PostRequest(make::ReadArea(addr::kLineMode));
      break;
    case ReadStep::run:
      e.PostRequest(make::RunStop(true));
      break;
    case ReadStep::password:
    case ReadStep::done:
      break;
  }
}

void CReadOperation::Advance(CCommWnd& e) {
  auto enter = [&](ReadStep s) {
    m_step = s;
    // Only connections count from 0.
    m_nIndex = s == ReadStep::connections ? 0 : 1;
  };
  // Positions and comments are asked for the records before the end position.
  const int laid = std::max(0, m_nEnd - 1);
  switch (m_step) {
    case ReadStep::password:
      enter(ReadStep::stop);
      return;
    case ReadStep::stop:
      enter(ReadStep::model);
      return;
    case ReadStep::model:
      enter(ReadStep::layoutFlag);
      return;
    case ReadStep::layoutFlag:
      enter(ReadStep::terminals);
      return;
    case ReadStep::terminals:
      enter(ReadStep::settings);
      return;
    case ReadStep::settings:
      enter(ReadStep::records);
      return;
    case ReadStep::records:
      // Every slot held a record: 128 read, positions and comments for 1 to 127.
      if (++m_nIndex > kReadableRecords) {
        m_nRecords = kReadableRecords;
        m_nEnd = kReadableRecords;
        e.m_nCountdown = 2 * m_nEnd - 2 + (e.m_ruleC.m_bRunAfter ? 1 : 0);
        enter(ReadStep::positions);
      }
      return;
    case ReadStep::positions:
      if (++m_nIndex > laid) enter(ReadStep::comments);
      return;
    case ReadStep::comments:
      if (++m_nIndex > laid) enter(ReadStep::connections);
      return;
    case ReadStep::connections:
      m_nIndex += 2;
      // Connections stop when the decoder reports the end of the records or when the index reaches
      // kConnectionSlots.
      if (e.m_ruleF.m_bEndOfRecords || m_nIndex >= kConnectionSlots) enter(ReadStep::lineMode);
      return;
    case ReadStep::lineMode:
      enter(e.m_ruleC.m_bRunAfter ? ReadStep::run : ReadStep::done);
      return;
    case ReadStep::run:
    case ReadStep::done:
      m_step = ReadStep::done;
      return;
  }
}

void CReadOperation::OnDone(CCommWnd& e, const CReply&) {
  if (m_step == ReadStep::done) return;
  if (e.m_nCountdown > 0) --e.m_nCountdown;
  ++e.m_nReplyCount;
  e.Host().SetOperationMark(mark::kNone);  // a read never holds the mark
  if (m_step == ReadStep::password && !e.m_bPasswordAccepted) {
    Fail(e);
    return;
  }
  Advance(e);
  if (m_step == ReadStep::done) {
    Finish(e);
    return;
  }
  Send(e);
  e.PostProgress(progress::kReading);
}

void CReadOperation::OnEndOfArea(CCommWnd& e, const CReply&) {
  if (m_step != ReadStep::records) return;  // only the block records have an end
  e.m_ruleC.m_nRetry = 0;
  e.Host().SetOperationMark(mark::kNone);
  const int slot = e.m_ruleF.m_nLastRecordSlot;
  // The end follows the last record slot the decoder saw. A last slot of 9 gives an end of 10 and
  // 9 records; with no slot seen, the current index is used.
  m_nEnd = slot >= 0 ? slot + 1 : m_nIndex;
  m_nRecords = m_nEnd - 1;
  if (m_nEnd <= 1) {
    // The end came at the very first record: the controller holds no program.
    m_step = ReadStep::done;
    e.ShowId(ids::kNoProgram, MsgIcon::information);
    e.EndOperation();
    e.m_ruleF.ClearReceive();
    e.Host().CloseProgressDialog();
    e.m_nCountdown = -1;
    e.PostProgress(progress::kOk);
    return;
  }
  // For example, m_nEnd 10 gives a countdown of 18, or 19 with Run after.
  e.m_nCountdown = 2 * m_nEnd - 2 + (e.m_ruleC.m_bRunAfter ? 1 : 0);
  // This moves straight to the first position request without going through Advance.
  m_step = ReadStep::positions;
  m_nIndex = 1;
  Send(e);
  e.PostProgress(progress::kReading);
}

void CReadOperation::Fail(CCommWnd& e) {
  m_step = ReadStep::done;
  e.Host().SetProgressRange(400);
  e.PostProgress(progress::kFailure);
  // The pending request is cleared before the engine ends, so no retry posts it again.
  e.m_ruleC.ClearRequest();
  e.Host().CloseProgressDialog();
  e.m_nCountdown = -1;
  e.EndOperation();
  e.ShowText(e.m_strError, MsgIcon::error);
  e.Host().ForgetUserTransfer();
}

void CReadOperation::Finish(CCommWnd& e) {
  m_step = ReadStep::done;
  e.Host().CloseProgressDialog();
  CCommImage& image = *e.m_pImage;
  // 1. The counts read.
  image.nRecordsRead = m_nRecords;
  image.nConnectionsRead = e.m_ruleF.m_nConnectionCount;
  // 2. The code-page check of the settings.
  if (e.m_nCodePageCheck == 0) {
    const MsgAnswer answer =
        e.Messages().Show(LoadString(ids::kProgramFailure), MsgIcon::question, MsgButtons::okCancel,
                          LoadString(ids::kProgramFailureCaption));
    if (answer != MsgAnswer::ok) {
      image.ClearForRead();
      e.EndOperation();
      e.Host().SetProgressRange(400);
      e.PostProgress(progress::kStepFinished);
      return;
    }
  }
  // 3. The larger controller when the program needs it.
  int inputs = e.m_ruleF.m_model.nInputs;
  int outputs = e.m_ruleF.m_model.nOutputs;
  // For example, a model with 8 inputs whose program needs the larger controller gets a document
  // of 12 inputs and 8 outputs.
  if (inputs < 12 && e.Host().ImageNeedsLargeController()) {
    inputs = 12;
    outputs = 8;
  }
  // 4. The new document; the main frame builds the diagram.
  if (e.Host().NewReadDocument(inputs, outputs)) {
    e.Host().ResultReady(result_ready::kReadFinished);
  }
  // 5.
  e.EndOperation();
  e.m_nCountdown = -1;
  e.Host().SetProgressRange(400);
  e.PostProgress(progress::kStepFinished);
}

// The engine takes ownership of both operations through unique_ptr, registered under op::kWrite
// and op::kRead.
void RegisterProgramTransfer(CCommWnd& engine) {
  engine.RegisterOperation(op::kWrite, std::make_unique<CWriteOperation>());
  engine.RegisterOperation(op::kRead, std::make_unique<CReadOperation>());
}

}  // namespace nuvel::comm
