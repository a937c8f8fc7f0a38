// A device context: the handle and the drawing calls made through it.
#pragma once
#include <windows.h>

class CDC {
public:
    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    BOOL DrawIcon(int x, int y, HICON hIcon) const { return ::DrawIcon(m_hDC, x, y, hIcon); }

    // Text output: alignment flags (TA_), background colour and mode, the current position.
    UINT SetTextAlign(UINT nFlags) const { return ::SetTextAlign(m_hDC, nFlags); }
    COLORREF SetBkColor(COLORREF crColor) const { return ::SetBkColor(m_hDC, crColor); }
    int SetBkMode(int nBkMode) const { return ::SetBkMode(m_hDC, nBkMode); }
    BOOL MoveTo(int x, int y) const { return ::MoveToEx(m_hDC, x, y, nullptr); }
    BOOL TextOut(int x, int y, const char* lpszString, int nCount) const {
        return ::TextOutA(m_hDC, x, y, lpszString, nCount);
    }
    // The metrics of the font selected into the context.
    BOOL GetTextMetrics(TEXTMETRICA* pMetrics) const { return ::GetTextMetricsA(m_hDC, pMetrics); }
    // Selects a GDI object (font ...); the object it replaces.
    HGDIOBJ SelectObject(HGDIOBJ hObject) const { return ::SelectObject(m_hDC, hObject); }
    int SetMapMode(int nMapMode) const { return ::SetMapMode(m_hDC, nMapMode); }
    BOOL SetViewportOrg(int x, int y) const { return ::SetViewportOrgEx(m_hDC, x, y, nullptr); }
    int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }
};
