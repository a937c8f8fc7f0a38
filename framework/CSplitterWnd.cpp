/*
 * Divides a window into a grid of child panes and lets the user drag the bars between them.
 * CreateStatic sets the grid's dimensions and must come before CreateView, which fills one cell at
 * a time. Sizes flow one way: callers and mouse drags set ideal sizes, RecalcLayout turns them
 * into current sizes and moves the panes, and painting and hit testing read the current sizes.
 * Panes are not stored but looked up by child id. A drag runs from button down to button up, with
 * the bar held in m_nTrackRow and m_nTrackCol.
 */
#include "CSplitterWnd.h"

#include "AfxGlobals.h"
#include "CCreateContext.h"
#include "CFrameWnd.h"
#include "CPaintDC.h"
#include "CView.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
    // Ids are built as row * 16 + col, so a 17th column would share its id with the first pane of
    // the next row.
    if (nRows < 1 || nCols < 1 || nRows > 16 || nCols > 16) return FALSE;
    // The grid is filled before the window is created, so a layout caused by a size message during
    // Create finds its rows and columns.
    m_rows.assign(static_cast<size_t>(nRows), {0, 0, 0});
    m_cols.assign(static_cast<size_t>(nCols), {0, 0, 0});
    if (!AfxRegisterFrameworkClass(AFX_WNDFRAMEORVIEW)) return FALSE;
    RECT rect = {0, 0, 0, 0};
    return Create(AFX_WNDFRAMEORVIEW, nullptr, dwStyle | WS_CHILD | WS_CLIPCHILDREN, rect, pParentWnd, nID);
}

// The ideal size belongs to the whole row and column, so the last view created in a row decides
// that row's height. A cell that already holds a window is refused.
BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext) {
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount() || GetPane(row, col)) return FALSE;
    CObject* pObject = pViewClass->CreateObject();
    if (!pObject || !pObject->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete pObject;
        return FALSE;
    }
    SetRowInfo(row, sizeInit.cy, 0);
    SetColumnInfo(col, sizeInit.cx, 0);
    RECT rect = {0, 0, sizeInit.cx, sizeInit.cy};
    // A view whose window failed is deleted by the window's end.
    if (!static_cast<CWnd*>(pObject)->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, rect, this,
                                             static_cast<UINT>(IdFromRowCol(row, col)), pContext))
        return FALSE;
    // The pane was created at the origin; this moves it to its cell and gives it the cell's size.
    RecalcLayout();
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const {
    HWND hWndPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
    return hWndPane ? FromHandle(hWndPane) : nullptr;
}

// Reports the current size from the last layout, not the ideal size that SetRowInfo stores. A row
// outside the grid makes at() throw.
void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const {
    const RowColInfo& info = m_rows.at(static_cast<size_t>(row));
    cyCur = info.nCurSize;
    cyMin = info.nMinSize;
}

// Nothing moves until RecalcLayout runs, so several rows and columns can be set before one layout.
void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
    RowColInfo& info = m_rows.at(static_cast<size_t>(row));
    info.nIdealSize = cyIdeal;
    info.nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
    const RowColInfo& info = m_cols.at(static_cast<size_t>(col));
    cxCur = info.nCurSize;
    cxMin = info.nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
    RowColInfo& info = m_cols.at(static_cast<size_t>(col));
    info.nIdealSize = cxIdeal;
    info.nMinSize = cxMin;
}

// Sizes are handed out from the front, each limited to what is left. With a total of 300 and
// ideals of 100 and 80 before the last of three, the gaps take 12 and the sizes become 100, 80 and
// 108. With a total of 90 they become 78, 0 and 0.
void CSplitterWnd::LayoutDimension(std::vector<RowColInfo>& info, int total) {
    int left = total - kSplitterGap * static_cast<int>(info.size() - 1);
    for (size_t i = 0; i < info.size(); ++i) {
        if (left < 0) left = 0;
        int size = i + 1 == info.size() ? left : (info[i].nIdealSize < left ? info[i].nIdealSize : left);
        if (size < 0) size = 0;
        info[i].nCurSize = size;
        left -= size;
    }
}

void CSplitterWnd::RecalcLayout() {
    if (!m_hWnd) return;
    RECT client;
    GetClientRect(&client);
    LayoutDimension(m_rows, client.bottom);
    LayoutDimension(m_cols, client.right);
    int y = 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        int x = 0;
        int cy = m_rows[static_cast<size_t>(row)].nCurSize;
        for (int col = 0; col < GetColumnCount(); ++col) {
            int cx = m_cols[static_cast<size_t>(col)].nCurSize;
            if (HWND hWndPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col))) ::MoveWindow(hWndPane, x, y, cx, cy, TRUE);
            x += cx + kSplitterGap;
        }
        y += cy + kSplitterGap;
    }
    // The bars are painted by this window, so it must be redrawn after they have moved.
    Invalidate(TRUE);
}

void CSplitterWnd::OnSize(UINT nType, int, int) {
    // A minimized window has no room to share, and a layout then would bring the current sizes
    // down to 0.
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CSplitterWnd::OnPaint() {
    // Only the bars show between the panes: raised button-face strips.
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    HBRUSH hFace = GetSysColorBrush(COLOR_3DFACE);
    int y = 0;
    // The last row has no bar after it, so the loop stops one short; the columns below do the
    // same.
    for (int row = 0; row + 1 < GetRowCount(); ++row) {
        y += m_rows[static_cast<size_t>(row)].nCurSize;
        RECT bar = {0, y, client.right, y + kSplitterGap};
        FillRect(dc, &bar, hFace);
        DrawEdge(dc, &bar, EDGE_RAISED, BF_TOP | BF_BOTTOM);
        y += kSplitterGap;
    }
    int x = 0;
    for (int col = 0; col + 1 < GetColumnCount(); ++col) {
        x += m_cols[static_cast<size_t>(col)].nCurSize;
        RECT bar = {x, 0, x + kSplitterGap, client.bottom};
        FillRect(dc, &bar, hFace);
        DrawEdge(dc, &bar, EDGE_RAISED, BF_LEFT | BF_RIGHT);
        x += kSplitterGap;
    }
}

// A bar covers its first pixel but not the one after its end: after a first row of 100, y from 100
// to 105 hits. Where two bars cross, both indexes are set and a drag moves both.
bool CSplitterWnd::HitBar(POINT point, int* pRow, int* pCol) const {
    *pRow = *pCol = -1;
    int y = 0;
    for (int row = 0; row + 1 < GetRowCount(); ++row) {
        y += m_rows[static_cast<size_t>(row)].nCurSize;
        if (point.y >= y && point.y < y + kSplitterGap) *pRow = row;
        y += kSplitterGap;
    }
    int x = 0;
    for (int col = 0; col + 1 < GetColumnCount(); ++col) {
        x += m_cols[static_cast<size_t>(col)].nCurSize;
        if (point.x >= x && point.x < x + kSplitterGap) *pCol = col;
        x += kSplitterGap;
    }
    return *pRow >= 0 || *pCol >= 0;
}

void CSplitterWnd::OnLButtonDown(UINT, POINT point) {
    // A miss sets both tracked indexes to -1, so no drag starts.
    if (!HitBar(point, &m_nTrackRow, &m_nTrackCol)) return;
    ::SetCapture(m_hWnd);
}

void CSplitterWnd::OnMouseMove(UINT, POINT point) {
    if (::GetCapture() != m_hWnd) return;
    // The bar follows the mouse: the pane before it takes the size up to the mouse.
    if (m_nTrackRow >= 0) {
        int top = 0;
        for (int row = 0; row < m_nTrackRow; ++row) top += m_rows[static_cast<size_t>(row)].nCurSize + kSplitterGap;
        int size = point.y - top;
        m_rows[static_cast<size_t>(m_nTrackRow)].nIdealSize = size > 0 ? size : 0;
        // The last row takes whatever is left, so only a row before it needs a new ideal size.
        if (m_nTrackRow + 1 < GetRowCount() - 1) {
            // The row after the bar keeps its lower edge.
            RowColInfo& next = m_rows[static_cast<size_t>(m_nTrackRow + 1)];
            // The current sizes are still those of the last layout, which gives the old lower
            // edge. With rows of 100 and 80 and the mouse at 120, that edge is 186 and the next
            // row becomes 60, so it still ends at 186.
            int lower = top + m_rows[static_cast<size_t>(m_nTrackRow)].nCurSize + kSplitterGap + next.nCurSize;
            int nextSize = lower - (top + m_rows[static_cast<size_t>(m_nTrackRow)].nIdealSize + kSplitterGap);
            next.nIdealSize = nextSize > 0 ? nextSize : 0;
        }
    }
    if (m_nTrackCol >= 0) {
        int left = 0;
        for (int col = 0; col < m_nTrackCol; ++col) left += m_cols[static_cast<size_t>(col)].nCurSize + kSplitterGap;
        int size = point.x - left;
        m_cols[static_cast<size_t>(m_nTrackCol)].nIdealSize = size > 0 ? size : 0;
    }
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT, POINT) {
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    m_nTrackRow = m_nTrackCol = -1;
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    POINT point;
    ::GetCursorPos(&point);
    ::ScreenToClient(m_hWnd, &point);
    // Local indexes are used so that looking for a bar leaves the tracked one alone.
    int row = -1;
    int col = -1;
    if (nHitTest == HTCLIENT && HitBar(point, &row, &col)) {
        ::SetCursor(::LoadCursorA(nullptr, row >= 0 ? IDC_SIZENS : IDC_SIZEWE));
        // TRUE ends the cursor handling; passing the message on could replace the sizing cursor.
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

std::vector<CView*> CSplitterWnd::ViewPanes() const {
    std::vector<CView*> views;
    for (int row = 0; row < GetRowCount(); ++row)
        for (int col = 0; col < GetColumnCount(); ++col) {
            CWnd* pPane = GetPane(row, col);
            if (pPane && pPane->IsKindOf(RUNTIME_CLASS(CView))) views.push_back(static_cast<CView*>(pPane));
        }
    return views;
}

BOOL CSplitterWnd::CanActivateNext(BOOL) {
    return ViewPanes().size() > 1;
}

void CSplitterWnd::ActivateNext(BOOL bPrev) {
    std::vector<CView*> views = ViewPanes();
    CFrameWnd* pFrame = GetParentFrame();
    if (views.size() < 2 || !pFrame) return;
    // If the active view is not among the panes, the count starts from the first one.
    size_t current = 0;
    for (size_t i = 0; i < views.size(); ++i)
        if (views[i] == pFrame->GetActiveView()) current = i;
    // Adding the size before subtracting 1 keeps the unsigned value from wrapping: from 0 of 3,
    // going back gives 2.
    size_t next = bPrev ? (current + views.size() - 1) % views.size() : (current + 1) % views.size();
    pFrame->SetActiveView(views[next]);
}
