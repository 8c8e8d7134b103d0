// The transfer-file import: checks, new diagram, record decoding, layout
// and lines.

#include "app/TransferImporter.h"

#include <algorithm>
#include <system_error>

#include "base/MessageHost.h"
#include "base/StringTable.h"
#include "base/WholeFile.h"
#include "compiler/ClockSwitchRecords.h"
#include "compiler/ImageCodes.h"
#include "doc/LinkRebuild.h"
#include "doc/VynDoc.h"
#include "model/BlockCS.h"
#include "model/BlockFactory.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

constexpr int kClockRecord = 16;
constexpr int kComparatorRecord = 17;

// The provisional place of the blocks while they are added.
constexpr CPoint kFirstPlace{120, 100};
constexpr int kProvisionalRowStep = 70;
constexpr int kProvisionalColumnStep = 120;
constexpr int kProvisionalColumnTop = 80;
constexpr size_t kProvisionalRows = 8;

// The final layout's first place.
constexpr int kGridLeft = 120;
constexpr int kGridTop = 100;

// The first place of a terminal spread over the drawing area's height.
constexpr int kTerminalTop = 50;

CBlockCS* ClockSwitchDriving(CVynDoc& doc, int code) {
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted || b->m_nTypeCom != types::kClockSwitch || b->m_nPinLink[0] != code) continue;
    if (auto* cs = dynamic_cast<CBlockCS*>(b.get())) return cs;
  }
  return nullptr;
}

// The table of the clock switch's style starts empty, its point 0 not set.
void EmptyTableInForce(CBlockCS& cs) {
  if (cs.m_bWeekStyle == 1) {
    cs.m_nWeekCount = 0;
    cs.m_nWeekSteps = 0;
    cs.m_nWeekDays[0] = CBlockCS::kDayNotSet;
    cs.m_dWeekTime[0] = CBlockCS::kNotSet;
  } else {
    cs.m_nDateCount = 0;
    cs.m_nDateSteps = 0;
    cs.m_dDate[0] = CBlockCS::kNotSet;
    cs.m_dDateTime[0] = CBlockCS::kNotSet;
  }
}

std::string Hex2(int value) {
  return StrFormat("0x%02X", value & 0xFF);
}

}  // namespace

CTransferGrid TransferGridFor(int blocks) {
  if (blocks <= 40) return {100, 80, 6};
  if (blocks <= 80) return {80, 70, 8};
  return {55, 66, 8};
}

CImportResult CTransferImporter::ImportTransferFile() {
  CImportResult result;
  m_nRecords = 0;
  m_added.clear();

  // 1. The open dialog; Cancel or an empty path ends the command silently.
  const std::optional<std::string> chosen = m_host.AskTransferFile(transfer::kOpenFilter);
  if (!chosen || chosen->empty()) return result;
  result.path = *chosen;
  auto refuse = [&](ImportOutcome outcome, const std::string& text) {
    result.outcome = outcome;
    result.message = text;
    m_nRecords = 0;
    m_host.Messages().Show(text, MsgIcon::warning, MsgButtons::ok, {});
    return result;
  };

  // 2. The name check, which also gives the title.
  const std::optional<std::string> title = transfer::TransferTitle(*chosen);
  if (!title) {
    result.detail = "the name has no \".vyn-fbd\" after its first character";
    return refuse(ImportOutcome::notTransferName, transfer::kNotTransferName);
  }

  // 3 to 6. The file's checks and records.
  switch (const ImportOutcome read = ReadFile(*chosen, result)) {
    case ImportOutcome::imported:
      break;
    case ImportOutcome::cannotOpen:
      return refuse(read, transfer::kCannotOpen);
    case ImportOutcome::shortFile:
    case ImportOutcome::badVariant:
      return refuse(read, transfer::kNotTransferFile);
    case ImportOutcome::tooManyRecords:
      return refuse(read, LoadString(ids::kMaxBlocks));
    default:
      return refuse(read, transfer::kBadChecksum);
  }
  result.nRecords = m_nRecords;

  // 7. The new diagram, on whose editor view the import goes on.
  const bool large = m_byVariant == transfer::kVariantLarge;
  CVynDoc* doc = NewTransferDiagram(large ? 12 : 6, large ? 8 : 4, *title);
  if (!doc) {
    result.outcome = ImportOutcome::noDocument;
    return result;
  }
  result.doc = doc;

  // 8. One block per record at a provisional place.
  const CPoint scroll = m_host.ScrollPosition(*doc);
  int x = scroll.x + kFirstPlace.x;
  int y = scroll.y + kFirstPlace.y;
  for (const transfer::Record& record : Records()) {
    CDecodedBlock decoded = DecodeTransferRecord(record, x, y, *doc);
    if (!decoded) continue;
    if (decoded.joined) {
      // The clock switch is already in the document and took the record as
      // one more step; that step counts against the limit of later blocks as
      // if the block had been added with it.
      if (decoded.nJoinedSteps > 0) doc->m_nBlocksUsed += decoded.nJoinedSteps;
      continue;
    }
    CBlockObj* block = decoded.created.get();
    if (!doc->AddBlock(std::move(decoded.created))) {
      ++result.nDropped;  // message 336 shown by the document; the block is gone
      continue;
    }
    m_added.push_back(block);
    y += kProvisionalRowStep;
    if (m_added.size() % kProvisionalRows == 0) {
      x += kProvisionalColumnStep;
      y = kProvisionalColumnTop;
    }
    m_host.RefreshViews(*doc);
  }

  // 9. The final layout. The steps are counted once more from the points, as
  // the save that follows does: an ON and OFF recording of one date take one
  // step in the program, while each record joined above counted one.
  doc->m_nBlocksUsed = doc->CountBlocksUsed();
  FinalLayout();
  result.nBlocks = static_cast<int>(m_added.size());

  // 10. The lines from the link codes, on every editor view.
  for (CLineRouter* view : m_host.EditorViews(*doc)) ConnectAllByLinkCodes(*doc, view);
  m_host.RefreshViews(*doc);

  // 11. The user stores the new diagram at once.
  result.outcome = ImportOutcome::imported;
  m_host.SaveNewDocument(*doc);
  return result;
}

ImportOutcome CTransferImporter::ReadFile(const std::filesystem::path& path,
                                          CImportResult& result) {
  namespace fs = std::filesystem;
  m_nRecords = 0;
  // A file longer than any transfer file is refused before it is read.
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) {
    const uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > transfer::kMaxFileSize) {
      result.detail =
          StrFormat("%ju bytes; a transfer file has at most %zu", size, transfer::kMaxFileSize);
      return ImportOutcome::wrongLength;
    }
  }
  // Only a plain file: a folder, a device or a pipe is refused without waiting.
  std::vector<uint8_t> data;
  if (!ReadWholeFile(path, data, result.detail, transfer::kMaxFileSize)) {
    return ImportOutcome::cannotOpen;
  }
  const size_t size = data.size();
  if (size < transfer::kMinFileSize) {
    result.detail =
        StrFormat("%zu bytes; a transfer file has at least %zu", size, transfer::kMinFileSize);
    return ImportOutcome::shortFile;
  }
  if (data[0] != transfer::kVariantSmall && data[0] != transfer::kVariantLarge) {
    result.detail = "byte 0 is " + Hex2(data[0]) + ", not 0 or 1";
    return ImportOutcome::badVariant;
  }

  // The sum of every byte before the last four.
  const size_t summed = size - transfer::kChecksumSize;
  const uint32_t sum = transfer::Checksum(std::span(data.data(), summed));
  const uint8_t* stored = data.data() + summed;
  const uint32_t storedSum = static_cast<uint32_t>(stored[0]) | stored[1] << 8 | stored[2] << 16 |
                             static_cast<uint32_t>(stored[3]) << 24;
  if (storedSum != sum) {
    result.detail = StrFormat("the checksum at byte %zu is %u; the bytes before it add up to %u",
                              summed, storedSum, sum);
    return ImportOutcome::badChecksum;
  }

  // The length must be what byte 1 announces: zeros of any length add up to
  // a zero checksum and must not pass for an empty program.
  const int count = data[1];
  const size_t needed = transfer::kMinFileSize + transfer::kRecordSize * static_cast<size_t>(count);
  if (needed != size) {
    result.detail = StrFormat("byte 1 announces %d records (%zu bytes); the file has %zu bytes",
                              count, needed, size);
    return ImportOutcome::wrongLength;
  }
  if (count == 0) {
    result.detail = "byte 1 announces no records; an export always holds at least one";
    return ImportOutcome::noRecords;
  }
  if (count > transfer::kMaxImportRecords) {
    result.detail = StrFormat("byte 1 announces %d records; at most %d are imported", count,
                              transfer::kMaxImportRecords);
    return ImportOutcome::tooManyRecords;
  }

  for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
    const size_t at = transfer::kHeaderSize + transfer::kRecordSize * i;
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), transfer::kRecordSize,
                m_records[i].begin());
  }
  m_byVariant = data[0];
  m_nRecords = count;
  return ImportOutcome::imported;
}

CVynDoc* CTransferImporter::NewTransferDiagram(int inputs, int outputs, const std::string& title) {
  CVynDoc* doc = m_host.NewDocument();
  if (!doc) return nullptr;
  doc->m_nInputs = inputs;
  doc->m_nOutputs = outputs;
  doc->m_nSimType = 0;
  doc->InitNewDiagram();
  const int height = doc->m_rectLogic.bottom - doc->m_rectLogic.top;
  const int inputStep = height / std::max(1, inputs);
  const int outputStep = height / std::max(1, outputs);
  int k = 0, j = 0;
  for (const auto& b : doc->m_listBlocks) {
    if (b->IsInputTerminal()) {
      b->m_pointLeftTop.y = kTerminalTop + ++k * inputStep;
    } else if (b->IsOutputTerminal()) {
      b->m_pointLeftTop.y = kTerminalTop + ++j * outputStep;
    }
  }
  m_host.SetDocumentTitle(*doc, title);
  return doc;
}

CDecodedBlock CTransferImporter::DecodeTransferRecord(const transfer::Record& record, int x, int y,
                                                      CVynDoc& doc) {
  CDecodedBlock decoded;
  const int type = record[1];
  const int output = image::DecodeOutputLink(record[5]);
  if (type == kClockRecord) {
    if (CBlockCS* clock = ClockSwitchDriving(doc, output)) {
      decoded.nJoinedSteps = AddClockRecord(*clock, record);
      decoded.joined = clock;
      return decoded;
    }
  }
  const int typeCom = image::TypeComOf(type);
  if (typeCom == 0) return decoded;
  std::unique_ptr<CBlockObj> block = CreateBlock(typeCom);
  if (!block) return decoded;
  if (auto* clock = dynamic_cast<CBlockCS*>(block.get())) {
    clock->m_bWeekStyle = (record[6] & 0x80) ? 0 : 1;
    EmptyTableInForce(*clock);
  }
  block->m_pointLeftTop = {x, y};
  block->m_pointAnchor = block->m_pointLeftTop;
  block->m_nWidth = 35;
  block->m_nHeight = 50;
  block->m_nPinLink[0] = output;
  for (size_t i = 0; i < 3; ++i) {
    block->m_nPinLink[i + 1] =
        type == kClockRecord ? links::kOpen
                             : image::DecodeInputLink(record[2 + i], type == kComparatorRecord);
  }
  DecodeRecordParameters(*block, record);
  decoded.created = std::move(block);
  return decoded;
}

void CTransferImporter::DecodeRecordParameters(CBlockObj& block, const transfer::Record& record) {
  if (auto* clock = dynamic_cast<CBlockCS*>(&block)) {
    AddClockRecord(*clock, record);
    return;
  }
  image::DecodeBlockParameters(block, record);
}

int CTransferImporter::AddClockRecord(CBlockCS& clock, const transfer::Record& record) {
  const clockrec::CRecordMoments read = clockrec::DecodeMoments(record);
  if (clock.m_bWeekStyle != (read.bWeek ? 1 : 0)) return 0;
  // Every record of the block's form is a program step with its points; a
  // date or time that cannot exist takes the nearest one that does.
  const clockrec::CRecordMoments m = read.Nearest();
  if (m.bWeek) {
    ++clock.m_nWeekSteps;
  } else {
    ++clock.m_nDateSteps;
  }
  const double date = m.bWeek ? 0.0 : m.OleDay();
  constexpr size_t kLimit = CBlockCS::kMaxRecords;
  if (m.bHasOn)
    clockrec::AppendPoint(clock, m.bWeek, true, date, m.nDayCode, m.on.Fraction(), kLimit);
  if (m.bHasOff) {
    clockrec::AppendPoint(clock, m.bWeek, false, date, m.nDayCode, m.off.Fraction(), kLimit);
  }
  m.bWeek ? clock.SortWeekRecords() : clock.SortDateRecords();
  return 1;
}

void CTransferImporter::FinalLayout() {
  const CTransferGrid grid = TransferGridFor(static_cast<int>(m_added.size()));
  for (size_t k = 0; k < m_added.size(); ++k) {
    const int i = static_cast<int>(k);
    const CPoint place{grid.nColumnStep * (i / grid.nRows) + kGridLeft,
                       grid.nRowStep * (i % grid.nRows) + kGridTop};
    m_added[k]->m_pointLeftTop = place;
    m_added[k]->m_pointAnchor = place;
  }
}

}  // namespace nuvel
