#include "TraceChildFrame.h"

#include "ChildFrame.h"
#include "FerrinTrcHexView.h"
#include "FerrinTrcListView.h"
#include "FerrinTrcTreeView.h"
#include "CWinApp.h"

IMPLEMENT_DYNCREATE(CTraceChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CTraceChildFrame, CMDIChildWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTraceChildFrame::PaneHeights CTraceChildFrame::SplitHeights(int nHeight, int nCaption) {
    int h = nHeight - nCaption;
    if (h < 0) h = 0;
    int top = h / 2;
    int middle = (top / 3) * 2;
    return {top, middle, top - middle};
}

BOOL CTraceChildFrame::PreCreateWindow(CREATESTRUCTA& cs) {
    cs.style = static_cast<LONG>(kDocumentFrameStyle);
    return CMDIChildWnd::PreCreateWindow(cs);
}

BOOL CTraceChildFrame::OnCreateClient(LPCREATESTRUCTA lpcs, CCreateContext* pContext) {
    if (!m_wndSplitter.CreateStatic(this, 3, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    PaneHeights heights = SplitHeights(lpcs->cy, GetSystemMetrics(SM_CYCAPTION));
    // The list of records above the decode tree and the hex dump of the selected record.
    return m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CFerrinTrcListView), {1000, heights.top}, pContext) &&
           m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(CFerrinTrcTreeView), {300, heights.middle}, pContext) &&
           m_wndSplitter.CreateView(2, 0, RUNTIME_CLASS(CFerrinTrcHexView), {300, heights.bottom}, pContext);
}

void CTraceChildFrame::OnDestroy() {
    // Closing a long trace takes a while: the window goes at once and the hourglass shows until
    // the frame is gone.
    ShowWindow(SW_HIDE);
    if (CWnd* pMain = AfxGetMainWnd()) pMain->UpdateWindow();
    BeginWaitCursor();
    CMDIChildWnd::OnDestroy();
}

void CTraceChildFrame::PostNcDestroy() {
    CWinApp* pApp = AfxGetApp();
    CMDIChildWnd::PostNcDestroy();  // deletes this frame
    if (pApp) pApp->DoWaitCursor(-1);
}
