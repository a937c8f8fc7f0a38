// A frame with a small caption (tool window), made as a pop-up owned by another window; it
// holds no document's views unless a derived class puts them there.
#pragma once
#include "CFrameWnd.h"

class CMiniFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMiniFrameWnd)
public:
    CMiniFrameWnd() = default;

    // Makes the window (class null: the framework's frame class) owned by pParentWnd.
    BOOL Create(const char* lpClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd = nullptr, UINT nID = 0);
};
