/*
 * Moves the status texts between the CString members and their controls through DDX_Text. Both
 * link pages share CLinkStatusPage's exchange and differ only in the template and control ids
 * their constructors pass. The members must be filled before a page's window is made, since
 * nothing here refreshes it later.
 */
#include "StatusPages.h"

#include "CDataExchange.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CLinePage, CPropertyPage)
IMPLEMENT_DYNCREATE(CLink1Page, CPropertyPage)
IMPLEMENT_DYNCREATE(CLink2Page, CPropertyPage)

CLinePage::CLinePage() : CPropertyPage(IDD_STATUS_LINE) {}

void CLinePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LINE_STATUS, m_strLineStatus);
    DDX_Text(pDX, IDC_ACTIVATION_STATE, m_strActivationState);
}

CLinkStatusPage::CLinkStatusPage(UINT nIDTemplate, int nLayer2Id, int nLayer3Id)
    : CPropertyPage(nIDTemplate), m_nLayer2Id(nLayer2Id), m_nLayer3Id(nLayer3Id) {}

void CLinkStatusPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, m_nLayer2Id, m_strLayer2State);
    DDX_Text(pDX, m_nLayer3Id, m_strLayer3State);
}

CLink1Page::CLink1Page() : CLinkStatusPage(IDD_STATUS_LINK1, IDC_LINK1_LAYER2, IDC_LINK1_LAYER3) {}

CLink2Page::CLink2Page() : CLinkStatusPage(IDD_STATUS_LINK2, IDC_LINK2_LAYER2, IDC_LINK2_LAYER3) {}
