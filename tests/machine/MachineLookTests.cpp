// The machine looks like Windows 95 to every program: the standard colour scheme, no visual
// style, and the fonts that the windows' frames and dialogs draw with.
#include <windows.h>
#include <uxtheme.h>

#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"
#include "TempFolder.h"

namespace {

struct ColourCase {
    int index;
    const char* name;
    COLORREF colour;
};

const ColourCase kColours[] = {
    {COLOR_BTNFACE, "button face", RGB(192, 192, 192)},
    {COLOR_BTNSHADOW, "button shadow", RGB(128, 128, 128)},
    {COLOR_BTNHIGHLIGHT, "button highlight", RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, "3D dark shadow", RGB(0, 0, 0)},
    {COLOR_3DLIGHT, "3D light", RGB(192, 192, 192)},
    {COLOR_ACTIVECAPTION, "active title", RGB(0, 0, 128)},
    {COLOR_GRADIENTACTIVECAPTION, "active title's gradient", RGB(0, 0, 128)},
    {COLOR_CAPTIONTEXT, "title text", RGB(255, 255, 255)},
    {COLOR_INACTIVECAPTION, "inactive title", RGB(128, 128, 128)},
    {COLOR_INACTIVECAPTIONTEXT, "inactive title text", RGB(192, 192, 192)},
    {COLOR_HIGHLIGHT, "selection", RGB(0, 0, 128)},
    {COLOR_MENU, "menu", RGB(192, 192, 192)},
    {COLOR_SCROLLBAR, "scroll bar", RGB(192, 192, 192)},
    {COLOR_WINDOW, "window", RGB(255, 255, 255)},
    {COLOR_BACKGROUND, "desktop", RGB(0, 128, 128)},
    {COLOR_INFOBK, "tool tip", RGB(255, 255, 225)},
};

TEST(MachineLook, HasTheWindows95Colours) {
    for (const auto& c : kColours) {
        EXPECT_EQ(GetSysColor(c.index), c.colour) << c.name;
    }
}

TEST(MachineLook, HasNoVisualStyle) {
    EXPECT_FALSE(IsThemeActive());
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager", 0,
                            KEY_READ, &key),
              ERROR_SUCCESS);
    char value[8] = {};
    DWORD size = sizeof value - 1;
    EXPECT_EQ(RegQueryValueExA(key, "ThemeActive", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_STREQ(value, "0");
}

// The font that a request for the face gets at 8 points: its real face name and character set.
struct Realised {
    std::string face;
    int charset = -1;
};
Realised Realise(const char* face, int charset) {
    LOGFONTA wanted = {};
    wanted.lfHeight = -11;
    wanted.lfCharSet = static_cast<BYTE>(charset);
    lstrcpynA(wanted.lfFaceName, face, LF_FACESIZE);
    HFONT font = CreateFontIndirectA(&wanted);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    char name[LF_FACESIZE] = {};
    GetTextFaceA(dc, LF_FACESIZE, name);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return {name, metrics.tmCharSet};
}

std::string FontsValue(const char* key, const char* name) {
    char value[MAX_PATH] = {};
    DWORD size = sizeof value - 1;
    HKEY fonts = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &fonts) != ERROR_SUCCESS) return {};
    RegQueryValueExA(fonts, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(fonts);
    return value;
}

// The title-bar buttons are letters of the symbol font Marlett; without it the close box shows "r".
TEST(MachineLook, HasTheTitleBarSymbolFont) {
    const Realised marlett = Realise("Marlett", SYMBOL_CHARSET);
    EXPECT_EQ(marlett.face, "Marlett");
    EXPECT_EQ(marlett.charset, SYMBOL_CHARSET);
    EXPECT_TRUE(support::FileExists(support::WindowsDir() + "\\Fonts\\marlett.ttf"));
    for (const char* key : {"Software\\Microsoft\\Windows\\CurrentVersion\\Fonts",
                            "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts"}) {
        EXPECT_EQ(FontsValue(key, "Marlett (TrueType)"), "marlett.ttf") << key;
    }
}

// The dialogs' font, and the frames' and menus' font of Wine's default metrics.
TEST(MachineLook, HasTheDialogAndFrameFonts) {
    EXPECT_EQ(Realise("MS Sans Serif", ANSI_CHARSET).face, "MS Sans Serif");
    EXPECT_EQ(Realise("Tahoma", ANSI_CHARSET).face, "Tahoma");
}

}  // namespace
