/*
 * Carries the line's numbers, SPIDs and switch code into the phone-number page on activation, and
 * its edits back when the page may be left; constructing the node already empties the line's
 * numbers.
 */
#include "BriPci95PhoneNode.h"

#include "LineNumbers.h"
#include "SwitchTypeMap.h"

CBriPci95PhoneNode::CBriPci95PhoneNode(const char* name, CBriPci95LineConfig* pLine)
    : CBriPageNodeOf(name, pLine) {
    CBriPci95PhoneNode::ResetSecondTerminal();
}

void CBriPci95PhoneNode::ResetSecondTerminal() {
    ResetLineNumbers(*m_pLine);
}

void CBriPci95PhoneNode::LoadPage() {
    m_pSwitchTable = m_pLine->m_switchTable;
    LoadNumberParts(*this, m_pLine->m_dn[0], m_pLine->m_dn[1]);
    m_strSpidPrefix = m_pSwitchTable->GetSpidPrefix(m_pLine->m_switchStyle);
    m_strSpidSuffix = m_pSwitchTable->GetSpidSuffix(m_pLine->m_switchStyle);
    m_strSpid1 = m_pLine->m_spid[0];
    m_strSpid2 = m_pLine->m_spid[1];
    m_nSwitchStyle = m_pLine->m_switchStyle;
}

void CBriPci95PhoneNode::SavePage() {
    // The form of the numbers follows m_nSwitchStyle, so LoadPage must have set it and
    // m_pSwitchTable first.
    StoreLineNumbers(*m_pLine, NumbersOf(*this), m_pSwitchTable->IsEuropean(m_nSwitchStyle));
    m_pLine->m_terminalCount = m_bSecondTerminal ? 2 : 1;
    UpdateData(FALSE);
}
