// The trace window: a maximised document window split into three rows, the record list above the
// decode tree and the hex dump of the selected record.
#pragma once
#include "CMDIChildWnd.h"
#include "CSplitterWnd.h"

class CTraceChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTraceChildFrame)
public:
    CTraceChildFrame() = default;

    // The three rows' heights for a window of nHeight with a caption of nCaption pixels: half
    // of what is left for the list, and two thirds and one third of the other half below it.
    struct PaneHeights {
        int top, middle, bottom;
    };
    static PaneHeights SplitHeights(int nHeight, int nCaption);

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void OnDestroy();

protected:
    BOOL OnCreateClient(LPCREATESTRUCTA lpcs, CCreateContext* pContext) override;
    void PostNcDestroy() override;

    CSplitterWnd m_wndSplitter;

    DECLARE_MESSAGE_MAP()
};
