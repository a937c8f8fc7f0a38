#include "StatsForm.h"

#include "AfxGlobals.h"
#include "CDataExchange.h"
#include "FerrinTrcDoc.h"
#include "MainFrame.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CStatsForm, CFormView)

BEGIN_MESSAGE_MAP(CStatsForm, CFormView)
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_RESET, OnReset)
END_MESSAGE_MAP()

namespace {
// A link's texts and the offset of each one's control from the link's first (its type).
struct LinkField {
    // A pointer to member, not to a string, so that one table serves both m_link1 and m_link2.
    CString CStatsForm::LinkTexts::*text;
    int nControlOffset;
};
// The offsets need each link's control ids to run consecutively in this order from its type
// control: IDC_LINK2_TYPE + 5 must be link 2's incoming packet total.
const LinkField kLinkFields[] = {
    {&CStatsForm::LinkTexts::m_strType, 0},         {&CStatsForm::LinkTexts::m_strLastChanged, 1},
    {&CStatsForm::LinkTexts::m_strMTU, 2},          {&CStatsForm::LinkTexts::m_strInOctets, 3},
    {&CStatsForm::LinkTexts::m_strInPackets, 4},    {&CStatsForm::LinkTexts::m_strInPacketTotal, 5},
    {&CStatsForm::LinkTexts::m_strInDiscards, 6},   {&CStatsForm::LinkTexts::m_strInErrors, 7},
    {&CStatsForm::LinkTexts::m_strOutOctets, 8},    {&CStatsForm::LinkTexts::m_strOutPackets, 9},
    {&CStatsForm::LinkTexts::m_strOutPacketTotal, 10}, {&CStatsForm::LinkTexts::m_strOutDiscards, 11},
    {&CStatsForm::LinkTexts::m_strOutErrors, 12},
};
}  // namespace

// Values from 2147483648 up come out negative: 4294967295 gives "-1".
CString CStatsForm::CounterText(DWORD nValue) {
    CString str;
    str.Format("%d", static_cast<int>(nValue));
    return str;
}

CStatsForm::CStatsForm() : CFormView(IDD_STATS_FORM) {}

CFerrinTrcDoc* CStatsForm::GetTrcDoc() const {
    CDocument* pDoc = GetDocument();
    // The runtime class is checked before the cast, so callers need to test only for null, which
    // covers both no document and one of another class.
    return pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CFerrinTrcDoc)) ? static_cast<CFerrinTrcDoc*>(pDoc) : nullptr;
}

void CStatsForm::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LINE_TYPE, m_strLineType);
    DDX_Text(pDX, IDC_LINE_LAST_CHANGED, m_strLineLastChanged);
    for (const LinkField& field : kLinkFields) {
        DDX_Text(pDX, IDC_LINK1_TYPE + field.nControlOffset, m_link1.*field.text);
        DDX_Text(pDX, IDC_LINK2_TYPE + field.nControlOffset, m_link2.*field.text);
    }
}

// Deliberately empty in effect: CView's own version would invalidate the window, while here new
// figures appear only through RefreshStatistics.
void CStatsForm::OnUpdate(CView*, LPARAM, CObject*) {}

void CStatsForm::ShowLink(const CLinkStats& s, LinkTexts& t) {
    t.m_strLastChanged = s.GetLastChangedText();
    t.m_strInPackets = CounterText(s.m_nInPackets);
    t.m_strInDiscards = CounterText(s.m_nInDiscards);
    t.m_strInErrors = CounterText(s.m_nInErrors);
    t.m_strInOctets = CounterText(s.m_nInOctets);
    t.m_strInPacketTotal = CounterText(s.m_nInPacketTotal);
    t.m_strMTU = CounterText(s.m_nMTU);
    t.m_strOutDiscards = CounterText(s.m_nOutDiscards);
    t.m_strOutErrors = CounterText(s.m_nOutErrors);
    t.m_strOutOctets = CounterText(s.m_nOutOctets);
    t.m_strOutPackets = CounterText(s.m_nOutPackets);
    t.m_strOutPacketTotal = CounterText(s.m_nOutPacketTotal);
    t.m_strType = s.GetTypeText();
}

void CStatsForm::RefreshStatistics() {
    CFerrinTrcDoc* pDoc = GetTrcDoc();
    if (!pDoc) return;
    CString strError;
    // The calls stop at the first failure, so strError comes from the call that failed. Link 2 is
    // queried only with two logical terminals.
    if (!pDoc->GetLineStatistics(strError) || !pDoc->GetLinkStatistics(strError, 1) ||
        (pDoc->m_config.nLogicalTerminals == 2 && !pDoc->GetLinkStatistics(strError, 2))) {
        // Leaving before the members are touched keeps the last good figures on the form.
        StopAutoUpdate(strError);
        return;
    }
    m_strLineType = pDoc->GetLineStats()->GetTypeText();
    m_strLineLastChanged = pDoc->GetLineStats()->GetLastChangedText();
    ShowLink(*pDoc->GetLinkStats(1), m_link1);
    // Runs with one terminal too, although link 2 was not fetched in this pass, so the document's
    // link 2 record must exist in either case.
    ShowLink(*pDoc->GetLinkStats(2), m_link2);
    UpdateData(FALSE);
}

void CStatsForm::OnReset() {
    CFerrinTrcDoc* pDoc = GetTrcDoc();
    if (!pDoc) return;
    CString strError;
    if (!pDoc->ZeroLineStatistics(strError) || !pDoc->ZeroLinkStatistics(strError, 1) ||
        (pDoc->m_config.nLogicalTerminals == 2 && !pDoc->ZeroLinkStatistics(strError, 2))) {
        StopAutoUpdate(strError);
        return;
    }
    RefreshStatistics();
}

void CStatsForm::StopAutoUpdate(const CString& strText) {
    if (!strText.IsEmpty()) AfxMessageBox(strText, MB_OK);
    KillTimer(kTimerId);
    if (CFerrinTrcDoc* pDoc = GetTrcDoc()) pDoc->AutoUpdate(FALSE);
}

void CStatsForm::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    OnReset();
    if (!SetTimer(kTimerId, kRefreshMs, nullptr)) {
        AfxMessageBox(IDS_NO_AUTO_UPDATE, MB_OK);
    } else {
        if (CFerrinTrcDoc* pDoc = GetTrcDoc()) pDoc->AutoUpdate(TRUE);
        RefreshStatistics();
    }
    if (auto* pMainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) {
        m_pShownFrame = GetParentFrame();
        pMainFrame->StatsFrameShown(m_pShownFrame);
    }
}

void CStatsForm::OnTimer(UINT_PTR nIDEvent) {
    CFerrinTrcDoc* pDoc = GetTrcDoc();
    // The result of the -1 call decides whether this tick refreshes; when it is zero the timer
    // still runs on.
    if (pDoc && pDoc->AutoUpdate(-1)) RefreshStatistics();
    CFormView::OnTimer(nIDEvent);
}

void CStatsForm::OnDestroy() {
    CFormView::OnDestroy();
    StopAutoUpdate(CString());
    if (auto* pMainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        pMainFrame->StatsFrameGone(m_pShownFrame);
    m_pShownFrame = nullptr;
}
