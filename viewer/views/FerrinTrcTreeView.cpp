/*
 * Rebuilds the decode tree from the store when a selection hint arrives, while keeping the user's
 * place in it. OnUpdate saves the expanded and selected bits by item key, deletes the items,
 * builds the new tree and applies the bits to items with the same keys; the order matters because
 * the states are read from the live items. Selection changes go to the other views as
 * kHintTreeItem.
 */
#include "FerrinTrcTreeView.h"

#include "CDocument.h"
#include "FerrinTrcListView.h"
#include "IeRow.h"
#include "TraceDocumentStore.h"
#include "TraceStore.h"

IMPLEMENT_DYNCREATE(CFerrinTrcTreeView, CTreeView)

BEGIN_MESSAGE_MAP(CFerrinTrcTreeView, CTreeView)
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDA, OnSelchanged)
END_MESSAGE_MAP()

namespace {
const UINT kKeptStates = TVIS_EXPANDED | TVIS_SELECTED;

CString Decimal(const char* pszFormat, int nValue) {
    CString str;
    str.Format(pszFormat, nValue);
    return str;
}

// The labels of the layer 2 branch and the store's field each shows.
struct Layer2Field {
    const char* pszLabel;
    CString (CTraceStore::*get)(int) const;
};
const Layer2Field kLayer2Fields[] = {
    {"Source: ", &CTraceStore::GetSource}, {"Address: ", &CTraceStore::GetAddress},
    {"FTYP: ", &CTraceStore::GetFrameType}, {"P: ", &CTraceStore::GetPF},
    {"NS: ", &CTraceStore::GetNS},         {"NR: ", &CTraceStore::GetNR},
    {"CRV: ", &CTraceStore::GetCRV},       {"Message: ", &CTraceStore::GetMessage},
};
}  // namespace

CFerrinTrcTreeView::CFerrinTrcTreeView() {
    m_itemStates.InitHashTable(17);
}

// "Seq: 007" and "Seq: 008" both give "Seq", so a state carries over although the value differs.
CString CFerrinTrcTreeView::ItemKey(const CString& strText) {
    const int nColon = strText.Find(':');
    return nColon < 0 ? strText : strText.Left(nColon);
}

BOOL CFerrinTrcTreeView::PreCreateWindow(CREATESTRUCTA& cs) {
    cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS |
                WS_BORDER;
    return CTreeView::PreCreateWindow(cs);
}

void CFerrinTrcTreeView::OnDraw(CDC*) {}

CTraceStore* CFerrinTrcTreeView::GetStore() const {
    return TraceDocumentStore(GetDocument());
}

void CFerrinTrcTreeView::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
    if (!(lHint & 0xFF & kHintSelection)) return;
    CTraceStore* pStore = GetStore();
    if (!pStore) return;
    SaveItemStates();
    GetTreeCtrl().DeleteAllItems();
    BuildTree(*pStore, static_cast<int>(reinterpret_cast<INT_PTR>(pHint)));
    RestoreItemStates();
}

// Top-level items carry the record index as their data, the items below them 0. The hint 0x80
// lacks the selection bit 0x20, so it does not make a view load a record again.
void CFerrinTrcTreeView::OnSelchanged(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* pChange = reinterpret_cast<NMTREEVIEWA*>(pNMHDR);
    if (CDocument* pDoc = GetDocument())
        pDoc->UpdateAllViews(this, kHintTreeItem, reinterpret_cast<CObject*>(pChange->itemNew.lParam));
    *pResult = 0;
}

HTREEITEM CFerrinTrcTreeView::AddItem(const CString& strText, HTREEITEM hParent, LPARAM nData) const {
    return GetTreeCtrl().InsertItem(TVIF_TEXT | TVIF_PARAM, strText, 0, 0, 0, 0, nData, hParent, TVI_LAST);
}

// An L1 record gets Frame and Layer 1; the others get Frame, Layer 2 and, with an element count
// above 0, Layer 3.
void CFerrinTrcTreeView::BuildTree(const CTraceStore& store, int i) {
    const LPARAM nData = i;
    HTREEITEM hFrame = AddItem("Frame", TVI_ROOT, nData);
    // The cast keeps the low 16 bits: 65543 would show as 007.
    AddItem("Seq: " + Decimal("%03d", static_cast<WORD>(store.GetSequence(i))), hFrame);
    CString strTime;
    strTime.Format("  %.2d:%.2d:%.2d:%.2d", store.GetHours(i), store.GetMinutes(i), store.GetSeconds(i),
                   store.GetHundredths(i));
    AddItem("Time: " + strTime, hFrame);
    AddItem("B: " + Decimal("%2d", static_cast<int>(store.GetB(i))), hFrame);
    AddItem("LN: " + Decimal("%2d", static_cast<int>(store.GetLN(i))), hFrame);

    if (store.GetTypeTag(i) == "L1") {
        HTREEITEM hLayer1 = AddItem("Layer 1", TVI_ROOT, nData);
        AddItem("Activation Event Code: " + store.GetL1Event(i), hLayer1);
        AddItem("Activation State: " + store.GetL1State(i), hLayer1);
        return;
    }
    HTREEITEM hLayer2 = AddItem("Layer 2", TVI_ROOT, nData);
    for (const Layer2Field& field : kLayer2Fields) AddItem(field.pszLabel + (store.*field.get)(i), hLayer2);

    const int nCount = store.GetIECount(i);
    if (nCount <= 0) return;
    HTREEITEM hLayer3 = AddItem("Layer 3", TVI_ROOT, nData);
    if (!store.HasLayer3(i)) return;
    for (int k = 1; k <= nCount; ++k) {
        const CIeRow* pRow = store.GetIE(i, k - 1);
        // A null row leaves a gap in the numbering: without the second element the labels run 1,
        // 3, since k counts positions, not items added.
        if (!pRow) continue;
        CString strName = pRow->m_strName;
        strName.MakeLower();
        // Position and lower-case name form the key, so an expanded element opens again where a
        // later record has the same name at the same position.
        HTREEITEM hElement = AddItem(Decimal("%d", k) + "- " + strName, hLayer3);
        AddItem("Index: " + pRow->m_strOffset, hElement);
        AddItem("#: " + pRow->m_strId, hElement);
        AddItem("Ln: " + pRow->m_strLength, hElement);
        AddItem("Name: " + pRow->m_strName, hElement);
        AddItem("Mnemonic: " + pRow->m_strValue, hElement);
    }
}

// Goes depth first: from the last child of Frame the loop climbs to Frame and returns its next
// sibling, such as Layer 2. Null ends the walk once no ancestor has one.
HTREEITEM CFerrinTrcTreeView::NextInWalk(HTREEITEM hItem) const {
    CTreeCtrl& tree = GetTreeCtrl();
    if (HTREEITEM hChild = tree.GetChildItem(hItem)) return hChild;
    for (; hItem; hItem = tree.GetParentItem(hItem)) {
        if (HTREEITEM hNext = tree.GetNextSiblingItem(hItem)) return hNext;
    }
    return nullptr;
}

void CFerrinTrcTreeView::SaveItemStates() {
    CTreeCtrl& tree = GetTreeCtrl();
    for (HTREEITEM hItem = tree.GetRootItem(); hItem; hItem = NextInWalk(hItem)) {
        const CString strKey = ItemKey(tree.GetItemText(hItem));
        if (strKey.IsEmpty()) continue;
        // Items that share a key, such as Index under several elements, overwrite each other, and
        // the last one walked stays. Keys absent from this tree keep their earlier entry, so Layer
        // 3 is still remembered after an L1 record.
        m_itemStates[strKey] = tree.GetItemState(hItem, kKeptStates);
    }
}

void CFerrinTrcTreeView::RestoreItemStates() {
    CTreeCtrl& tree = GetTreeCtrl();
    m_selectedItem = nullptr;
    for (HTREEITEM hItem = tree.GetRootItem(); hItem; hItem = NextInWalk(hItem)) {
        const CString strKey = ItemKey(tree.GetItemText(hItem));
        UINT nState = 0;
        if (strKey.IsEmpty() || !m_itemStates.Lookup(strKey, nState)) continue;
        if (nState & TVIS_EXPANDED) tree.Expand(hItem, TVE_EXPAND);
        // Several keys may hold the selected bit, since entries from earlier records remain; the
        // last match in the walk wins.
        if (nState & TVIS_SELECTED) m_selectedItem = hItem;
    }
    tree.SelectItem(m_selectedItem);
    if (CDocument* pDoc = GetDocument()) {
        const LPARAM nData = static_cast<LPARAM>(tree.GetItemData(m_selectedItem));
        pDoc->UpdateAllViews(this, kHintTreeItem, reinterpret_cast<CObject*>(nData));
    }
}
