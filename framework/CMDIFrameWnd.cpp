/*
 * Hosts the MDI client window and coordinates the main frame with whichever child is active. Most
 * methods start from MDIGetActive, which asks the client each time, so no pointer to the active
 * child is stored here. Commands and accelerators are offered to that child before the frame, and
 * the menu bar and title are derived from it. The client must exist before the window commands can
 * work; OnCreateClient makes it and stores its handle in m_hWndMDIClient.
 */
#include "CMDIFrameWnd.h"

#include "AfxGlobals.h"
#include "CCmdUI.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CMDIChildWnd.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_COMMAND_RANGE_ID(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_NEW, ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

const char* CMDIFrameWnd::GetDefaultClassName() const {
    return AFX_WNDMDIFRAME;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext*) {
    // The client appends its list of children to this pop-up and numbers their entries upward from
    // AFX_IDM_FIRST_MDICHILD. The window starts with no size; the layout gives it one later.
    CLIENTCREATESTRUCT ccs = {FindWindowMenu(::GetMenu(m_hWnd)), AFX_IDM_FIRST_MDICHILD};
    m_hWndMDIClient = ::CreateWindowExA(
        WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL,
        0, 0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
        AfxGetInstanceHandle(), &ccs);
    return m_hWndMDIClient != nullptr;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // DefFrameProcA needs the client's handle to forward such things as menu choices of a child
    // window. The handle is still null for messages that arrive before OnCreateClient.
    return ::DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::RecalcLayout(BOOL bNotify) {
    // The MDI client is the pane: it takes the room the bars leave.
    CFrameWnd::RecalcLayout(bNotify);
}

HMENU CMDIFrameWnd::FindWindowMenu(HMENU hMenu) {
    if (!hMenu) return nullptr;
    // Searched from the right, so the rightmost match wins when several pop-ups qualify.
    for (int i = GetMenuItemCount(hMenu) - 1; i >= 0; --i) {
        HMENU hPopup = GetSubMenu(hMenu, i);
        if (!hPopup) continue;
        for (int j = 0; j < GetMenuItemCount(hPopup); ++j) {
            UINT nID = GetMenuItemID(hPopup, j);
            // Separators (0) and nested pop-ups (-1 as a UINT) fall outside this range. Nested
            // pop-ups are not searched.
            if (nID >= ID_WINDOW_NEW && nID <= ID_WINDOW_SPLIT) return hPopup;
        }
    }
    return nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    // This return leaves *pbMaximized untouched, so a caller should set it beforehand, as
    // OnUpdateFrameTitle does.
    if (!m_hWndMDIClient) return nullptr;
    BOOL maximized = FALSE;
    auto hWnd = reinterpret_cast<HWND>(::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                      reinterpret_cast<LPARAM>(&maximized)));
    if (pbMaximized) *pbMaximized = maximized;
    CWnd* pWnd = FromHandlePermanent(hWnd);
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(pWnd) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) const {
    ::SendMessageA(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->m_hWnd), 0);
}

void CMDIFrameWnd::MDICascade() const {
    ::SendMessageA(m_hWndMDIClient, WM_MDICASCADE, 0, 0);
}

void CMDIFrameWnd::MDITile(int nType) const {
    ::SendMessageA(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(nType), 0);
}

void CMDIFrameWnd::MDIIconArrange() const {
    ::SendMessageA(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
}

void CMDIFrameWnd::MDISetMenu(HMENU hMenu, HMENU hWindowMenu) {
    // Only hMenu gets a default; hWindowMenu is passed on as given, so callers look it up in the
    // menu they want shown. The bar is redrawn afterwards because WM_MDISETMENU does not do that
    // itself.
    if (!hMenu) hMenu = m_hMenuDefault;
    ::SendMessageA(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenu),
                   reinterpret_cast<LPARAM>(hWindowMenu));
    ::DrawMenuBar(m_hWnd);
}

void CMDIFrameWnd::UpdateMenuForActiveChild() {
    CMDIChildWnd* pChild = MDIGetActive();
    HMENU hWanted = pChild && pChild->m_hMenuShared ? pChild->m_hMenuShared : m_hMenuDefault;
    // The comparison keeps this cheap enough for idle time: nothing is sent or redrawn when the
    // right menu is already up.
    if (hWanted && ::GetMenu(m_hWnd) != hWanted) MDISetMenu(hWanted, FindWindowMenu(hWanted));
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild ? pChild->GetActiveDocument() : nullptr;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* pChild = MDIGetActive();
    // Falls back to this frame, so the result is not null even with no child open.
    return pChild ? static_cast<CFrameWnd*>(pChild) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    CMDIChildWnd* pChild = MDIGetActive();
    // A command the child handles stops here, so its handler takes precedence over one for the
    // same ID in the frame.
    if (pChild && pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    // The children's system keys (Ctrl+F4, Ctrl+F6), the active document's accelerators, then the frame's.
    if (m_hWndMDIClient && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg)) return TRUE;
    CMDIChildWnd* pChild = MDIGetActive();
    // The child's table is used with the frame's window as target: the resulting WM_COMMAND
    // arrives here and gets back to the child through OnCmdMsg. A key in both tables follows the
    // child's.
    if (pChild && pChild->m_hAccelTable && ::TranslateAcceleratorA(m_hWnd, pChild->m_hAccelTable, pMsg))
        return TRUE;
    return m_hAccelTable && ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    BOOL maximized = FALSE;
    // The document's name is added only while the child is not maximised; otherwise it would
    // appear twice.
    CMDIChildWnd* pChild = MDIGetActive(&maximized);
    CDocument* pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
    // A maximised child's caption is shown by the system after the frame's, in brackets.
    UpdateFrameTitleForDocument(bAddToTitle && pDoc && !maximized ? static_cast<const char*>(pDoc->GetTitle())
                                                                  : nullptr);
}

void CMDIFrameWnd::OnIdleUpdateCmdUI() {
    UpdateMenuForActiveChild();
    CFrameWnd::OnIdleUpdateCmdUI();
}

void CMDIFrameWnd::OnWindowNew() {
    CMDIChildWnd* pChild = MDIGetActive();
    CDocument* pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
    CDocTemplate* pTemplate = pDoc ? pDoc->GetDocTemplate() : nullptr;
    // Opens a further frame on the active document, with the current child passed as the model.
    // Any missing link (child, document or template) ends as a null pFrame, so one test covers
    // them all and also proves pTemplate valid below.
    CFrameWnd* pFrame = pTemplate ? pTemplate->CreateNewFrame(pDoc, pChild) : nullptr;
    if (!pFrame) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return;
    }
    pTemplate->InitialUpdateFrame(pFrame, pDoc);
}

void CMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
    struct WindowCommand {
        UINT nID;
        UINT message;
        WPARAM wParam;
    };
    // Each command maps to one message for the client: ID_WINDOW_TILE_VERT, for example, sends
    // WM_MDITILE with MDITILE_VERTICAL. An ID not listed sends nothing.
    static const WindowCommand kCommands[] = {
        {ID_WINDOW_ARRANGE, WM_MDIICONARRANGE, 0},
        {ID_WINDOW_CASCADE, WM_MDICASCADE, 0},
        {ID_WINDOW_TILE_HORZ, WM_MDITILE, MDITILE_HORIZONTAL},
        {ID_WINDOW_TILE_VERT, WM_MDITILE, MDITILE_VERTICAL},
    };
    for (const auto& c : kCommands)
        if (c.nID == nID) ::SendMessageA(m_hWndMDIClient, c.message, c.wParam, 0);
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) {
    // One test serves the whole range, New Window included, as each of these commands needs an
    // open child.
    pCmdUI->Enable(MDIGetActive() != nullptr);
}
