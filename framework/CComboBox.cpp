/*
 * Reads a list item's text by asking for its length first, so that the string's buffer is large
 * enough before the control fills it.
 */
#include "CComboBox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

int CComboBox::GetLBText(int nIndex, CString& rString) const {
    int length = GetLBTextLen(nIndex);
    if (length == CB_ERR) {
        rString.Empty();
        return CB_ERR;
    }
    int got = static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex),
                                           reinterpret_cast<LPARAM>(rString.GetBuffer(length))));
    rString.ReleaseBuffer(got == CB_ERR ? 0 : got);
    return got;
}
