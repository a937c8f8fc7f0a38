/*
 * Ties a child window to its document and its frame. Creation adds the view to the document, and
 * destruction first releases the frame's active view, then deletes the object, whose destructor
 * leaves the document. Painting, updates and commands pass through the virtual methods that
 * derived views override.
 */
#include "CView.h"

#include "AfxGlobals.h"
#include "CDocument.h"
#include "CPaintDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
    ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
END_MESSAGE_MAP()

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCTA& cs) {
    // A derived view that has already chosen a window class keeps it.
    if (!cs.lpszClass) {
        cs.lpszClass = AFX_WNDFRAMEORVIEW;
        return AfxRegisterFrameworkClass(cs.lpszClass);
    }
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCTA lpcs) {
    if (Default() == -1) return -1;
    // The creation parameter must be null or a CCreateContext, as it is cast unchecked.
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (pContext && pContext->m_pCurrentDoc) pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    CFrameWnd* pFrame = GetParentFrame();
    // The frame must let go of this view now, as PostNcDestroy deletes the object once the window
    // is gone.
    if (pFrame && pFrame->GetActiveView() == this) pFrame->SetActiveView(nullptr, FALSE);
    Default();
}

// Views must therefore be allocated with new, and nothing may use the object after this call.
void CView::PostNcDestroy() {
    delete this;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

LRESULT CView::OnMouseActivate(WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProc(WM_MOUSEACTIVATE, wParam, lParam);
    // A click in a view makes it the active view of its frame.
    if (CFrameWnd* pFrame = GetParentFrame()) pFrame->SetActiveView(this);
    return result;
}

void CView::OnPrepareDC(CDC*) {}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
    // The view losing activation is told too, with bActivate false, and must not take the focus.
    if (bActivate && pActivateView == this) ::SetFocus(m_hWnd);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
