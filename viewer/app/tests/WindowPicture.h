// A window's picture as it is on the screen, to see that it was drawn and to keep it as a
// bitmap file when LUMARO_PICTURES names a folder (for looking at the windows).
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class CDC;

struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // rows top to bottom

    // The window's rectangle on the screen, after it painted everything pending. Other windows
    // on the same screen may cover it: for looking at, not for checking.
    static WindowPicture Of(HWND hWnd);
    // What the drawing puts on a white bitmap of this size, off the screen.
    static WindowPicture Drawn(int nWidth, int nHeight, const std::function<void(CDC&)>& draw);
    // The pixel at (x, y) of the window; black outside it.
    COLORREF At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<size_t>(y) * width + x] : 0;
    }
    // Whether the window's caption is on the screen, drawn as the active window's with its text:
    // the colour of an active caption between its text and its buttons, and the text's colour
    // at its beginning.
    bool ShowsActiveCaption() const {
        const int y = GetSystemMetrics(SM_CYFRAME) + 4;
        const RECT text = {4, y - 3, 60, y + 5};
        return At(width - 60, y) == GetSysColor(COLOR_ACTIVECAPTION) &&
               HasOtherThan(text, GetSysColor(COLOR_ACTIVECAPTION));
    }
    // Whether any pixel of the rectangle (window coordinates) differs from the colour.
    bool HasOtherThan(const RECT& rect, COLORREF colour) const;
    // Writes "<LUMARO_PICTURES>\<name>.bmp"; nothing without the variable.
    void Keep(const char* pszName) const;
    // With LUMARO_PICTURES set, lets the application's bars catch up as at its idle time, waits
    // for the window to show its active caption and for the screen to catch up with its painting
    // (two looks in a row agree), then keeps its picture. Under a heavy load the screen may lag
    // further: make pictures with one test at a time.
    static void KeepOnceShown(HWND hWnd, const char* pszName);
};
