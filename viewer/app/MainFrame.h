// The viewer's main frame: window class "AfxMDIFrame40d", the tool bar and a status bar with the
// message pane, the trace pane and the keyboard-lock panes, and the statistics window's command.
#pragma once
#include "CMDIFrameWnd.h"
#include "CStatusBar.h"
#include "CToolBar.h"

#include <vector>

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

    // A statistics form tells the main frame when its window comes (its first update) and when it
    // goes (its destruction, whatever closes it: the command, its close box, its document).
    void StatsFrameShown(CFrameWnd* pFrame);
    void StatsFrameGone(CFrameWnd* pFrame);

    BOOL m_bStatsShown = FALSE;          // a statistics window is shown
    CFrameWnd* m_pStatsFrame = nullptr;  // the latest one shown, while one is

    static const int kTracePane = 1;
    static const int kTracePaneWidth = 450;

protected:
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    // The statistics windows on the screen, the latest last: Card Statistics opens one, File
    // New's choice of the statistics template may add others.
    std::vector<CFrameWnd*> m_statsFrames;

    DECLARE_MESSAGE_MAP()
};
