#include "CWnd.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "AfxGlobals.h"
#include "CDataExchange.h"
#include "CFrameWnd.h"
#include "CWinApp.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {
// Windows belong to the user-interface thread that made them; the programs make windows on one
// thread only, so one map serves.
std::unordered_map<HWND, CWnd*>& PermanentMap() {
    // A local static is built on the first call, so the map is ready whatever order global objects
    // are constructed in.
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}
std::unordered_map<HWND, std::unique_ptr<CWnd>>& TemporaryMap() {
    static std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

// The message being handled, for Default().
struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// Holds the raw message of the innermost AfxWndProc call; outside any handler it is all zeros.
CurrentMessage g_current = {};

// Window creation hook: the object waiting for its window, and the hook (counted, as dialogs
// nest and DialogBox returns only when its dialog has ended).
CWnd* g_pWndInit = nullptr;
HHOOK g_hHookCreate = nullptr;
int g_nHookCount = 0;

// The window whose controls' notifications are not dispatched while UpdateData fills them.
HWND g_hWndLockout = nullptr;
}  // namespace

CWnd::~CWnd() {
    // Only the object registered for the window destroys it; temporary objects and the
    // SetWindowPos places merely borrow a handle. In a destructor virtual calls stop at CWnd, so a
    // derived PostNcDestroy is not reached from here.
    if (m_hWnd && !m_bTemporary && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
    CWinApp* pApp = AfxGetApp();
    // An object that dies without an attached window does not pass through OnNcDestroyed, so the
    // application's pointer is cleared here too, or it would dangle.
    if (pApp && pApp->m_pMainWnd == this) pApp->m_pMainWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    // Uses find because operator[] would insert a null entry for every unknown handle.
    auto it = PermanentMap().find(hWnd);
    return it == PermanentMap().end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) return nullptr;
    if (CWnd* pWnd = FromHandlePermanent(hWnd)) return pWnd;
    // The first lookup inserts an empty slot, filled just below; later lookups return the same
    // object until DeleteTempMap or Attach drops it. Callers must not store the pointer.
    auto& temporary = TemporaryMap()[hWnd];
    if (!temporary) {
        temporary = std::make_unique<CWnd>();
        temporary->m_hWnd = hWnd;
        temporary->m_bTemporary = true;
    }
    return temporary.get();
}

void CWnd::DeleteTempMap() {
    // With the handle nulled first, the destructors run by clear have no window to act on.
    for (auto& [hWnd, pWnd] : TemporaryMap()) pWnd->m_hWnd = nullptr;
    TemporaryMap().clear();
}

BOOL CWnd::Attach(HWND hWndNew) {
    // Keeps the tie one to one: an object holds at most one window, and a window has at most one
    // permanent object.
    if (!hWndNew || m_hWnd || FromHandlePermanent(hWndNew)) return FALSE;
    m_hWnd = hWndNew;
    PermanentMap()[hWndNew] = this;
    // A temporary object of the same window is no longer what FromHandle gives.
    auto it = TemporaryMap().find(hWndNew);
    // Erasing frees the temporary object, so pointers FromHandle gave earlier for this window are
    // invalid from here on.
    if (it != TemporaryMap().end()) {
        it->second->m_hWnd = nullptr;
        TemporaryMap().erase(it);
    }
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    // The map entry goes only if it is this object's own. The window procedure is left alone: a
    // subclassed window detached this way still runs AfxWndProc, which then falls back to
    // DefWindowProcA. UnsubclassWindow restores the procedure first.
    if (hWnd && FromHandlePermanent(hWnd) == this) PermanentMap().erase(hWnd);
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    // Attaching comes before the procedure is swapped, because AfxWndProc finds the object through
    // the map.
    if (!Attach(hWnd)) return FALSE;
    WNDPROC old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::AfxWndProc)));
    // AfxWndProc itself must not be stored as the earlier procedure: DefWindowProc would call it
    // and the message would go round without end.
    WNDPROC* pSuper = GetSuperWndProcAddr();
    // A slot shared by a class's windows keeps the first procedure it was given.
    if (old != &CWnd::AfxWndProc && (pSuper == &m_pfnSuper || !*pSuper)) *pSuper = old;
    return TRUE;
}

WNDPROC* CWnd::GetSuperWndProcAddr() {
    return &m_pfnSuper;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND hWndControl = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return hWndControl ? SubclassWindow(hWndControl) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    WNDPROC* pSuper = GetSuperWndProcAddr();
    // The procedure is restored while m_hWnd is still set, since Detach clears it. Only the
    // object's own slot is emptied afterwards; a slot shared by a class still serves its other
    // windows.
    if (*pSuper) SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*pSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

LRESULT CALLBACK CWnd::CbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && g_pWndInit) {
        CWnd* pWnd = g_pWndInit;
        // Cleared before subclassing so that only the first window created is taken; children made
        // during its WM_CREATE are left alone.
        g_pWndInit = nullptr;
        pWnd->SubclassWindow(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(g_hHookCreate, code, wParam, lParam);
}

void CWnd::HookWindowCreate(CWnd* pWnd) {
    // Only the outermost call installs the hook. With a dialog opened from a dialog the count goes
    // 1, 2, 1, 0, and the hook is removed at 0. Each call needs its UnhookWindowCreate.
    if (g_nHookCount++ == 0)
        g_hHookCreate = SetWindowsHookExA(WH_CBT, &CWnd::CbtFilterHook, nullptr, GetCurrentThreadId());
    g_pWndInit = pWnd;
}

BOOL CWnd::UnhookWindowCreate() {
    // The hook empties the pointer when it takes a window, so a pointer still set means that no
    // window came.
    BOOL attached = g_pWndInit == nullptr;
    g_pWndInit = nullptr;
    if (--g_nHookCount == 0 && g_hHookCreate) {
        UnhookWindowsHookEx(g_hHookCreate);
        g_hHookCreate = nullptr;
    }
    return attached;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, void* lpParam) {
    CREATESTRUCTA cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // Refusing here leaves the hook count untouched, as the hook is set only afterwards.
    if (!PreCreateWindow(cs)) return FALSE;
    HookWindowCreate(this);
    HWND hWnd = CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                                cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    UnhookWindowCreate();
    // When WM_CREATE fails, the window is destroyed inside CreateWindowExA and the object is
    // already detached. Success therefore needs both a handle and this object holding it.
    return hWnd != nullptr && hWnd == m_hWnd;
}

BOOL CWnd::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    // For a child window the menu argument carries the control id. The rectangle becomes position
    // and size: left 10 and right 110 give x 10 and width 100.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA&) {
    return TRUE;
}

CFrameWnd* CWnd::GetParentFrame() const {
    // Starts above this window, so a frame does not find itself. For a popup ::GetParent gives the
    // owner, so the climb crosses owners too.
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(pWnd);
    }
    return nullptr;
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
    // Children first, then their descendants, as a dialog's controls are found before nested ones.
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(hChild) != nID) continue;
        // With bOnlyPerm a matching id without a permanent object does not end the search; later
        // siblings and deeper windows are still tried.
        if (CWnd* pWnd = bOnlyPerm ? FromHandlePermanent(hChild) : FromHandle(hChild)) return pWnd;
    }
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        // The walk goes through temporary objects even with bOnlyPerm, so a permanent window below
        // one unknown to the program is still found.
        if (CWnd* pFound = FromHandle(hChild)->GetDescendantWindow(nID, bOnlyPerm)) return pFound;
    }
    return nullptr;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPerm) const {
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (!bOnlyPerm || FromHandlePermanent(hChild)) ::SendMessageA(hChild, message, wParam, lParam);
        // Handling the message may have destroyed the child, hence the check before going into its
        // children.
        if (bDeep && ::IsWindow(hChild))
            FromHandle(hChild)->SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

BOOL CWnd::DestroyWindow() {
    // The object may be gone when this returns, if a PostNcDestroy override deletes it, so nothing
    // here touches a member after the call.
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::GetWindowText(CString& rString) const {
    int length = ::GetWindowTextLengthA(m_hWnd);
    char* buffer = rString.GetBuffer(length);
    int got = ::GetWindowTextA(m_hWnd, buffer, length + 1);
    // The length asked for beforehand can be larger than the text, so the count actually copied
    // sets the string's length.
    rString.ReleaseBuffer(got);
}

// A RECT is laid out as two POINTs, so one call with a count of 2 converts both corners.
void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) const {
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                 bRepaint);
}

// These wrap special values, not real windows. HWND_TOP is 0, so passing a null pWndInsertAfter to
// SetWindowPos means the same as wndTop.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// Marked temporary so that the destructor does not try to destroy the place value as a window.
CWnd::CWnd(HWND hWndPlace) : m_hWnd(hWndPlace), m_bTemporary(true) {}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) const {
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

namespace {
// Centres a window over another (null: the screen's work area), kept within the work area, as
// far as it fits, so that its caption stays within reach. A hidden or minimised window to centre
// over counts as none.
void CenterOver(HWND hWnd, HWND hWndCenter) {
    RECT work;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    if (hWndCenter && (!::IsWindowVisible(hWndCenter) || ::IsIconic(hWndCenter))) hWndCenter = nullptr;
    RECT area = work;
    const bool child = (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) != 0;
    if (child)
        ::GetClientRect(::GetParent(hWnd), &area);
    else if (hWndCenter)
        ::GetWindowRect(hWndCenter, &area);
    RECT rect;
    ::GetWindowRect(hWnd, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    int x = (area.left + area.right - width) / 2;
    int y = (area.top + area.bottom - height) / 2;
    if (!child) {
        x = std::max(static_cast<int>(work.left), std::min(x, static_cast<int>(work.right) - width));
        y = std::max(static_cast<int>(work.top), std::min(y, static_cast<int>(work.bottom) - height));
    }
    ::SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace

void CWnd::CenterWindow(CWnd* pAlternateOwner) const {
    CenterOver(m_hWnd, pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER));
}

void CWnd::PlaceDialogAfterInit(HWND hWnd, const RECT& rectBeforeInit) {
    if (!hWnd || (::GetWindowLongA(hWnd, GWL_STYLE) & (WS_CHILD | WS_VISIBLE))) return;
    HWND hWndOwner = ::GetWindow(hWnd, GW_OWNER);
    if (!hWndOwner || ::IsWindowEnabled(hWndOwner)) return;
    RECT rect;
    ::GetWindowRect(hWnd, &rect);
    if (rect.left != rectBeforeInit.left || rect.top != rectBeforeInit.top) return;
    CenterOver(hWnd, hWndOwner);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    HWND hWndItem = ::GetDlgItem(m_hWnd, nID);
    // A missing control gives an empty string and 0, the same as a control without text.
    if (!hWndItem) {
        rString.Empty();
        return 0;
    }
    int length = ::GetWindowTextLengthA(hWndItem);
    int got = ::GetWindowTextA(hWndItem, rString.GetBuffer(length), length + 1);
    rString.ReleaseBuffer(got);
    return got;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    // Help belongs to the top-level window, so that its HELP_QUIT closes what its pages asked for.
    CWinApp* pApp = AfxGetApp();
    HWND hWndRoot = ::GetAncestor(m_hWnd, GA_ROOT);
    ::WinHelpA(hWndRoot ? hWndRoot : m_hWnd, pApp ? pApp->m_pszHelpFilePath : nullptr, nCmd, dwData);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    // Filling the controls makes them notify; those notifications are not the user's.
    HWND previousLockout = g_hWndLockout;
    // OnCommand and OnNotify compare against this handle and swallow what arrives meanwhile. The
    // previous value is put back afterwards, so an UpdateData inside another leaves the outer
    // one's lockout in force.
    g_hWndLockout = m_hWnd;
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    g_hWndLockout = previousLockout;
    return !dx.m_bFailed;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        // The window is asked before the stop test, so hWndStop itself still gets its turn. A
        // message without a window skips the loop and gives FALSE.
        if (pWnd && pWnd->PreTranslateMessage(pMsg)) return TRUE;
        if (hWnd == hWndStop) break;
    }
    return FALSE;
}

// This and the handlers below ignore their unpacked arguments: Default replays the raw message
// from g_current. An override that passes changed arguments to its base version therefore does not
// change what the window's procedure receives.
int CWnd::OnCreate(LPCREATESTRUCTA) {
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
HCURSOR CWnd::OnQueryDragIcon() {
    return reinterpret_cast<HCURSOR>(Default());
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnClose() {
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnLButtonDown(UINT, POINT) {
    Default();
}
void CWnd::OnLButtonUp(UINT, POINT) {
    Default();
}
void CWnd::OnMouseMove(UINT, POINT) {
    Default();
}
void CWnd::OnRButtonDown(UINT, POINT) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) {
    Default();
}
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) {
    Default();
}
void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT) {
    Default();
}
int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT) {
    return static_cast<int>(Default());
}

LRESULT CALLBACK CWnd::AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = FromHandlePermanent(hWnd);
    // Reached when a window keeps this procedure but has lost its object, as after a plain Detach.
    if (!pWnd) return ::DefWindowProcA(hWnd, message, wParam, lParam);
    // A handler can send further messages and re-enter this function; saving and restoring keeps
    // Default in the outer handler on its own message.
    CurrentMessage previous = g_current;
    g_current = {message, wParam, lParam};
    LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    g_current = previous;
    // Untying waits until the last message has been handled, since handlers still need m_hWnd. The
    // object may be deleted in this call, so only the local result is used afterwards.
    if (message == WM_NCDESTROY) pWnd->OnNcDestroyed();
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Commands are settled here: when OnCommand declines, the message goes to the default
    // procedure without a look at the plain message entries.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 0;
        return TRUE;
    }
    // What a control tells its parent goes to the control's own object first.
    if (message == WM_NOTIFY || message == WM_DRAWITEM || message == WM_MEASUREITEM) {
        HWND hWndChild = nullptr;
        if (message == WM_NOTIFY)
            hWndChild = reinterpret_cast<NMHDR*>(lParam)->hwndFrom;
        else if (message == WM_DRAWITEM)
            hWndChild = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
        else if (wParam)  // WM_MEASUREITEM names its control by id only (0 for menus)
            hWndChild = ::GetDlgItem(m_hWnd, static_cast<int>(wParam));
        // Only a permanent object can have handlers of its own; a notification the window sends
        // itself is not handed back to it.
        CWnd* pChild = hWndChild && hWndChild != m_hWnd ? FromHandlePermanent(hWndChild) : nullptr;
        if (pChild && pChild->OnChildNotify(message, wParam, lParam, pResult)) return TRUE;
    }
    if (message == WM_NOTIFY) {
        // The ON_NOTIFY entries, then (below) a plain ON_MESSAGE(WM_NOTIFY) entry.
        LRESULT result = 0;
        // The result is kept local, so a declined notification leaves *pResult untouched for the
        // entry looked up below.
        if (OnNotify(wParam, lParam, &result)) {
            *pResult = result;
            return TRUE;
        }
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message);
    if (!entry) return FALSE;
    *pResult = entry->pfn(this, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word is the id, the high word a control's notification code: wParam 0x03000065 with
    // a control handle is EN_CHANGE from control 101.
    UINT nID = LOWORD(wParam);
    HWND hWndControl = reinterpret_cast<HWND>(lParam);
    // Menus and accelerators (code 0 and 1) are both plain commands.
    int nCode = hWndControl ? HIWORD(wParam) : CN_COMMAND;
    // Returning TRUE counts the notification as handled, so it reaches neither the map nor the
    // default procedure.
    if (hWndControl && g_hWndLockout == m_hWnd) return TRUE;
    return OnCmdMsg(nID, nCode, hWndControl, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (g_hWndLockout == m_hWnd) return TRUE;
    AFX_NOTIFY notify = {pResult, pNMHDR};
    // Code and message share one int: the low 16 bits of the code, with WM_NOTIFY above them.
    // NM_CLICK (-2) becomes 0x004EFFFE, which keeps it apart from WM_COMMAND codes. The handler
    // writes its answer through notify.
    return OnCmdMsg(static_cast<UINT>(pNMHDR->idFrom), MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult) {
    // Drawing and measuring requests are declined here and go on to the parent's map, unless a
    // derived class overrides this.
    if (message != WM_NOTIFY) return FALSE;
    const AFX_MSGMAP_ENTRY* entry =
        FindMessageEntry(WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<NMHDR*>(lParam)->code);
    if (!entry) return FALSE;
    *pResult = entry->pfn(this, 0, lParam);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // An empty slot means no earlier procedure was recorded, and the system default serves.
    // CallWindowProcA is needed because the stored value may be a conversion handle and not a
    // plain function address.
    if (WNDPROC pfnSuper = *GetSuperWndProcAddr())
        return ::CallWindowProcA(pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Meaningful only while a message is being handled, as it takes all its arguments from
    // g_current.
    return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam);
}

void CWnd::PostNcDestroy() {}

void CWnd::OnNcDestroyed() {
    // The window is gone: give it back its procedure and untie it from this object.
    WNDPROC pfnSuper = *GetSuperWndProcAddr();
    // If other code has subclassed the window since, its procedure is current and is left in
    // place.
    if (pfnSuper &&
        GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&CWnd::AfxWndProc))
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnSuper));
    m_pfnSuper = nullptr;
    Detach();
    // The end of the main window ends the application's message loop.
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this) {
        // Cleared before the quit message is posted, so that the destructor and later code find no
        // main window.
        pApp->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    // Must stay last: an override may delete the object.
    PostNcDestroy();
}
