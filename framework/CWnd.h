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
    CWnd* GetDlgItem(int nID) const;
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    DWORD GetStyle() const { return static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE)); }
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE) const {
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
    }
    void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
    CWnd* SetFocus() const { return FromHandle(::SetFocus(m_hWnd)); }
    // The frame window this window belongs to (the nearest CFrameWnd above it), or null.
    CFrameWnd* GetParentFrame() const;
    // The first window with control id nID among the descendants (bOnlyPerm: permanent objects only).
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    // Sends a message to every descendant (bDeep) or to the children only.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                                  BOOL bDeep = TRUE, BOOL bOnlyPerm = FALSE) const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    BOOL WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // Moves data between the controls and the members (DoDataExchange): to the members with
    // TRUE, to the controls with FALSE. FALSE when an exchange function failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Lets the window look at a message before it is dispatched; TRUE when it took the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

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

    // Entry of every attached window's messages.
    static LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The message map: TRUE with *pResult when a handler took the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A message this window sent its parent (WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM), handed back
    // by the parent before the parent's own map sees it; TRUE with *pResult when taken. By
    // default the ON_NOTIFY_REFLECT entries of this window's map.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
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

    WNDPROC m_pfnSuper = nullptr;  // the window's procedure before it was subclassed

private:
    static LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam);
    void OnNcDestroyed();
    bool m_bTemporary = false;
};
