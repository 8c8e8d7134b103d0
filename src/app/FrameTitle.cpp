/*
 * Builds the caption of a child diagram window from the document title and the kind of view it
 * holds, and the status-bar block-count text, taking the words from the string table.
 */
#include "app/FrameTitle.h"

#include "app/AppTexts.h"
#include "base/DebugLog.h"
#include "base/MessageHost.h"
#include "base/StringTable.h"

namespace nuvel {

std::string UpdateChildFrameTitle(const std::string& docTitle, ChildViewKind kind,
                                  CMessageHost& messages) {
  DebugLog("CChildFrame::OnUpdateFrameTitle  begin  ");
  std::string title = docTitle;
  switch (kind) {
    case ChildViewKind::logic:
      title += std::string("-") + LoadString(ids::kLogic);
      break;
    case ChildViewKind::emulation:
      title += std::string("-") + LoadString(ids::kEmulation);
      break;
    case ChildViewKind::other:
      // No suffix is added on this path, so after the message the caption is the bare document
      // title.
      messages.ShowId(ids::kWrongFrameTitle, MsgIcon::information);
      break;
  }
  DebugLog("CChildFrame::OnUpdateFrameTitle  end  ");
  return title;
}

std::string BlocksUsedText(int blocksUsed) {
  return StrFormat(LoadString(ids::kBlocksUsed), blocksUsed);
}

}  // namespace nuvel
