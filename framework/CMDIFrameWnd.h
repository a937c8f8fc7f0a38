// The main frame of a multiple-document program: an MDI client window holds the documents' child
// frames. Its window class is "AfxMDIFrame40d". Commands go to the active child frame first (its
// view, document, itself), then to this frame and the application. The menu bar shows the
// active child's document menu, or the frame's own when no child is open; the Window menu
// (the pop-up with the Window commands) lists the children.
#pragma once
#include "CFrameWnd.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIFrameWnd() = default;

    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate) const;
    void MDICascade() const;
    void MDITile(int nType = MDITILE_HORIZONTAL) const;
    void MDIIconArrange() const;
    // Shows hMenu (null: the frame's own) with hWindowMenu as the list of windows.
    void MDISetMenu(HMENU hMenu, HMENU hWindowMenu);
    // The pop-up of hMenu that holds the Window commands, or null.
    static HMENU FindWindowMenu(HMENU hMenu);
    // The menu that belongs on the bar now (the active child's or the frame's) is put there.
    void UpdateMenuForActiveChild();

    CDocument* GetActiveDocument() override;
    CFrameWnd* GetActiveFrame() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnIdleUpdateCmdUI() override;
    void RecalcLayout(BOOL bNotify = TRUE) override;

    void OnWindowNew();
    void OnMDIWindowCmd(UINT nID);
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);

    HWND m_hWndMDIClient = nullptr;

protected:
    BOOL OnCreateClient(LPCREATESTRUCTA lpcs, CCreateContext* pContext) override;
    const char* GetDefaultClassName() const override;
    // Unhandled messages go to the MDI frame's default processing.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()
};
