/*
 * Offers the whole switch table for the new profile and turns the chosen name back into its code
 * on leaving.
 */
#include "BRIInstallSwitchPCMCIAPropertyPage.h"

#include "BriLineSettings.h"
#include "SwitchList.h"
#include "SwitchTypeMap.h"

IMPLEMENT_DYNAMIC(CBRIInstallSwitchPCMCIAPropertyPage, CBRISwitchPCMCIAPropertyPage)

CBRIInstallSwitchPCMCIAPropertyPage::CBRIInstallSwitchPCMCIAPropertyPage(CBriLineSettings* pProfile) {
    m_pCurrentProfile = pProfile;
}

BOOL CBRIInstallSwitchPCMCIAPropertyPage::OnInitDialog() {
    CBRISwitchPCMCIAPropertyPage::OnInitDialog();
    // Drops whatever the base page listed, so that no name appears twice.
    m_listSwitch.ResetContent();
    for (const CString& name : AllSwitchNames(m_pSwitchTable)) m_listSwitch.AddString(name);
    m_strSwitchName = m_pSwitchTable->GetName(m_pCurrentProfile->m_switchStyle);
    return TRUE;
}

BOOL CBRIInstallSwitchPCMCIAPropertyPage::OnKillActive() {
    // The base page decides first, so when it refuses to leave, the profile keeps its former type.
    if (!CBRISwitchPCMCIAPropertyPage::OnKillActive()) return FALSE;
    m_pCurrentProfile->m_switchStyle = m_pSwitchTable->GetSwitchStyle(m_strSwitchName);
    return TRUE;
}

void CBRIInstallSwitchPCMCIAPropertyPage::OnCancel() {}

BOOL CBRIInstallSwitchPCMCIAPropertyPage::OnQueryCancel() { return TRUE; }
