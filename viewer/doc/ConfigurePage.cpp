/*
 * Ties the page's five text members to their controls, so the values a caller assigns before
 * showing the sheet appear when the page opens.
 */
#include "ConfigurePage.h"

#include "CDataExchange.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CConfigurePage, CPropertyPage)

CConfigurePage::CConfigurePage() : CPropertyPage(IDD_CONFIGURATION_INFO) {}

void CConfigurePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SWITCH_TYPE, m_strSwitchType);
    DDX_Text(pDX, IDC_TELEPHONE1, m_strTelephone1);
    DDX_Text(pDX, IDC_SPID1, m_strSpid1);
    DDX_Text(pDX, IDC_TELEPHONE2, m_strTelephone2);
    DDX_Text(pDX, IDC_SPID2, m_strSpid2);
}
