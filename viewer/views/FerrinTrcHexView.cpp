/*
 * Shows the selected record as a hex dump made of fixed 75-character rows. OnInitialUpdate
 * measures the row step and character width, a selection hint makes OnUpdate have the store format
 * the record into m_dump, and OnDraw cuts that text into rows by position alone. The scroll range
 * derives from all three values, so SetDumpScrollSizes has to run again after one of them changes.
 */
#include "FerrinTrcHexView.h"

#include "CClientDC.h"
#include "CDocument.h"
#include "CFont.h"
#include "FerrinTrcListView.h"
#include "TraceDocumentStore.h"
#include "TraceStore.h"

IMPLEMENT_DYNCREATE(CFerrinTrcHexView, CScrollView)

namespace {
const int kOffsetLength = 8;
const int kByteFieldLength = 3;
const int kBytesPerRow = 16;
const char kBlankRow[] = "                                                                           ";
static_assert(sizeof kBlankRow - 1 == CFerrinTrcHexView::kRowLength);
}  // namespace

CFerrinTrcHexView::CFerrinTrcHexView() : m_font(new CFont) {}

CFerrinTrcHexView::~CFerrinTrcHexView() {
    delete m_font;
}

CTraceStore* CFerrinTrcHexView::GetStore() const {
    return TraceDocumentStore(GetDocument());
}

// A dump of 150 characters gives 150 / 75 + 1 = 3 rows, the last for the blank line. Before
// OnInitialUpdate both metrics are 0, and the lower limits of 100 and 1 keep the sizes positive.
void CFerrinTrcHexView::SetDumpScrollSizes() {
    // Sized to the dump, so that every row of a long frame can be scrolled to.
    const int nRows = m_dump.GetLength() / kRowLength + 1;
    SIZE total = {kRowLength * m_charWidth, nRows * m_lineStep};
    if (total.cx < 100) total.cx = 100;
    if (total.cy < 100) total.cy = 100;
    SIZE line = {m_charWidth > 0 ? m_charWidth : 1, m_lineStep > 0 ? m_lineStep : 1};
    SetScrollSizes(MM_TEXT, total, sizeDefault, line);
}

void CFerrinTrcHexView::OnPrepareDC(CDC* pDC) {
    SetDumpScrollSizes();
    CScrollView::OnPrepareDC(pDC);
}

void CFerrinTrcHexView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    CClientDC dc(this);
    m_font->CreatePointFont(90, "Courier New", &dc);
    // The row step comes from the context's own (default) font: the new one is not selected.
    TEXTMETRICA metrics = {};
    dc.GetTextMetrics(&metrics);
    m_lineStep = metrics.tmHeight - 1;
    HGDIOBJ hOld = dc.SelectObject(m_font->m_hObject);
    TEXTMETRICA fixed = {};
    dc.GetTextMetrics(&fixed);
    m_charWidth = fixed.tmAveCharWidth;
    dc.SelectObject(hOld);
    SetDumpScrollSizes();
}

void CFerrinTrcHexView::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
    SetDumpScrollSizes();
    CTraceStore* pStore = GetStore();
    // Bit 0x20 alone counts: kHintAppended (0x800) is masked to 0, so a record announced during a
    // capture leaves the dump unchanged.
    if (!(lHint & 0xFF & kHintSelection) || !pStore) return;
    const int nIndex = static_cast<int>(reinterpret_cast<INT_PTR>(pHint));
    if (nIndex >= 0)
        pStore->FormatHex(nIndex, m_dump);
    else
        m_dump.Empty();
    SetDumpScrollSizes();
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CFerrinTrcHexView::OnDraw(CDC* pDC) {
    CTraceStore* pStore = GetStore();
    if (!pStore || pStore->GetCount() == 0) return;
    // With TA_UPDATECP, TextOut ignores its 0, 0 and continues where the last piece ended; MoveTo
    // sets the start of a row, and the pieces must follow from left to right.
    pDC->SetTextAlign(TA_UPDATECP);
    pDC->SetBkColor(PALETTERGB(255, 255, 255));
    pDC->SetBkMode(OPAQUE);
    HGDIOBJ hOld = pDC->SelectObject(m_font->m_hObject);
    const int nRows = m_dump.GetLength() / kRowLength;
    const char* pDump = m_dump;
    for (int r = 0; r < nRows; ++r) {
        const char* pRow = pDump + r * kRowLength;
        pDC->MoveTo(0, r * m_lineStep);
        pDC->TextOut(0, 0, pRow, kOffsetLength);
        for (int b = 0; b < kBytesPerRow; ++b)
            pDC->TextOut(0, 0, pRow + kOffsetLength + b * kByteFieldLength, kByteFieldLength);
        // Offset 8 + 16 * 3 = 56; the characters follow at 57 to 72, and the line break at 73 and
        // 74 is not drawn.
        const char* pSeparator = pRow + kOffsetLength + kBytesPerRow * kByteFieldLength;
        pDC->TextOut(0, 0, pSeparator, 1);
        for (int c = 1; c <= kBytesPerRow; ++c) pDC->TextOut(0, 0, pSeparator + c, 1);
    }
    pDC->MoveTo(0, nRows * m_lineStep);
    pDC->TextOut(0, 0, kBlankRow, kRowLength);
    pDC->SelectObject(hOld);
}
