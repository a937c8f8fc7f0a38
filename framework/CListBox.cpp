/*
 * Reads an item's text with two messages: its length first, to size the buffer, then the
 * characters.
 */
#include "CListBox.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

int CListBox::GetText(int nIndex, CString& rString) const {
    int length = GetTextLen(nIndex);
    if (length == LB_ERR) {
        rString.Empty();
        return LB_ERR;
    }
    int got = static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex),
                                           reinterpret_cast<LPARAM>(rString.GetBuffer(length))));
    // A failed read leaves the string empty.
    rString.ReleaseBuffer(got == LB_ERR ? 0 : got);
    return got;
}
