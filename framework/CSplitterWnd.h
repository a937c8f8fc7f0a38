// A static splitter: a fixed grid of panes (each a view or another window) with bars between
// them that the user drags to share the room. Each row and column keeps an ideal size; the last
// row and column take what the others leave. Pane (row, col) has the id
// AFX_IDW_PANE_FIRST + row * 16 + col.
#pragma once
#include <vector>

#include "AfxRes.h"
#include "CWnd.h"

struct CCreateContext;
class CView;

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd() = default;

    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // A view of pViewClass in pane (row, col), sizeInit its ideal size; FALSE when it fails.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_cols.size()); }
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    virtual void RecalcLayout();
    // Makes the next (or previous) pane that is a view its frame's active view, in row order,
    // going round; CanActivateNext: whether there is another such pane.
    void ActivateNext(BOOL bPrev = FALSE);
    BOOL CanActivateNext(BOOL bPrev = FALSE);

    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, POINT point);
    void OnMouseMove(UINT nFlags, POINT point);
    void OnLButtonUp(UINT nFlags, POINT point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    static const int kSplitterGap = 6;  // width of a bar between panes

private:
    // The panes that are views, in row order.
    std::vector<CView*> ViewPanes() const;
    struct RowColInfo {
        int nIdealSize;
        int nMinSize;
        int nCurSize;
    };
    // Lays one dimension out: current sizes from the ideal ones, the last taking the rest.
    static void LayoutDimension(std::vector<RowColInfo>& info, int total);
    // The bar under a point: row bar (index >= 0 in *pRow) or column bar, or none.
    bool HitBar(POINT point, int* pRow, int* pCol) const;
    std::vector<RowColInfo> m_rows;
    std::vector<RowColInfo> m_cols;
    int m_nTrackRow = -1;
    int m_nTrackCol = -1;

    DECLARE_MESSAGE_MAP()
};
