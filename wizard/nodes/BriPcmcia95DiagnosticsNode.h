// The PC Card line's Diagnostics page in the setup dialog.
#pragma once
#include "BRIDiagnosticsPage.h"
#include "BriPageNodeOf.h"
#include "BriPcmcia95LineConfig.h"

// Shows the terminal count and switch code of the line itself, not of a location profile; without
// a save step, leaving the page writes nothing back.
class CBriPcmcia95DiagnosticsNode : public CBriPageNodeOf<CBRIDiagnosticsPage, CBriPcmcia95LineConfig> {
public:
    CBriPcmcia95DiagnosticsNode(const char* name, CBriPcmcia95LineConfig* pLine) : CBriPageNodeOf(name, pLine) {}

protected:
    void LoadPage() override {
        m_nLogicalTerminals = m_pLine->m_terminalCount;
        m_wSwitchStyle = static_cast<WORD>(m_pLine->m_switchStyle);
    }
};
