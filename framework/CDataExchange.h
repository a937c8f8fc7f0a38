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

    HWND m_hWndLastControl = nullptr;  // the control of the last DDX_ call, for the DDV_ checks
    BOOL m_bEditLastControl = FALSE;   // it is an edit control
};

// The control's text and a string member.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A check box's state (0 unchecked, 1 checked, 2 indeterminate) and an int (or BOOL) member.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A list box's selected item and a string member: to the controls, the first item that begins
// with the text is selected; from them, the selected item's text, or empty without a selection.
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
// A list box's selected index (-1: none).
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// A combo box and a string member: to the controls, the first item that begins with the text is
// selected (or, when none does, the text goes into its edit field); from them, the edit field's
// text, or the selected item's.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// A combo box's selected index (-1: none).
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);

// Checks of the value that the DDX_ call just before exchanged (of its control). To the
// controls, DDV_MaxChars limits an edit control to nChars; from them, a longer text fails the
// exchange after the message "Please enter no more than <nChars> characters.".
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
// Ties a control object to the dialog's control nIDC (once; later exchanges leave it).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
