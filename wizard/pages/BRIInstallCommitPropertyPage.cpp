/*
 * Shows the finished profile for a last look and records in it whether to apply it at once. The
 * page keeps only a pointer, so the profile must outlive it.
 */
#include "BRIInstallCommitPropertyPage.h"

#include "BriLineSettings.h"
#include "CDataExchange.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBRIInstallCommitPropertyPage, CBRICommitPropertyPage)

CBRIInstallCommitPropertyPage::CBRIInstallCommitPropertyPage(CBriLineSettings* pProfile) {
    m_pCurrentProfile = pProfile;
}

void CBRIInstallCommitPropertyPage::DoDataExchange(CDataExchange* pDX) {
    CBRICommitPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMMIT_APPLY_NOW, m_btnApplyNow);
    DDX_Text(pDX, IDC_COMMIT_SUMMARY, m_strSummary);
    DDX_Check(pDX, IDC_COMMIT_APPLY_NOW, m_bApplyNow);
}

BOOL CBRIInstallCommitPropertyPage::OnInitDialog() {
    CBRICommitPropertyPage::OnInitDialog();
    AddToolTip(GetDlgItem(IDC_COMMIT_APPLY_NOW), IDS_TIP_APPLY_SETTINGS);
    return TRUE;
}

BOOL CBRIInstallCommitPropertyPage::OnSetActive() {
    // Taken anew on every activation, because the user can go back and change the profile on an
    // earlier page.
    m_strProfileName = m_pCurrentProfile->m_name;
    m_strSummary = Summary(m_strProfileName);
    UpdateData(FALSE);
    return CBRICommitPropertyPage::OnSetActive();
}

BOOL CBRIInstallCommitPropertyPage::OnWizardFinish() {
    // Asks the button itself, so m_bApplyNow need not be read from the control first.
    m_pCurrentProfile->m_applyNow = m_btnApplyNow.GetCheck() == BST_CHECKED ? 1 : 0;
    return TRUE;
}

// Cancelling undoes nothing here: the profile keeps what the pages have stored so far.
void CBRIInstallCommitPropertyPage::OnCancel() {}

BOOL CBRIInstallCommitPropertyPage::OnQueryCancel() { return TRUE; }
