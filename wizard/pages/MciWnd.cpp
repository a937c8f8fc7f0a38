/*
 * Joins a framework object to a window that the system's MCIWndCreate makes, by arming the
 * creation hook around that call. Messages the MCI window class must handle itself go on to its
 * own procedure through Default.
 */
#include "MciWnd.h"

#include <vfw.h>

#include "AfxGlobals.h"

IMPLEMENT_DYNAMIC(CMciWnd, CWnd)

WNDPROC CMciWnd::s_pfnSuper = nullptr;

BEGIN_MESSAGE_MAP(CMciWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_WM_DELETEITEM()
ON_WM_COMPAREITEM()
END_MESSAGE_MAP()

BOOL CMciWnd::Create(CWnd* pParent, DWORD dwStyle, const char* lpszFile) {
    HookWindowCreate(this);
    HWND hWnd = MCIWndCreateA(pParent ? pParent->m_hWnd : nullptr, AfxGetInstanceHandle(), dwStyle, lpszFile);
    // The hook must be removed whether or not a window was made; a FALSE result runs the cleanup
    // that otherwise follows a window's destruction.
    if (!UnhookWindowCreate()) PostNcDestroy();
    return hWnd != nullptr;
}

WNDPROC* CMciWnd::GetSuperWndProcAddr() {
    return &s_pfnSuper;
}

int CMciWnd::OnCreate(LPCREATESTRUCTA) {
    // A result of -1 from the class's own procedure is passed on and aborts the creation.
    return Default() == -1 ? -1 : 0;
}

// The device id is asked for before Default, while the window can still answer; 0 means that no
// device is open.
void CMciWnd::OnDestroy() {
    // The device goes with its window.
    if (UINT device = static_cast<UINT>(SendMessage(MCIWNDM_GETDEVICEID)))
        mciSendCommandA(device, MCI_CLOSE, MCI_WAIT, 0);
    Default();
}

void CMciWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) {
    Default();
}

void CMciWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) {
    Default();
}

void CMciWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT) {
    Default();
}

int CMciWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT) {
    return static_cast<int>(Default());
}

BOOL CMciWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The MCI window's own commands (its menu and play bar) first.
    Default();
    UINT nID = LOWORD(wParam);
    HWND hWndControl = reinterpret_cast<HWND>(lParam);
    // The class's own handling may have destroyed the control, so its handle is tested again. Menu
    // commands carry a null handle and pass.
    if (nID != 0 && (hWndControl == nullptr || ::IsWindow(hWndControl))) CWnd::OnCommand(wParam, lParam);
    return TRUE;
}
