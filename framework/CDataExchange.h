// Data exchange between a dialog's controls and its members: DoDataExchange calls one DDX_
// function per control, and UpdateData runs it in one direction. The exchange functions throw
// nothing: a function that cannot take a control's value calls Fail, which marks the exchange
// failed and puts the focus on that control; the exchange functions after it do nothing.
#pragma once
#include <windows.h>

#include "CString.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;
    BOOL m_bFailed = FALSE;

    // The control about to be exchanged, remembered for Fail; null when the dialog has none.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    void Fail();

private:
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
};

// The control's text and a string member.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Ties a control object to the dialog's control nIDC (once; later exchanges leave it).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
