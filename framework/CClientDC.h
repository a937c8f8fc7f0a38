// The device context of a window's client area outside painting: GetDC on construction,
// ReleaseDC on destruction.
#pragma once
#include "CDC.h"

class CWnd;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};
