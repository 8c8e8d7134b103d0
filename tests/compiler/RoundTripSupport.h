/*
 * These helpers predict what a program image can carry of each block, then compare a rebuilt
 * diagram against those predictions. `ReadBack` loads a `CVYNCoreRule` image from another rule's
 * memory map and must run before `Decode`. `LinksAfterRoundTrip`, `CommentAfterRoundTrip`,
 * `AtZoomOne` and `ExpectSameParameters` pass each original value through the same encode and
 * decode steps, so the expected value is the surviving one. `ExpectRoundTrip` ties these together
 * and pairs blocks and label lines by list order.
 */
#pragma once
// Build, read back and decode: a program image goes through the memory map
// as the controller keeps it, and the rebuilt diagram is compared with what
// the image can carry of the original.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "compiler/ClockSwitchRecords.h"
#include "compiler/ImageCodes.h"
#include "compiler/RecordPins.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"
#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockFactory.h"
#include "model/BlockInOut.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"

namespace nuvel::test {

// Stores the memory map into an image as a read from the controller does:
// code records up to the terminator, positions, comments into the slot their
// first byte names, terminal configuration, settings and connection records.
inline void ReadBack(const std::vector<CMemoryChunk>& map, CVYNCoreRule& into) {
  auto& image = into.Image();
  image.ClearForRead();
  int records = 0;
  for (const auto& c : map) {
    const int a = c.nAddress;
    // Code records are 20 bytes each from 0x0020 on, and the slot index is (address - 0x0020) /
    // 20. For example, 0x0034 fills slot 1. A chunk whose byte 1 is 0xFF is not stored.
    if (a >= 0x0020 && a < 0x0A22 && (a - 0x0020) % 20 == 0 && c.byData[1] != 0xFF) {
      std::copy(c.byData.begin(), c.byData.end(), image.arRecords[(a - 0x0020) / 20].begin());
      // The record count is the highest stored slot plus one, so skipped slots below it stay
      // cleared.
      records = std::max(records, (a - 0x0020) / 20 + 1);
    } else if (a >= 0x1000 && a < 0x1264) {
      // Positions are 4 bytes per slot from 0x1000 and land at bytes 20..23 of their record. For
      // example, 0x1004 goes to slot 1.
      std::copy(c.byData.begin(), c.byData.end(), image.arRecords[(a - 0x1000) / 4].begin() + 20);
    } else if (a >= 0x1400 && a < 0x15E0 && c.byData[0] < 128) {
      // A first byte of 128 or more is ignored, and the rest of the chunk is copied from byte 24
      // on.
      std::copy(c.byData.begin() + 1, c.byData.end(), image.arRecords[c.byData[0]].begin() + 24);
    } else if (a == 0x0A28) {
      std::copy(c.byData.begin(), c.byData.end(), image.byTerminalConfig.begin());
    } else if (a == 0x1264) {
      std::copy(c.byData.begin(), c.byData.end(), image.byReadBack.begin());
    } else if (a >= 0x1600 && a < 0x1B32) {
      // Each 20-byte chunk holds two 7-byte connection records, at offsets 0 and 10. For example,
      // 0x1614 fills connections 2 and 3.
      const size_t k = static_cast<size_t>((a - 0x1600) / 20 * 2);
      std::copy_n(c.byData.begin(), 7, image.arConnections[k].begin());
      std::copy_n(c.byData.begin() + 10, 7, image.arConnections[k + 1].begin());
    }
  }
  image.nRecordsRead = records;
  // Resetting the record count leaves `Decode` to work from `nRecordsRead`.
  into.m_nRecordCount = 0;
}

inline std::vector<const CBlockObj*> LiveFunctionBlocks(const CVynDoc& doc) {
  std::vector<const CBlockObj*> out;
  for (const auto& b : doc.m_listBlocks) {
    // Blocks whose type has no image record are skipped, as are deleted ones. Both diagrams are
    // paired by this order.
    if (!b->m_bDeleted && b->IsFunctionBlock() && image::RecordTypeOf(b->m_nTypeCom) != 0)
      out.push_back(b.get());
  }
  return out;
}

// A block's link codes as they come back: the pins its record carries
// through their image bytes (a NOR's open input becomes LO, a gate's P
// input nothing), the others as a new block of the type has them.
inline std::array<int32_t, 4> LinksAfterRoundTrip(const CBlockObj& block) {
  const int rt = image::RecordTypeOf(block.m_nTypeCom);
  // Pins the record does not carry keep the default links of a new block of the same type.
  auto links = CreateBlock(block.m_nTypeCom)->m_nPinLink;
  const auto pins = image::InputPinsOf(rt);
  for (int pin : pins) {
    // Pin 0 is never decoded as an input, even when listed.
    if (pin == 0) continue;
    const auto p = static_cast<size_t>(pin);
    // The second argument is true only for record type 17.
    links[p] = image::DecodeInputLink(image::EncodeInputLink(block.m_nPinLink[p], rt), rt == 17);
  }
  if (image::HasOutputByte(rt))
    links[0] = image::DecodeOutputLink(image::EncodeOutputLink(block.m_nPinLink[0], rt));
  return links;
}

inline std::string CommentAfterRoundTrip(const CBlockObj& block) {
  // Hidden comments come back empty. Shown ones keep their first 19 characters, with NULs removed.
  if (!block.m_bShowComment) return {};
  std::string kept;
  for (char c : block.m_strComment.substr(0, 19)) {
    if (c != '\0') kept += c;
  }
  return kept;
}

inline CPoint AtZoomOne(CPoint p, float zoom) {
  // A zero or negative zoom leaves the point as it is.
  if (zoom == 1.0f || zoom <= 0.0f) return p;
  // Coordinates are divided by the zoom and truncated. For example, (150, 150) at 1.5 gives (100,
  // 100).
  return {static_cast<int32_t>(static_cast<float>(p.x) * (1.0f / zoom)),
          static_cast<int32_t>(static_cast<float>(p.y) * (1.0f / zoom))};
}

// Expected values are the original's parameters after encoding and decoding. A reference cast
// throws `std::bad_cast` if the rebuilt block is of another class.
inline void ExpectSameParameters(const CBlockObj& a, const CBlockObj& b) {
  if (auto* t = dynamic_cast<const CBlockTime*>(&a)) {
    auto* u = dynamic_cast<const CBlockTime*>(&b);
    ASSERT_TRUE(u);
    std::array<uint8_t, 3> bytes{};
    image::EncodeTime(t->m_dTime, t->m_nTimeUnit, bytes);
    double value = 0;
    int unit = 0;
    image::DecodeTime(bytes, value, unit);
    EXPECT_NEAR(u->m_dTime, value, 1e-9);
    EXPECT_EQ(u->m_nTimeUnit, unit);
  }
  if (auto* c = dynamic_cast<const CBlockCOUNTER*>(&a)) {
    std::array<uint8_t, 3> bytes{};
    image::EncodePreset(c->m_nPreset, bytes);
    EXPECT_EQ(dynamic_cast<const CBlockCOUNTER&>(b).m_nPreset, image::DecodePreset(bytes));
  }
  if (auto* c = dynamic_cast<const CBlockCOMP*>(&a)) {
    const auto& d = dynamic_cast<const CBlockCOMP&>(b);
    EXPECT_EQ(d.m_nRelation, c->m_nRelation);
    EXPECT_NEAR(d.m_fValueIn1, c->m_fValueIn1, 0.1001);
    EXPECT_NEAR(d.m_fValueIn3, c->m_fValueIn3, 0.1001);
  }
  if (auto* p = dynamic_cast<const CBlockTelephone*>(&a)) {
    std::array<uint8_t, 14> bytes{};
    image::EncodePhone(p->m_strPhoneNumber, bytes);
    EXPECT_EQ(dynamic_cast<const CBlockTelephone&>(b).m_strPhoneNumber, image::DecodePhone(bytes));
  }
  if (auto* s = dynamic_cast<const CBlockSound*>(&a)) {
    EXPECT_EQ(dynamic_cast<const CBlockSound&>(b).m_byVoice, s->m_byVoice);
  }
  if (auto* cs = dynamic_cast<const CBlockCS*>(&a)) {
    const auto& d = dynamic_cast<const CBlockCS&>(b);
    bool weekA = false, weekB = false;
    const auto recsA = clockrec::SortedRecordings(*cs, weekA);
    const auto recsB = clockrec::SortedRecordings(d, weekB);
    EXPECT_EQ(weekB, weekA);
    EXPECT_EQ(d.CountSteps(), cs->CountSteps());
    // The rebuilt block's stored step count must equal the original's recount from its points.
    EXPECT_EQ(d.StoredSteps(), cs->CountSteps());
    ASSERT_EQ(recsB.size(), recsA.size());
    for (size_t k = 0; k < recsA.size(); ++k) {
      SCOPED_TRACE("recording " + std::to_string(k));
      EXPECT_EQ(recsB[k].bOn, recsA[k].bOn);
      EXPECT_EQ(recsB[k].nDay, recsA[k].nDay);
      // Dates come back as whole days and times as whole seconds.
      EXPECT_EQ(recsB[k].dDate, std::trunc(recsA[k].dDate));
      EXPECT_NEAR(recsB[k].dTime, recsA[k].dTime, 0.5 / 86400);  // whole seconds
    }
  }
}

// Builds the original's image, reads it back through the memory map into a
// new diagram of the same controller and compares blocks, parameters,
// positions, comments, terminal symbols and indirect connection lines.
inline void ExpectRoundTrip(const CVynDoc& original) {
  CVYNCoreRule rule;
  ASSERT_EQ(rule.Build(original), 1);
  CVYNCoreRule reader;
  ReadBack(rule.MemoryMap(), reader);
  CVynDoc rebuilt;
  // Both diagrams need the same terminal counts, so that `InitNewDiagram` creates the same
  // terminals.
  rebuilt.m_nInputs = original.m_nInputs;
  rebuilt.m_nOutputs = original.m_nOutputs;
  rebuilt.InitNewDiagram();
  const auto before = LiveFunctionBlocks(original);
  // `Decode` returns the number of blocks it created.
  EXPECT_EQ(reader.Decode(rebuilt), static_cast<int>(before.size()));

  const auto after = LiveFunctionBlocks(rebuilt);
  ASSERT_EQ(after.size(), before.size());
  const CRect page = rebuilt.m_rectLogic;
  int comments = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    const CBlockObj& a = *before[i];
    const CBlockObj& b = *after[i];
    SCOPED_TRACE("B" + std::to_string(a.m_nNoBlock - 99));
    EXPECT_EQ(b.m_nTypeCom, a.m_nTypeCom);
    EXPECT_EQ(b.m_nNoBlock, a.m_nNoBlock);
    EXPECT_EQ(b.m_nPinLink, LinksAfterRoundTrip(a));
    const CPoint at = AtZoomOne(a.m_pointLeftTop, a.m_fZoom);
    // A position with a zero coordinate is sent as an earlier block's.
    if (at.x != 0 && at.y != 0) {
      const bool onPage =
          at.x >= page.left && at.x <= page.right && at.y >= page.top && at.y <= page.bottom;
      // An off-page position is replaced by this fallback.
      const CPoint fallback{page.left + 70, page.top + 120};
      EXPECT_EQ(b.m_pointLeftTop, onPage ? at : fallback);
    }
    // The controller keeps 25 comments; later ones are not written.
    std::string comment = CommentAfterRoundTrip(a);
    // Only non-empty comments take a slot. For example, with 25 slots, the 26th commented block
    // must come back without its comment.
    if (!comment.empty() && ++comments > CVYNCoreRule::kCommentSlots) comment.clear();
    EXPECT_EQ(b.m_strComment, comment);
    ExpectSameParameters(a, b);
  }
  // The rebuilt count is compared with a recount of the original, not its stored field.
  EXPECT_EQ(rebuilt.m_nBlocksUsed, original.CountBlocksUsed());

  for (const auto& t : original.m_listBlocks) {
    const auto* in = dynamic_cast<const CBlockInOut*>(t.get());
    if (!in || in->m_bDeleted) continue;
    const int no = in->m_nNoBlock, symbol = in->m_nPicture;
    // Symbols outside these ranges come back as 0. For example, terminal 12 with symbol 14 is
    // kept.
    const bool kept = (no >= 10 && no <= 21 && symbol >= 10 && symbol <= 25) ||
                      (no >= 50 && no <= 57 && symbol >= 50 && symbol <= 57);
    for (const auto& u : rebuilt.m_listBlocks) {
      if (u->m_nNoBlock != no) continue;
      SCOPED_TRACE("terminal " + std::to_string(no));
      EXPECT_EQ(dynamic_cast<const CBlockInOut&>(*u).m_nPicture, kept ? symbol : 0);
    }
  }

  std::vector<const CConnectLineObj*> cuts;
  for (const auto& l : original.m_listLines) {
    const CBlockObj* start =
        l->m_pStartBlock ? l->m_pStartBlock : original.FindBlockByMidRelay(l->m_nStartMidRelay);
    // The expected label lines are the first `kMaxIndirect` numbered, live lines whose start block
    // resolves through the pointer or the mid relay.
    if (!l->m_bDeleted && l->m_bNumbered && start && cuts.size() < CVYNCoreRule::kMaxIndirect)
      cuts.push_back(l.get());
  }
  std::vector<const CConnectLineObj*> back;
  for (const auto& l : rebuilt.m_listLines) {
    if (l->m_bNumbered) back.push_back(l.get());
  }
  ASSERT_EQ(back.size(), cuts.size());
  for (size_t i = 0; i < cuts.size(); ++i) {
    const auto& a = *cuts[i];
    const auto& b = *back[i];
    SCOPED_TRACE("label line " + std::to_string(i));
    const CBlockObj* start =
        a.m_pStartBlock ? a.m_pStartBlock : original.FindBlockByMidRelay(a.m_nStartMidRelay);
    // Only the low byte of the line number is carried.
    EXPECT_EQ(b.m_nLineNo, a.m_nLineNo & 0xFF);
    EXPECT_EQ(b.m_pStartBlock->m_nNoBlock, start->m_nNoBlock);
    EXPECT_EQ(b.m_nStartMidRelay, b.m_pStartBlock->m_nMidRelay);
    EXPECT_EQ(b.m_nPinStartBlock, a.m_nPinStartBlock);
    // The end point is the last route point, or `m_pointEnd` when there is no route, scaled back
    // to zoom 1.
    const CPoint end = a.m_arrRoute.empty() ? a.m_pointEnd : a.m_arrRoute.back();
    EXPECT_EQ(b.m_arrRoute.back(), AtZoomOne(end, a.m_fZoom));
    ASSERT_EQ(b.m_arrRoute.size(), 4u);
    // The decoded route always has four points, with the second point's x halfway between the
    // first and last.
    EXPECT_EQ(b.m_arrRoute[1].x, (b.m_arrRoute[0].x + b.m_arrRoute[3].x) / 2);
  }
}

}  // namespace nuvel::test
