// A tree-view control (common control). Items are the control's HTREEITEM handles; each member is
// one tree-view message. While the control's window is this object's (DDX_Control,
// SubclassDlgItem), a parent's TRUE to TVN_ITEMEXPANDING keeps the item from collapsing, whichever
// way the user asks for it.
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
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT, 0, 0)); }

    // The item's text, any length up to the control's 260 characters; empty for no item.
    CString GetItemText(HTREEITEM hItem) const;
    // The item's state bits that nStateMask names (TVIS_ codes).
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    // Makes the item the selected (caret) item, with the selection-change notifications; null
    // clears the selection.
    BOOL SelectItem(HTREEITEM hItem) const {
        return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(hItem)));
    }
    BOOL DeleteAllItems() const { return DeleteItem(TVI_ROOT); }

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

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The expanded item that the user's message would collapse, or null.
    HTREEITEM UserCollapseItem(UINT message, WPARAM wParam, LPARAM lParam) const;
    // Collapses the item as the user asked, unless the parent refuses.
    void CollapseForUser(HTREEITEM hItem) const;
    LRESULT NotifyParent(NMHDR* pNMHDR, UINT nCode) const;
};
