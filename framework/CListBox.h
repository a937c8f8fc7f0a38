// A list box control. Indexes count from 0; LB_ERR (-1) stands for none or a failure.
#pragma once
#include "CWnd.h"

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
    int SetCurSel(int nSelect) const {
        return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
    }
    // The text of item nIndex (empty when there is none); its length, or LB_ERR.
    int GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const {
        return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
    }
    DWORD_PTR GetItemData(int nIndex) const {
        return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
    }
    int SetItemData(int nIndex, DWORD_PTR dwItemData) const {
        return static_cast<int>(
            SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
    }
    // The new item's index (in sorted order for a sorted list).
    int AddString(const char* lpszItem) const { return TextMessage(LB_ADDSTRING, 0, lpszItem); }
    int InsertString(int nIndex, const char* lpszItem) const {
        return TextMessage(LB_INSERTSTRING, nIndex, lpszItem);
    }
    // The count of items left.
    int DeleteString(UINT nIndex) const { return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex)); }
    void ResetContent() const { SendMessage(LB_RESETCONTENT); }
    // The first item after nStartAfter (-1: from the top) that begins with the text, or equals it
    // (case-insensitive both); SelectString also selects it.
    int FindString(int nStartAfter, const char* lpszItem) const {
        return TextMessage(LB_FINDSTRING, nStartAfter, lpszItem);
    }
    int FindStringExact(int nStartAfter, const char* lpszItem) const {
        return TextMessage(LB_FINDSTRINGEXACT, nStartAfter, lpszItem);
    }
    int SelectString(int nStartAfter, const char* lpszItem) const {
        return TextMessage(LB_SELECTSTRING, nStartAfter, lpszItem);
    }

private:
    int TextMessage(UINT message, int nIndex, const char* lpszText) const {
        return static_cast<int>(
            SendMessage(message, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
    }
};
