/*
 * Takes the switch type from the new profile, and gives the numbers and the terminal count back to
 * it. The creator must set m_pSwitchTable before the page is shown, since it is used here without
 * a test.
 */
#include "BRIInstallPhoneNumbersPCMCIAPage.h"

#include "BriLineSettings.h"
#include "LineNumbers.h"
#include "SwitchTypeMap.h"

IMPLEMENT_DYNAMIC(CBRIInstallPhoneNumbersPCMCIAPage, CBRIPhoneNumbersPCMCIAPage)

CBRIInstallPhoneNumbersPCMCIAPage::CBRIInstallPhoneNumbersPCMCIAPage(CBriLineSettings* pProfile) {
    m_pCurrentProfile = pProfile;
}

BOOL CBRIInstallPhoneNumbersPCMCIAPage::OnInitDialog() {
    m_nSwitchStyle = m_pCurrentProfile->m_switchStyle;
    CBRIPhoneNumbersPCMCIAPage::OnInitDialog();
    return TRUE;
}

BOOL CBRIInstallPhoneNumbersPCMCIAPage::OnSetActive() {
    // The numbers are not loaded from the profile: the fields keep what was typed in this run.
    m_nSwitchStyle = m_pCurrentProfile->m_switchStyle;
    // The style is read again first, as the user may have gone back and chosen another type.
    // Prefix, suffix and the base page's choice of fields all follow from it.
    m_strSpidPrefix = m_pSwitchTable->GetSpidPrefix(m_nSwitchStyle);
    m_strSpidSuffix = m_pSwitchTable->GetSpidSuffix(m_nSwitchStyle);
    SetButtons();
    return CBRIPhoneNumbersPCMCIAPage::OnSetActive();
}

BOOL CBRIInstallPhoneNumbersPCMCIAPage::OnKillActive() {
    if (!UpdateData(TRUE)) return FALSE;
    // Runs on the way back as well as forward, while the check in OnWizardNext belongs to Next
    // alone.
    StoreLineNumbers(*m_pCurrentProfile, NumbersOf(*this), m_pSwitchTable->IsEuropean(m_nSwitchStyle));
    m_pCurrentProfile->m_terminalCount = m_bSecondTerminal ? 2 : 1;
    return CBRIPhoneNumbersPCMCIAPage::OnKillActive();
}

LRESULT CBRIInstallPhoneNumbersPCMCIAPage::OnWizardNext() {
    if (!UpdateData(TRUE)) return -1;
    // European switch types pass: the table has no rule for them.
    if (!CheckTerminal(1)) return -1;
    if (m_bSecondTerminal && !CheckTerminal(2)) return -1;
    return 0;
}

void CBRIInstallPhoneNumbersPCMCIAPage::OnCancel() {}

BOOL CBRIInstallPhoneNumbersPCMCIAPage::OnQueryCancel() { return TRUE; }
