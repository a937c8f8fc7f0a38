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

// The user collapses an item with a double click on it, a click on its button, Left arrow or the
// keypad's minus. The documented control asks its parent first (TVN_ITEMEXPANDING) and keeps the
// item as it is when the parent answers TRUE; this system's control collapses it all the same. So
// the object takes these requests itself and hands the control only a collapse that the parent
// allowed (TVM_EXPAND, which notifies nobody), with the notifications the control would send.
LRESULT CTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    HTREEITEM hItem = UserCollapseItem(message, wParam, lParam);
    if (!hItem) return CWnd::WindowProc(message, wParam, lParam);
    if (message == WM_LBUTTONDBLCLK) {
        // A double click is the parent's first: a nonzero answer to NM_DBLCLK leaves the item alone.
        NMHDR notice = {};
        if (NotifyParent(&notice, static_cast<UINT>(NM_DBLCLK))) return 0;
    } else if (message == WM_LBUTTONDOWN) {
        ::SetFocus(m_hWnd);
    }
    CollapseForUser(hItem);
    return 0;
}

HTREEITEM CTreeCtrl::UserCollapseItem(UINT message, WPARAM wParam, LPARAM lParam) const {
    HTREEITEM hItem = nullptr;
    switch (message) {
        case WM_KEYDOWN:
            if (wParam == VK_LEFT || wParam == VK_SUBTRACT) hItem = GetSelectedItem();
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            TVHITTESTINFO hit = {};
            hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
            // A button takes every click; the item's label and pictures take a double click.
            UINT where = message == WM_LBUTTONDOWN ? TVHT_ONITEMBUTTON : TVHT_ONITEMBUTTON | TVHT_ONITEM;
            if (hit.flags & where) hItem = hit.hItem;
            break;
        }
        default:
            break;
    }
    return hItem && GetItemState(hItem, TVIS_EXPANDED) && GetChildItem(hItem) ? hItem : nullptr;
}

void CTreeCtrl::CollapseForUser(HTREEITEM hItem) const {
    NMTREEVIEWA view = {};
    view.action = TVE_COLLAPSE;
    view.itemNew.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    view.itemNew.hItem = hItem;
    view.itemNew.stateMask = static_cast<UINT>(-1);
    GetItem(&view.itemNew);
    if (NotifyParent(&view.hdr, TVN_ITEMEXPANDINGA)) return;
    // The control moves a selection that the collapse hides to the item.
    Expand(hItem, TVE_COLLAPSE);
    GetItem(&view.itemNew);
    NotifyParent(&view.hdr, TVN_ITEMEXPANDEDA);
}

// The notifications go to the parent in their ANSI form, the framework's.
LRESULT CTreeCtrl::NotifyParent(NMHDR* pNMHDR, UINT nCode) const {
    pNMHDR->hwndFrom = m_hWnd;
    pNMHDR->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    pNMHDR->code = nCode;
    return ::SendMessageA(::GetParent(m_hWnd), WM_NOTIFY, pNMHDR->idFrom, reinterpret_cast<LPARAM>(pNMHDR));
}
