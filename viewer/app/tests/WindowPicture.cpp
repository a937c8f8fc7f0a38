/*
 * Turns windows and drawings into arrays of pixels, compares their colours and writes them as
 * bitmap files. Of copies a window's rectangle from the screen and Drawn runs a drawing off the
 * screen; both hand a callback to Picture, which owns the memory device context and the bitmap and
 * reads the pixels back. KeepOnceShown takes one picture after another until the window has
 * settled, then has Keep write the last one.
 */
#include "WindowPicture.h"

#include <cstdlib>

#include "CDC.h"
#include <fstream>

#include "CWinApp.h"
#include "MessagePump.h"

namespace {
// The picture of what fill draws into a memory bitmap of the size.
WindowPicture Picture(int nWidth, int nHeight, const std::function<void(HDC)>& fill) {
    WindowPicture picture;
    picture.width = nWidth;
    picture.height = nHeight;
    // An empty size gives a picture without pixels; At and HasOtherThan check against width and
    // height, so they read nothing from it.
    if (nWidth <= 0 || nHeight <= 0) return picture;
    HDC hScreen = GetDC(nullptr);
    HDC hMemory = CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, nWidth, nHeight);
    HGDIOBJ hOld = SelectObject(hMemory, hBitmap);
    fill(hMemory);
    // GetDIBits needs the bitmap to be selected into no device context, so it is taken out before
    // the read.
    SelectObject(hMemory, hOld);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits(static_cast<size_t>(picture.width) * picture.height);
    GetDIBits(hMemory, hBitmap, 0, static_cast<UINT>(picture.height), bits.data(), &info, DIB_RGB_COLORS);
    picture.pixels.reserve(bits.size());
    // The bitmap's pixels have blue in the low byte and a COLORREF has red there: 0x00112233 is
    // stored as 0x00332211.
    for (DWORD b : bits) picture.pixels.push_back(RGB((b >> 16) & 0xFF, (b >> 8) & 0xFF, b & 0xFF));
    DeleteObject(hBitmap);
    DeleteDC(hMemory);
    ReleaseDC(nullptr, hScreen);
    return picture;
}
}  // namespace

WindowPicture WindowPicture::Of(HWND hWnd) {
    RedrawWindow(hWnd, nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT rect;
    GetWindowRect(hWnd, &rect);
    return Picture(rect.right - rect.left, rect.bottom - rect.top, [&](HDC hMemory) {
        HDC hScreen = GetDC(nullptr);
        BitBlt(hMemory, 0, 0, rect.right - rect.left, rect.bottom - rect.top, hScreen, rect.left, rect.top, SRCCOPY);
        ReleaseDC(nullptr, hScreen);
    });
}

WindowPicture WindowPicture::Drawn(int nWidth, int nHeight, const std::function<void(CDC&)>& draw) {
    return Picture(nWidth, nHeight, [&](HDC hMemory) {
        PatBlt(hMemory, 0, 0, nWidth, nHeight, WHITENESS);
        CDC dc;
        dc.m_hDC = hMemory;
        draw(dc);
        // The handle belongs to Picture, which still reads and deletes it, so dc gives it up
        // before its destructor runs.
        dc.m_hDC = nullptr;
    });
}

bool WindowPicture::HasOtherThan(const RECT& rect, COLORREF colour) const {
    // The rectangle may reach beyond the picture on any side; the parts outside are passed over.
    for (int y = rect.top; y < rect.bottom && y < height; ++y)
        for (int x = rect.left; x < rect.right && x < width; ++x)
            if (y >= 0 && x >= 0 && pixels[static_cast<size_t>(y) * width + x] != colour) return true;
    return false;
}

void WindowPicture::Keep(const char* pszName) const {
    const char* pszFolder = std::getenv("LUMARO_PICTURES");
    if (!pszFolder || width <= 0) return;
    std::ofstream file(std::string(pszFolder) + "\\" + pszName + ".bmp", std::ios::binary);
    BITMAPFILEHEADER header = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    // A negative height marks the rows as top to bottom, the order of pixels. With four bytes a
    // pixel, rows need no padding.
    info.biHeight = -height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    const DWORD nBits = static_cast<DWORD>(pixels.size() * 4);
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + nBits;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(&info), sizeof info);
    for (COLORREF c : pixels) {
        const DWORD b = GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16;
        file.write(reinterpret_cast<const char*>(&b), 4);
    }
}

void WindowPicture::KeepOnceShown(HWND hWnd, const char* pszName) {
    if (!std::getenv("LUMARO_PICTURES")) return;
    // The bars catch up as at the program's idle time (the tests run no message loop of it).
    if (CWinApp* pApp = AfxGetApp()) pApp->OnIdle(0);
    WindowPicture picture;
    // Each look is compared with the one before, starting from an empty picture, so a window with
    // any area needs at least two.
    support::PumpUntil([&] {
        const WindowPicture last = picture;
        picture = Of(hWnd);
        return picture.ShowsActiveCaption() && picture.pixels == last.pixels;
    });
    picture.Keep(pszName);
}
