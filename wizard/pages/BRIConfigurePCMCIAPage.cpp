/*
 * Lets the Configure page work on several location profiles, of which m_pCurrentProfile is the one
 * shown in the inherited fields. The location box holds names, and the profile map turns a name
 * into its profile. Creating or selecting a location settles the current profile first and then
 * calls LoadProfile, which fills the fields and adapts them to the switch type. None of these
 * methods writes the fields back into a profile.
 */
#include "BRIConfigurePCMCIAPage.h"

#include "BRIInstallCommitPropertyPage.h"
#include "BRIInstallLocationPropertyPage.h"
#include "BRIInstallPhoneNumbersPCMCIAPage.h"
#include "BRIInstallSwitchPCMCIAPropertyPage.h"
#include "BriLineSettings.h"
#include "CDataExchange.h"
#include "CMapStringToOb.h"
#include "CPropertySheet.h"
#include "LineNumbers.h"
#include "PageHost.h"
#include "SwitchTypeMap.h"
#include "UniqueProfileName.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBRIConfigurePCMCIAPage, CBRIConfigurePage)

BEGIN_MESSAGE_MAP(CBRIConfigurePCMCIAPage, CBRIConfigurePage)
    ON_BN_CLICKED(IDC_NEW_LOCATION, NewLocation)
    ON_BN_CLICKED(IDC_REMOVE_LOCATION, RemoveLocation)
    ON_CBN_SELCHANGE(IDC_LOCATION_COMBO, SelectLocation)
END_MESSAGE_MAP()

CBRIConfigurePCMCIAPage::CBRIConfigurePCMCIAPage() : CBRIConfigurePage(IDD_CONFIGURE_PCMCIA) {}

void CBRIConfigurePCMCIAPage::DoDataExchange(CDataExchange* pDX) {
    CBRIConfigurePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LOCATION_COMBO, m_comboLocation);
    DDX_CBString(pDX, IDC_LOCATION_COMBO, m_strLocation);
}

BOOL CBRIConfigurePCMCIAPage::OnInitDialog() {
    CBRIConfigurePage::OnInitDialog();
    AddToolTip(GetDlgItem(IDC_LOCATION_COMBO), IDS_TIP_SELECT_LOCATION);
    AddToolTip(GetDlgItem(IDC_NEW_LOCATION), IDS_TIP_NEW_LOCATION);
    AddToolTip(GetDlgItem(IDC_REMOVE_LOCATION), IDS_TIP_REMOVE_LOCATION);
    return TRUE;
}

void CBRIConfigurePCMCIAPage::NewLocation() {
    // The wizard is owned by the page's top-level window, which it keeps disabled while it runs.
    CPropertySheet wizard("", CWnd::FromHandle(::GetAncestor(m_hWnd, GA_ROOT)));
    wizard.SetWizardMode();
    // This method owns the new profile until the map takes it, so the path that leaves early has
    // to delete it.
    auto* profile = new CBriLineSettings;
    if (m_pCurrentProfile) profile->CopyFrom(*m_pCurrentProfile);

    // The four pages edit the same profile object and live on the stack, so they must stay in
    // scope until DoModal has returned.
    CBRIInstallLocationPropertyPage location(profile);
    CBRIInstallSwitchPCMCIAPropertyPage switchType(profile);
    CBRIInstallPhoneNumbersPCMCIAPage numbers(profile);
    CBRIInstallCommitPropertyPage commit(profile);
    switchType.m_pSwitchTable = m_pSwitchTable;
    numbers.m_pSwitchTable = m_pSwitchTable;
    wizard.AddPage(&location);
    wizard.AddPage(&switchType);
    wizard.AddPage(&numbers);
    wizard.AddPage(&commit);
    // Leaving by anything but Finish, or having no map to store into, discards the copy; the
    // current profile is untouched either way.
    if (wizard.DoModal() != ID_WIZFINISH || !m_pProfileMap) {
        delete profile;
        return;
    }

    // The name is made unique before SetAt, because storing under an existing key would replace
    // that location's pointer in the map.
    const CString unique = UniqueProfileName(*m_pProfileMap, profile->m_name);
    if (unique != profile->m_name) {
        profile->m_name = unique;
        ::MessageBoxA(m_hWnd, "The location has been renamed to :\n" + unique, "Location Name Already Exists",
                      MB_OK | MB_ICONINFORMATION);
    }
    m_pProfileMap->SetAt(unique, profile);
    // The name must be in the list before LoadProfile runs, whose data exchange selects
    // m_strLocation in the box.
    m_comboLocation.AddString(unique);
    m_strLocation = unique;
    m_pCurrentProfile = profile;
    LoadProfile();
    if (profile->m_applyNow)
        if (CPageHost* host = CPageHost::Current()) host->ApplyNow();
}

void CBRIConfigurePCMCIAPage::RemoveLocation() {
    // The profile is flagged, not deleted or taken out of the map, so pointers to it stay valid.
    if (m_pCurrentProfile) m_pCurrentProfile->m_deleted = 1;
    const int item = m_comboLocation.FindStringExact(-1, m_strLocation);
    if (item == CB_ERR) return;
    m_comboLocation.DeleteString(item);
    const int count = m_comboLocation.GetCount();
    if (count == 0) {
        // The removed profile stays current, its values shown.
        UpdateData(FALSE);
        return;
    }
    // The next location moves up into the freed position: of three, removing item 0 selects the
    // new item 0, while removing item 2 leaves a count of 2 and selects item 1.
    m_comboLocation.SetCurSel(item < count ? item : count - 1);
    // SetCurSel sends no CBN_SELCHANGE, so the handler is called directly.
    SelectLocation();
}

void CBRIConfigurePCMCIAPage::SelectLocation() {
    UpdateData(TRUE);
    CObject* found = nullptr;
    // A name the map does not hold leaves the former profile current, and its values are loaded
    // again.
    if (m_pProfileMap && m_pProfileMap->Lookup(m_strLocation, found)) m_pCurrentProfile = static_cast<CBriLineSettings*>(found);
    LoadProfile();
}

void CBRIConfigurePCMCIAPage::LoadProfile() {
    if (!m_pCurrentProfile || !m_pSwitchTable) return;
    const CBriLineSettings& profile = *m_pCurrentProfile;
    m_strSwitchName = m_pSwitchTable->GetName(profile.m_switchStyle);
    m_nSwitchStyle = profile.m_switchStyle;
    LoadNumberParts(*this, profile.m_dn[0], profile.m_dn[1]);
    m_strFullNumber1 = profile.m_dn[0];
    m_strFullNumber2 = profile.m_dn[1];
    m_bSecondTerminal = profile.m_terminalCount == 2 ? 1 : 0;
    // One pair of fields serves both kinds of value, and the first sub-address decides for both
    // terminals. StoreLineNumbers empties the pair it does not use, so a filled one marks a
    // European profile.
    const bool subAddresses = !profile.m_subAddress[0].IsEmpty();
    m_strSpid1 = subAddresses ? profile.m_subAddress[0] : profile.m_spid[0];
    m_strSpid2 = subAddresses ? profile.m_subAddress[1] : profile.m_spid[1];
    // The values go out to the controls and are read back, so that the two calls below choose the
    // fields by the switch name the combo really holds.
    UpdateData(FALSE);
    UpdateData(TRUE);
    ShowSwitchGroupControls();
    EnableSecondTerminal();
}
