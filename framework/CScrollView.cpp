#include "CScrollView.h"

#include "CDC.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_MESSAGE(WM_HSCROLL, OnHScroll)
    ON_MESSAGE(WM_VSCROLL, OnVScroll)
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    // The sizes are logical units of the mapping mode; the views of this program draw in
    // pixels (MM_TEXT), where both are the same.
    m_pageDev = sizePage;
    m_lineDev = sizeLine;
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalLog.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalLog.cy / 10;
    if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd) UpdateBars();
}

POINT CScrollView::GetScrollPosition() const {
    POINT pt = {::GetScrollPos(m_hWnd, SB_HORZ), ::GetScrollPos(m_hWnd, SB_VERT)};
    return pt;
}

void CScrollView::OnPrepareDC(CDC* pDC) {
    pDC->SetMapMode(m_nMapMode);
    POINT pt = GetScrollPosition();
    pDC->SetViewportOrg(-pt.x, -pt.y);
}

void CScrollView::UpdateBars() {
    // Showing or hiding a bar resizes the client area, which comes back here.
    if (m_bInUpdateBars) return;
    m_bInUpdateBars = TRUE;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    const int extent[2] = {m_totalLog.cx, m_totalLog.cy};
    const int window[2] = {client.right, client.bottom};
    const int bars[2] = {SB_HORZ, SB_VERT};
    for (int i = 0; i < 2; ++i) {
        // A bar is needed only while the area is larger than the window; the page is the window.
        // A bar is shown or hidden only when that changes: each change recomputes the frame.
        const BOOL bShown = (GetStyle() & (bars[i] == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
        if (extent[i] <= window[i]) {
            if (bShown) {
                // What was scrolled away (a form's controls) comes back to the origin.
                const int nPos = ::GetScrollPos(m_hWnd, bars[i]);
                if (nPos != 0)
                    ::ScrollWindow(m_hWnd, bars[i] == SB_HORZ ? nPos : 0, bars[i] == SB_VERT ? nPos : 0, nullptr, nullptr);
                ::SetScrollPos(m_hWnd, bars[i], 0, FALSE);
                ::ShowScrollBar(m_hWnd, bars[i], FALSE);
            }
            continue;
        }
        SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE, 0, extent[i] - 1, static_cast<UINT>(window[i]), 0, 0};
        if (!bShown) ::ShowScrollBar(m_hWnd, bars[i], TRUE);
        ::SetScrollInfo(m_hWnd, bars[i], &info, TRUE);
    }
    m_bInUpdateBars = FALSE;
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

LRESULT CScrollView::OnHScroll(WPARAM wParam, LPARAM) {
    ScrollBar(SB_HORZ, LOWORD(wParam));
    return 0;
}

LRESULT CScrollView::OnVScroll(WPARAM wParam, LPARAM) {
    ScrollBar(SB_VERT, LOWORD(wParam));
    return 0;
}

void CScrollView::ScrollBar(int nBar, UINT nCode) {
    SCROLLINFO info = {sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    if (!::GetScrollInfo(m_hWnd, nBar, &info)) return;
    const int line = nBar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    const int page = static_cast<int>(info.nPage);
    int pos = info.nPos;
    switch (nCode) {
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = info.nMax; break;
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = info.nTrackPos; break;
    default: return;
    }
    const int last = info.nMax - (page > 0 ? page - 1 : 0);
    if (pos > last) pos = last;
    if (pos < info.nMin) pos = info.nMin;
    if (pos == info.nPos) return;
    const int delta = info.nPos - pos;
    ::SetScrollPos(m_hWnd, nBar, pos, TRUE);
    if (nBar == SB_HORZ)
        ::ScrollWindow(m_hWnd, delta, 0, nullptr, nullptr);
    else
        ::ScrollWindow(m_hWnd, 0, delta, nullptr, nullptr);
}
