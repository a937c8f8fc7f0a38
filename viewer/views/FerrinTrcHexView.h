// The trace window's hex dump of the record selected in the list, in a fixed-pitch font: rows of
// an offset, sixteen byte fields and the sixteen bytes as text, as the record formats them.
#pragma once
#include "CScrollView.h"
#include "CString.h"

class CFont;
class CTraceStore;

class CFerrinTrcHexView : public CScrollView {
    DECLARE_DYNCREATE(CFerrinTrcHexView)
public:
    CFerrinTrcHexView();
    ~CFerrinTrcHexView() override;

    // A dump row: offset (8), sixteen byte fields (3 each), separator (1), sixteen characters,
    // carriage return and line feed.
    static const int kRowLength = 75;

    void OnPrepareDC(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

    CFont* m_font;
    int m_lineStep = 0;
    int m_charWidth = 0;
    CString m_dump;

private:
    CTraceStore* GetStore() const;
    // The scroll area: every row of the dump and the blank line drawn below them.
    void SetDumpScrollSizes();
};
