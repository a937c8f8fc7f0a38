/*
 * Fills the phone-number page from the profile named by the line's m_currentProfile and, on
 * leaving, stores the same numbers and terminal count into that profile and the line, so that the
 * two agree. Constructing or resetting the node empties the line's numbers but leaves the profile
 * as it is.
 */
#include "BriPcmcia95PhoneNode.h"

#include "CurrentProfile.h"
#include "LineNumbers.h"
#include "SwitchTypeMap.h"

CBriPcmcia95PhoneNode::CBriPcmcia95PhoneNode(const char* name, CBriPcmcia95LineConfig* pLine)
    : CBriPageNodeOf(name, pLine) {
    CBriPcmcia95PhoneNode::ResetSecondTerminal();
}

void CBriPcmcia95PhoneNode::ResetSecondTerminal() { ResetLineNumbers(*m_pLine); }

void CBriPcmcia95PhoneNode::LoadPage() {
    m_pSwitchTable = m_pLine->m_switchTable;
    BindCurrentProfile(*this, *m_pLine, m_pLine->m_currentProfile);
    if (!m_pCurrentProfile) return;
    const CBriLineSettings& profile = *m_pCurrentProfile;
    LoadNumberParts(*this, profile.m_dn[0], profile.m_dn[1]);
    m_strSpidPrefix = m_pSwitchTable->GetSpidPrefix(profile.m_switchStyle);
    m_strSpidSuffix = m_pSwitchTable->GetSpidSuffix(profile.m_switchStyle);
    m_strSpid1 = profile.m_spid[0];
    m_strSpid2 = profile.m_spid[1];
    m_nSwitchStyle = profile.m_switchStyle;
}

void CBriPcmcia95PhoneNode::SavePage() {
    // Without a profile neither copy is written; the line does not take the numbers alone.
    if (!m_pCurrentProfile) return;
    const bool european = m_pSwitchTable->IsEuropean(m_nSwitchStyle);
    const int terminals = m_bSecondTerminal ? 2 : 1;
    StoreLineNumbers(*m_pCurrentProfile, NumbersOf(*this), european);
    m_pCurrentProfile->m_terminalCount = terminals;
    StoreLineNumbers(*m_pLine, NumbersOf(*this), european);
    m_pLine->m_terminalCount = terminals;
    UpdateData(FALSE);
}
