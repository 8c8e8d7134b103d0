/*
 * Declares the six animated elements as serial classes. Only the flowing line and the number
 * display add stored fields after the base element record. The curve chart and the number display
 * set up their own defaults.
 */
#include "model/ElementClasses.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CRevolvewnd, CElementWnd, 0)
NUVEL_IMPLEMENT_SERIAL(CRodwnd, CElementWnd, 0)
NUVEL_IMPLEMENT_SERIAL(CSwitchwnd, CElementWnd, 0)
NUVEL_IMPLEMENT_SERIAL(CCiculation_line, CElementWnd, 0)
NUVEL_IMPLEMENT_SERIAL(CCurveChart, CElementWnd, 0)
NUVEL_IMPLEMENT_SERIAL(CCharwnd, CElementWnd, 0)

void CCiculation_line::Serialize(CArchive& ar) {
  CElementWnd::Serialize(ar);
  ar.ExchangeLow16(m_nOrientation);
}

// The three traces are green, red and white, each spanning 0 to 100, with an empty history.
CCurveChart::CCurveChart()
    : m_traces{{RGB(0, 255, 0), 0, 100, 0, 0, {}},
               {RGB(255, 0, 0), 0, 100, 0, 0, {}},
               {RGB(255, 255, 255), 0, 100, 0, 0, {}}} {}

// The element is built with param 3 and value 0, then given a 16-high, 9-wide font whose name
// leaves a terminating zero.
CCharwnd::CCharwnd() : CElementWnd(3, 0) {
  m_logfont.lfHeight = 16;
  m_logfont.lfWidth = 9;
  m_logfont.SetFaceName("Times New Roman");
}

void CCharwnd::Serialize(CArchive& ar) {
  CElementWnd::Serialize(ar);
  ar.Exchange(m_strText);
  ar.Exchange(m_nMode);
  ExchangeLogFont(ar, m_logfont);
  ar.Exchange(m_clrText);
}

}  // namespace nuvel
