/*
 * Recognises a standard message box, reads what it shows into a MessageBoxSeen, presses its
 * buttons, and turns such a record into a byte block and back. Reading takes caption and text
 * straight from window texts, while icon and buttons are gathered by a callback run over the box's
 * child windows. Packing and unpacking must agree on one layout, because the two ends can be in
 * different processes.
 */
#include "MessageBoxInfo.h"

#include <cstring>

namespace support {

namespace {

struct IconKind { LPCSTR id; UINT style; };
const IconKind kIconKinds[] = {
    {IDI_HAND, MB_ICONHAND},
    {IDI_QUESTION, MB_ICONQUESTION},
    {IDI_EXCLAMATION, MB_ICONEXCLAMATION},
    {IDI_ASTERISK, MB_ICONASTERISK},
};

std::string WindowText(HWND window) {
    char text[2048] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

struct ChildScan { UINT icon = 0; std::vector<int> buttons; };

BOOL CALLBACK ScanChild(HWND child, LPARAM param) {
    auto* scan = reinterpret_cast<ChildScan*>(param);
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    LONG style = GetWindowLongA(child, GWL_STYLE);
    // The box is not shown yet when it is activated: look at the style, not at visibility.
    if (!(style & WS_VISIBLE)) return TRUE;
    if (lstrcmpiA(cls, "Button") == 0) {
        // Buttons are kept in the order in which the child windows are enumerated, each by its
        // control id, which is also the id its press sends.
        scan->buttons.push_back(GetDlgCtrlID(child));
    } else if (lstrcmpiA(cls, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
        HICON shown = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
        for (const auto& kind : kIconKinds)
            if (shown && shown == LoadIconA(nullptr, kind.id)) scan->icon = kind.style;
    }
    return TRUE;
}

}  // namespace

bool IsMessageBox(HWND window) {
    char cls[16] = "";
    if (!window || !IsWindow(window) || !GetClassNameA(window, cls, sizeof cls)) return false;
    return std::strcmp(cls, "#32770") == 0 && GetDlgItem(window, 0xFFFF) != nullptr;
}

MessageBoxSeen ReadMessageBox(HWND box) {
    MessageBoxSeen seen;
    seen.caption = WindowText(box);
    seen.text = WindowText(GetDlgItem(box, 0xFFFF));
    ChildScan scan;
    EnumChildWindows(box, ScanChild, reinterpret_cast<LPARAM>(&scan));
    seen.icon = scan.icon;
    seen.buttons = scan.buttons;
    return seen;
}

void PressMessageBoxButton(HWND box, int buttonId) {
    // Posted rather than sent: the callers are still inside the activation hook, so the box
    // handles the press later from its own message loop.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, buttonId)));
}

// Layout: icon, button count, buttons, caption NUL, text NUL.
std::vector<char> PackMessageBox(const MessageBoxSeen& seen) {
    std::vector<char> out;
    auto put = [&out](const void* p, size_t n) {
        out.insert(out.end(), static_cast<const char*>(p), static_cast<const char*>(p) + n);
    };
    // Two buttons, caption "Hi" and text "Ok?" pack into 4 + 4 + 8 + 3 + 4 = 23 bytes.
    UINT count = static_cast<UINT>(seen.buttons.size());
    put(&seen.icon, sizeof seen.icon);
    put(&count, sizeof count);
    for (int b : seen.buttons) put(&b, sizeof b);
    put(seen.caption.c_str(), seen.caption.size() + 1);
    put(seen.text.c_str(), seen.text.size() + 1);
    return out;
}

bool UnpackMessageBox(const void* data, size_t size, MessageBoxSeen& seen) {
    const char* p = static_cast<const char*>(data);
    const char* end = p + size;
    UINT count = 0;
    if (size < 2 * sizeof(UINT)) return false;
    std::memcpy(&seen.icon, p, sizeof(UINT));
    std::memcpy(&count, p + sizeof(UINT), sizeof(UINT));
    p += 2 * sizeof(UINT);
    // The count is limited first, so the product stays at 64 bytes or less; a count of 2 needs 8
    // bytes left.
    if (count > 16 || static_cast<size_t>(end - p) < count * sizeof(int)) return false;
    seen.buttons.resize(count);
    for (UINT i = 0; i < count; ++i, p += sizeof(int)) std::memcpy(&seen.buttons[i], p, sizeof(int));
    // Both searches stop at the end of the block, so a missing NUL gives false. By then seen may
    // be partly filled; use it only after true.
    const char* nul = static_cast<const char*>(std::memchr(p, 0, end - p));
    if (!nul) return false;
    seen.caption.assign(p, nul);
    p = nul + 1;
    nul = static_cast<const char*>(std::memchr(p, 0, end - p));
    if (!nul) return false;
    seen.text.assign(p, nul);
    return true;
}

}  // namespace support
