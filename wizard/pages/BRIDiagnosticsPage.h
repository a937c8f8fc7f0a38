// The setup dialog's Diagnostics page of a line: the line, layer 1 and both terminals' layer 2
// and 3 states of the running adapter with a picture of the line's summary, refreshed every 15
// seconds while the page is shown.
#pragma once
#include "HalvexPropertyPage.h"

constexpr UINT_PTR kDiagnosticsTimer = 2003;
constexpr UINT kDiagnosticsPeriod = 15000;

class CBRIDiagnosticsPage : public CHalvexPropertyPage {
    DECLARE_DYNCREATE(CBRIDiagnosticsPage)

public:
    CBRIDiagnosticsPage();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // Asks the first adapter for the line's states and shows them; returns the line summary.
    int RefreshStatus();

    int m_nLogicalTerminals = 0;
    UINT_PTR m_nTimer = 0;
    WORD m_wSwitchStyle = 0;

    void OnTimer(UINT_PTR nIDEvent);

protected:
    DECLARE_MESSAGE_MAP()
};
