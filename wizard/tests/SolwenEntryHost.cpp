// Solwen as the whole-program tests run it when they look inside: the program itself, with an
// entry that
// - answers a test's question which status picture the setup dialog's control 1179 shows (the
//   message kAskPicture posted to the dialog, wParam the test's window, which gets the same
//   message back with the bitmap's resource id, 0 for none of them),
// - holds Shift and Ctrl down in its key state as a test asks (kHoldKeysMessage), so that the
//   keys a test posts are read as the user's with those held, whichever window is in front, and
// - once the wizard has ended, leaves the text that HalvexEntry handed out in HalvexEntry.txt in
//   the temporary folder (no file: HalvexEntry was never called).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CWinApp.h"
#include "HalvexBriCfgApp.h"
#include "HostProbe.h"

namespace {
std::vector<char> Pixels(HBITMAP bitmap) {
    BITMAP info = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return {};
    std::vector<char> bits(static_cast<size_t>(info.bmWidthBytes) * static_cast<size_t>(info.bmHeight));
    bits.resize(static_cast<size_t>(GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data())));
    return bits;
}

UINT ShownPicture(HWND dialog) {
    auto shown = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(dialog, 1179, STM_GETIMAGE, IMAGE_BITMAP, 0));
    const std::vector<char> pixels = Pixels(shown);
    for (UINT id : wizard_test::kStatusPictureIds) {
        HBITMAP candidate = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
        const bool same = !pixels.empty() && Pixels(candidate) == pixels;
        DeleteObject(candidate);
        if (same) return id;
    }
    return 0;
}

void HoldKeys(WPARAM keys) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    const struct {
        WPARAM bit;
        int keys[3];
    } kKeys[] = {{wizard_test::kHoldShift, {VK_SHIFT, VK_LSHIFT}}, {wizard_test::kHoldCtrl, {VK_CONTROL, VK_LCONTROL}}};
    for (const auto& key : kKeys)
        for (int vk : key.keys)
            if (vk) state[vk] = (keys & key.bit) ? 0x80 : 0;
    SetKeyboardState(state);
}

LRESULT CALLBACK AnswerProbe(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    static const UINT kAsk = RegisterWindowMessageA(wizard_test::kAskPictureMessage);
    static const UINT kHold = RegisterWindowMessageA(wizard_test::kHoldKeysMessage);
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == kAsk)
        PostMessageA(reinterpret_cast<HWND>(message->wParam), kAsk, ShownPicture(message->hwnd), 0);
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == kHold) HoldKeys(message->wParam);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    HHOOK probe = SetWindowsHookExA(WH_GETMESSAGE, AnswerProbe, nullptr, GetCurrentThreadId());
    const int code = AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
    if (probe) UnhookWindowsHookEx(probe);
    if (const char* result = WizardApp().m_pResultText) {
        char folder[MAX_PATH] = "";
        GetTempPathA(sizeof folder, folder);
        if (FILE* file = std::fopen((std::string(folder) + "HalvexEntry.txt").c_str(), "w")) {
            std::fputs(result, file);
            std::fclose(file);
        }
    }
    return code;
}
