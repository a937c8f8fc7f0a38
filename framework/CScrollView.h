// A view that draws a logical area larger than its window and scrolls over it with its scroll
// bars. SetScrollSizes fixes the mapping mode and the area's total, page and line sizes;
// OnPrepareDC moves the paint's origin by the scroll position.
#pragma once
#include "CView.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView() = default;

    // The page and line sizes of SetScrollSizes when none are given: a tenth of the total, and
    // a tenth of the page.
    static const SIZE sizeDefault;

    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    POINT GetScrollPosition() const;
    SIZE GetTotalSize() const { return m_totalLog; }
    int GetMapMode() const { return m_nMapMode; }

    void OnPrepareDC(CDC* pDC) override;

    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
    LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);

protected:
    // Ranges and pages of both bars from the sizes and the client area.
    void UpdateBars();

    int m_nMapMode = MM_TEXT;
    SIZE m_totalLog = {0, 0};
    SIZE m_pageDev = {0, 0};
    SIZE m_lineDev = {0, 0};

private:
    void ScrollBar(int nBar, UINT nCode);

    BOOL m_bInUpdateBars = FALSE;

    DECLARE_MESSAGE_MAP()
};
