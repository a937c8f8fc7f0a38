/*
 * Builds the tree-view messages that need a filled structure or a checked result; the header's
 * inline members do the sending.
 */
#include "CTreeCtrl.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, const char* lpszItem, int nImage, int nSelectedImage,
                                UINT nState, UINT nStateMask, LPARAM lParam, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) const {
    TVINSERTSTRUCTA insert = {};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    insert.item.mask = nMask;
    insert.item.pszText = const_cast<char*>(lpszItem);
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    insert.item.state = nState;
    insert.item.stateMask = nStateMask;
    insert.item.lParam = lParam;
    return InsertItem(&insert);
}

// Text beyond 260 characters is cut. A null item or a failed query gives an empty string.
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    char text[261] = "";
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    if (!hItem || !GetItem(&item)) return CString();
    // Read through item.pszText, not the local buffer, because the control may point it at text of
    // its own.
    return CString(item.pszText);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nStateMask)) &
           nStateMask;
}

// A result of 0 can mean a stored 0, a null item or a failed query.
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    TVITEMA item = {};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    return hItem && GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}
