/*
 * Makes the view's window a list-view control, leaves painting to it and routes WM_DRAWITEM to
 * DrawItem.
 */
#include "CListView.h"

IMPLEMENT_DYNCREATE(CListView, CView)

BEGIN_MESSAGE_MAP(CListView, CView)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CListView::~CListView() {
    // m_listCtrl is destroyed after this body and must not act on the view's window.
    m_listCtrl.m_hWnd = nullptr;
}

CListCtrl& CListView::GetListCtrl() const {
    // Copied on each call, so the result follows the view's current window.
    m_listCtrl.m_hWnd = m_hWnd;
    return m_listCtrl;
}

BOOL CListView::PreCreateWindow(CREATESTRUCTA& cs) {
    if (!cs.lpszClass) cs.lpszClass = WC_LISTVIEWA;
    return CView::PreCreateWindow(cs);
}

void CListView::OnDraw(CDC*) {}

void CListView::DrawItem(LPDRAWITEMSTRUCT) {}

void CListView::OnPaint() {
    Default();
}

BOOL CListView::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    }
    return CView::OnChildNotify(message, wParam, lParam, pResult);
}
