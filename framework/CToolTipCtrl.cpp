/*
 * Registers and looks up tools in a Windows tool-tip control. Every operation on a tool goes
 * through FillToolInfo, because the control finds a tool again only by the same window and id pair
 * it was added with.
 */
#include "CToolTipCtrl.h"

#include "AfxGlobals.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    InitCommonControls();
    return CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd ? pParentWnd->m_hWnd : nullptr, nullptr);
}

// Id 0 stands for the whole window pWnd: the tool's id is then its window handle and the tool
// belongs to its parent. Any other id is a part of pWnd itself.
void CToolTipCtrl::FillToolInfo(TTTOOLINFOA& ti, CWnd* pWnd, UINT_PTR nIDTool) const {
    ti = {};
    ti.cbSize = sizeof ti;
    if (nIDTool == 0) {
        ti.uFlags = TTF_IDISHWND;
        ti.hwnd = ::GetParent(pWnd->m_hWnd);
        ti.uId = reinterpret_cast<UINT_PTR>(pWnd->m_hWnd);
    } else {
        ti.hwnd = pWnd->m_hWnd;
        ti.uId = nIDTool;
    }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const char* lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) const {
    TTTOOLINFOA ti;
    // Without a rectangle nIDTool is ignored, so such a tool is later found by DelTool and GetText
    // with id 0.
    FillToolInfo(ti, pWnd, lpRectTool ? nIDTool : 0);
    if (lpRectTool) ti.rect = *lpRectTool;
    ti.hinst = AfxGetResourceHandle();
    ti.lpszText = const_cast<char*>(lpszText);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) const {
    CString text;
    AfxLoadString(nIDText, text);
    // The local string ends with this call, which is enough because the control keeps its own
    // copy.
    return AddTool(pWnd, static_cast<const char*>(text), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) const {
    TTTOOLINFOA ti;
    FillToolInfo(ti, pWnd, nIDTool);
    SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
    // The control copies at most 80 characters into the caller's buffer (its documented limit).
    char buffer[256] = "";
    TTTOOLINFOA ti;
    FillToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = buffer;
    SendMessage(TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
    buffer[sizeof buffer - 1] = '\0';
    str = buffer;
}
