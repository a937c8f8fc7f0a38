// A property sheet (common control): pages with tabs, or a wizard (PSH_WIZARD) that goes from
// page to page with Back, Next and Finish. DoModal runs it modally (IDOK, IDCANCEL or
// ID_WIZFINISH; -1 when it could not be made); Create makes it modeless, as a popup or, with
// WS_CHILD in dwStyle, as a child window of another window. A modeless sheet that is not a
// wizard has no OK, Cancel, Apply now or Help buttons: its owner acts for them. Pages may be
// added and removed before the window exists and while it does; the sheet does not own them.
#pragma once
#include "CPropertyPage.h"
#include "CPtrArray.h"
#include "CTabCtrl.h"

// End code of DoModal after Finish.
#define ID_WIZFINISH 0x3025

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    void Construct(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    void Construct(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // The sheet's description for the system: flags (PSH_WIZARD ...) may be set before the window
    // is made. The pages, caption, owner and first page are filled in when it is made.
    PROPSHEETHEADERA m_psh;

    virtual INT_PTR DoModal();
    // dwStyle -1: the system's own, a popup with caption, system menu and modal frame. FALSE when it
    // was not made.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1),
                        DWORD dwExStyle = 0);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return m_pages.GetSize(); }
    CPropertyPage* GetPage(int nPage) const { return static_cast<CPropertyPage*>(m_pages.GetAt(nPage)); }
    int GetPageIndex(CPropertyPage* pPage) const;
    // The page shown (before the window exists: the one it will show first).
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // FALSE when the active page refused to be left or there is no such page.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);

    // The caption; PSH_PROPTITLE in nStyle makes it "Properties for <text>".
    void SetTitle(const char* lpszText, UINT nStyle = 0);
    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    // Which wizard buttons are available: PSWIZB_BACK, PSWIZB_NEXT, PSWIZB_FINISH,
    // PSWIZB_DISABLEDFINISH.
    void SetWizardButtons(DWORD dwFlags) const {
        SendMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(dwFlags));
    }
    void SetFinishText(const char* lpszText) const {
        SendMessage(PSM_SETFINISHTEXTA, 0, reinterpret_cast<LPARAM>(lpszText));
    }
    // Presses a button of the sheet (PSBTN_ codes) as the user would.
    BOOL PressButton(int nButton) const;
    // Ends a modal sheet with nEndID; destroys a modeless one.
    void EndDialog(int nEndID);
    // The tabs of the sheet's window, or null while it has none.
    CTabCtrl* GetTabControl();

    // Ctrl+Tab, Ctrl+PgUp and Ctrl+PgDn turn the pages; a sheet of its own (not a child window)
    // also gets its dialog keyboard interface here.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // After the system made the sheet's controls and first page (WM_INITDIALOG).
    virtual BOOL OnInitDialog();
    // WM_COMMANDHELP: the active page's help.
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    // The close box of a modeless sheet destroys it; a modal one is cancelled as by its Cancel.
    void OnClose();
    void OnSysCommand(UINT nID, LPARAM lParam);

    CPtrArray m_pages;
    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    BOOL m_bModeless = FALSE;

private:
    // Makes the window (PropertySheetA, modeless) owned by or a child of hWndParent.
    BOOL CreateSheet(HWND hWndParent, DWORD dwStyle, DWORD dwExStyle);
    static int CALLBACK SheetCallback(HWND hWnd, UINT message, LPARAM lParam);
    // The end of a modal sheet's loop: the system ended it, or EndDialog did.
    bool ModalEnded() const;

    CTabCtrl m_tabCtrl;
    DWORD m_dwCreateStyle = 0;
    DWORD m_dwCreateExStyle = 0;
    bool m_bInModalLoop = false;
    bool m_bEndModal = false;
    INT_PTR m_nModalResult = IDCANCEL;

    DECLARE_MESSAGE_MAP()
};
