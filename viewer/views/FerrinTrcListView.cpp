#include "FerrinTrcListView.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "DeviceDocument.h"
#include "TraceDocumentStore.h"
#include "TraceStore.h"

IMPLEMENT_DYNCREATE(CFerrinTrcListView, CListView)

BEGIN_MESSAGE_MAP(CFerrinTrcListView, CListView)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFOA, OnGetDispInfo)
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemChanged)
    ON_MESSAGE(WM_TRACE_RECORD_ARRIVED, OnRecordArrived)
    ON_WM_RBUTTONDOWN()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {
CString Decimal(const char* format, UINT value) {
    CString text;
    text.Format(format, value);
    return text;
}

CString Time(const CTraceStore& store, int nIndex, char separator) {
    CString text;
    text.Format("  %.2u:%.2u:%.2u%c%.2u", store.GetHours(nIndex), store.GetMinutes(nIndex), store.GetSeconds(nIndex),
                separator, store.GetHundredths(nIndex));
    return text;
}

// The list's columns: title, width in pixels and the text drawn for a record.
struct Column {
    const char* title;
    int width;
    CString (*text)(const CTraceStore& store, int nIndex);
};
const Column kColumns[CFerrinTrcListView::kColumnCount] = {
    {"Seq #", 45, [](const CTraceStore& s, int i) { return Decimal("%03u", s.GetSequence(i)); }},
    {"Timestamp", 75, [](const CTraceStore& s, int i) { return Time(s, i, '.'); }},
    {"B", 20, [](const CTraceStore& s, int i) { return Decimal("%2u", s.GetB(i)); }},
    {"LN", 40, [](const CTraceStore& s, int i) { return Decimal("%2u", s.GetLN(i)); }},
    {"MOD", 50, [](const CTraceStore& s, int i) { return s.GetTypeTag(i); }},
    {"Source", 50, [](const CTraceStore& s, int i) { return s.GetSource(i); }},
    {"Address", 70, [](const CTraceStore& s, int i) { return s.GetAddress(i); }},
    {"FTYP", 50, [](const CTraceStore& s, int i) { return s.GetFrameType(i); }},
    {"P", 20, [](const CTraceStore& s, int i) { return s.GetPF(i); }},
    {"NS", 40, [](const CTraceStore& s, int i) { return s.GetNS(i); }},
    {"NR", 40, [](const CTraceStore& s, int i) { return s.GetNR(i); }},
    {"CRV", 60, [](const CTraceStore& s, int i) { return s.GetCRV(i); }},
    {"Message", 250, [](const CTraceStore& s, int i) { return s.GetMessage(i); }},
};
const int kMessageColumn = 12;

// Hints that concern neither the list nor its scrolling.
const LPARAM kIgnoredHintBits = 0x01 | 0x02 | 0x08 | 0x80 | 0x400;
// The timer that shows rows announced within kRowRefreshMs of the previous ones.
const UINT_PTR kRowTimer = 1;
// A selected row's background while the list is not its frame's active view (palette-relative black).
const COLORREF kInactiveSelection = 0x02000000;
}  // namespace

CString CFerrinTrcListView::ColumnText(const CTraceStore& store, int nIndex, int nColumn) {
    if (nColumn < 0 || nColumn >= kColumnCount) return CString();
    CString text = kColumns[nColumn].text(store, nIndex);
    // A row is one line: a text shows up to its first line break.
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == '\r' || text[i] == '\n') return text.Left(i);
    return text;
}

CString CFerrinTrcListView::RequestedText(const CTraceStore& store, int nIndex, int nColumn) {
    switch (nColumn) {
        case 0:
            return Decimal("%u", store.GetSequence(nIndex));
        case 1:
            return Time(store, nIndex, ':');
        case 2:
            return store.GetSource(nIndex);
        default:
            return "none";
    }
}

BOOL CFerrinTrcListView::PreCreateWindow(CREATESTRUCTA& cs) {
    // The control keeps only the number of rows (LVS_OWNERDATA): row i is record i of the store,
    // drawn and its texts supplied from the store on request, so that a log of a million records
    // costs the control nothing per record and a new record is one more row.
    cs.style = (cs.style & ~LVS_SMALLICON) | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED |
               LVS_ALIGNLEFT | LVS_NOSORTHEADER | LVS_OWNERDATA;
    return CListView::PreCreateWindow(cs);
}

CTraceStore* CFerrinTrcListView::GetStore(BOOL* pbKeepVisible) const {
    CDocument* pDoc = GetDocument();
    if (pbKeepVisible) *pbKeepVisible = DeviceDocumentKeepsAddedItemVisible(pDoc);
    return TraceDocumentStore(pDoc);
}

void CFerrinTrcListView::OnInitialUpdate() {
    CListView::OnInitialUpdate();
    CListCtrl& list = GetListCtrl();
    for (int i = 0; i < kColumnCount; ++i) list.InsertColumn(i, kColumns[i].title, LVCFMT_CENTER, kColumns[i].width, i);
}

void CFerrinTrcListView::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
    BOOL bKeepVisible = FALSE;
    CTraceStore* pStore = GetStore(&bKeepVisible);
    if (!pStore || (lHint & kIgnoredHintBits)) return;
    const int nIndex = static_cast<int>(reinterpret_cast<INT_PTR>(pHint));
    if (lHint == kHintAppended) {
        // Each new count costs the control a redraw of its scroll bar; a burst of records is
        // shown in steps of kRowRefreshMs, a record on its own at once.
        if (GetTickCount() - m_nShownAt >= kRowRefreshMs) {
            ShowAppended(nIndex, bKeepVisible);
        } else {
            m_nPendingIndex = nIndex;
            if (!m_bRefreshTimer) m_bRefreshTimer = SetTimer(kRowTimer, kRowRefreshMs) != 0;
            if (!m_bRefreshTimer) ShowAppended(nIndex, bKeepVisible);
        }
        return;
    }
    ShowPendingRows();
    if (lHint == 0) {
        // One row per record; rows already present stay.
        CListCtrl& list = GetListCtrl();
        if (pStore->GetCount() > list.GetItemCount()) list.SetItemCountEx(pStore->GetCount(), 0);
    }
    ScrollRule(nIndex, bKeepVisible);
}

void CFerrinTrcListView::ShowAppended(int nIndex, BOOL bKeepVisible) {
    // Records are only appended: the rows up to the new index, the rows shown left as they are.
    CListCtrl& list = GetListCtrl();
    if (nIndex >= list.GetItemCount()) list.SetItemCountEx(nIndex + 1, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    m_nShownAt = GetTickCount();
    m_nPendingIndex = -1;
    ScrollRule(nIndex, bKeepVisible);
}

void CFerrinTrcListView::ShowPendingRows() {
    if (m_bRefreshTimer) {
        KillTimer(kRowTimer);
        m_bRefreshTimer = FALSE;
    }
    BOOL bKeepVisible = FALSE;
    if (m_nPendingIndex >= 0 && GetStore(&bKeepVisible)) ShowAppended(m_nPendingIndex, bKeepVisible);
}

void CFerrinTrcListView::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kRowTimer) ShowPendingRows();
}

void CFerrinTrcListView::ScrollRule(int nIndex, BOOL bKeepVisible) {
    // To the hinted record while nothing is selected or the option asks for it.
    CListCtrl& list = GetListCtrl();
    if ((list.GetSelectedCount() == 0 || bKeepVisible) && nIndex >= 0 && nIndex < list.GetItemCount())
        list.EnsureVisible(nIndex, TRUE);
}

void CFerrinTrcListView::OnDraw(CDC*) {}

void CFerrinTrcListView::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CTraceStore* pStore = GetStore();
    HDC hdc = lpDrawItemStruct->hDC;
    int nIndex = static_cast<int>(lpDrawItemStruct->itemID);
    BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    CFrameWnd* pFrame = GetParentFrame();
    BOOL bActive = pFrame && pFrame->GetActiveView() == this;
    COLORREF background = bSelected ? (bActive ? GetSysColor(COLOR_HIGHLIGHT) : kInactiveSelection)
                                    : GetSysColor(COLOR_WINDOW);
    COLORREF foreground = GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    RECT rowRect = lpDrawItemStruct->rcItem;
    HBRUSH hBrush = CreateSolidBrush(background);
    FillRect(hdc, &rowRect, hBrush);
    DeleteObject(hBrush);
    if (!pStore) return;
    COLORREF oldText = SetTextColor(hdc, foreground);
    int oldMode = SetBkMode(hdc, TRANSPARENT);
    CListCtrl& list = GetListCtrl();
    RECT cell = rowRect;
    for (int column = 0; column < kColumnCount; ++column) {
        cell.right = cell.left + list.GetColumnWidth(column);
        CString text = ColumnText(*pStore, nIndex, column);
        UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (column == kMessageColumn ? DT_LEFT : DT_CENTER);
        DrawTextA(hdc, text, text.GetLength(), &cell, format);
        cell.left = cell.right;
    }
    SetBkMode(hdc, oldMode);
    SetTextColor(hdc, oldText);
}

void CFerrinTrcListView::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* pInfo = reinterpret_cast<NMLVDISPINFOA*>(pNMHDR);
    *pResult = 0;
    CTraceStore* pStore = GetStore();
    if (!pStore || !(pInfo->item.mask & LVIF_TEXT) || !pInfo->item.pszText || pInfo->item.cchTextMax <= 0) return;
    CString text = RequestedText(*pStore, pInfo->item.iItem, pInfo->item.iSubItem);
    lstrcpynA(pInfo->item.pszText, text, pInfo->item.cchTextMax);
}

void CFerrinTrcListView::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* pChange = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    // A row that became selected: the other views show its record.
    if ((pChange->uChanged & LVIF_STATE) && (pChange->uNewState & LVIS_SELECTED) &&
        !(pChange->uOldState & LVIS_SELECTED) && GetDocument())
        GetDocument()->UpdateAllViews(this, kHintSelection,
                                      reinterpret_cast<CObject*>(static_cast<INT_PTR>(pChange->iItem)));
}

LRESULT CFerrinTrcListView::OnRecordArrived(WPARAM wParam, LPARAM) {
    CDocument* pDoc = GetDocument();
    if (pDoc && IsDeviceDocument(pDoc) && DeviceDocumentStore(pDoc))
        DeviceDocumentRecordArrived(pDoc, reinterpret_cast<CaptureBlock*>(wParam));
    return 0;
}

void CFerrinTrcListView::OnRButtonDown(UINT, POINT) {
    // A right click neither selects nor opens anything.
}
