// The Adapter Information sheet's read-only "Configuration Info" page: the stored switch type and
// each link's telephone number and SPID.
#pragma once
#include "CPropertyPage.h"
#include "CString.h"

class CConfigurePage : public CPropertyPage {
    DECLARE_DYNCREATE(CConfigurePage)
public:
    CConfigurePage();
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strSwitchType = "Not Configured";
    CString m_strTelephone1 = "Not Configured";
    CString m_strSpid1 = "Not Configured";
    CString m_strTelephone2 = "Not Configured";
    CString m_strSpid2 = "Not Configured";
};
