// The Card Status sheet's pages: the line's status and layer 1 activation state, and the layer 2
// and layer 3 states of each link, as texts shown once.
#pragma once
#include "CPropertyPage.h"
#include "CString.h"

class CLinePage : public CPropertyPage {
    DECLARE_DYNCREATE(CLinePage)
public:
    CLinePage();
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strLineStatus;
    CString m_strActivationState;
};

// A link's page: its two state texts in the template's two controls.
class CLinkStatusPage : public CPropertyPage {
public:
    CLinkStatusPage(UINT nIDTemplate, int nLayer2Id, int nLayer3Id);
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strLayer2State;
    CString m_strLayer3State;

private:
    const int m_nLayer2Id;
    const int m_nLayer3Id;
};

class CLink1Page : public CLinkStatusPage {
    DECLARE_DYNCREATE(CLink1Page)
public:
    CLink1Page();
};

class CLink2Page : public CLinkStatusPage {
    DECLARE_DYNCREATE(CLink2Page)
public:
    CLink2Page();
};
