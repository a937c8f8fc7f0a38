#include "MainFrame.h"

#include <algorithm>

#include "CCmdUI.h"
#include "CDocument.h"
#include "CMDIChildWnd.h"
#include "DeviceDocument.h"
#include "FerrinTrcApp.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_VIEW_CARD_STATISTICS, OnCardStatistics)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CARD_STATISTICS, OnUpdateCardStatistics)
END_MESSAGE_MAP()

namespace {
// The tool bar's buttons, ID_SEPARATOR for a gap; the images of toolbar.bmp in this order.
const UINT kButtons[] = {
    ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR,
    ID_FILE_PRINT, ID_APP_ABOUT,
};
// The status bar's panes: messages, the trace, the keyboard locks.
const UINT kIndicators[] = {
    ID_SEPARATOR, ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
};
}  // namespace

BOOL CMainFrame::PreCreateWindow(CREATESTRUCTA& cs) {
    // The application registers this class before loading the frame, and finds a running copy by
    // the same name.
    cs.lpszClass = AFX_WNDMDIFRAME;
    return CMDIFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    // Any -1 from here makes the window's creation fail, and with it LoadFrame and the program's
    // start.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                             AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadBitmap(IDR_MAINFRAME) ||
        !m_wndToolBar.SetButtons(kButtons, sizeof kButtons / sizeof kButtons[0]))
        return -1;
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, sizeof kIndicators / sizeof kIndicators[0]))
        return -1;
    // SetIndicators must have made the panes first. kTracePane is an index into kIndicators (0
    // messages, 1 trace), so reordering that array means changing the constant.
    m_wndStatusBar.SetPaneInfo(kTracePane, ID_SEPARATOR, SBPS_NORMAL, kTracePaneWidth);
    // Both the bar and the frame must allow docking before DockControlBar can place the bar.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

void CMainFrame::SetStatusText(const char* lpszText) {
    m_wndStatusBar.SetPaneText(kTracePane, lpszText, TRUE);
}

void CMainFrame::StatsFrameShown(CFrameWnd* pFrame) {
    if (pFrame == nullptr) return;
    StatsFrameGone(pFrame);
    m_statsFrames.push_back(pFrame);
    m_pStatsFrame = pFrame;
    m_bStatsShown = TRUE;
}

void CMainFrame::StatsFrameGone(CFrameWnd* pFrame) {
    m_statsFrames.erase(std::remove(m_statsFrames.begin(), m_statsFrames.end(), pFrame), m_statsFrames.end());
    m_pStatsFrame = m_statsFrames.empty() ? nullptr : m_statsFrames.back();
    m_bStatsShown = !m_statsFrames.empty();
}

void CMainFrame::OnCardStatistics() {
    if (m_bStatsShown) {
        // Every statistics window goes; each one's form takes its frame off the list.
        while (!m_statsFrames.empty()) {
            CFrameWnd* pFrame = m_statsFrames.back();
            pFrame->DestroyWindow();
            StatsFrameGone(pFrame);
        }
        return;
    }
    auto* pApp = static_cast<CFerrinTrcApp*>(AfxGetApp());
    CMDIChildWnd* pActiveChild = MDIGetActive();
    CDocument* pDoc = pActiveChild ? pActiveChild->GetActiveDocument() : nullptr;
    CFrameWnd* pFrame = nullptr;
    // Only an adapter has statistics: a saved log's window gets none.
    if (pDoc && IsDeviceDocument(pDoc) && pApp->m_pStatsTemplate) pFrame = pApp->m_pStatsTemplate->CreateNewFrame(pDoc, pActiveChild);
    if (!pFrame) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return;
    }
    pApp->m_pStatsTemplate->InitialUpdateFrame(pFrame, pDoc, TRUE);
}

void CMainFrame::OnUpdateCardStatistics(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bStatsShown);
}
