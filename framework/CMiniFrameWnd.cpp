/*
 * Creates a tool-window frame from a rectangle, falling back to the framework's own frame class
 * when the caller names none.
 */
#include "CMiniFrameWnd.h"

#include "AfxGlobals.h"

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BOOL CMiniFrameWnd::Create(const char* lpClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID) {
    if (!lpClassName) {
        lpClassName = AFX_WNDFRAMEORVIEW;
        if (!AfxRegisterFrameworkClass(lpClassName)) return FALSE;
    }
    // A pop-up's id is no menu; a child's is its control id.
    HMENU hMenu = (dwStyle & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr;
    // CreateEx takes a size, not a far corner: left 10 and right 110 give a width of 100.
    return CreateEx(WS_EX_TOOLWINDOW, lpClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    hMenu);
}
