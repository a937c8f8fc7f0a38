// The install wizard's page for the directory numbers and SPIDs (North American switch types) or
// the numbers and sub-addresses (European ones) of one or two logical terminals. Finish checks
// the numbers, saves the page through its node, applies the configuration and ends the wizard.
#pragma once
#include "CEdit.h"
#include "HalvexPropertyPage.h"

class CSwitchTypeMap;

class CBRIPhoneNumbersPropertyPage : public CHalvexPropertyPage {
    DECLARE_DYNCREATE(CBRIPhoneNumbersPropertyPage)

public:
    CBRIPhoneNumbersPropertyPage();

    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    BOOL OnQueryCancel() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    virtual void SetButtons();

    // European switch types show the full-number fields and the sub-address labels, the others
    // the three number parts and the SPID labels.
    void ShowSwitchGroupControls();
    // Terminal 2's fields follow the second-terminal check box.
    void EnableSecondTerminal();
    // The terminal's (1 or 2) SPID from its number parts.
    void ComposeSpid(int terminal);

    CSwitchTypeMap* m_pSwitchTable = nullptr;  // the line's table; not owned
    CString m_strSpidSuffix;
    CString m_strSpidPrefix;
    int m_nSwitchStyle = 0;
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
    CString m_strArea1;
    CString m_strArea2;
    CString m_strNumber1;
    CString m_strNumber2;
    CString m_strExchange1;
    CString m_strExchange2;
    CString m_strSpid1;
    CString m_strSpid2;
    int m_bSecondTerminal = 0;
    CString m_strFullNumber1;
    CString m_strFullNumber2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // A number part changed: digits only, on to the next field when full, the SPID composed.
    void NumberPartChanged(CString& member, CEdit& edit, int fullAt, UINT nextId, int terminal);
    void OnArea1Update();
    void OnExchange1Update();
    void OnNumber1Update();
    void OnArea2Update();
    void OnExchange2Update();
    void OnNumber2Update();
    void OnSpid1Change();
    void OnSpid2Change();
    void OnFullNumber1Update();
    void OnFullNumber2Update();
    void OnSecondTerminal();
    // The switch table's check of one terminal's numbers; FALSE after its message.
    BOOL CheckTerminal(int terminal);
    DECLARE_MESSAGE_MAP()
};
