/*
 * Places a bar at its edge of the frame's remaining area and forwards idle-time updates to the
 * parent frame's command route.
 */
#include "CControlBar.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

void CControlBar::PlaceInside(RECT& rect) {
    // The common bars place themselves at the top or bottom of their parent when it sizes.
    SendMessage(WM_SIZE, 0, 0);
    // Measured after WM_SIZE, which may change the height. A bottom bar 20 high in a rect ending
    // at 300 starts at 280, the rect's new bottom.
    RECT bar;
    GetWindowRect(&bar);
    int height = bar.bottom - bar.top;
    int width = rect.right - rect.left;
    if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
        MoveWindow(rect.left, rect.bottom - height, width, height);
        rect.bottom -= height;
    } else {
        MoveWindow(rect.left, rect.top, width, height);
        rect.top += height;
    }
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    if (!IsWindowVisible()) return 0;
    if (CFrameWnd* pTarget = GetParentFrame()) OnUpdateCmdUI(pTarget, static_cast<BOOL>(wParam));
    return 0;
}
