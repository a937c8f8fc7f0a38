#include "BriPcmcia95ConfigureNode.h"

#include "CurrentProfile.h"
#include "LineNumbers.h"
#include "SwitchList.h"
#include "SwitchTypeMap.h"
#include "res/resource.h"

namespace {
constexpr const char* kOther = "Other";  // the name of a switch code that the table lacks
}  // namespace

CBriPcmcia95ConfigureNode::CBriPcmcia95ConfigureNode(const char* name, CBriPcmcia95LineConfig* pLine)
    : CBriPageNodeOf(name, pLine) {
    CBriPcmcia95ConfigureNode::ResetSecondTerminal();
}

void CBriPcmcia95ConfigureNode::ResetSecondTerminal() { ResetLineNumbers(*m_pLine); }

BOOL CBriPcmcia95ConfigureNode::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // New... makes another profile current: the page's edits go into the profile being left
    // first, as they do when another location is chosen.
    if (!pHandlerInfo && nID == IDC_NEW_LOCATION && nCode == BN_CLICKED) SavePage();
    return CBriPageNodeOf::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CBriPcmcia95ConfigureNode::LoadPage() {
    CBriPcmcia95LineConfig& line = *m_pLine;
    m_strLocation = line.m_currentProfile;
    m_pSwitchTable = line.m_switchTable;
    m_pProfileMap = line.m_profiles;
    if (!m_strLocation.IsEmpty()) BindCurrentProfile(*this, line, m_strLocation);

    m_comboLocation.ResetContent();
    POSITION position = line.m_profiles->GetStartPosition();
    while (position) {
        CString name;
        CObject* object = nullptr;
        line.m_profiles->GetNextAssoc(position, name, object);
        const auto* profile = static_cast<const CBriLineSettings*>(object);
        if (!profile->m_deleted) m_comboLocation.AddString(profile->m_name);
    }
    m_comboSwitch.ResetContent();
    for (const CString& name : AllSwitchNames(m_pSwitchTable)) m_comboSwitch.AddString(name);

    if (!m_pCurrentProfile) return;
    const CBriLineSettings& profile = *m_pCurrentProfile;
    // An empty number leaves that terminal's fields as they are.
    for (int t = 0; t < 2; ++t) {
        if (profile.m_dn[t].IsEmpty()) continue;
        DirectoryNumberParts parts = SplitDirectoryNumber(profile.m_dn[t]);
        (t == 0 ? m_strArea1 : m_strArea2) = parts.area;
        (t == 0 ? m_strExchange1 : m_strExchange2) = parts.exchange;
        (t == 0 ? m_strNumber1 : m_strNumber2) = parts.number;
        (t == 0 ? m_strFullNumber1 : m_strFullNumber2) = profile.m_dn[t];
    }
    m_bSecondTerminal = profile.m_terminalCount == 2 ? 1 : 0;
    m_strSpidPrefix = m_pSwitchTable->GetSpidPrefix(profile.m_switchStyle);
    m_strSpidSuffix = m_pSwitchTable->GetSpidSuffix(profile.m_switchStyle);
    const bool subAddresses = !profile.m_subAddress[0].IsEmpty();
    m_strSpid1 = subAddresses ? profile.m_subAddress[0] : profile.m_spid[0];
    m_strSpid2 = subAddresses ? profile.m_subAddress[1] : profile.m_spid[1];
    m_strSwitchName = m_pSwitchTable->GetName(profile.m_switchStyle);
    m_nSwitchStyle = profile.m_switchStyle;
    if (m_strSwitchName == kOther) m_comboSwitch.AddString(kOther);
    UpdateData(FALSE);
}

void CBriPcmcia95ConfigureNode::SavePage() {
    if (!m_pCurrentProfile) return;
    CBriLineSettings& profile = *m_pCurrentProfile;
    m_pLine->m_currentProfile = m_strLocation;
    profile.m_name = m_strLocation;
    if (m_strSwitchName.IsEmpty()) return;

    StoreLineNumbers(profile, NumbersOf(*this), m_pSwitchTable->IsEuropeanName(m_strSwitchName));
    profile.m_terminalCount = m_bSecondTerminal ? 2 : 1;
    profile.m_switchStyle = m_pSwitchTable->GetSwitchStyle(m_strSwitchName);
    CopyLineFields(*m_pLine, profile);
    // The location box keeps the user's choice: when a location change saves the page, the
    // page's own handling reads the new location from it afterwards.
    const int location = m_comboLocation.GetCurSel();
    UpdateData(FALSE);
    m_comboLocation.SetCurSel(location);
}
