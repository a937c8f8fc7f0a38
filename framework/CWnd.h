// A window: its handle and the object that handles its messages. The handle map ties each window
// the program created or subclassed (a permanent object) to its CWnd; windows found by handle
// only get temporary objects, freed when the application is idle. A window created through
// CreateEx or a dialog is attached while it is being created (a CBT hook catches its creation),
// so its object sees every message from WM_NCCREATE on; a control is attached by SubclassWindow.
// Attached windows run through AfxWndProc: the message map first, then the window's original
// procedure (Default, DefWindowProc).
#pragma once
#include "CCmdTarget.h"
#include "CString.h"

class CDataExchange;
class CFrameWnd;
struct CCreateContext;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    // A window still attached here is destroyed; its OnDestroy and PostNcDestroy still run.
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The permanent object of a window, or a temporary one; null for a null handle.
    static CWnd* FromHandle(HWND hWnd);
    // The permanent object of a window, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // Frees the temporary objects (windows found by handle only).
    static void DeleteTempMap();

    // Ties this object to a window without taking over its messages, or unties it.
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Ties this object to a window and routes the window's messages through it.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Both run PreCreateWindow first. Create makes a child window with control id nID; the
    // creation context reaches the window's WM_CREATE as lpCreateParams.
    BOOL CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                  int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                  void* lpParam = nullptr);
    virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    // Lets a class change the creation record (class, styles, position) before the window exists.
    virtual BOOL PreCreateWindow(CREATESTRUCTA& cs);
    virtual BOOL DestroyWindow();

    // Thin wrappers of the window functions.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL ShowWindow(int nCmdShow) const { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL EnableWindow(BOOL bEnable = TRUE) const { return ::EnableWindow(m_hWnd, bEnable); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    void SetWindowText(const char* lpszString) const { ::SetWindowTextA(m_hWnd, lpszString); }
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    void Invalidate(BOOL bErase = TRUE) const { ::InvalidateRect(m_hWnd, nullptr, bErase); }
    void UpdateWindow() const { ::UpdateWindow(m_hWnd); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
    void ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
    void ScreenToClient(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
    void ClientToScreen(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE) const {
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
    }
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE) const;
    // pWndInsertAfter: a window, or one of the places wndTop, wndBottom, wndTopMost, wndNoTopMost.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) const;
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;
    // Centres the window over its owner (or pAlternateOwner), or over the screen when it has none
    // or that one is hidden or minimised; a top-level window is kept within the screen's work area.
    // A child window is centred in its parent.
    void CenterWindow(CWnd* pAlternateOwner = nullptr) const;
    // The place of a dialog whose initialisation (WM_INITDIALOG) has just run: a top-level dialog
    // that is still hidden, was not moved by its initialisation and whose owner is disabled (a modal
    // dialog's is) has no place of its own and is centred over its owner (CenterWindow).
    static void PlaceDialogAfterInit(HWND hWnd, const RECT& rectBeforeInit);
    // The window that had the focus (a temporary object when it is not the program's), or null.
    CWnd* SetFocus() const { return FromHandle(::SetFocus(m_hWnd)); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    static CWnd* GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
    CWnd* GetDlgItem(int nID) const;
    void SetDlgItemText(int nID, const char* lpszString) const { ::SetDlgItemTextA(m_hWnd, nID, lpszString); }
    int GetDlgItemText(int nID, CString& rString) const;
    // The next (or, bPrevious, the previous) control with WS_TABSTOP from pWndCtl in this dialog.
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const {
        return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
    }
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    // The frame window this window belongs to (the nearest CFrameWnd above it), or null.
    CFrameWnd* GetParentFrame() const;
    // The first window with control id nID among the descendants (bOnlyPerm: permanent objects only).
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    // Sends a message to every descendant (bDeep) or to the children only.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                                  BOOL bDeep = TRUE, BOOL bOnlyPerm = FALSE) const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    // Windows Help on the application's help file (CWinApp::m_pszHelpFilePath), for the window's
    // top-level window.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // A timer of this window: WM_TIMER (OnTimer) every nElapse ms, or lpfnTimer is called. The
    // timer's identifier, 0 when none could be set.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr) const {
        return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
    }
    BOOL KillTimer(UINT_PTR nIDEvent) const { return ::KillTimer(m_hWnd, nIDEvent); }

    // Moves data between the controls and the members (DoDataExchange): to the members with
    // TRUE, to the controls with FALSE. FALSE when an exchange function failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Lets the window look at a message before it is dispatched; TRUE when it took the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Offers a message loop's message to the program's windows from its own window up through
    // its parents (and owners), stopping after hWndStop; TRUE when one of them took it.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

    // Handlers of the ON_WM_ entries; each runs the default processing unless a class replaces it.
    int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    void OnSysCommand(UINT nID, LPARAM lParam);
    HCURSOR OnQueryDragIcon();
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnLButtonDown(UINT nFlags, POINT point);
    void OnLButtonUp(UINT nFlags, POINT point);
    void OnMouseMove(UINT nFlags, POINT point);
    void OnRButtonDown(UINT nFlags, POINT point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
    int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);

    // Entry of every attached window's messages.
    static LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The message map: TRUE with *pResult when a handler took the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // WM_COMMAND: the command or control notification through OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A message this window sent its parent (WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM), handed back
    // by the parent before the parent's own map sees it; TRUE with *pResult when taken. By
    // default the ON_NOTIFY_REFLECT entries of this window's map.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // WM_NOTIFY: the notification through OnCmdMsg to the ON_NOTIFY entries; TRUE with *pResult
    // when a handler took it. Control notifications caused by UpdateData do not reach either.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The window's original processing of a message, and of the message being handled now.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();
    virtual void DoDataExchange(CDataExchange* pDX);
    // After the window's last message (WM_NCDESTROY); the object is detached already.
    virtual void PostNcDestroy();

    // The next window created on this thread is attached to pWnd as it is created.
    static void HookWindowCreate(CWnd* pWnd);
    // Ends a HookWindowCreate; FALSE when no window was attached.
    static BOOL UnhookWindowCreate();

    // Where the window's procedure from before the subclassing is kept: m_pfnSuper of the object.
    // A class over a system window class may keep one procedure for all its windows instead.
    virtual WNDPROC* GetSuperWndProcAddr();

    WNDPROC m_pfnSuper = nullptr;  // the window's procedure before it was subclassed

private:
    explicit CWnd(HWND hWndPlace);  // the places of SetWindowPos
    static LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam);
    void OnNcDestroyed();
    bool m_bTemporary = false;
};
