// The frame of the statistics window: a maximised document window.
#pragma once
#include "CMDIChildWnd.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame() = default;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
};

// The style of every document window: child, visible, overlapped, maximised, the document's
// title in the caption.
constexpr DWORD kDocumentFrameStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | FWS_ADDTOTITLE;
