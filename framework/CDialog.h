// A dialog box from a dialog template resource. DoModal runs it modally and gives the value
// that EndDialog set (IDOK from OnOK, IDCANCEL from OnCancel), or -1 when it could not be made.
// Commands that the dialog does not handle go on to the application's message map.
#pragma once
#include "CWnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    virtual INT_PTR DoModal();
    void EndDialog(int nResult) const { ::EndDialog(m_hWnd, nResult); }

    // Runs when the dialog's controls exist, before it is shown: puts the members into the
    // controls. TRUE lets the system give the focus to the first control.
    virtual BOOL OnInitDialog();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;

protected:
    // OK takes the controls' data and ends the dialog with IDOK when that succeeded.
    virtual void OnOK();
    virtual void OnCancel();

    UINT m_nIDHelp;
    CWnd* m_pParentWnd;

private:
    static INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    UINT m_nIDTemplate;

    DECLARE_MESSAGE_MAP()
};
