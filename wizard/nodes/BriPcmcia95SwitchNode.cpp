/*
 * Rebuilds the list of switch names on each load and selects the current profile's type; on
 * leaving, the line turns the chosen name into a code, which the profile then copies from it.
 */
#include "BriPcmcia95SwitchNode.h"

#include "CurrentProfile.h"
#include "SwitchList.h"
#include "SwitchTypeMap.h"

void CBriPcmcia95SwitchNode::LoadPage() {
    m_pSwitchTable = m_pLine->m_switchTable;
    BindCurrentProfile(*this, *m_pLine, m_pLine->m_currentProfile);
    // Each PC Card model's table holds only its own types: no regional choice.
    m_listSwitch.ResetContent();
    for (const CString& name : AllSwitchNames(m_pSwitchTable)) m_listSwitch.AddString(name);
    if (m_pCurrentProfile) m_strSwitchName = m_pSwitchTable->GetName(m_pCurrentProfile->m_switchStyle);
}

void CBriPcmcia95SwitchNode::SavePage() {
    // No selection keeps the earlier type in both places.
    if (m_strSwitchName.IsEmpty()) return;
    m_pLine->SetSwitchStyleByName(m_strSwitchName);
    if (m_pCurrentProfile) m_pCurrentProfile->m_switchStyle = m_pLine->m_switchStyle;
}
