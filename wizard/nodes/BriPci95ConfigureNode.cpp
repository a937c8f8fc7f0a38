#include "BriPci95ConfigureNode.h"

#include "LineNumbers.h"
#include "SwitchList.h"
#include "SwitchTypeMap.h"

namespace {
constexpr const char* kOther = "Other";  // the name of a switch code that the table lacks
}  // namespace

CBriPci95ConfigureNode::CBriPci95ConfigureNode(const char* name, CBriPci95LineConfig* pLine)
    : CBriPageNodeOf(name, pLine) {
    CBriPci95ConfigureNode::ResetSecondTerminal();
}

void CBriPci95ConfigureNode::ResetSecondTerminal() {
    ResetLineNumbers(*m_pLine);
}

void CBriPci95ConfigureNode::LoadPage() {
    CBriPci95LineConfig& line = *m_pLine;
    m_pSwitchTable = line.m_switchTable;
    m_bShowAll = line.m_allSwitchStyles;
    m_comboSwitch.ResetContent();
    for (const CString& name : SwitchListNames(m_pSwitchTable, m_bShowAll != 0))
        m_comboSwitch.AddString(name);
    LoadNumberParts(*this, line.m_dn[0], line.m_dn[1]);
    m_strFullNumber1 = line.m_dn[0];
    m_strFullNumber2 = line.m_dn[1];
    m_bSecondTerminal = line.m_terminalCount == 2 ? 1 : 0;
    m_nSwitchStyle = line.m_switchStyle;
    m_strSpidPrefix = m_pSwitchTable->GetSpidPrefix(line.m_switchStyle);
    m_strSpidSuffix = m_pSwitchTable->GetSpidSuffix(line.m_switchStyle);
    // The fields show the sub-addresses when the line has any, else the SPIDs.
    bool subAddresses = !line.m_subAddress[0].IsEmpty();
    m_strSpid1 = subAddresses ? line.m_subAddress[0] : line.m_spid[0];
    m_strSpid2 = subAddresses ? line.m_subAddress[1] : line.m_spid[1];
    m_strSwitchName = line.GetSwitchStyleName();
    if (m_strSwitchName == kOther) m_comboSwitch.AddString(kOther);
}

void CBriPci95ConfigureNode::SavePage() {
    CBriPci95LineConfig& line = *m_pLine;
    // With no type chosen (the line's own type is not among those listed), the fields shown are
    // the line's type's, and go back by its rule.
    StoreLineNumbers(line, NumbersOf(*this), ShowsEuropeanFields());
    line.m_allSwitchStyles = m_bShowAll;
    line.m_terminalCount = m_bSecondTerminal ? 2 : 1;
    if (!m_strSwitchName.IsEmpty()) line.SetSwitchStyleByName(m_strSwitchName);
    UpdateData(FALSE);
}
