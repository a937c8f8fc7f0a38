// A window's picture as it is on the screen, to see that it was drawn and to keep it as a
// bitmap file when LUMARO_PICTURES names a folder (for looking at the windows).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // rows top to bottom

    // The window's rectangle on the screen, after it painted everything pending.
    static WindowPicture Of(HWND hWnd);
    // Whether any pixel of the rectangle (window coordinates) differs from the colour.
    bool HasOtherThan(const RECT& rect, COLORREF colour) const;
    // Writes "<LUMARO_PICTURES>\<name>.bmp"; nothing without the variable.
    void Keep(const char* pszName) const;
};
