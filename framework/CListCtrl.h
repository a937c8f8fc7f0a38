// A list-view control: thin calls over its messages (columns, items, states, the report view).
// A CListView's control is its own window (GetListCtrl); elsewhere bind it with DDX_Control or
// Attach.
#pragma once
#include <windows.h>

#include <commctrl.h>

#include "CWnd.h"

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl() = default;

    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    // The number of items of a list whose items the parent supplies (LVS_OWNERDATA); nFlags
    // LVSICF_NOINVALIDATEALL and LVSICF_NOSCROLL keep the shown rows and the scroll position.
    BOOL SetItemCountEx(int nItems, DWORD nFlags = LVSICF_NOINVALIDATEALL) const {
        return static_cast<BOOL>(SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(nItems), static_cast<LPARAM>(nFlags)));
    }
    int InsertItem(const LVITEMA* pItem) const;
    // An item with the text "supplied on request" (LPSTR_TEXTCALLBACK) when lpszItem is it.
    int InsertItem(int nItem, const char* lpszItem) const;
    BOOL DeleteItem(int nItem) const { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, nItem)); }
    BOOL DeleteAllItems() const { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
    BOOL GetItem(LVITEMA* pItem) const;
    BOOL SetItem(const LVITEMA* pItem) const;
    // The item's text in a column, as the control gives it (asking the parent for callbacks).
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemText(int nItem, int nSubItem, const char* lpszText) const;
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask) const;
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
    BOOL EnsureVisible(int nItem, BOOL bPartialOK) const;
    int GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
    int GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }

    int InsertColumn(int nCol, const LVCOLUMNA* pColumn) const;
    int InsertColumn(int nCol, const char* lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1) const;
    BOOL GetColumn(int nCol, LVCOLUMNA* pColumn) const;
    int GetColumnWidth(int nCol) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, nCol)); }
    BOOL SetColumnWidth(int nCol, int cx) const;
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
};
