#include "app/qt/DiagramViews.h"

#include <QPaintEvent>
#include <QPainter>

#include "doc/VynDoc.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

QColor FromColorref(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Shows the diagram's logic window and its terminal rectangles until the
// editor view takes its place.
class CLogicPlaceholder : public QWidget {
 public:
  CLogicPlaceholder(CVynDoc* doc, QWidget* parent) : QWidget(parent), m_pDoc(doc) {
    setMinimumSize(200, 150);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), FromColorref(m_pDoc->m_clrWindow));
    const CRect& r = m_pDoc->m_rectLogic;
    p.fillRect(QRect(r.left, r.top, r.Width(), r.Height()),
               FromColorref(m_pDoc->m_clrLibraryWindow));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
    for (const auto& b : m_pDoc->m_listBlocks) {
      if (b->m_bDeleted) continue;
      const QRect cell(b->m_pointLeftTop.x, b->m_pointLeftTop.y, b->m_nWidth, b->m_nHeight);
      p.setBrush(QColor(255, 255, 255));
      p.drawRect(cell.adjusted(0, 0, -1, -1));
      const bool input = b->m_nNoBlock < kFirstOutputTerminalNo;
      const int number = b->m_nNoBlock - (input ? kFirstInputTerminalNo : kFirstOutputTerminalNo) + 1;
      p.drawText(cell, Qt::AlignCenter, QString("%1%2").arg(input ? "I" : "Q").arg(number));
    }
  }

 private:
  CVynDoc* m_pDoc;
};

}  // namespace

QWidget* CreateLogicView(CVynDoc* doc, QWidget* parent) { return new CLogicPlaceholder(doc, parent); }

QWidget* CreateEmulationView(CVynDoc*, QWidget* parent) {
  auto* view = new QWidget(parent);
  view->setAutoFillBackground(true);
  QPalette pal = view->palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 255));
  view->setPalette(pal);
  view->setMinimumSize(200, 150);
  return view;
}

}  // namespace nuvel
