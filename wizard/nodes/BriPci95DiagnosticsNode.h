// The PCI line's Diagnostics page in the setup dialog.
#pragma once
#include "BRIDiagnosticsPage.h"
#include "BriPageNodeOf.h"
#include "BriPci95LineConfig.h"

// Copies the line's terminal count and switch code into the page before it is shown; with no save
// step, leaving the page writes nothing back to the line.
class CBriPci95DiagnosticsNode : public CBriPageNodeOf<CBRIDiagnosticsPage, CBriPci95LineConfig> {
public:
    CBriPci95DiagnosticsNode(const char* name, CBriPci95LineConfig* pLine) : CBriPageNodeOf(name, pLine) {}

protected:
    void LoadPage() override {
        m_nLogicalTerminals = m_pLine->m_terminalCount;
        m_wSwitchStyle = static_cast<WORD>(m_pLine->m_switchStyle);
    }
};
