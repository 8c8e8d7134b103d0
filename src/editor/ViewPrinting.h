#pragma once
// The editor view as printing and the page size command see it.

#include <memory>

#include "print/PrintableView.h"

namespace nuvel {

class CVynView;
struct CZoomGeometry;

class CViewPrinting : public CPrintableView {
 public:
  explicit CViewPrinting(CVynView& view);
  ~CViewPrinting() override;
  CViewPrinting(const CViewPrinting&) = delete;
  CViewPrinting& operator=(const CViewPrinting&) = delete;

  CVynDoc& Document() override;
  std::string PathName() const override;
  bool IsBusy() const override;
  void ClearSelection() override;
  float Zoom() const override;
  void SetZoom(float zoom) override;
  void DrawPage(CDrawContext& dc) override;
  void SetPageWindow(CSize page) override;
  void Redraw() override;
  void SetWaitCursor(bool wait) override;
  CMessageHost& Messages() override;

 private:
  CVynView& m_view;
  // The diagram's geometry at the zoom it had before printing switched it,
  // put back when the zoom returns, so that the round trip leaves no drift.
  std::unique_ptr<CZoomGeometry> m_pSaved;
};

}  // namespace nuvel
