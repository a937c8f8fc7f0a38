/*
 * Keeps the switch type, the number parts and the SPIDs of a line consistent while the user edits
 * them. Change handlers check the field concerned, and those for number parts then recompose that
 * terminal's SPID from prefix, parts and suffix. A new switch type also swaps the visible field
 * group and fetches a new prefix and suffix. Members and controls are kept in step through
 * UpdateData, so its direction and its place before or after a step matter throughout.
 */
#include "BRIConfigurePage.h"

#include "CDataExchange.h"
#include "DirectoryNumber.h"
#include "NumberFields.h"
#include "PageHost.h"
#include "SwitchList.h"
#include "SwitchTypeMap.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBRIConfigurePage, CHalvexPropertyPage)

BEGIN_MESSAGE_MAP(CBRIConfigurePage, CHalvexPropertyPage)
ON_BN_CLICKED(IDC_SHOW_ALL, OnShowAll)
ON_CBN_SELCHANGE(IDC_CFG_SWITCH, OnSwitchChange)
ON_BN_CLICKED(IDC_SECOND_TERMINAL, OnSecondTerminal)
ON_EN_CHANGE(IDC_CFG_AREA1, OnArea1Change)
ON_EN_CHANGE(IDC_CFG_EXCHANGE1, OnExchange1Change)
ON_EN_CHANGE(IDC_CFG_NUMBER1, OnNumber1Change)
ON_EN_CHANGE(IDC_CFG_AREA2, OnArea2Change)
ON_EN_CHANGE(IDC_CFG_EXCHANGE2, OnExchange2Change)
ON_EN_CHANGE(IDC_CFG_NUMBER2, OnNumber2Change)
ON_EN_CHANGE(IDC_CFG_SPID1, OnSpid1Change)
ON_EN_CHANGE(IDC_CFG_SPID2, OnSpid2Change)
ON_EN_CHANGE(IDC_FULL_NUMBER1, OnFullNumber1Change)
ON_EN_CHANGE(IDC_FULL_NUMBER2, OnFullNumber2Change)
END_MESSAGE_MAP()

namespace {
// Its SPID leaves the area code out.
constexpr const char* kAtt5essCustom = "AT&T 5ESS Custom";

// The helpers from NumberFields.h take this page's control IDs from here; the initializer is
// positional, so its order must match the struct's.
const NumberFieldIds kFields = {IDC_CFG_AREA1,     IDC_CFG_EXCHANGE1, IDC_CFG_NUMBER1, IDC_CFG_AREA2,
                                IDC_CFG_EXCHANGE2, IDC_CFG_NUMBER2,   IDC_CFG_SPID1,   IDC_CFG_SPID2,
                                IDC_CFG_SEP1A,     IDC_CFG_SEP1B};
}  // namespace

CBRIConfigurePage::CBRIConfigurePage() : CHalvexPropertyPage(IDD_CONFIGURE) {}

// A derived page's template must contain the controls that DoDataExchange binds here, since the
// exchange runs for it as well.
CBRIConfigurePage::CBRIConfigurePage(UINT nIDTemplate) : CHalvexPropertyPage(nIDTemplate) {}

void CBRIConfigurePage::DoDataExchange(CDataExchange* pDX) {
    CHalvexPropertyPage::DoDataExchange(pDX);
    // The combo is attached by the first exchange, so m_comboSwitch has no window before
    // UpdateData has run once.
    DDX_Control(pDX, IDC_CFG_SWITCH, m_comboSwitch);
    ExchangeNumberFields(pDX, *this, kFields);
    DDX_CBString(pDX, IDC_CFG_SWITCH, m_strSwitchName);
    DDX_Check(pDX, IDC_SHOW_ALL, m_bShowAll);
}

BOOL CBRIConfigurePage::OnSetActive() {
    // The members may have been loaded while the page was hidden, so they go to the controls
    // first; the read back gives the switch name as the combo holds it, which decides the field
    // group.
    UpdateData(FALSE);
    UpdateData(TRUE);
    ShowSwitchGroupControls();
    EnableSecondTerminal();
    if (CPageHost* host = CPageHost::Current()) {
        host->ShowApplyNow(SW_SHOW);
        host->ShowLineStatus(SW_SHOW);
        host->ShowUpdate(SW_HIDE);
    }
    return CHalvexPropertyPage::OnSetActive();
}

void CBRIConfigurePage::FillSwitchList() {
    // Reads the show-all box, and must precede ResetContent, which drops the selection that
    // m_strSwitchName is read from. The caller has to select an entry again afterwards.
    UpdateData(TRUE);
    m_comboSwitch.ResetContent();
    for (const CString& name : SwitchListNames(m_pSwitchTable, m_bShowAll != 0))
        m_comboSwitch.AddString(name);
}

void CBRIConfigurePage::OnShowAll() {
    // The selected name is kept as text, because the refill changes the indexes.
    int selected = m_comboSwitch.GetCurSel();
    if (selected == CB_ERR) return;
    CString name;
    m_comboSwitch.GetLBText(selected, name);
    FillSwitchList();
    int found = m_comboSwitch.FindStringExact(-1, name);
    // A type that the shorter list lacks gives way to the table's default. If that is missing too,
    // found stays CB_ERR, which is -1, and SetCurSel clears the selection.
    if (found == CB_ERR && m_pSwitchTable)
        found = m_comboSwitch.FindStringExact(-1, m_pSwitchTable->GetDefaultName());
    m_comboSwitch.SetCurSel(found);
}

void CBRIConfigurePage::OnSwitchChange() {
    UpdateData(TRUE);
    ShowSwitchGroupControls();
    // With no type chosen, the former prefix and suffix stay in place.
    if (!m_strSwitchName.IsEmpty() && m_pSwitchTable) {
        int code = m_pSwitchTable->GetSwitchStyle(m_strSwitchName);
        m_strSpidPrefix = m_pSwitchTable->GetSpidPrefix(code);
        m_strSpidSuffix = m_pSwitchTable->GetSpidSuffix(code);
    }
    ShowSwitchGroupControls();
    EnableSecondTerminal();
    // Both SPIDs depend on the new prefix and suffix; one that the user typed is left alone by
    // ComposeSpid.
    ComposeSpid(1);
    ComposeSpid(2);
}

bool CBRIConfigurePage::ShowsEuropeanFields() const {
    if (!m_pSwitchTable) return false;
    // The chosen name takes precedence over m_nSwitchStyle, which still holds the loaded type's
    // code after the user picks another.
    return m_strSwitchName.IsEmpty() ? m_pSwitchTable->IsEuropean(m_nSwitchStyle)
                                     : m_pSwitchTable->IsEuropeanName(m_strSwitchName);
}

void CBRIConfigurePage::ShowSwitchGroupControls() {
    if (!m_pSwitchTable) return;
    ShowNumberGroups(*this, kFields, ShowsEuropeanFields());
}

void CBRIConfigurePage::EnableSecondTerminal() {
    // UpdateData needs the dialog window, so a call before its creation does nothing.
    if (!m_hWnd) return;
    UpdateData(TRUE);
    EnableSecondTerminalFields(*this, kFields, ShowsEuropeanFields(), m_bSecondTerminal);
}

void CBRIConfigurePage::OnSecondTerminal() {
    EnableSecondTerminal();
}

void CBRIConfigurePage::ComposeSpid(int terminal) {
    if (m_strSwitchName.IsEmpty()) return;
    // The terminals are independent: with m_bSpid2Typed set, terminal 2 returns here while
    // terminal 1 is still composed.
    if ((terminal == 1 && m_bSpid1Typed) || (terminal == 2 && m_bSpid2Typed)) return;
    bool withoutArea = m_strSwitchName == kAtt5essCustom;
    if (terminal == 1)
        m_strSpid1 = ComposeSpidText(m_strSpidPrefix, m_strSpidSuffix, m_strArea1, m_strExchange1,
                                     m_strNumber1, withoutArea);
    else
        m_strSpid2 = ComposeSpidText(m_strSpidPrefix, m_strSpidSuffix, m_strArea2, m_strExchange2,
                                     m_strNumber2, withoutArea);
    // This writes all exchanged members, not just the SPID, so the members must already match the
    // controls or newer input would be overwritten.
    UpdateData(FALSE);
}

void CBRIConfigurePage::NumberPartChanged(CString& member, CEdit& edit, int fullAt, UINT nextId,
                                          int terminal) {
    // The check comes first because it works on the member by reference, and ComposeSpid then
    // builds the SPID from that member.
    CheckNumberPart(member, edit, fullAt, nextId);
    ComposeSpid(terminal);
}

void CBRIConfigurePage::OnArea1Change() {
    // For terminal 1 the parts run from area (3) through exchange (3) and number (4) to the SPID
    // field, ten digits in all; terminal 2 follows the same pattern.
    NumberPartChanged(m_strArea1, m_editArea1, 3, IDC_CFG_EXCHANGE1, 1);
}
void CBRIConfigurePage::OnExchange1Change() {
    NumberPartChanged(m_strExchange1, m_editExchange1, 3, IDC_CFG_NUMBER1, 1);
}
void CBRIConfigurePage::OnNumber1Change() {
    NumberPartChanged(m_strNumber1, m_editNumber1, 4, IDC_CFG_SPID1, 1);
}
void CBRIConfigurePage::OnArea2Change() {
    NumberPartChanged(m_strArea2, m_editArea2, 3, IDC_CFG_EXCHANGE2, 2);
}
void CBRIConfigurePage::OnExchange2Change() {
    NumberPartChanged(m_strExchange2, m_editExchange2, 3, IDC_CFG_NUMBER2, 2);
}
void CBRIConfigurePage::OnNumber2Change() {
    NumberPartChanged(m_strNumber2, m_editNumber2, 4, IDC_CFG_SPID2, 2);
}

void CBRIConfigurePage::OnSpid1Change() {
    // From here on, changes of number or switch type no longer replace this SPID. No method here
    // clears the flag, so that holds even if the user empties the field.
    m_bSpid1Typed = 1;
    CheckNumericEntry(m_strSpid1, m_editSpid1);
}
void CBRIConfigurePage::OnSpid2Change() {
    m_bSpid2Typed = 1;
    CheckNumericEntry(m_strSpid2, m_editSpid2);
}
void CBRIConfigurePage::OnFullNumber1Change() {
    // Whole numbers belong to the European group and feed no SPID, so nothing is composed here.
    CheckNumericEntry(m_strFullNumber1, m_editFullNumber1);
}
void CBRIConfigurePage::OnFullNumber2Change() {
    CheckNumericEntry(m_strFullNumber2, m_editFullNumber2);
}
