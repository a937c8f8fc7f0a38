/*
 * Lets a tree-view control serve as a view by lending its window handle to an inner CTreeCtrl.
 */
#include "CTreeView.h"

IMPLEMENT_DYNCREATE(CTreeView, CView)

BEGIN_MESSAGE_MAP(CTreeView, CView)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTreeView::~CTreeView() {
    // The handle is only borrowed, so it is cleared before the inner object's destructor runs.
    m_treeCtrl.m_hWnd = nullptr;
}

CTreeCtrl& CTreeView::GetTreeCtrl() const {
    m_treeCtrl.m_hWnd = m_hWnd;
    return m_treeCtrl;
}

BOOL CTreeView::PreCreateWindow(CREATESTRUCTA& cs) {
    if (!cs.lpszClass) {
        INITCOMMONCONTROLSEX init = {sizeof init, ICC_TREEVIEW_CLASSES};
        InitCommonControlsEx(&init);
        cs.lpszClass = WC_TREEVIEWA;
    }
    return CView::PreCreateWindow(cs);
}

void CTreeView::OnDraw(CDC*) {}

void CTreeView::OnPaint() {
    // CView's handler would use up the paint request without the control drawing anything.
    Default();
}
