#pragma once
// One diagram: its blocks, connection lines and emulation drawing objects,
// the controller variant, windows, zoom, colours, print label and page
// settings, and the counters that number blocks and count program steps.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Archive.h"
#include "base/Colorref.h"
#include "base/Geometry.h"
#include "doc/UndoRedoProcess.h"
#include "model/BlockObj.h"
#include "model/ConnectLineObj.h"
#include "model/DocContext.h"
#include "model/DrawObj.h"
#include "model/ZoomHome.h"

namespace nuvel {

class CDocHost;

// The view's end re-routing, which the line rebuild applies to every line it
// makes. The editor implements it; without a view lines keep their plain route.
class CLineRouter {
 public:
  virtual ~CLineRouter() = default;
  // Moves one end of a line to P and repairs the route; kind 1 for an output
  // pin, 2 for an input pin.
  virtual void ReRouteEnd(CConnectLineObj& line, CPoint p, bool atStart, int kind) = 0;
};

class CVynDoc : public CDocContext {
 public:
  static constexpr int kOptionBytes = 100;
  // Block identities a file may carry; handing out the next one never overflows.
  static constexpr int32_t kMaxIdentity = kMaxStoredNumber;
  static constexpr uint8_t kVersionMajor = 6, kVersionMinor = 2, kVersionBuild = 1;

  explicit CVynDoc(CDocHost* host = nullptr);
  ~CVynDoc() override;

  // The whole file, both directions. Archive errors of the lists, the header
  // and storing pass through to the caller.
  void Serialize(CArchive& ar);

  // Blocks and lines.
  bool AddBlock(std::unique_ptr<CBlockObj> block);
  void AddLine(std::unique_ptr<CConnectLineObj> line);
  int CountBlocksUsed() const;
  std::optional<CRect> GetTerminalRect(int number, const CRect& logic) const;
  void InitNewDiagram();
  void SetDocZoom(float zoom, int keep);
  void RecomputeLineEnds(float factor);
  void DeleteContents();
  // The platform's new-document step.
  void OnNewDocument();
  // Before a save and in the close query: the working zoom becomes the stored one.
  void PrepareSave() { m_fStoredZoom = m_fZoom; }

  // Line checks and line rebuild.
  void ConnectBlockInputs(CBlockObj& block, CLineRouter* view);
  // The repair after opening a file; true when it changed the diagram.
  bool ConnectUnlinkedInputs();
  bool RemoveMismatchedLines();
  CConnectLineObj* AddAutoLine(CBlockObj& from, int fromPin, CBlockObj& to, int toPin);
  bool ConnectOutputTerminals();
  void CheckLines();
  void DropBrokenLabelLines();
  void ConvertTo12In8Out(int inputs, int outputs);
  void SetBlockSizes();
  CBlockObj* FindBlockByOutputCode(int code) const;
  int GetLinesAtPin(std::vector<CConnectLineObj*>& lines, const CBlockObj& block, int pin) const;
  // The smallest middle-relay code no block drives, or 0 when all are taken.
  int FreeMiddleRelayCode() const;

  // CDocContext
  bool IsPinLinked(const CBlockObj& block, int pin) const override;
  CBlockObj* FindBlockByMidRelay(int midRelay) const override;
  const CBlockObj* FindBlockDriving(int linkCode) const override;
  float GetZoom() const override { return m_fZoom; }
  bool IsRestoringSnapshot() const override { return m_bRestoring != 0; }

  CDocHost& Host() const { return *m_pHost; }
  void SetHost(CDocHost* host);
  // A pin's rectangle on a block, or none when the pin is outside 0..3 or absent.
  std::optional<CRect> GetBlockPinRect(CBlockObj& block, int pin) const;

  int32_t m_nOutputs = 4;
  int32_t m_nInputs = 6;
  int32_t m_nSimType = 0;
  CRect m_rectEmulation;
  CRect m_rectLogic;
  CRect m_rectNormLogic;  // the logic window moved to (70, 70), as the views use it after loading
  float m_fZoom = 1.0f;
  int32_t m_bLinesShown = 1;
  std::array<int32_t, 10> m_nPValues{};

  // Page and printer parameters.
  int32_t m_nPaperWidth = 21000;
  int32_t m_nPaperHeight = 27900;
  CRect m_rectMargins;
  int32_t m_nPageWidth = 25000;
  int32_t m_nPageHeight = 20000;
  int32_t m_nPageOffsetX = 2000;
  int32_t m_nPageOffsetY = 1500;
  int32_t m_nBorderPenWidth = 3;
  COLORREF m_clrBorderPen = 0;

  COLORREF m_clrLibraryWindow = 0xEEFFF7;
  // "Set Window Color"; the emulation view keeps its own light background
  // until it is changed.
  static constexpr COLORREF kDefaultWindowColor = 0xCDD2C8;
  COLORREF m_clrWindow = kDefaultWindowColor;
  COLORREF m_clrWire = 0x800000;
  COLORREF m_clrGrid = 0xFFFFFF;
  COLORREF m_clrFrameBk = 0x808040;

  CObList<CBlockObj> m_listBlocks;
  CObList<CConnectLineObj> m_listLines;
  int32_t m_nNextBlockNo = 100;
  int32_t m_nNextMidRelay = 200;
  int32_t m_nBlocksUsed = 0;
  int32_t m_nNextLabelNo = 0;

  int64_t m_timeDate = 0;  // seconds since 1970
  std::string m_strDrawnBy;
  std::string m_strNumber;
  float m_fRevision = 0.0f;
  std::string m_strSize;
  std::string m_strTitle;
  std::string m_strVersion = "?";
  int32_t m_bPageMillimeters = 1;
  int32_t m_nPageSizeType = 4;
  float m_fStoredZoom = 1.0f;
  int32_t m_bRoutesEdited = 0;
  CObList<CDrawObj> m_listDrawObjs;
  int32_t m_bMonitor = 0;
  int32_t m_bSimulating = 0;
  int32_t m_nUndoLevel = 0;
  int32_t m_nUndoWritten = 0;
  int32_t m_bRestoring = 0;
  // The undo snapshots of this document (removed with it).
  CUndoRedoProcess m_undo;
  int32_t m_nRebuiltLineMode = 0;
  int32_t m_bNoOptions = 0;
  bool m_bOption7Marked = false;  // option byte 7 was 0xAA in the file read
  // Set when the file read ended early in its option area or option pass:
  // where it ended and which settings took their defaults, for the user.
  std::string m_strLoadNote;
  std::array<uint8_t, kOptionBytes> m_byOptions{};
  bool m_bModified = false;
  // The active window at 100 % while a zoom step is away from it.
  CZoomHome<CRect> m_zoomHomeLogic;

  void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

 private:
  void Store(CArchive& ar);
  void Load(CArchive& ar);
  void SerializeLists(CArchive& ar);
  void DropDeletedAndRepeatedBlocks();
  void WriteHeader(CArchive& ar);
  void WriteSections(CArchive& ar);
  void ReadSections(CArchive& ar);
  void SerializeOptionPass(CArchive& ar);
  void ReadVariant(CArchive& ar);
  static void ReadRect(CArchive& ar, CRect& r, const std::string& name);
  void SetNoOptionDefaults();
  CRect ToZoomOne(const CRect& r) const;
  CRect StoredLogicRect() const;
  void PlaceNewTerminals();
  void PropagateLabelLineCodes();
  void AddTerminalRectangles();

  CDocHost* m_pHost;
};

}  // namespace nuvel
