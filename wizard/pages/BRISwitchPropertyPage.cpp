/*
 * Keeps the switch list, the chosen name and the show-all flag in step with their controls through
 * dialog data exchange. Activation writes the members to the controls, then runs OnSelChange to
 * read them back and set the buttons. The list itself is rebuilt from the switch table by
 * FillSwitchList. SetButtons is virtual, so a derived page can make Next depend on the selection.
 */
#include "BRISwitchPropertyPage.h"

#include "CDataExchange.h"
#include "SwitchList.h"
#include "SwitchTypeMap.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBRISwitchPropertyPage, CHalvexPropertyPage)

BEGIN_MESSAGE_MAP(CBRISwitchPropertyPage, CHalvexPropertyPage)
ON_BN_CLICKED(IDC_SHOW_ALL, OnShowAll)
ON_LBN_SELCHANGE(IDC_SWITCH_LIST, OnSelChange)
END_MESSAGE_MAP()

CBRISwitchPropertyPage::CBRISwitchPropertyPage() : CHalvexPropertyPage(IDD_SWITCH_TYPE) {}

void CBRISwitchPropertyPage::DoDataExchange(CDataExchange* pDX) {
    CHalvexPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SWITCH_LIST, m_listSwitch);
    DDX_LBString(pDX, IDC_SWITCH_LIST, m_strSwitchName);
    DDX_Check(pDX, IDC_SHOW_ALL, m_bShowAll);
}

BOOL CBRISwitchPropertyPage::OnInitDialog() {
    CHalvexPropertyPage::OnInitDialog();
    return TRUE;
}

BOOL CBRISwitchPropertyPage::OnSetActive() {
    // Only a table of both regions has anything more to show.
    if (CWnd* showAll = GetDlgItem(IDC_SHOW_ALL))
        showAll->ShowWindow(m_pSwitchTable && m_pSwitchTable->m_allRegions ? SW_SHOW : SW_HIDE);
    SetButtons();
    SendMessage(DM_SETDEFID, IDCANCEL);
    // This must precede OnSelChange, whose UpdateData(TRUE) would otherwise replace
    // m_strSwitchName with whatever the list had selected before.
    UpdateData(FALSE);
    OnSelChange();
    return CHalvexPropertyPage::OnSetActive();
}

void CBRISwitchPropertyPage::FillSwitchList() {
    // Brings the check box into m_bShowAll before the names are picked by it. The refill drops the
    // selection, so the caller has to select again.
    UpdateData(TRUE);
    m_listSwitch.ResetContent();
    for (const CString& name : SwitchListNames(m_pSwitchTable, m_bShowAll != 0)) m_listSwitch.AddString(name);
}

void CBRISwitchPropertyPage::OnShowAll() {
    int selected = m_listSwitch.GetCurSel();
    if (selected == LB_ERR) return;
    CString name;
    // The name is kept rather than the index, because an index can stand for another entry after
    // the refill.
    m_listSwitch.GetText(selected, name);
    FillSwitchList();
    // The chosen type stays chosen while the list still holds it.
    int found = m_listSwitch.FindStringExact(-1, name);
    if (found == LB_ERR && m_pSwitchTable)
        found = m_listSwitch.FindStringExact(-1, m_pSwitchTable->GetDefaultName());
    // When neither name is in the list, found is LB_ERR (-1), and SetCurSel then clears the
    // selection.
    m_listSwitch.SetCurSel(found);
}

void CBRISwitchPropertyPage::OnSelChange() {
    UpdateData(TRUE);
    SetButtons();
}

void CBRISwitchPropertyPage::SetButtons() {
    SetSheetButtons(PSWIZB_NEXT);
}

BOOL CBRISwitchPropertyPage::OnQueryCancel() {
    return ConfirmCancelInstall();
}
