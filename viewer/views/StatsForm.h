// The statistics window's form: the line's and both links' statistics of the device document in
// 28 texts, refreshed every 5000 ms while auto-update is on; Reset sets the adapter's counters to
// zero and shows them again. Opening it resets the counters first.
#pragma once
#include "CFormView.h"
#include "CString.h"

class CFerrinTrcDoc;
class CFrameWnd;
class CLinkStats;

class CStatsForm : public CFormView {
    DECLARE_DYNCREATE(CStatsForm)
public:
    CStatsForm();
    ~CStatsForm() override = default;

    static const UINT_PTR kTimerId = 1;
    static const UINT kRefreshMs = 5000;

    // The fifteen texts of one link, in their declared order.
    struct LinkTexts {
        CString m_strLastChanged, m_strInPackets, m_strInDiscards, m_strInErrors, m_strInOctets,
            m_strInPacketTotal, m_strMTU, m_strOutDiscards, m_strOutErrors, m_strOutOctets, m_strOutPackets,
            m_strOutPacketTotal, m_strType;
    };

    // A counter as the form shows it: the 32-bit value as a signed decimal number.
    static CString CounterText(DWORD nValue);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnReset();
    void RefreshStatistics();
    // Ends the periodic refresh; a text that is not empty is shown first.
    void StopAutoUpdate(const CString& strText);

    CString m_strLineLastChanged;
    CString m_strLineType;
    LinkTexts m_link1;
    LinkTexts m_link2;

private:
    CFerrinTrcDoc* GetTrcDoc() const;
    static void ShowLink(const CLinkStats& stats, LinkTexts& texts);
    // The main frame is told of the window's frame when it comes and when it goes.
    CFrameWnd* m_pShownFrame = nullptr;

    DECLARE_MESSAGE_MAP()
};
