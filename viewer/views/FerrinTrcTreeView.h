// The trace window's decode tree of the record selected in the list: the frame header, the
// layer 1 event or the layer 2 fields, and the layer 3 information elements. The user's expanded
// branches and selection are kept by item key (an item's text before its first colon) from one
// record to the next; the tree's own selection is announced to the other views (hint 0x80).
#pragma once
#include "CMap.h"
#include "CString.h"
#include "CTreeView.h"

// The state map's hash of an item key: the first (up to) three characters as signed bytes,
// summed, divided by their number; the map takes it modulo its 17 buckets.
template <>
inline unsigned int HashKey<const char*>(const char* key) {
    unsigned int nSum = 0;
    unsigned int n = 0;
    for (; n < 3 && key[n] != '\0'; ++n) nSum += static_cast<unsigned int>(static_cast<signed char>(key[n]));
    return n ? nSum / n : 0;
}

class CTraceStore;

class CFerrinTrcTreeView : public CTreeView {
    DECLARE_DYNCREATE(CFerrinTrcTreeView)
public:
    CFerrinTrcTreeView();
    ~CFerrinTrcTreeView() override = default;

    // An item's key: its text up to, not including, the first colon (the whole text without one).
    static CString ItemKey(const CString& strText);

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    void OnSelchanged(NMHDR* pNMHDR, LRESULT* pResult);

    // Expanded (TVIS_EXPANDED) and selected (TVIS_SELECTED) bits remembered per item key.
    CMap<CString, const char*, UINT, UINT> m_itemStates;
    HTREEITEM m_selectedItem = nullptr;

private:
    CTraceStore* GetStore() const;
    // The item after hItem in display order, children of collapsed items included.
    HTREEITEM NextInWalk(HTREEITEM hItem) const;
    HTREEITEM AddItem(const CString& strText, HTREEITEM hParent, LPARAM nData = 0) const;
    void BuildTree(const CTraceStore& store, int nIndex);
    void SaveItemStates();
    void RestoreItemStates();

    DECLARE_MESSAGE_MAP()
};
