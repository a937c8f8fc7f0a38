/*
 * Ties three check boxes to BOOL members; pDX decides whether the boxes are set from the members
 * or read back into them.
 */
#include "TraceOptionsPage.h"

#include "CDataExchange.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CTraceOptionsPage, CPropertyPage)

CTraceOptionsPage::CTraceOptionsPage() : CPropertyPage(IDD_TRACE_OPTIONS) {}

void CTraceOptionsPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ASCII_TRACE, m_bAsciiTrace);
    DDX_Check(pDX, IDC_DCHANNEL_TRACE, m_bDChannelTrace);
    DDX_Check(pDX, IDC_LAYER1_TRACE, m_bLayer1Trace);
}
