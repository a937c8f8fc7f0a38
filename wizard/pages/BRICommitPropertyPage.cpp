/*
 * Shows a wizard's summary with the Back and Finish buttons. The text is put together on
 * activation from two string resources around the profile name, so m_strProfileName must be set
 * before OnSetActive runs.
 */
#include "BRICommitPropertyPage.h"

#include "AfxGlobals.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBRICommitPropertyPage, CHalvexPropertyPage)

CBRICommitPropertyPage::CBRICommitPropertyPage() : CHalvexPropertyPage(IDD_COMMIT) {}

CString CBRICommitPropertyPage::Summary(const CString& profileName) {
    CString before;
    CString after;
    AfxLoadString(IDS_SUMMARY_BEFORE, before);
    AfxLoadString(IDS_SUMMARY_AFTER, after);
    return before + profileName + after;
}

BOOL CBRICommitPropertyPage::OnSetActive() {
    SetSheetButtons(PSWIZB_BACK | PSWIZB_FINISH);
    SetDlgItemText(IDC_COMMIT_SUMMARY, Summary(m_strProfileName));
    return CHalvexPropertyPage::OnSetActive();
}
