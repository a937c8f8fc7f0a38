/*
 * Carries a frame window from loading to deletion: it creates the window and its first view, lays
 * out the client area, builds the caption, passes on commands and decides what closing means.
 * Creation runs LoadFrame, PreCreateWindow, OnCreate, OnCreateClient and CreateView, and
 * InitialUpdateFrame then sends the views their first data. The active view pointer is the shared
 * state behind command routing, the caption and the choice of document on closing. Layout, bar
 * visibility and pane size meet in RecalcLayout, which must run after a bar is shown or hidden.
 */
#include "CFrameWnd.h"

#include <commctrl.h>

#include "AfxGlobals.h"
#include "CCmdUI.h"
#include "CControlBar.h"
#include "CDocument.h"
#include "CSplitterWnd.h"
#include "CView.h"
#include "CWinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_RANGE_ID(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
    ON_COMMAND_RANGE_ID(ID_NEXT_PANE, ID_PREV_PANE, OnNextPane)
    ON_UPDATE_COMMAND_UI_RANGE(ID_NEXT_PANE, ID_PREV_PANE, OnUpdateNextPane)
END_MESSAGE_MAP()

namespace {
// The first view with the first pane's id, looked for below splitters too.
CView* FindFirstPaneView(HWND hWndParent) {
    // Direct children are all checked before any of them is searched, so a view at this level wins
    // over one nested deeper.
    for (HWND hChild = GetWindow(hWndParent, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hChild);
        if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CView)) && GetDlgCtrlID(hChild) == AFX_IDW_PANE_FIRST)
            return static_cast<CView*>(pWnd);
    }
    for (HWND hChild = GetWindow(hWndParent, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT))
        if (CView* pView = FindFirstPaneView(hChild)) return pView;
    // Null also ends the recursion: a window without children skips both loops.
    return nullptr;
}

// A resource string's first part (a frame's title; the rest are a template's document strings).
CString FirstSubstring(UINT nID) {
    // "Editor\nDocument" gives "Editor"; a string without a newline is returned whole.
    CString text;
    AfxLoadString(nID, text);
    int newline = text.Find('\n');
    return newline >= 0 ? text.Left(newline) : text;
}
}  // namespace

// The title and icon are stored before CreateEx because the window is made inside that call, and
// PreCreateWindow hands the icon to the class registration. On failure only local values are used,
// since the end of a partly made window may already have deleted this object.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    m_strTitle = FirstSubstring(nIDResource);
    HINSTANCE hInst = AfxGetResourceHandle();
    m_hIconFrame = ::LoadIconA(hInst, MAKEINTRESOURCEA(nIDResource));
    HMENU hMenu = ::LoadMenuA(hInst, MAKEINTRESOURCEA(nIDResource));
    if (!CreateEx(0, nullptr, m_strTitle, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, pParentWnd ? pParentWnd->m_hWnd : nullptr, hMenu, pContext)) {
        if (hMenu) DestroyMenu(hMenu);
        return FALSE;
    }
    // Read back from the window, so OnDestroy can tell later whether another menu has taken its
    // place.
    m_hMenuDefault = ::GetMenu(m_hWnd);
    m_hAccelTable = ::LoadAcceleratorsA(hInst, MAKEINTRESOURCEA(nIDResource));
    if (m_hIconFrame) {
        SetIcon(m_hIconFrame, TRUE);
        SetIcon(m_hIconFrame, FALSE);
    }
    // With a context the first update is left to InitialUpdateFrame, so the views don't get it
    // twice.
    if (!pContext) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

const char* CFrameWnd::GetDefaultClassName() const {
    return AFX_WNDFRAMEORVIEW;
}

// LoadFrame passes no class name, so the virtual default is filled in here; a FALSE from the
// registration is passed on to the caller.
BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA& cs) {
    if (!cs.lpszClass) cs.lpszClass = GetDefaultClassName();
    // The framework's classes are registered on first use; a program may have registered one
    // itself first (with its own icon), and that registration stays.
    return AfxRegisterFrameworkClass(cs.lpszClass, m_hIconFrame);
}

// Returning -1 makes Windows abandon the creation and destroy the window. For an MDI child,
// lpCreateParams points to the MDI client's own structure, and the context travels in its lParam.
int CFrameWnd::OnCreate(LPCREATESTRUCTA lpcs) {
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (GetWindowLongA(m_hWnd, GWL_EXSTYLE) & WS_EX_MDICHILD)
        pContext = reinterpret_cast<CCreateContext*>(static_cast<MDICREATESTRUCTA*>(lpcs->lpCreateParams)->lParam);
    if (Default() == -1) return -1;
    if (!OnCreateClient(lpcs, pContext)) return -1;
    // CreateView makes the view with an empty rectangle, so this layout gives it its first real
    // size.
    RecalcLayout();
    return 0;
}

// A frame without a context or view class is valid: it succeeds with no view.
BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext* pContext) {
    if (pContext && pContext->m_pNewViewClass) return CreateView(pContext) != nullptr;
    return TRUE;
}

// The class must be creatable at run time and derive from CWnd; otherwise the new object is
// deleted here, as no window exists yet to end its life.
CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    if (!pObject || !pObject->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete pObject;
        return nullptr;
    }
    auto* pView = static_cast<CWnd*>(pObject);
    RECT rect = {0, 0, 0, 0};
    // A view whose window failed is deleted by the window's end.
    return pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, rect, this, nID, pContext) ? pView
                                                                                                      : nullptr;
}

// The frame owns itself, so it must be allocated with new, and nothing may use it after its window
// has gone.
void CFrameWnd::PostNcDestroy() {
    delete this;
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

// The pointer changes before the calls, so a handler asking for the active view already sees the
// new one. The old view is told first. Setting the same view again does nothing, and bNotify FALSE
// only records the choice.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld) return;
    m_pViewActive = pViewNew;
    if (!bNotify) return;
    if (pViewOld) pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    if (pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

// The view is chosen silently and told of its activation only after WM_INITIALUPDATE, so it has
// its data by then. With bMakeVisible FALSE, neither message goes out and only the caption is
// refreshed.
void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
    if (!m_pViewActive)
        if (CView* pView = FindFirstPaneView(m_hWnd)) SetActiveView(pView, FALSE);
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        ActivateFrame();
        if (m_pViewActive) m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    // For -1, a hidden frame is shown normally and a minimised one restored; SW_SHOW leaves any
    // other at its current size, so a maximised frame stays maximised.
    if (nCmdShow == -1) nCmdShow = !IsWindowVisible() ? SW_SHOWNORMAL : IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    ::BringWindowToTop(m_hWnd);
}

void CFrameWnd::UpdateFrameTitleForDocument(const char* lpszDocName) {
    CString title = m_strTitle;
    // Title "Editor" and document "notes.txt" give "Editor - notes.txt"; an empty title gives
    // "notes.txt", and a null or empty name leaves "Editor".
    if (lpszDocName && *lpszDocName) title = title.IsEmpty() ? CString(lpszDocName) : title + " - " + lpszDocName;
    // The caption is set when the wanted text changes. The text read back need not be the one
    // set (a maximised MDI child's title is shown after the frame's, in brackets), so the idle
    // update would otherwise set and redraw the caption every time the queue runs empty.
    if (m_bTitleShown && title == m_strTitleShown) return;
    CString current;
    GetWindowText(current);
    if (current != title) SetWindowText(title);
    m_strTitleShown = title;
    m_bTitleShown = TRUE;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    // Without this style the caption stays as the program set it.
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* pDoc = GetActiveDocument();
    UpdateFrameTitleForDocument(bAddToTitle && pDoc ? static_cast<const char*>(pDoc->GetTitle()) : nullptr);
}

BOOL CFrameWnd::RouteToSelfAndApp(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The class is named to bypass the override in OnCmdMsg, which would go back to the view and
    // recurse without end.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // A child frame leaves the rest of the route to the frame around it.
    if (GetStyle() & WS_CHILD) return FALSE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return RouteToSelfAndApp(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // Only keyboard messages are offered to the accelerator table; a nonzero result means the key
    // became a command and must not be dispatched again.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable)
        return ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg);
    return FALSE;
}

// A refusal by SaveAllModified or CanCloseFrame leaves the window open. For a frame other than the
// main one, a document that has a second frame, or whose m_bAutoDelete is off, is not closed here:
// only this window is destroyed. A frame without an active document is destroyed without asking.
void CFrameWnd::OnClose() {
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this) {
        // The main frame: every document is asked, then all of them close with it.
        if (!pApp->SaveAllModified()) return;
        pApp->CloseAllDocuments(FALSE);
        if (::IsWindow(m_hWnd)) DestroyWindow();
        return;
    }
    CDocument* pDoc = GetActiveDocument();
    if (pDoc) {
        if (!pDoc->CanCloseFrame(this)) return;
        // The document's last frame takes the document with it.
        if (pDoc->m_bAutoDelete && pDoc->CountFrames() <= 1) {
            pDoc->OnCloseDocument();
            return;
        }
    }
    DestroyWindow();
}

// The WS_CHILD test is needed because GetMenu has no defined result for a child window.
void CFrameWnd::OnDestroy() {
    // Give the window its own menu back, so that a document's shared menu is not destroyed with it.
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault && !(GetStyle() & WS_CHILD))
        ::SetMenu(m_hWnd, m_hMenuDefault);
    Default();
}

void CFrameWnd::OnSize(UINT nType, int, int) {
    // A minimised frame has no useful client area, so bars and pane keep their places until it is
    // restored.
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
    CWnd* pWnd = GetDescendantWindow(static_cast<int>(nID), TRUE);
    // The type is checked because another kind of window could carry the same id; the cast would
    // then be wrong.
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)) ? static_cast<CControlBar*>(pWnd) : nullptr;
}

// PlaceInside shrinks rect for each bar in turn, so the child order decides which bar gets a
// shared corner. In an 800 by 600 client area, a 28 pixel bar on top and a 20 pixel bar below
// leave the pane 800 by 552, starting at y = 28.
void CFrameWnd::RecalcLayout(BOOL) {
    if (!m_hWnd) return;
    RECT rect;
    GetClientRect(&rect);
    // Bars size and place themselves at their edge; the pane takes what they leave.
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CWnd* pWnd = FromHandlePermanent(hChild);
        // IsWindowVisible looks at the parents too: while the frame itself is hidden, no bar takes
        // space.
        if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)) || !::IsWindowVisible(hChild)) continue;
        static_cast<CControlBar*>(pWnd)->PlaceInside(rect);
    }
    HWND hWndPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (hWndPane)
        ::MoveWindow(hWndPane, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

CWnd* CFrameWnd::GetMessageBar() const {
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::SetMessageText(const char* lpszText) {
    // The message is sent, not posted, so the text need only live until this call returns.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID) {
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

// A text in lParam wins over a string id in wParam; with neither, the empty string clears the
// pane. Without a status bar nothing happens.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    CString text;
    if (lParam) {
        text = reinterpret_cast<const char*>(lParam);
    } else if (wParam) {
        // A command's string is "prompt\ntip": the prompt is the pane's text.
        AfxLoadString(static_cast<UINT>(wParam), text);
        int newline = text.Find('\n');
        if (newline >= 0) text = text.Left(newline);
    }
    if (CWnd* pBar = GetMessageBar()) pBar->SendMessage(SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.operator const char*()));
    return 0;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) {
    // Windows reports a closed menu as flags 0xFFFF with a null menu. For a pop-up entry nItemID
    // is a position rather than a command id, so it must not be used to look up a string.
    if (nFlags == 0xFFFF && !hSysMenu) {
        SetMessageText(AFX_IDS_IDLEMESSAGE);  // the menu closed
    } else if (!(nFlags & (MF_POPUP | MF_SEPARATOR)) && nItemID) {
        SetMessageText(nItemID);
    }
    Default();
}

void CFrameWnd::OnInitMenuPopup(HMENU hPopupMenu, UINT, BOOL bSysMenu) {
    Default();
    if (bSysMenu) return;
    CCmdUI state;
    state.m_pMenu = hPopupMenu;
    // The item count is read again on each pass because an update handler may add or remove items.
    for (state.m_nIndex = 0; static_cast<int>(state.m_nIndex) < GetMenuItemCount(hPopupMenu); ++state.m_nIndex) {
        UINT nID = GetMenuItemID(hPopupMenu, static_cast<int>(state.m_nIndex));
        // Separators, sub-menus and the system's own items (window list, system commands) stay.
        if (nID == 0 || nID == static_cast<UINT>(-1) || nID >= 0xF000) continue;
        state.m_nID = nID;
        state.DoUpdate(this, m_bAutoMenuEnable);
    }
}

BOOL CFrameWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_nWaitCursorCount > 0) {
        ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
        // TRUE ends the cursor handling; otherwise the window under the mouse would set its own
        // cursor over the wait cursor.
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// This only repeats the layout and repaints the bar; it does not move it to another edge. Null is
// accepted here, unlike in ShowControlBar.
void CFrameWnd::DockControlBar(CControlBar* pBar) {
    RecalcLayout();
    if (pBar) pBar->Invalidate();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    // Hidden bars are skipped by the layout, so the pane grows or shrinks only once this has run.
    RecalcLayout();
}

// An MDI child frame gets the commands first but holds no bars: the bar is looked for in the
// frame and then in the frames around it, and shown or hidden by the frame that holds it.
CControlBar* CFrameWnd::FindControlBar(UINT nID, CFrameWnd** ppHolder) {
    for (CFrameWnd* pFrame = this; pFrame; pFrame = pFrame->GetParentFrame()) {
        if (CControlBar* pBar = pFrame->GetControlBar(nID)) {
            // Written only when a bar is found; otherwise the caller's value stays.
            if (ppHolder) *ppHolder = pFrame;
            return pBar;
        }
    }
    return nullptr;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CControlBar* pBar = FindControlBar(pCmdUI->m_nID, nullptr);
    pCmdUI->Enable(pBar != nullptr);
    pCmdUI->SetCheck(pBar && pBar->IsWindowVisible());
}

// FALSE without a bar reports the command as unhandled. The frame that holds the bar does the
// switching, as its layout is the one that changes.
BOOL CFrameWnd::OnBarCheck(UINT nID) {
    CFrameWnd* pHolder = nullptr;
    CControlBar* pBar = FindControlBar(nID, &pHolder);
    if (!pBar) return FALSE;
    pHolder->ShowControlBar(pBar, !pBar->IsWindowVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
    struct KeyIndicator {
        UINT nID;
        int nVirtKey;
    };
    static const KeyIndicator kIndicators[] = {
        {ID_INDICATOR_CAPS, VK_CAPITAL},
        {ID_INDICATOR_NUM, VK_NUMLOCK},
        {ID_INDICATOR_SCRL, VK_SCROLL},
    };
    // The lowest bit of GetKeyState is the lock's on or off state; the mask drops the high bit,
    // which only says that the key is held down.
    for (const auto& k : kIndicators)
        if (k.nID == pCmdUI->m_nID) pCmdUI->Enable(::GetKeyState(k.nVirtKey) & 1);
}

// Repeating this at idle time is cheap for the caption, because an unchanged title returns early.
void CFrameWnd::OnIdleUpdateCmdUI() {
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    OnUpdateFrameTitle(TRUE);
}

namespace {
// Null when the pane is a plain view or there is no pane, so both pane handlers test the result.
CSplitterWnd* FrameSplitter(const CFrameWnd* pFrame) {
    CWnd* pPane = CWnd::FromHandlePermanent(::GetDlgItem(pFrame->m_hWnd, AFX_IDW_PANE_FIRST));
    return pPane && pPane->IsKindOf(RUNTIME_CLASS(CSplitterWnd)) ? static_cast<CSplitterWnd*>(pPane) : nullptr;
}
}  // namespace

// The flag is TRUE for going backwards; OnUpdateNextPane asks with the same flag, so each command
// is enabled for its own direction.
void CFrameWnd::OnNextPane(UINT nID) {
    if (CSplitterWnd* pSplitter = FrameSplitter(this)) pSplitter->ActivateNext(nID == ID_PREV_PANE);
}

void CFrameWnd::OnUpdateNextPane(CCmdUI* pCmdUI) {
    CSplitterWnd* pSplitter = FrameSplitter(this);
    pCmdUI->Enable(pSplitter && pSplitter->CanActivateNext(pCmdUI->m_nID == ID_PREV_PANE));
}
