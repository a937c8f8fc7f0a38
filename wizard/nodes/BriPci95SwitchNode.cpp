#include "BriPci95SwitchNode.h"

#include "SwitchList.h"

CBriPci95SwitchNode::CBriPci95SwitchNode(const char* name, CBriPci95LineConfig* pLine)
    : CBriPageNodeOf(name, pLine) {}

void CBriPci95SwitchNode::LoadPage() {
    m_pSwitchTable = m_pLine->m_switchTable;
    // The page keeps its own show-all choice.
    m_listSwitch.ResetContent();
    for (const CString& name : SwitchListNames(m_pSwitchTable, m_bShowAll != 0)) m_listSwitch.AddString(name);
    m_strSwitchName = m_pLine->GetSwitchStyleName();
}

void CBriPci95SwitchNode::SavePage() {
    // No selection sets the line's switch code to 0.
    m_pLine->SetSwitchStyleByName(m_strSwitchName);
    m_pLine->m_allSwitchStyles = m_bShowAll;
}
