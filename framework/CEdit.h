// An edit control. Each member is one edit-control message.
#pragma once
#include "CWnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    // At most nChars characters can be typed or pasted (0: the system's largest).
    void LimitText(int nChars = 0) const { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
    void SetLimitText(UINT nMax) const { SendMessage(EM_LIMITTEXT, nMax); }
    UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }

    // Selects characters nStartChar up to nEndChar (-1: to the end; a start of -1 removes the
    // selection); unless bNoScroll, the caret is scrolled into view.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE) const;
    // dwSelection: start in the low word, end in the high word.
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE) const {
        SetSel(LOWORD(dwSelection), HIWORD(dwSelection) == 0xFFFF ? -1 : HIWORD(dwSelection), bNoScroll);
    }
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
    void ReplaceSel(const char* lpszNewText, BOOL bCanUndo = FALSE) const {
        SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
    }
};
