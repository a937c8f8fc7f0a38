/*
 * Runs a document's frame window as a child of the MDI client. LoadFrame gathers title, icon, menu
 * and accelerators from the resources and the template, then calls Create, which has the client
 * make the window through WM_MDICREATE. From then on activation, destruction and default
 * processing go through the client or the MDI procedure, because the client keeps its own record
 * of its children. GetMDIFrame finds the main frame by walking up the window parents, and the menu
 * and title changes made here are applied to that frame.
 */
#include "CMDIChildWnd.h"

#include "AfxGlobals.h"
#include "CDocument.h"
#include "CMDIFrameWnd.h"
#include "CMultiDocTemplate.h"
#include "CView.h"
#include "CWinApp.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_MDIACTIVATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    CString text;
    AfxLoadString(nIDResource, text);
    int newline = text.Find('\n');
    // The title is the resource string up to its first line break: "Chart\nSheet" gives "Chart".
    m_strTitle = newline >= 0 ? text.Left(newline) : text;
    m_hIconFrame = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
    if (pContext && pContext->m_pNewDocTemplate &&
        pContext->m_pNewDocTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) {
        auto* pTemplate = static_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate);
        // Set before Create, since the window can be activated while it is being made and
        // OnMDIActivate then reads m_hMenuShared. With another kind of template it stays null and
        // the main frame's menu is shown.
        m_hMenuShared = pTemplate->m_hMenuShared;
        m_hAccelTable = pTemplate->m_hAccelTable;
    }
    CWnd* pParent = pParentWnd ? pParentWnd : AfxGetMainWnd();
    if (!pParent || !pParent->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return FALSE;
    RECT rect = {static_cast<LONG>(CW_USEDEFAULT), static_cast<LONG>(CW_USEDEFAULT), 0, 0};
    if (!Create(nullptr, m_strTitle, dwDefaultStyle, rect, static_cast<CMDIFrameWnd*>(pParent), pContext))
        return FALSE;
    if (m_hIconFrame) {
        SetIcon(m_hIconFrame, TRUE);
        SetIcon(m_hIconFrame, FALSE);
    }
    return TRUE;
}

BOOL CMDIChildWnd::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
    if (!pParentWnd) {
        CWnd* pMain = AfxGetMainWnd();
        if (!pMain || !pMain->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return FALSE;
        pParentWnd = static_cast<CMDIFrameWnd*>(pMain);
    }
    CREATESTRUCTA cs = {};
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle | WS_CHILD);
    cs.dwExStyle = WS_EX_MDICHILD;
    // CW_USEDEFAULT in left makes all four values default. It also avoids the subtraction below,
    // where 0 minus CW_USEDEFAULT would overflow.
    bool useDefault = rect.left == static_cast<LONG>(CW_USEDEFAULT);
    cs.x = useDefault ? CW_USEDEFAULT : rect.left;
    cs.y = useDefault ? CW_USEDEFAULT : rect.top;
    cs.cx = useDefault ? CW_USEDEFAULT : rect.right - rect.left;
    cs.cy = useDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
    cs.hwndParent = pParentWnd->m_hWndMDIClient;
    cs.hInstance = AfxGetInstanceHandle();
    // An override may change cs here, so this precedes the copy into mcs. Only the fields copied
    // there reach the client; the extended style and the parent in cs do not.
    if (!PreCreateWindow(cs)) return FALSE;
    // The MDI client makes the window; the creation context reaches WM_CREATE through it.
    MDICREATESTRUCTA mcs = {cs.lpszClass, cs.lpszName, cs.hInstance, cs.x, cs.y, cs.cx, cs.cy,
                            static_cast<DWORD>(cs.style), reinterpret_cast<LPARAM>(pContext)};
    // The hook must be on while WM_MDICREATE runs: m_hWnd has to be set by the time the message
    // returns, as the final test compares it with the new window.
    HookWindowCreate(this);
    auto hWnd = reinterpret_cast<HWND>(
        ::SendMessageA(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    UnhookWindowCreate();
    return hWnd != nullptr && hWnd == m_hWnd;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // MDI children need this procedure in place of DefWindowProc, for example for maximising and
    // for moving between children by keyboard.
    return ::DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    // Child -> MDI client -> frame.
    HWND hWndClient = ::GetParent(m_hWnd);
    CWnd* pFrame = FromHandlePermanent(hWndClient ? ::GetParent(hWndClient) : nullptr);
    return pFrame && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(pFrame) : nullptr;
}

void CMDIChildWnd::MDIActivate() const {
    if (CMDIFrameWnd* pFrame = GetMDIFrame()) pFrame->MDIActivate(const_cast<CMDIChildWnd*>(this));
}

void CMDIChildWnd::MDIDestroy() {
    HWND hWndClient = ::GetParent(m_hWnd);
    ::SendMessageA(hWndClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CMDIChildWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    // The MDI client destroys its children, so that it activates the next one and updates its lists.
    CMDIFrameWnd* pFrame = GetMDIFrame();
    // The frame was looked up beforehand because GetMDIFrame starts from m_hWnd, whose window is
    // gone after this call. What follows uses only the local pointer.
    MDIDestroy();
    if (pFrame) {
        pFrame->UpdateMenuForActiveChild();
        pFrame->OnUpdateFrameTitle(TRUE);
    }
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    // -1 means "show if hidden": a hidden child is shown maximised or normal according to its
    // style, while a visible one keeps its present state and is only activated.
    if (nCmdShow == -1 && !IsWindowVisible()) nCmdShow = (GetStyle() & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    if (nCmdShow != -1) ShowWindow(nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (CDocument* pDoc = GetActiveDocument()) {
        // With a document, the document updates its frames' titles; the base class does so only
        // when there is none.
        if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE)) pDoc->UpdateFrameCounts();
    } else {
        CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    }
    if (CMDIFrameWnd* pFrame = GetMDIFrame()) pFrame->OnUpdateFrameTitle(bAddToTitle);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // View, document, this frame; the MDI frame does the rest of the route.
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG*) {
    // Keys are translated by the MDI frame, with this child's accelerators among them.
    return FALSE;
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd*) {
    Default();
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (!pFrame) return;
    // Going from child A to child B, A is told of B and leaves the menu alone, and B then sets its
    // own. Only when no child follows (pActivateWnd is null) does the frame's default menu return.
    if (bActivate) {
        HMENU hMenu = m_hMenuShared ? m_hMenuShared : pFrame->m_hMenuDefault;
        pFrame->MDISetMenu(hMenu, CMDIFrameWnd::FindWindowMenu(hMenu));
    } else if (!pActivateWnd) {
        pFrame->MDISetMenu(pFrame->m_hMenuDefault, CMDIFrameWnd::FindWindowMenu(pFrame->m_hMenuDefault));
    }
    if (CView* pView = GetActiveView()) pView->OnActivateView(bActivate, pView, pView);
    pFrame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy) {
    // The MDI child's own processing keeps the maximised child's menu-bar buttons and caption.
    Default();
    CFrameWnd::OnSize(nType, cx, cy);
}
