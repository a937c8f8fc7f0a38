// A tool-tip control (common control): a popup owned by a window that shows a short text while
// the mouse rests on one of its tools. A tool here is a control of the owner (TTF_IDISHWND) or a
// rectangle of a window; the owner relays its mouse messages to the control (RelayEvent).
#pragma once
#include "CWnd.h"

#include <commctrl.h>

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    // The control's window, owned by pParentWnd, with TTS_ styles dwStyle.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);

    // pWnd as a tool with that text (copied by the control), or the string nIDText. With a
    // rectangle and nIDTool, that rectangle of pWnd is the tool instead.
    BOOL AddTool(CWnd* pWnd, const char* lpszText = LPSTR_TEXTCALLBACKA, LPCRECT lpRectTool = nullptr,
                 UINT_PTR nIDTool = 0) const;
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0) const;
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    // The text of a tool; empty when there is no such tool.
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }

    void Activate(BOOL bActivate) const { SendMessage(TTM_ACTIVATE, bActivate); }
    // Hands a mouse message of a tool's window to the control, which shows and hides the tip.
    void RelayEvent(LPMSG lpMsg) const { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg)); }

private:
    // The tool's identification: the control itself, or a numbered part of a window.
    void FillToolInfo(TTTOOLINFOA& ti, CWnd* pWnd, UINT_PTR nIDTool) const;
};
