// The viewer's main frame: window class "AfxMDIFrame40d", the tool bar and a status bar with the
// message pane, the trace pane and the keyboard-lock panes, and the statistics window's command.
#pragma once
#include "CMDIFrameWnd.h"
#include "CStatusBar.h"
#include "CToolBar.h"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame() = default;

    // Shows the text in the status bar's trace pane at once.
    void SetStatusText(const char* lpszText);

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    void OnCardStatistics();
    void OnUpdateCardStatistics(CCmdUI* pCmdUI);

    BOOL m_bStatsShown = FALSE;          // the statistics window is shown
    CFrameWnd* m_pStatsFrame = nullptr;  // its frame while it is shown

    static const int kTracePane = 1;
    static const int kTracePaneWidth = 450;

protected:
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

    DECLARE_MESSAGE_MAP()
};
