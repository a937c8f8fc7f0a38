// The setup dialog's Configure page of a line: switch type, and the directory numbers with their
// SPIDs or sub-addresses of one or two logical terminals, on one page. The PC Card's Configure
// page derives from it with its own template.
#pragma once
#include "CComboBox.h"
#include "CEdit.h"
#include "HalvexPropertyPage.h"

class CSwitchTypeMap;

class CBRIConfigurePage : public CHalvexPropertyPage {
    DECLARE_DYNCREATE(CBRIConfigurePage)

public:
    CBRIConfigurePage();
    explicit CBRIConfigurePage(UINT nIDTemplate);

    BOOL OnSetActive() override;

    // Refills the switch combo by the page's show-all choice and the user's region.
    void FillSwitchList();
    // European switch types show the full-number fields and the sub-address labels, the others
    // the three number parts and the SPID labels. While no type is chosen (the line's own type is
    // not among those listed), the fields are those of the type they were loaded for.
    void ShowSwitchGroupControls();
    // Terminal 2's fields of the group shown follow the second-terminal check box.
    void EnableSecondTerminal();
    // Whether the fields shown, and stored, are the European ones: by the chosen type, or while
    // none is chosen by m_nSwitchStyle.
    bool ShowsEuropeanFields() const;
    // The terminal's (1 or 2) SPID from its number parts, until the user typed one himself.
    void ComposeSpid(int terminal);

    CSwitchTypeMap* m_pSwitchTable = nullptr;  // the line's table; not owned
    CString m_strSpidSuffix;
    CString m_strSpidPrefix;
    int m_bSpid1Typed = 0;
    int m_bSpid2Typed = 0;
    CComboBox m_comboSwitch;
    CString m_strArea1;
    CString m_strExchange1;
    CString m_strNumber1;
    CString m_strArea2;
    CString m_strExchange2;
    CString m_strNumber2;
    CString m_strSpid1;
    CString m_strSpid2;
    int m_bSecondTerminal = 0;
    CString m_strSwitchName;
    CString m_strFullNumber1;
    CString m_strFullNumber2;
    int m_bShowAll = 0;
    int m_nSwitchStyle = 0;  // the code of the type the fields were loaded for
    CEdit m_editFullNumber2;
    CEdit m_editFullNumber1;
    CEdit m_editSpid2;
    CEdit m_editSpid1;
    CEdit m_editExchange2;
    CEdit m_editExchange1;
    CEdit m_editNumber2;
    CEdit m_editNumber1;
    CEdit m_editArea2;
    CEdit m_editArea1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void NumberPartChanged(CString& member, CEdit& edit, int fullAt, UINT nextId, int terminal);
    void OnShowAll();
    void OnSwitchChange();
    void OnSecondTerminal();
    void OnArea1Change();
    void OnExchange1Change();
    void OnNumber1Change();
    void OnArea2Change();
    void OnExchange2Change();
    void OnNumber2Change();
    void OnSpid1Change();
    void OnSpid2Change();
    void OnFullNumber1Change();
    void OnFullNumber2Change();
    DECLARE_MESSAGE_MAP()
};
