// A combo box control. Indexes count from 0; CB_ERR (-1) stands for none or a failure.
#pragma once
#include "CWnd.h"

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int nSelect) const {
        return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
    }
    // The text of list item nIndex (empty when there is none); its length, or CB_ERR.
    int GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const {
        return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
    }
    DWORD_PTR GetItemData(int nIndex) const {
        return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
    }
    int SetItemData(int nIndex, DWORD_PTR dwItemData) const {
        return static_cast<int>(
            SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
    }
    // The new item's index (in sorted order for a sorted combo box).
    int AddString(const char* lpszItem) const { return TextMessage(CB_ADDSTRING, 0, lpszItem); }
    int InsertString(int nIndex, const char* lpszItem) const {
        return TextMessage(CB_INSERTSTRING, nIndex, lpszItem);
    }
    // The count of items left.
    int DeleteString(UINT nIndex) const { return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex)); }
    void ResetContent() const { SendMessage(CB_RESETCONTENT); }
    // The first item after nStartAfter (-1: from the top) that begins with the text, or equals it
    // (case-insensitive both); SelectString also selects it.
    int FindString(int nStartAfter, const char* lpszItem) const {
        return TextMessage(CB_FINDSTRING, nStartAfter, lpszItem);
    }
    int FindStringExact(int nStartAfter, const char* lpszItem) const {
        return TextMessage(CB_FINDSTRINGEXACT, nStartAfter, lpszItem);
    }
    int SelectString(int nStartAfter, const char* lpszItem) const {
        return TextMessage(CB_SELECTSTRING, nStartAfter, lpszItem);
    }
    // At most nMaxChars characters in the edit field (0: the system's largest).
    BOOL LimitText(int nMaxChars) const {
        return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars)));
    }

private:
    int TextMessage(UINT message, int nIndex, const char* lpszText) const {
        return static_cast<int>(
            SendMessage(message, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
    }
};
