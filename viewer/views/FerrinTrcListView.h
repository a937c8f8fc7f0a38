// The trace window's list of records: one owner-drawn row per record of the document's store in
// 13 columns, texts taken from the store when drawn (the control itself holds only the count). It tells the other views which record was
// selected (hint 0x20), grows with the records the document announces (hint 0x800), and is the
// window that receives the capture thread's arrival message for the device document.
#pragma once
#include "CListView.h"
#include "CaptureBlock.h"

class CTraceStore;

// View hints of the trace views: the document's update broadcast's second argument.
enum TraceViewHint : LPARAM {
    kHintSelection = 0x20,   // hint object: index of the selected record
    kHintTreeItem = 0x80,    // the tree view's selection
    kHintRestarted = 0x200,  // a capture started again with records present
    kHintAppended = 0x800,   // hint object: index of the appended record
};

class CFerrinTrcListView : public CListView {
    DECLARE_DYNCREATE(CFerrinTrcListView)
public:
    CFerrinTrcListView() = default;

    static const int kColumnCount = 13;
    // The text drawn in a column for record nIndex.
    static CString ColumnText(const CTraceStore& store, int nIndex, int nColumn);
    // The text handed out on request (LVN_GETDISPINFO) for a column.
    static CString RequestedText(const CTraceStore& store, int nIndex, int nColumn);

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnRecordArrived(WPARAM wParam, LPARAM lParam);
    void OnRButtonDown(UINT nFlags, POINT point);
    void OnTimer(UINT_PTR nIDEvent);

    // Rows of records that arrive in quick succession are shown together, at most this often.
    static const DWORD kRowRefreshMs = 100;

private:
    // The rows up to record nIndex, then the scroll rule to it.
    void ShowAppended(int nIndex, BOOL bKeepVisible);
    // Rows announced but not shown yet are shown now.
    void ShowPendingRows();
    void ScrollRule(int nIndex, BOOL bKeepVisible);

    // The document's store and its "Always keep added item visible" option; null without one.
    CTraceStore* GetStore(BOOL* pbKeepVisible = nullptr) const;

    int m_nPendingIndex = -1;  // the last record announced and not shown yet, or -1
    DWORD m_nShownAt = 0;      // when rows were last added (tick count)
    BOOL m_bRefreshTimer = FALSE;

    DECLARE_MESSAGE_MAP()
};
