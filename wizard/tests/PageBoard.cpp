// The page board: shows one page of the wizard alone, in a sheet of its own over a PCI S/T
// adapter's line, and saves a picture of it, so that each page can be looked at.
//   wizard_page_board <page> <picture.bmp>
// page: switch, phone, phone-eu, configure, configure-eu, diagnostics, product.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BriPci95LineConfig.h"
#include "HalvexBriCfgApp.h"
#include "PageTestHost.h"
#include "SwitchTypeMap.h"
#include "TestAdapter.h"

namespace {

// Shows a line's pages with sample numbers in a real sheet, selects one by its index and copies
// the sheet's pixels from the screen into a 24-bit bitmap file. The application's mode fields have
// to be set before the line's Init, which chooses the pages by them. The windows must then have
// painted before the copy, because it takes what the screen shows. The exit code is 0 for a
// written picture, 1 for a failure and 2 for wrong arguments.
bool SavePicture(HWND window, const char* path) {
    RECT rect;
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height makes the rows run bottom-up, as a bitmap file stores them, so the bits
    // can be written unchanged.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(memory, old);
    // Rows are padded to a multiple of four bytes: a width of 101 needs 303 bytes and takes 304.
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + stride * static_cast<DWORD>(height);
    FILE* out = fopen(path, "wb");
    bool written = out && fwrite(&file, sizeof file, 1, out) == 1 &&
                   fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
                   fwrite(bits, stride * static_cast<DWORD>(height), 1, out) == 1;
    if (out) fclose(out);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return written;
}

// Lets the windows paint everything they have to.
void Settle() {
    MSG msg;
    // Painting can cause further messages, so one pass is not enough. An idle round waits up to 25
    // ms, which makes about half a second in total.
    for (int round = 0; round < 20; ++round) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 25, QS_ALLINPUT);
    }
}

// The pages' animation, written where the wizard writes it at start.
void WriteAnimation(const char* path) {
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(181), "AVI");
    // A missing resource passes on as null, so the file is not even opened; the page is then shown
    // without its animation.
    HGLOBAL data = found ? LoadResource(nullptr, found) : nullptr;
    FILE* out = data ? fopen(path, "wb") : nullptr;
    if (!out) return;
    fwrite(LockResource(data), SizeofResource(nullptr, found), 1, out);
    fclose(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: wizard_page_board <page> <picture.bmp>\n");
        return 2;
    }
    const std::string page = argv[1];
    CHalvexBriCfgApp& app = WizardApp();
    // A test for the beginning of the name, so that phone-eu counts as an install page too.
    app.m_installMode = page.rfind("switch", 0) == 0 || page.rfind("phone", 0) == 0;
    app.m_european = page.find("-eu") != std::string::npos;
    app.m_animationFile = "GlobeTmp.avi";
    WriteAnimation(app.m_animationFile);
    app.m_platformId = 1;

    CSwitchTypeMap table;
    table.BuildFullTable();
    wizard_test::TestAdapter adapter{7};
    adapter.m_sidePicture = 136;
    adapter.m_titleId = 190;
    adapter.m_firmwareFile = "70431907.bin";
    app.m_adapters.Add(&adapter);

    auto* line = new CBriPci95LineConfig;
    line->Init(nullptr, 0, 0);
    line->SetSwitchTable(&table);
    // Set after Init, which leaves a new line with one terminal.
    line->m_terminalCount = 2;
    line->m_dn[0] = app.m_european ? "4930123456" : "2065551234";
    line->m_dn[1] = app.m_european ? "4930123457" : "5551235";
    if (app.m_european) {
        line->m_switchStyle = 2;
        line->m_subAddress[0] = "1";
    } else {
        line->m_spid[0] = "20655512340101";
        line->m_spid[1] = "55512350101";
    }

    // The index depends on the mode: install mode has the switch and phone pages, set-up mode has
    // configure, diagnostics and product. An unknown name shows the first page of set-up mode.
    int index = 0;
    if (page == "diagnostics") index = 1;
    if (page == "product") index = 2;
    if (page.rfind("phone", 0) == 0) index = 1;

    int status = 1;
    {
        // The inner block ends the sheet and its host before the line, whose pages they show, is
        // deleted.
        wizard_test::TestPageHost host;
        wizard_test::PageSheet sheet(app.m_installMode != 0);
        std::vector<CPropertyPage*> pages;
        line->CollectPages(line->m_pageGroups.at(0), pages);
        if (sheet.Show(pages) && sheet.sheet.SetActivePage(index)) {
            // Brought to the front at the screen's corner, as a window lying over it would end up
            // in the picture.
            SetWindowPos(sheet.sheet.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
            Settle();
            status = SavePicture(sheet.sheet.m_hWnd, argv[2]) ? 0 : 1;
        }
    }
    delete line;
    app.m_adapters.RemoveAll();
    return status;
}
