// A dialog box from a dialog template resource. DoModal runs it modally and gives the value
// that EndDialog set (IDOK from OnOK, IDCANCEL from OnCancel), or -1 when it could not be made.
// Create makes it modeless: it lives until DestroyWindow, and the message loop lets it handle
// its keyboard interface (PreTranslateMessage). Commands that the dialog does not handle go on to
// the application's message map.
#pragma once
#include "CWnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    virtual INT_PTR DoModal();
    // The modeless dialog: FALSE when the template is missing or the window was not made. Without a
    // parent it belongs to the main window; a child-style template needs a parent.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult) const { ::EndDialog(m_hWnd, nResult); }

    // Runs when the dialog's controls exist, before it is shown: puts the members into the
    // controls. TRUE lets the system give the focus to the first control.
    virtual BOOL OnInitDialog();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;

    // The focus to a control, or to the next or previous tab stop, as the Tab key moves it.
    void GotoDlgCtrl(CWnd* pWndCtrl) const {
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
    }
    void NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, FALSE); }
    void PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, FALSE); }
    // The default push button (the one Enter presses).
    void SetDefID(UINT nID) const { SendMessage(DM_SETDEFID, nID); }
    DWORD GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID)); }

    // Keyboard messages for the dialog's controls get the dialog's keyboard interface (Tab, arrow
    // keys, Enter, Esc, mnemonics).
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The dialog template resource, or null (also what a form view is made from).
    static LPCDLGTEMPLATEA LoadTemplate(UINT nIDTemplate);

protected:
    // OK takes the controls' data and ends the dialog with IDOK when that succeeded.
    virtual void OnOK();
    virtual void OnCancel();

    // WM_COMMANDHELP: Windows Help on the context in lParam, or on this dialog's (HID_BASE_RESOURCE
    // + m_nIDHelp); FALSE when there is neither.
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

    // Dialog procedure of the framework's dialogs: runs OnInitDialog.
    static INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The owner of a new dialog: the parent, else the main window unless that is the dialog.
    HWND OwnerWindow(CWnd* pParentWnd) const;

    UINT m_nIDHelp;
    CWnd* m_pParentWnd;
    UINT m_nIDTemplate;

private:

    DECLARE_MESSAGE_MAP()
};
