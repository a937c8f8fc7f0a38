/*
 * Puts the location name into the new profile whenever the page is left, with the base page
 * judging the name.
 */
#include "BRIInstallLocationPropertyPage.h"

#include "BriLineSettings.h"

// Its run-time class record names the page base as its base.
IMPLEMENT_DYNAMIC(CBRIInstallLocationPropertyPage, CHalvexPropertyPage)

CBRIInstallLocationPropertyPage::CBRIInstallLocationPropertyPage(CBriLineSettings* pProfile) {
    m_pCurrentProfile = pProfile;
}

BOOL CBRIInstallLocationPropertyPage::OnSetActive() {
    SetSheetButtons(PSWIZB_NEXT);
    return CBRILocationPropertyPage::OnSetActive();
}

BOOL CBRIInstallLocationPropertyPage::OnKillActive() {
    if (!UpdateData(TRUE)) return FALSE;
    // Stored before the base page checks it. If the name is refused, the page stays and the next
    // attempt overwrites it.
    m_pCurrentProfile->m_name = m_strLocationName;
    return CBRILocationPropertyPage::OnKillActive();
}

void CBRIInstallLocationPropertyPage::OnCancel() {}

BOOL CBRIInstallLocationPropertyPage::OnQueryCancel() { return TRUE; }
