/*
 * Applies a page choice to the document with the view switched to zoom 1, refusing a size out of
 * range or too small for the blocks. The zoom is restored and the view redrawn on every path, and
 * the print library is then told whichever page code the document ends with.
 */
#include "print/PageSizeCommand.h"

#include "doc/VynDoc.h"
#include "print/PageSheet.h"
#include "print/PrintStrings.h"

namespace nuvel {

namespace {

PageSizeResult Change(CPrintableView& view, const CPageSizeChoice& choice) {
  CVynDoc& doc = view.Document();
  if (!PageSizeInRange(doc, choice)) return PageSizeResult::refused;
  const CSize page = PagePixels(choice);
  if (!BlocksFitPage(doc, page)) {
    view.Messages().ShowId(printtext::kPageOverBlocks, MsgIcon::warning);
    return PageSizeResult::refused;
  }
  // The document changes only after both checks pass, so a refusal leaves units, page code and
  // window untouched.
  doc.m_bPageMillimeters = choice.millimetres ? 1 : 0;
  doc.m_nPageSizeType = choice.pageCode;
  view.SetPageWindow(page);
  doc.SetModifiedFlag();
  return PageSizeResult::applied;
}

}  // namespace

PageSizeResult ApplyPageSize(CPrintableView& view, const CPageSizeChoice& choice,
                             CPrintLibrary* lib) {
  const float zoom = view.Zoom();
  if (zoom != 1.0f) view.SetZoom(1.0f);
  const PageSizeResult result = Change(view, choice);
  // The zoom is put back after the window has been set in pixels at zoom 1.
  if (zoom != 1.0f) view.SetZoom(zoom);
  view.Redraw();
  if (lib) lib->SetWorkingType(view.Document().m_nPageSizeType);
  return result;
}

}  // namespace nuvel
