/*
 * Replaces the proposed window style with kDocumentFrameStyle before the base class sees it.
 */
#include "ChildFrame.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BOOL CChildFrame::PreCreateWindow(CREATESTRUCTA& cs) {
    cs.style = static_cast<LONG>(kDocumentFrameStyle);
    return CMDIChildWnd::PreCreateWindow(cs);
}
