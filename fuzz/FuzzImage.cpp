/*
 * Fills a program image as a controller read would, from an input laid out as FuzzImage.h gives,
 * rebuilds a diagram from it, and takes that diagram through drawing, compiling and
 * save-and-reopen.
 */
#include "FuzzImage.h"

#include <algorithm>

#include "FuzzDiagramSteps.h"
#include "FuzzInput.h"
#include "FuzzTargets.h"
#include "app/ControllerTransfer.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"

namespace nuvel::fuzz {

CFuzzOutcome FuzzImage(std::span<const uint8_t> data) {
  CInputReader in(data);
  const uint8_t head = in.Byte();
  static constexpr int kInputs[] = {4, 6, 12, 12};
  static constexpr int kOutputs[] = {2, 4, 8, 8};
  const int inputs = kInputs[head & 3];
  const int outputs = kOutputs[head & 3];
  // Bits 2-3 are taken by remainder of 3, so the value 3 reads as line mode 0.
  const int lineMode = ((head >> 2) & 3) % 3;

  CVYNCoreRule rule;
  comm::CCommImage& image = rule.Image();
  image.ClearForRead();
  image.nNoLayout = (head >> 4) & 1;
  image.nRecordsRead = in.Byte();
  image.nConnectionsRead = in.Byte();
  // At most kConnectionSlots records are filled, however large the count byte.
  const size_t connections = std::min<size_t>(in.Byte(), comm::kConnectionSlots);
  in.Fill(image.byTerminalConfig, 0, image.byTerminalConfig.size());
  in.Fill(image.byReadBack, 0, image.byReadBack.size());
  for (size_t k = 0; k < connections; ++k)
    in.Fill(image.arConnections[k], 0, comm::kConnectionSize);
  // Slots fill from slot 0 only while input remains; the rest keep what ClearForRead left in them.
  for (auto& slot : image.arRecords) {
    if (in.AtEnd()) break;
    in.Fill(slot, comm::kSlotCode, 20);
    in.Fill(slot, comm::kSlotPosition, 4);
    in.Fill(slot, comm::kSlotComment, kImageCommentBytes);
  }

  CVynDoc doc;
  std::vector<std::string> notes;
  RebuildReadDiagram(rule, doc, inputs, outputs, lineMode, notes);
  DrawInView(doc);
  CheckAndCompile(doc);
  RequireSaveAndReopen(doc, "image");
  return {true, {}};
}

}  // namespace nuvel::fuzz
