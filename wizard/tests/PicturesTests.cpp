// The wizard's pictures load from its resources at their sizes and colour depths, the tree's
// strip gives the image list its state images, and the animation opens and plays in an MCI
// window, drawn as the globe (not as noise).
#include <windows.h>
#include <commctrl.h>
#include <vfw.h>

#include <gtest/gtest.h>

#include <string>

#include "MessagePump.h"
#include "PicturesRes.h"
#include "TempFolder.h"

namespace {

struct PictureCase {
    int id;
    const char* role;
    int width, height, bits;
};

const PictureCase kPictures[] = {
    {IDB_TREE_STATES, "tree state images", 45, 15, 4},
    {IDB_SIDE_PCI_ST, "side picture PCI S/T", 356, 72, 8},
    {IDB_SIDE_PCI_U, "side picture PCI U", 356, 72, 8},
    {IDB_SIDE_ONDO_ST, "side picture Ondo S/T", 356, 72, 8},
    {IDB_SIDE_ONDO_U, "side picture Ondo U", 356, 72, 8},
    {IDB_STATUS_STOP, "dialog status: stop", 32, 32, 4},
    {IDB_STATUS_YIELD, "dialog status: yield", 32, 32, 4},
    {IDB_STATUS_GO, "dialog status: go", 32, 32, 4},
    {IDB_STATUS_UNKNOWN, "dialog status: unknown", 32, 32, 4},
    {IDB_DIAG_STOP, "diagnostics status: stop", 50, 50, 4},
    {IDB_DIAG_GO, "diagnostics status: go", 50, 50, 4},
    {IDB_DIAG_YIELD, "diagnostics status: yield", 50, 50, 4},
    {IDB_DIAG_UNKNOWN, "diagnostics status: unknown", 50, 50, 4},
};

TEST(Pictures, LoadAtTheirSizesAndDepths) {
    for (const auto& c : kPictures) {
        HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(c.id),
                                                         IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_NE(bitmap, nullptr) << c.role;
        DIBSECTION dib = {};
        ASSERT_EQ(GetObjectA(bitmap, sizeof dib, &dib), static_cast<int>(sizeof dib)) << c.role;
        EXPECT_EQ(dib.dsBmih.biWidth, c.width) << c.role;
        EXPECT_EQ(dib.dsBmih.biHeight, c.height) << c.role;
        EXPECT_EQ(dib.dsBmih.biBitCount, c.bits) << c.role;
        DeleteObject(bitmap);
    }
}

// The setup dialog's image list: images 15 pixels wide, no mask; state image 0 is "none", 1 the
// adapter and 2 the line, so the strip must hold three.
TEST(Pictures, TreeStripMakesTheStateImages) {
    HIMAGELIST list = ImageList_LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_TREE_STATES), 15, 0,
                                           CLR_NONE, IMAGE_BITMAP, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(list), 3);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(list, &cx, &cy);
    EXPECT_EQ(cx, 15);
    EXPECT_EQ(cy, 15);
    ImageList_Destroy(list);
}

// The animation resource as the program writes it to its animation file at start.
std::string AnimationBytes() {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(IDR_GLOBE_AVI), "AVI");
    if (!found) return {};
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return data ? std::string(data, SizeofResource(module, found)) : std::string();
}

bool IsSilver(COLORREF c) { return c == RGB(192, 192, 192); }
// The globe's sea and land: blue or green clearly above red. Noise or a wrong palette fails.
bool IsGlobeColour(COLORREF c) {
    return GetBValue(c) > GetRValue(c) + 40 || GetGValue(c) > GetRValue(c) + 40;
}

TEST(Pictures, AnimationPlaysAsAnEightBitGlobe) {
    const std::string avi = AnimationBytes();
    ASSERT_GT(avi.size(), 12u);
    EXPECT_EQ(avi.substr(0, 4), "RIFF");
    EXPECT_EQ(avi.substr(8, 4), "AVI ");

    support::TempFolder folder;
    const std::string file = folder.File("GlobeTmp.avi");
    ASSERT_TRUE(support::WriteFile(file, avi));

    // Its frames are 8-bit with a palette of their own: the system's MCI window on a page draws
    // 24-bit frames as noise.
    AVIFileInit();
    PAVISTREAM stream = nullptr;
    ASSERT_EQ(AVIStreamOpenFromFileA(&stream, file.c_str(), streamtypeVIDEO, 0, OF_READ, nullptr), 0);
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } format = {};
    LONG size = sizeof format;
    EXPECT_EQ(AVIStreamReadFormat(stream, 0, &format, &size), 0);
    EXPECT_EQ(format.header.biBitCount, 8);
    EXPECT_EQ(format.header.biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(format.header.biClrUsed, 256u);
    EXPECT_EQ(size, static_cast<LONG>(sizeof format));
    EXPECT_EQ(AVIStreamLength(stream), 24);
    AVIStreamRelease(stream);
    AVIFileExit();

    HWND parent = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    // The pages' style: child, visible, no error box, mode notices, no menu, no play bar.
    HWND movie = MCIWndCreateA(parent, GetModuleHandleA(nullptr), 0x5000410A, file.c_str());
    ASSERT_NE(movie, nullptr);
    EXPECT_NE(MCIWndGetDeviceID(movie), 0u);
    EXPECT_EQ(MCIWndGetLength(movie), 24);
    // As on a page: moved onto the placeholder (80 x 75 dialog units in MS Sans Serif 8).
    MoveWindow(movie, 0, 0, 120, 122, FALSE);

    MCIWndPlay(movie);
    EXPECT_TRUE(support::PumpUntil([&] { return MCIWndGetPosition(movie) >= 3; }, 10000));
    EXPECT_EQ(MCIWndGetMode(movie, nullptr, 0), MCI_MODE_PLAY);

    // A drawn frame: the backdrop in the corner, the globe in the middle.
    RECT area = {};
    GetClientRect(movie, &area);
    HDC dc = GetDC(movie);
    const COLORREF corner = GetPixel(dc, 1, 1);
    const COLORREF middle = GetPixel(dc, area.right / 2, area.bottom / 2);
    const COLORREF upper = GetPixel(dc, area.right / 2, area.bottom / 4);
    ReleaseDC(movie, dc);
    EXPECT_TRUE(IsSilver(corner)) << std::hex << corner;
    EXPECT_TRUE(IsGlobeColour(middle)) << std::hex << middle;
    EXPECT_TRUE(IsGlobeColour(upper)) << std::hex << upper;

    MCIWndStop(movie);
    MCIWndDestroy(movie);
    DestroyWindow(parent);
}

}  // namespace
