/*
 * Holds the diagram document: its block, line and drawing-object lists, the numbering of new
 * blocks, the terminals of a new diagram, zoom rescaling, and reading and writing the file. Store
 * writes the lists, a header, the option byte array, the sections switched on by option bytes
 * equal to kOn, and a per-object option pass. Load reads the same parts in the same order. A file
 * that ends inside the settings or inside the option pass still opens, with defaults and a note in
 * m_strLoadNote, while any other archive error propagates. Messages, the frame colour, the print
 * type and the terminal count go through the host.
 */
#include "doc/VynDoc.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "base/DebugLog.h"
#include "base/OleDate.h"
#include "base/StringTable.h"
#include "doc/DocHost.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

// Option bytes of the document's file.
constexpr size_t kOptLabel = 1, kOptPage = 2, kOptPass = 3, kOptZoom = 4, kOptRoutesEdited = 5,
                 kOptColours = 6, kOptMarked = 7, kOptRoutes = 8, kOptVersion = 20;
// An option byte is on only when it equals this value. The constructor fills every other byte with
// 0x55.
constexpr uint8_t kOn = 0xAA;

// Only 150, 75 and 50 give another zoom; any other byte, 100 among them, gives 1.0. Store writes
// 75 for a zoom of 0.75.
float ZoomFromOptionByte(uint8_t b) {
  switch (b) {
    case 150:
      return 1.5f;
    case 75:
      return 0.75f;
    case 50:
      return 0.5f;
    default:
      return 1.0f;
  }
}

// Written as left, top, right, bottom, each labelled with the name; ReadRect reads them back in
// the same order.
void WriteRect(CArchive& ar, const CRect& r, const std::string& name) {
  ar.WriteCoordinate(r.left, (name + " left").c_str());
  ar.WriteCoordinate(r.top, (name + " top").c_str());
  ar.WriteCoordinate(r.right, (name + " right").c_str());
  ar.WriteCoordinate(r.bottom, (name + " bottom").c_str());
}

}  // namespace

// A null host falls back to the default host, so m_pHost is never null.
CVynDoc::CVynDoc(CDocHost* host) : m_pHost(host ? host : &CDocHost::Default()) {
  // Bytes 0, 1, 2, 3, 6 and 8 start on, which switches on label, page, option pass, colours and
  // routes; all the others start off.
  m_byOptions.fill(0x55);
  for (size_t i : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{6}, size_t{8}}) {
    m_byOptions[i] = kOn;
  }
  m_timeDate = CurrentTimeSeconds();
  // Gives the undo process its document.
  m_undo.m_pDoc = this;
}

CVynDoc::~CVynDoc() = default;

void CVynDoc::SetHost(CDocHost* host) {
  m_pHost = host ? host : &CDocHost::Default();
}

// Only zoom and line display are reset; the lists are left as they are.
void CVynDoc::OnNewDocument() {
  m_fZoom = 1.0f;
  m_bLinesShown = 1;
}

// Lines are cleared first, since they hold raw pointers into the block list.
void CVynDoc::DeleteContents() {
  m_listLines.clear();
  m_listBlocks.clear();
  m_listDrawObjs.clear();
}

// ---- blocks and lines -------------------------------------------------------

bool CVynDoc::AddBlock(std::unique_ptr<CBlockObj> block) {
  // The limit is tested against the running count alone. A block is refused only once that count
  // has reached kMaxProgramSteps, whatever its own step count.
  if (m_nBlocksUsed >= kMaxProgramSteps) {
    Host().Messages().ShowId(ids::kMaxBlocks, MsgIcon::information);
    return false;
  }
  // A block with a zero x or y is placed at (120, 120).
  if (block->m_pointLeftTop.x == 0 || block->m_pointLeftTop.y == 0) {
    block->m_pointLeftTop = {120, 120};
  }
  // Each added block takes the next number and a fresh mid relay. Its previous mid relay is kept
  // in m_nOldMidRelay.
  block->m_nNoBlock = m_nNextBlockNo++;
  block->m_nOldMidRelay = block->m_nMidRelay;
  block->m_nMidRelay = m_nNextMidRelay++;
  // The block brings its own step count along; loading and saving recount
  // from the points.
  if (block->IsFunctionBlock()) m_nBlocksUsed += block->StoredSteps();
  m_listBlocks.push_back(std::move(block));
  SetModifiedFlag();
  return true;
}

// No step limit and no pin updates apply to lines.
void CVynDoc::AddLine(std::unique_ptr<CConnectLineObj> line) {
  m_listLines.push_back(std::move(line));
  SetModifiedFlag();
}

// Deleted blocks are skipped, and so is every number below 100, which InitNewDiagram gives to
// terminals (10 up, 50 up).
int CVynDoc::CountBlocksUsed() const {
  int used = 0;
  for (const auto& b : m_listBlocks) {
    if (b->m_bDeleted || b->m_nNoBlock < 100) continue;
    used += b->CountSteps();
  }
  return used;
}

// Deleted lines are skipped; either end matches on mid relay and pin.
bool CVynDoc::IsPinLinked(const CBlockObj& block, int pin) const {
  for (const auto& line : m_listLines) {
    if (line->m_bDeleted) continue;
    if ((line->m_nStartMidRelay == block.m_nMidRelay && line->m_nPinStartBlock == pin) ||
        (line->m_nEndMidRelay == block.m_nMidRelay && line->m_nPinEndBlock == pin)) {
      return true;
    }
  }
  return false;
}

// Returns the first match, which may be a block marked deleted.
CBlockObj* CVynDoc::FindBlockByMidRelay(int midRelay) const {
  for (const auto& b : m_listBlocks) {
    if (b->m_nMidRelay == midRelay) return b.get();
  }
  return nullptr;
}

// Returns the first live block whose pin 0 carries this code.
const CBlockObj* CVynDoc::FindBlockDriving(int linkCode) const {
  for (const auto& b : m_listBlocks) {
    if (!b->m_bDeleted && b->m_nPinLink[0] == linkCode) return b.get();
  }
  return nullptr;
}

// Gives no rect for a pin outside 0 to 3 or when the block gives none.
std::optional<CRect> CVynDoc::GetBlockPinRect(CBlockObj& block, int pin) const {
  if (pin < 0 || pin > 3) return std::nullopt;
  CRect r;
  if (!block.GetPinRect(r, pin)) return std::nullopt;
  return r;
}

// Numbers 10 to 49 sit on the left edge and 50 to 99 on the right, 40 units apart, all scaled by
// the zoom. At zoom 1, terminal 10 is at top + 60, terminal 11 at top + 100 and terminal 50 at top
// + 60 again. At 0.75 the size is 18 (18.75 truncated).
std::optional<CRect> CVynDoc::GetTerminalRect(int number, const CRect& logic) const {
  const float z = m_fZoom;
  const int32_t size = static_cast<int32_t>(25 * z);
  CPoint at;
  if (number >= 10 && number < 50) {
    at = {logic.left - static_cast<int32_t>(10 * z),
          logic.top + static_cast<int32_t>(static_cast<float>(number * 40 - 340) * z)};
  } else if (number >= 50 && number < 100) {
    at = {logic.right - static_cast<int32_t>(10 * z),
          logic.top + static_cast<int32_t>(static_cast<float>(number * 40 - 1940) * z)};
  } else {
    return std::nullopt;
  }
  return CRect(at, CSize{size, size});
}

// For each live, unnumbered line, the ends are re-centred on their pins, the inner route points
// are scaled by the factor, and each inner point is then snapped.
void CVynDoc::RecomputeLineEnds(float factor) {
  for (const auto& line : m_listLines) {
    if (line->m_bDeleted || line->m_bNumbered) continue;
    auto centre = [this](CBlockObj* block, int pin) -> std::optional<CPoint> {
      if (!block) return std::nullopt;
      auto r = GetBlockPinRect(*block, pin);
      if (!r) return std::nullopt;
      return CPoint{(r->left + r->right) / 2, (r->top + r->bottom) / 2};
    };
    // An end keeps its old point when its block is null or gives no pin rect.
    if (auto s = centre(line->m_pStartBlock, line->m_nPinStartBlock)) line->m_pointStart = *s;
    if (auto e = centre(line->m_pEndBlock, line->m_nPinEndBlock)) line->m_pointEnd = *e;
    auto& route = line->m_arrRoute;
    // The first and last route points are forced onto the ends, so only the inner points are
    // scaled.
    if (route.size() >= 2) {
      route.front() = line->m_pointStart;
      route.back() = line->m_pointEnd;
      for (size_t i = 1; i + 1 < route.size(); ++i) {
        route[i] = {static_cast<int32_t>(static_cast<float>(route[i].x) * factor),
                    static_cast<int32_t>(static_cast<float>(route[i].y) * factor)};
      }
    }
    const CPoint s = line->m_pointStart;
    const CPoint e = line->m_pointEnd;
    // Only the inner points snap; the ends stay on their pins.
    for (size_t i = 1; i + 1 < route.size(); ++i) {
      CPoint& p = route[i];
      // A coordinate within 1 unit of the start's is set to it, or else to the end's. This
      // straightens segments that were bent by the rounding when scaling.
      if (std::abs(p.x - s.x) <= 1)
        p.x = s.x;
      else if (std::abs(p.x - e.x) <= 1)
        p.x = e.x;
      if (std::abs(p.y - s.y) <= 1)
        p.y = s.y;
      else if (std::abs(p.y - e.y) <= 1)
        p.y = e.y;
    }
  }
}

// A zoom of zero or less, or above 1.5, becomes 1.0. The factor is relative to the old zoom: going
// from 1.0 to 0.5 halves the inner route points, unless keep is set, which leaves them at factor
// 1. Deleted blocks are skipped, but every line is rescaled.
void CVynDoc::SetDocZoom(float zoom, int keep) {
  if (zoom <= 0.0f || zoom > 1.5f) zoom = 1.0f;
  const float factor = zoom / m_fZoom;
  m_fZoom = zoom;
  for (const auto& b : m_listBlocks) {
    if (!b->m_bDeleted) b->SetZoom(zoom, keep);
  }
  for (const auto& line : m_listLines) line->Rescale(zoom, keep);
  RecomputeLineEnds(keep ? 1.0f : factor);
}

// ---- new diagrams -------------------------------------------------------------

void CVynDoc::InitNewDiagram() {
  // Inputs are numbered from 10, outputs from 50 and user blocks from 100; mid relays start at
  // 200.
  m_nNextBlockNo = 10;
  m_nNextMidRelay = 200;
  m_nBlocksUsed = 0;
  // The emulation margin is 20 for simulation type 0 and 60 otherwise.
  const int32_t s = m_nSimType == 0 ? 20 : 60;
  // 4 and 12 inputs have their own sizes; 6, or any other count, takes the last one.
  if (m_nInputs == 4) {
    m_rectLogic = {70, 70, 600, 600};
    m_rectEmulation = {s, s, 800, 650};
  } else if (m_nInputs == 12) {
    m_rectLogic = {70, 70, 850, 600};
    m_rectEmulation = {s, s, 850, 850};
  } else {
    m_rectLogic = {70, 70, 850, 600};
    m_rectEmulation = {s, s, 850, 700};
  }
  m_rectNormLogic = m_rectLogic;
  auto addTerminals = [this](int count, int firstLink) {
    for (int i = 0; i < count; ++i) {
      auto terminal = std::make_unique<CBlockInOut>();
      terminal->m_nPinState.fill(0);
      CBlockInOut* t = terminal.get();
      // If AddBlock refuses a terminal, the rest of that group is not added.
      if (!AddBlock(std::move(terminal))) return;
      // The link is set after AddBlock: input i gets kFirstInput + i, and output i gets
      // kFirstOutput + i.
      t->m_nPinLink[0] = firstLink + i;
      // In simulation type 1 a terminal's picture is its block number.
      if (m_nSimType == 1) t->m_nPicture = t->m_nNoBlock;
    }
  };
  addTerminals(m_nInputs, links::kFirstInput);
  // Outputs start at 50 whatever the number of inputs.
  m_nNextBlockNo = 50;
  addTerminals(m_nOutputs, links::kFirstOutput);
  m_nNextBlockNo = 100;
  PlaceNewTerminals();
  AddTerminalRectangles();
  // A fresh diagram is not marked modified.
  SetModifiedFlag(false);
}

// Only blocks whose number falls in a terminal range are placed; GetTerminalRect gives nothing for
// any other number.
void CVynDoc::PlaceNewTerminals() {
  for (const auto& b : m_listBlocks) {
    auto r = GetTerminalRect(b->m_nNoBlock, m_rectLogic);
    if (!r) continue;
    b->m_pointLeftTop = r->TopLeft();
    b->m_pointAnchor = r->TopLeft();
    b->m_nWidth = r->Width();
    b->m_nHeight = r->Height();
    b->m_bPinUsed[0] = 1;
    if (b->IsOutputTerminal()) b->m_bPinUsed[2] = 1;
  }
}

// Emulation rectangles are 25 square and unzoomed. Type 0 puts them in columns down the left and
// right edges. Type 1 puts inputs in a row 30 below the top, 27 apart, and outputs in a row 78
// above the bottom, 43 apart: input 10 sits at left + 250 and output 50 at left + 213.
void CVynDoc::AddTerminalRectangles() {
  const CRect& e = m_rectEmulation;
  auto place = [&](int a) -> CPoint {
    const bool input = a < 50;
    if (m_nSimType == 0) {
      return input ? CPoint{e.left - 10, e.top + 40 * a - 340}
                   : CPoint{e.right - 10, e.top + 40 * a - 1940};
    }
    return input ? CPoint{e.left + 27 * a - 20, e.top + 30}
                 : CPoint{e.left + 43 * a - 1937, e.bottom - 78};
  };
  auto add = [&](int a) {
    auto rect = std::make_unique<CDrawRect>(CRect(place(a), CSize{25, 25}));
    rect->m_nTerminal = a;
    m_listDrawObjs.push_back(std::move(rect));
  };
  for (int i = 0; i < m_nInputs; ++i) add(i + 10);
  for (int i = 0; i < m_nOutputs; ++i) add(i + 50);
}

// ---- the file -----------------------------------------------------------------

void CVynDoc::Serialize(CArchive& ar) {
  // The document becomes the archive's context before either direction runs.
  ar.m_pContext = this;
  if (ar.IsStoring()) {
    Store(ar);
  } else {
    Load(ar);
  }
}

// Lists go in the order blocks, lines, drawing objects. The drop after the block list runs in both
// directions, so the lines are handled with no pointers into blocks that were removed.
void CVynDoc::SerializeLists(CArchive& ar) {
  // Blocks marked deleted are not written: the mark is not stored, so they
  // would otherwise come back when the file is opened.
  if (ar.IsStoring()) DropDeletedAndRepeatedBlocks();
  SerializeList(ar, m_listBlocks, NUVEL_RUNTIME_CLASS(CBlockObj));
  DropDeletedAndRepeatedBlocks();
  SerializeList(ar, m_listLines, NUVEL_RUNTIME_CLASS(CConnectLineObj));
  SerializeList(ar, m_listDrawObjs, NUVEL_RUNTIME_CLASS(CDrawObj));
}

// Pointers are cleared before the erase, while the blocks still exist to be compared.
void CVynDoc::DropDeletedAndRepeatedBlocks() {
  // Lines may still point at blocks that go now; they lose the pointer
  // rather than keep a dangling one.
  for (const auto& b : m_listBlocks) {
    if (!b->m_bDeleted) continue;
    for (const auto& line : m_listLines) {
      if (line->m_pStartBlock == b.get()) line->m_pStartBlock = nullptr;
      if (line->m_pEndBlock == b.get()) line->m_pEndBlock = nullptr;
    }
  }
  std::erase_if(m_listBlocks, [](const auto& b) { return b->m_bDeleted != 0; });
}

// The output count's position is taken as four bytes after the input count's.
void CVynDoc::ReadVariant(CArchive& ar) {
  const size_t at = ar.GetPosition();
  m_nInputs = ar.ReadInt();
  if (m_nInputs != 4 && m_nInputs != 6 && m_nInputs != 12) {
    ar.FailValue(at, "inputs", std::to_string(m_nInputs) + " (a controller has 4, 6 or 12)");
  }
  m_nOutputs = ar.ReadInt();
  if (m_nOutputs != 2 && m_nOutputs != 4 && m_nOutputs != 8) {
    ar.FailValue(at + 4, "outputs", std::to_string(m_nOutputs) + " (a controller has 2, 4 or 8)");
  }
}

void CVynDoc::ReadRect(CArchive& ar, CRect& r, const std::string& name) {
  r.left = ar.ReadCoordinate((name + " left").c_str());
  r.top = ar.ReadCoordinate((name + " top").c_str());
  r.right = ar.ReadCoordinate((name + " right").c_str());
  r.bottom = ar.ReadCoordinate((name + " bottom").c_str());
}

// Uses the remembered 100 % size while the logic rect is still the one the zoom step produced;
// otherwise it divides by the zoom.
CRect CVynDoc::StoredLogicRect() const {
  // Left and top stay; the size is the exact 100 % one while the zoom step
  // alone made the window what it is.
  const CRect& r = m_rectLogic;
  if (const auto home = m_zoomHomeLogic.HomeIfUnchanged(r)) {
    return {r.left, r.top, r.left + home->Width(), r.top + home->Height()};
  }
  return ToZoomOne(r);
}

// A width of 600 at zoom 1.5 is stored as 400, so right becomes left + 400; each step is clamped
// to int32.
CRect CVynDoc::ToZoomOne(const CRect& r) const {
  const float s = 1.0f / m_fZoom;
  auto end = [s](int32_t start, int32_t extent) {
    return ClampToInt32(static_cast<double>(start) + ClampToInt32(static_cast<float>(extent) * s));
  };
  return {r.left, r.top, end(r.left, r.Width()), end(r.top, r.Height())};
}

// Header order: inputs, outputs, logic rect, emulation rect, simulation type + 100, next mid
// relay, steps used. A type of 100 or more tells Load that option bytes follow.
void CVynDoc::WriteHeader(CArchive& ar) {
  ar.WriteInt(m_nInputs);
  ar.WriteInt(m_nOutputs);
  WriteRect(ar, StoredLogicRect(), "logic window");
  // The emulation window does not take the editor's zoom: it is held at
  // 100 % and written as it is (dividing it by the zoom would shrink it on
  // every save at another zoom).
  WriteRect(ar, m_rectEmulation, "emulation window");
  ar.WriteInt(m_nSimType + 100);
  ar.WriteInt(m_nNextMidRelay);
  ar.WriteInt(m_nBlocksUsed);
}

// Each section is written only when its option byte is on; ReadSections tests the same bytes in
// the same order.
void CVynDoc::WriteSections(CArchive& ar) {
  if (m_byOptions[kOptLabel] == kOn) {
    ar.WriteTime(m_timeDate);
    ar.WriteString(m_strDrawnBy);
    ar.WriteString(m_strNumber);
    ar.WriteFloat(m_fRevision);
    ar.WriteString(m_strSize);
    ar.WriteString(m_strTitle);
  }
  if (m_byOptions[kOptPage] == kOn) {
    // Any value other than 1 is stored as 0.
    ar.WriteInt(m_bPageMillimeters == 1 ? 1 : 0);
    ar.WriteInt(m_nPageSizeType);
  }
  if (m_byOptions[kOptColours] == kOn) {
    // The frame colour is refreshed from the host before it is written.
    m_clrFrameBk = Host().GetFrameBkColor();
    for (COLORREF c : {m_clrLibraryWindow, m_clrWindow, m_clrWire, m_clrGrid, m_clrFrameBk}) {
      ar.WriteDWord(c);
    }
  }
}

// Must read exactly what WriteSections wrote, in the same order, or everything after it is
// misread.
void CVynDoc::ReadSections(CArchive& ar) {
  if (m_byOptions[kOptLabel] == kOn) {
    m_timeDate = ar.ReadTime();
    m_strDrawnBy = ar.ReadString();
    m_strNumber = ar.ReadString();
    m_fRevision = ar.ReadFloatIn(-FLT_MAX, FLT_MAX, "revision");
    m_strSize = ar.ReadString();
    m_strTitle = ar.ReadString();
  }
  if (m_byOptions[kOptPage] == kOn) {
    m_bPageMillimeters = ar.ReadInt();
    m_nPageSizeType = ar.ReadInt();
    Host().SetPrintWorkingType(m_nPageSizeType);
  }
  // The stored zoom is always taken from the zoom byte, whether or not any section is on.
  m_fStoredZoom = ZoomFromOptionByte(m_byOptions[kOptZoom]);
  // Set and cleared: undo reads a snapshot into this same document, and a
  // flag left over from later edits would outlive them.
  m_bRoutesEdited = m_byOptions[kOptRoutesEdited] == 1 ? 1 : 0;
  if (m_byOptions[kOptColours] == kOn) {
    for (COLORREF* c : {&m_clrLibraryWindow, &m_clrWindow, &m_clrWire, &m_clrGrid, &m_clrFrameBk}) {
      *c = ar.ReadDWord();
    }
    Host().SetFrameBkColor(m_clrFrameBk);
  }
  if (m_byOptions[kOptVersion] == kOn) {
    // The version text is built from bytes 21 to 23 only when the version byte is on.
    m_strVersion = StrFormat("%d.%d.%d", m_byOptions[21], m_byOptions[22], m_byOptions[23]);
  }
}

// Covers live blocks, then every line; a line's route follows its options only when the routes
// byte is on.
void CVynDoc::SerializeOptionPass(CArchive& ar) {
  int blocks = 0, lines = 0;
  try {
    for (const auto& b : m_listBlocks) {
      if (b->m_bDeleted) continue;
      b->SerializeOptions(ar);
      ++blocks;
    }
    for (const auto& line : m_listLines) {
      line->SerializeOptions(ar);
      if (m_byOptions[kOptRoutes] == kOn) line->SerializeRoute(ar);
      ++lines;
    }
  } catch (const CArchiveException& e) {
    // Only end-of-file while reading is caught; any other error is rethrown. With 5 live blocks of
    // which 3 were read, the note says 2 of 5.
    if (ar.IsStoring() || e.m_cause != CArchiveException::Cause::endOfFile) throw;
    // A pass cut short ends here; what was read stays and the rest keeps its
    // defaults, which the user is told.
    const auto live = std::count_if(m_listBlocks.begin(), m_listBlocks.end(),
                                    [](const auto& b) { return !b->m_bDeleted; });
    m_strLoadNote = StrFormat(
        "the file ended early at byte %zu; the options of %d of %d blocks and the display "
        "and labels of %d of %d lines were missing and took their defaults",
        e.m_offset, static_cast<int>(live) - blocks, static_cast<int>(live),
        static_cast<int>(m_listLines.size()) - lines, static_cast<int>(m_listLines.size()));
  }
}

// Bytes 0 to 3 are cleared, so label, page and the option pass are off. The page type becomes 2,
// and m_bNoOptions lets Store switch those bytes back on.
void CVynDoc::SetNoOptionDefaults() {
  for (size_t i = 0; i <= kOptPass; ++i) m_byOptions[i] = 0;
  m_nPageSizeType = 2;
  m_bNoOptions = 1;
}

void CVynDoc::Store(CArchive& ar) {
  SerializeLists(ar);
  // The zoom byte is zoom × 100, truncated: 0.75 gives 75 and 1.5 gives 150.
  m_byOptions[kOptZoom] = static_cast<uint8_t>(static_cast<int>(m_fZoom * 100));
  m_fStoredZoom = m_fZoom;
  m_byOptions[kOptRoutesEdited] = m_bRoutesEdited ? 1 : 0;
  // A document opened without options is written with bytes 0 to 3 on and a zoom byte of 100.
  if (m_bNoOptions) {
    for (size_t i = 0; i <= kOptPass; ++i) m_byOptions[i] = kOn;
    m_byOptions[kOptZoom] = 100;
  }
  // Option bytes changed before this point depend only on zoom and flags; the routes and version
  // bytes are set after the header and before the array is written.
  WriteHeader(ar);
  // Every written file has routes and version on, so the option pass also writes each line's
  // route.
  m_byOptions[kOptRoutes] = kOn;
  m_byOptions[kOptVersion] = kOn;
  m_byOptions[21] = kVersionMajor;
  m_byOptions[22] = kVersionMinor;
  m_byOptions[23] = kVersionBuild;
  m_strVersion = StrFormat("%d.%d.%d", kVersionMajor, kVersionMinor, kVersionBuild);
  ar.Write(m_byOptions);
  WriteSections(ar);
  if (m_byOptions[kOptPass] == kOn) SerializeOptionPass(ar);
  // Recounted from the blocks after writing.
  m_nBlocksUsed = CountBlocksUsed();
  DebugLog("Serialize  end  ");
}

void CVynDoc::Load(CArchive& ar) {
  m_strLoadNote.clear();
  m_zoomHomeLogic.Forget();
  SerializeLists(ar);
  // Taken from the last block in the list, not the highest number, and never below 100.
  m_nNextBlockNo = m_listBlocks.empty() ? 100 : std::max(m_listBlocks.back()->m_nNoBlock + 1, 100);

  ReadVariant(ar);
  ReadRect(ar, m_rectLogic, "logic window");
  ReadRect(ar, m_rectEmulation, "emulation window");
  const size_t typeAt = ar.GetPosition();
  const int32_t typeField = ar.ReadInt();
  // Only 0, 1, 100 and 101 are accepted.
  if (typeField != 0 && typeField != 1 && typeField != 100 && typeField != 101) {
    ar.FailValue(typeAt, "simulation type", std::to_string(typeField));
  }
  m_nNextMidRelay = ar.ReadIntIn(0, kMaxIdentity, "next block identity");
  m_nBlocksUsed = ar.ReadNumber("program steps used");
  // The normal logic rect keeps the size and moves to (70, 70).
  m_rectNormLogic = {70, 70, 70 + m_rectLogic.Width(), 70 + m_rectLogic.Height()};
  Host().SetTerminalCount(m_nInputs + m_nOutputs);

  // A type below 100 is a file without option bytes.
  if (typeField < 100) {
    m_nSimType = typeField;
    SetNoOptionDefaults();
  } else {
    // The simulation type is taken before the option area, so that a file
    // cut short after its header still opens with the type it was saved with.
    m_nSimType = typeField - 100;
    try {
      ar.Read(m_byOptions);
      // The marked flag is only ever set here, never cleared.
      if (m_byOptions[kOptMarked] == kOn) m_bOption7Marked = true;
      ReadSections(ar);
    } catch (const CArchiveException& e) {
      // A short file opens with the settings of a file without options; a
      // damaged value fails the open.
      if (e.m_cause != CArchiveException::Cause::endOfFile) throw;
      // Because this clears the pass byte, no option pass is read for a file cut short in its
      // settings.
      SetNoOptionDefaults();
      m_strLoadNote = StrFormat(
          "the file ended early at byte %zu, in its settings; print label, page and colour "
          "settings took their defaults",
          e.m_offset);
    }
  }
  if (m_byOptions[kOptPass] == kOn) SerializeOptionPass(ar);
  // The recount replaces the stored step count.
  m_nBlocksUsed = CountBlocksUsed();
  // Positions were read at 100 %, sizes as they were stored at the working
  // zoom: both are put at 100 %, so that the view applies the stored zoom once.
  m_fZoom = 1.0f;
  // Block sizes are reset only when the file was stored at a zoom other than 100 %.
  if (m_fStoredZoom != 1.0f) SetBlockSizes();
  DebugLog("Serialize  end  ");
}

}  // namespace nuvel
