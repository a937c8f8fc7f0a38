/*
 * Collects the numbers of one or two terminals for a switch type given by its code, and finishes
 * the wizard. On activation the type decides which fields show, and the second-terminal choice
 * decides which are enabled. Each edited number part is checked and recomposes the SPID of its
 * terminal. Finish checks the terminals in use, saves through OnKillActive, applies in install
 * mode and hands over to the host. Derived pages change the wizard buttons by overriding
 * SetButtons.
 */
#include "BRIPhoneNumbersPropertyPage.h"

#include "CDataExchange.h"
#include "DirectoryNumber.h"
#include "HalvexBriCfgApp.h"
#include "NumberFields.h"
#include "PageHost.h"
#include "SwitchTypeMap.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBRIPhoneNumbersPropertyPage, CHalvexPropertyPage)

BEGIN_MESSAGE_MAP(CBRIPhoneNumbersPropertyPage, CHalvexPropertyPage)
ON_EN_UPDATE(IDC_PH_AREA1, OnArea1Update)
ON_EN_UPDATE(IDC_PH_EXCHANGE1, OnExchange1Update)
ON_EN_UPDATE(IDC_PH_NUMBER1, OnNumber1Update)
ON_EN_UPDATE(IDC_PH_AREA2, OnArea2Update)
ON_EN_UPDATE(IDC_PH_EXCHANGE2, OnExchange2Update)
ON_EN_UPDATE(IDC_PH_NUMBER2, OnNumber2Update)
ON_EN_CHANGE(IDC_PH_SPID1, OnSpid1Change)
ON_EN_CHANGE(IDC_PH_SPID2, OnSpid2Change)
ON_EN_UPDATE(IDC_FULL_NUMBER1, OnFullNumber1Update)
ON_EN_UPDATE(IDC_FULL_NUMBER2, OnFullNumber2Update)
ON_BN_CLICKED(IDC_SECOND_TERMINAL, OnSecondTerminal)
END_MESSAGE_MAP()

namespace {
constexpr int kAtt5essCustom = 7;  // its SPID leaves the area code out

// Carries this page's own control ids to the helpers shared with the Configure page. It is filled
// by position, in the member order of NumberFieldIds.
const NumberFieldIds kFields = {IDC_PH_AREA1,     IDC_PH_EXCHANGE1, IDC_PH_NUMBER1, IDC_PH_AREA2,
                                IDC_PH_EXCHANGE2, IDC_PH_NUMBER2,   IDC_PH_SPID1,   IDC_PH_SPID2,
                                IDC_PH_SEP1A,     IDC_PH_SEP1B};
}  // namespace

CBRIPhoneNumbersPropertyPage::CBRIPhoneNumbersPropertyPage() : CHalvexPropertyPage(IDD_PHONE_NUMBERS) {}

void CBRIPhoneNumbersPropertyPage::DoDataExchange(CDataExchange* pDX) {
    CHalvexPropertyPage::DoDataExchange(pDX);
    ExchangeNumberFields(pDX, *this, kFields);
}

BOOL CBRIPhoneNumbersPropertyPage::OnInitDialog() {
    CHalvexPropertyPage::OnInitDialog();
    return TRUE;
}

BOOL CBRIPhoneNumbersPropertyPage::OnSetActive() {
    if (WizardApp().m_installMode) SetSheetButtons(PSWIZB_BACK);
    ShowSwitchGroupControls();
    // The members its node just loaded go into the controls before the second-terminal enabling
    // reads the controls back, so that they are not replaced by what the controls held before.
    UpdateData(FALSE);
    EnableSecondTerminal();
    UpdateData(FALSE);
    // Called through the virtual method, so a derived page gets its own buttons here and after
    // every later edit that calls SetButtons.
    SetButtons();
    return CHalvexPropertyPage::OnSetActive();
}

void CBRIPhoneNumbersPropertyPage::SetButtons() {
    SetSheetButtons(PSWIZB_BACK | PSWIZB_FINISH);
}

void CBRIPhoneNumbersPropertyPage::ShowSwitchGroupControls() {
    // Without a table the type counts as not European, so the page falls back to the three number
    // parts.
    bool european = m_pSwitchTable && m_pSwitchTable->IsEuropean(m_nSwitchStyle);
    ShowNumberGroups(*this, kFields, european);
}

void CBRIPhoneNumbersPropertyPage::EnableSecondTerminal() {
    // Brings m_bSecondTerminal up to date with the check box before the fields are set by it. The
    // read also replaces the other exchanged members, so values set in code must be in the
    // controls by now.
    UpdateData(TRUE);
    EnableSecondTerminalFields(*this, kFields, m_pSwitchTable && m_pSwitchTable->IsEuropean(m_nSwitchStyle),
                               m_bSecondTerminal);
}

void CBRIPhoneNumbersPropertyPage::OnSecondTerminal() {
    EnableSecondTerminal();
}

// Works from the members, which must be current. Style 7 makes withoutArea true and any other
// style makes it false. No flag marks a typed SPID on this page, so the next change of a number
// part composes it anew.
void CBRIPhoneNumbersPropertyPage::ComposeSpid(int terminal) {
    bool withoutArea = m_nSwitchStyle == kAtt5essCustom;
    if (terminal == 1)
        m_strSpid1 = ComposeSpidText(m_strSpidPrefix, m_strSpidSuffix, m_strArea1, m_strExchange1,
                                     m_strNumber1, withoutArea);
    else
        m_strSpid2 = ComposeSpidText(m_strSpidPrefix, m_strSpidSuffix, m_strArea2, m_strExchange2,
                                     m_strNumber2, withoutArea);
    UpdateData(FALSE);
}

void CBRIPhoneNumbersPropertyPage::NumberPartChanged(CString& member, CEdit& edit, int fullAt, UINT nextId,
                                                     int terminal) {
    // The part is checked before the SPID is built from it.
    CheckNumberPart(member, edit, fullAt, nextId);
    SetButtons();
    ComposeSpid(terminal);
}

// The number parts answer EN_UPDATE, which an edit control sends before it draws the new text.
// Lengths of 3, 3 and 4 go with area code, exchange and number, each with the id of the field
// after it.
void CBRIPhoneNumbersPropertyPage::OnArea1Update() {
    NumberPartChanged(m_strArea1, m_editArea1, 3, IDC_PH_EXCHANGE1, 1);
}
void CBRIPhoneNumbersPropertyPage::OnExchange1Update() {
    NumberPartChanged(m_strExchange1, m_editExchange1, 3, IDC_PH_NUMBER1, 1);
}
void CBRIPhoneNumbersPropertyPage::OnNumber1Update() {
    NumberPartChanged(m_strNumber1, m_editNumber1, 4, IDC_PH_SPID1, 1);
}
void CBRIPhoneNumbersPropertyPage::OnArea2Update() {
    NumberPartChanged(m_strArea2, m_editArea2, 3, IDC_PH_EXCHANGE2, 2);
}
void CBRIPhoneNumbersPropertyPage::OnExchange2Update() {
    NumberPartChanged(m_strExchange2, m_editExchange2, 3, IDC_PH_NUMBER2, 2);
}
void CBRIPhoneNumbersPropertyPage::OnNumber2Update() {
    NumberPartChanged(m_strNumber2, m_editNumber2, 4, IDC_PH_SPID2, 2);
}

void CBRIPhoneNumbersPropertyPage::OnSpid1Change() {
    CheckNumericEntry(m_strSpid1, m_editSpid1);
    SetButtons();
}
void CBRIPhoneNumbersPropertyPage::OnSpid2Change() {
    CheckNumericEntry(m_strSpid2, m_editSpid2);
    SetButtons();
}
void CBRIPhoneNumbersPropertyPage::OnFullNumber1Update() {
    CheckNumericEntry(m_strFullNumber1, m_editFullNumber1);
}
void CBRIPhoneNumbersPropertyPage::OnFullNumber2Update() {
    CheckNumericEntry(m_strFullNumber2, m_editFullNumber2);
}

// Takes 1 for the first terminal and treats any other value as the second. The table answers with
// a message to show, or with an empty one when the numbers pass. m_pSwitchTable must be set, so
// OnWizardFinish tests it before calling.
BOOL CBRIPhoneNumbersPropertyPage::CheckTerminal(int terminal) {
    CString message = terminal == 1 ? m_pSwitchTable->CheckNumbers(m_nSwitchStyle, m_strArea1, m_strExchange1,
                                                                   m_strNumber1, m_strSpid1)
                                    : m_pSwitchTable->CheckNumbers(m_nSwitchStyle, m_strArea2, m_strExchange2,
                                                                   m_strNumber2, m_strSpid2);
    if (message.IsEmpty()) return TRUE;
    ::MessageBoxA(m_hWnd, message, terminal == 1 ? "Logical Terminal #1" : "Logical Terminal #2", MB_OK);
    return FALSE;
}

BOOL CBRIPhoneNumbersPropertyPage::OnWizardFinish() {
    // European types and a missing table go straight to saving.
    if (m_pSwitchTable && !m_pSwitchTable->IsEuropean(m_nSwitchStyle)) {
        if (!CheckTerminal(1)) return FALSE;
        if (m_bSecondTerminal && !CheckTerminal(2)) return FALSE;
    }
    // Leaving the page saves it into the line; what it answers does not stop the finish.
    OnKillActive();
    CPageHost* host = CPageHost::Current();
    // Applying has to come before Finish, while the page and its line surely still exist.
    if (host && WizardApp().m_installMode) host->ApplyNow();
    // Finishing ends the wizard and may delete this page with its line.
    if (host) host->Finish();
    // The host has already ended the wizard, so FALSE keeps the sheet from finishing a second
    // time. No member may be touched after Finish, as the page may be gone.
    return FALSE;
}

BOOL CBRIPhoneNumbersPropertyPage::OnQueryCancel() {
    // The answer to the question decides whether the wizard may close.
    return ConfirmCancelInstall();
}

// Left empty so that the base class does nothing on OK; saving is done by OnWizardFinish.
void CBRIPhoneNumbersPropertyPage::OnOK() {}
