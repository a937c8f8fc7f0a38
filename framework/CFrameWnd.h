// A frame window: the window with a caption, menu and accelerators around one or more views.
// LoadFrame makes it from one resource id (menu, icon, accelerators, the title string's first
// part). It routes commands to the active view (and so its document), then to itself, then to
// the application; its menus ask the ON_UPDATE_COMMAND_UI handlers on that route when they
// open, and its control bars at idle time. Control bars (tool bar, status bar) take the edges
// of the client area; the pane (id AFX_IDW_PANE_FIRST) fills the rest.
#pragma once
#include "AfxRes.h"
#include "CCreateContext.h"
#include "CWnd.h"

class CCmdUI;
class CControlBar;
class CDocument;
class CView;

// Frame style: the active document's title is added to the caption.
#define FWS_ADDTOTITLE 0x00008000L

// Framework messages: the views' first update, the control bars' idle update, a status text.
#define WM_SETMESSAGESTRING 0x0362
#define WM_IDLEUPDATECMDUI 0x0363
#define WM_INITIALUPDATE 0x0364

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;

    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame whose view is active: this one, or the MDI frame's active child.
    virtual CFrameWnd* GetActiveFrame() { return this; }

    // Sends the views their first update, makes one of them active and shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // Builds the caption from the frame's title and the document's: "Title - Document".
    void UpdateFrameTitleForDocument(const char* lpszDocName);
    // A view of the context's class as pane nID of this frame; null when it cannot be made.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // The message pane of the status bar: a text, or a string id's text up to its first '\n'.
    void SetMessageText(const char* lpszText);
    void SetMessageText(UINT nID);
    CWnd* GetMessageBar() const;

    // Docking: control bars keep the edge they were created for; these record what may dock.
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
    void DockControlBar(CControlBar* pBar);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID) const;

    // The control bars' idle update and the caption's; the application calls it at idle time.
    virtual void OnIdleUpdateCmdUI();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    HMENU m_hMenuDefault = nullptr;  // the menu when no document's menu is shown
    HACCEL m_hAccelTable = nullptr;
    CString m_strTitle;
    // The caption UpdateFrameTitleForDocument set last, so that an unchanged one is not set again.
    CString m_strTitleShown;
    BOOL m_bTitleShown = FALSE;
    BOOL m_bAutoMenuEnable = TRUE;  // menu items without a handler are disabled
    UINT m_nIDHelp = 0;             // the resource id the frame was loaded from

    int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    void OnClose();
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnInitMenuPopup(HMENU hPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    BOOL OnBarCheck(UINT nID);
    CControlBar* FindControlBar(UINT nID, CFrameWnd** ppHolder);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    // Next and previous pane (F6, Shift+F6) of the frame's splitter.
    void OnNextPane(UINT nID);
    void OnUpdateNextPane(CCmdUI* pCmdUI);

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCTA lpcs, CCreateContext* pContext);
    // The window class a frame is made with when its creation names none.
    virtual const char* GetDefaultClassName() const;
    void PostNcDestroy() override;
    // The part of the route after the view: this frame, then (for a top-level frame) the application.
    BOOL RouteToSelfAndApp(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    CView* m_pViewActive = nullptr;
    DWORD m_dwDockStyle = 0;
    HICON m_hIconFrame = nullptr;

    DECLARE_MESSAGE_MAP()
};
