// The Options sheet's "Trace Messages" page: which record types the trace logs.
#pragma once
#include "CPropertyPage.h"

class CTraceOptionsPage : public CPropertyPage {
    DECLARE_DYNCREATE(CTraceOptionsPage)
public:
    CTraceOptionsPage();

    BOOL m_bAsciiTrace = FALSE;
    BOOL m_bDChannelTrace = FALSE;
    BOOL m_bLayer1Trace = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
