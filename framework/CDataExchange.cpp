/*
 * Moves values between a dialog's controls and its variables, in the direction given by
 * m_bSaveAndValidate. Each DDX function first has PrepareCtrl or PrepareEditCtrl record its
 * control, and a DDV check that follows relies on that record to limit the control or to return
 * the focus to it. A failed check shows its message and calls Fail, after which the remaining DDX
 * and DDV calls return at once because m_bFailed is set.
 */
#include "CDataExchange.h"

#include "AfxGlobals.h"
#include "CWnd.h"

namespace {
// The texts of the failed checks, with %1 for the limit, and their help ids.
enum ValidationMessage : UINT { kMaxCharsMessage = 0xF113 };
struct ValidationText {
    ValidationMessage message;
    const char* text;
};
const ValidationText kValidationTexts[] = {
    {kMaxCharsMessage, "Please enter no more than %1 characters."},
};

// Shows the message of a failed check with its %1 replaced, then fails the exchange.
void FailValidation(CDataExchange* pDX, ValidationMessage message, const char* argument) {
    for (const auto& v : kValidationTexts) {
        if (v.message != message) continue;
        CString text(v.text);
        int at = text.Find("%1");
        // The marker is two characters long, so the rest starts at at + 2. With "20" the text
        // reads "no more than 20 characters."
        if (at >= 0) text = text.Left(at) + argument + text.Mid(at + 2);
        AfxMessageBox(text, MB_ICONEXCLAMATION, message);
    }
    // Called after the box has closed, so the focus goes to the control last.
    pDX->Fail();
}

// The text of the window (edit field, combo box).
CString WindowText(HWND hWnd) {
    CString text;
    // The length leaves out the terminator, hence the extra one in the count passed to
    // GetWindowTextA.
    int length = ::GetWindowTextLengthA(hWnd);
    text.ReleaseBuffer(::GetWindowTextA(hWnd, text.GetBuffer(length), length + 1));
    return text;
}

// The text of item index of a list (LB_ or CB_ messages); empty when there is none.
CString ItemText(HWND hWnd, UINT lenMessage, UINT textMessage, int index) {
    CString text;
    // Without a selection the index is -1, which is turned into a failed length here and so gives
    // an empty text.
    LRESULT length = index < 0 ? -1 : ::SendMessageA(hWnd, lenMessage, static_cast<WPARAM>(index), 0);
    if (length < 0) return text;
    LRESULT got = ::SendMessageA(hWnd, textMessage, static_cast<WPARAM>(index),
                                 reinterpret_cast<LPARAM>(text.GetBuffer(static_cast<int>(length))));
    text.ReleaseBuffer(got < 0 ? 0 : static_cast<int>(got));
    return text;
}
}  // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    // A missing control leaves null here, so a later Fail moves no focus and DDV_MaxChars sets no
    // limit.
    m_hWndLastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND hWnd = PrepareCtrl(nIDC);
    // Must follow PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail() {
    // Focus moves only while saving, when the user has input to correct. An edit field also gets
    // its whole text selected, ready to be overtyped.
    if (m_bSaveAndValidate && m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    m_bFailed = TRUE;
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    if (pDX->m_bFailed) return;
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    // A dialog without this control is no failure: the variable keeps its value and the exchange
    // goes on.
    if (!hWnd) return;
    if (pDX->m_bSaveAndValidate) {
        int length = ::GetWindowTextLengthA(hWnd);
        char* buffer = value.GetBuffer(length);
        int got = ::GetWindowTextA(hWnd, buffer, length + 1);
        value.ReleaseBuffer(got);
        return;
    }
    // Setting the same text again would only make the control flicker.
    if (WindowText(hWnd) != value) ::SetWindowTextA(hWnd, value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->m_bFailed) return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (!hWnd) return;
    if (pDX->m_bSaveAndValidate) {
        // The result is 0 for unchecked, 1 for checked or 2 for indeterminate.
        value = static_cast<int>(::SendMessageA(hWnd, BM_GETCHECK, 0, 0));
        return;
    }
    // Only the three states of a check box exist; anything else shows unchecked.
    ::SendMessageA(hWnd, BM_SETCHECK, value >= 0 && value <= 2 ? static_cast<WPARAM>(value) : 0, 0);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
    if (pDX->m_bFailed) return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (!hWnd) return;
    if (pDX->m_bSaveAndValidate) {
        // LB_ERR, for no selection, reaches ItemText as a negative index and empties value.
        int index = static_cast<int>(::SendMessageA(hWnd, LB_GETCURSEL, 0, 0));
        value = ItemText(hWnd, LB_GETTEXTLEN, LB_GETTEXT, index);
        return;
    }
    ::SendMessageA(hWnd, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<const char*>(value)));
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    if (pDX->m_bFailed) return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (!hWnd) return;
    // When saving without a selection, index becomes -1. Passing that -1 back when loading clears
    // the selection.
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(hWnd, LB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(hWnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    if (pDX->m_bFailed) return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (!hWnd) return;
    if (pDX->m_bSaveAndValidate) {
        value = WindowText(hWnd);
        // A drop-down list has no edit field: its selected item is its text.
        if (value.IsEmpty()) {
            int index = static_cast<int>(::SendMessageA(hWnd, CB_GETCURSEL, 0, 0));
            value = ItemText(hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
        }
        return;
    }
    // The search covers the whole list and accepts an item that begins with value, regardless of
    // case. Only when none does is the text put into the edit field.
    if (::SendMessageA(hWnd, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(static_cast<const char*>(value))) == CB_ERR)
        ::SetWindowTextA(hWnd, value);  // a drop-down list ignores it
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    if (pDX->m_bFailed) return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (!hWnd) return;
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(hWnd, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->m_bFailed) return;
    // While loading nothing is checked. The edit field prepared by the preceding DDX call is
    // limited instead, so this call must come directly after the DDX call of the same value.
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_hWndLastControl && pDX->m_bEditLastControl)
            ::SendMessageA(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        return;
    }
    // The limit itself is allowed: with nChars 5, five characters pass and six fail.
    if (value.GetLength() <= nChars) return;
    CString limit;
    limit.Format("%d", nChars);
    FailValidation(pDX, kMaxCharsMessage, limit);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // A control already attached is left alone, so the exchange can run repeatedly in both
    // directions and subclass the window just once.
    if (pDX->m_bFailed || rControl.m_hWnd) return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    // Unlike in the value exchanges, a missing control is a failure here, because rControl would
    // stay without a window.
    if (!hWnd || !rControl.SubclassWindow(hWnd)) pDX->Fail();
}
