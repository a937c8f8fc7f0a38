// The install wizard's page on which the user chooses the line's ISDN switch type from a list.
// Its node fills the list and the selected name before each activation.
#pragma once
#include "CListBox.h"
#include "HalvexPropertyPage.h"

class CSwitchTypeMap;

class CBRISwitchPropertyPage : public CHalvexPropertyPage {
    DECLARE_DYNCREATE(CBRISwitchPropertyPage)

public:
    CBRISwitchPropertyPage();

    BOOL OnSetActive() override;
    BOOL OnQueryCancel() override;
    BOOL OnInitDialog() override;
    // The wizard buttons that the page's state allows.
    virtual void SetButtons();

    // Refills the list by the page's show-all choice and the user's region.
    void FillSwitchList();

    CSwitchTypeMap* m_pSwitchTable = nullptr;  // the line's table; not owned
    CListBox m_listSwitch;
    CString m_strSwitchName;
    int m_bShowAll = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowAll();
    void OnSelChange();
    DECLARE_MESSAGE_MAP()
};
