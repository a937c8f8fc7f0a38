// A tree-view control (common control). Items are the control's HTREEITEM handles; each member is
// one tree-view message.
#pragma once
#include "CWnd.h"

#include <commctrl.h>

#include "CImageList.h"

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    // The item in relation nCode (TVGN_ codes) to hItem; null when there is none.
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const {
        return reinterpret_cast<HTREEITEM>(
            SendMessage(TVM_GETNEXTITEM, nCode, reinterpret_cast<LPARAM>(hItem)));
    }
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }

    // The fields of pItem->hItem that pItem->mask names.
    BOOL GetItem(TVITEMA* pItem) const {
        return static_cast<BOOL>(SendMessage(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(pItem)));
    }
    BOOL SetItem(TVITEMA* pItem) const {
        return static_cast<BOOL>(SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(pItem)));
    }

    // The new item, or null.
    HTREEITEM InsertItem(TVINSERTSTRUCTA* lpInsertStruct) const {
        return reinterpret_cast<HTREEITEM>(
            SendMessage(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
    }
    HTREEITEM InsertItem(UINT nMask, const char* lpszItem, int nImage, int nSelectedImage, UINT nState,
                         UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter) const;
    HTREEITEM InsertItem(const char* lpszItem, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST) const {
        return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
    }
    // Deletes the item and everything below it.
    BOOL DeleteItem(HTREEITEM hItem) const {
        return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(hItem)));
    }
    // The list of normal (TVSIL_NORMAL) or state (TVSIL_STATE) images; the previous list's object,
    // or null when no CImageList holds it.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType) const {
        return CImageList::FromHandlePermanent(reinterpret_cast<HIMAGELIST>(SendMessage(
            TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
            reinterpret_cast<LPARAM>(pImageList ? pImageList->m_hImageList : nullptr))));
    }
    // Expands or collapses an item's children (TVE_ codes).
    BOOL Expand(HTREEITEM hItem, UINT nCode) const {
        return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, reinterpret_cast<LPARAM>(hItem)));
    }
    // Makes the item the selection (TVGN_CARET), with the selection-change notifications.
    BOOL SelectItem(HTREEITEM hItem) const {
        return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(hItem)));
    }
    // The selected item, or null.
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
};
