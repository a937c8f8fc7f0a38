/*
 * Puts property pages into a real sheet window and drives their controls with the messages that
 * user input would cause, then reads the controls back. The input helpers use SendMessageA, so a
 * page's handlers have run by the time a helper returns. A separate hidden window serves as the
 * application's main window and counts the WM_LINE_MODIFIED messages it gets. Its window procedure
 * finds the counting object through one pointer for the whole file, so only one such object can
 * count at a time.
 */
#include "PageTestHost.h"

#include <cstring>

#include "AfxGlobals.h"
#include "BriLineConfig.h"
#include "CWinApp.h"
#include "MessagePump.h"

namespace wizard_test {

bool PageSheet::Show(const std::vector<CPropertyPage*>& pages) {
    for (CPropertyPage* page : pages) sheet.AddPage(page);
    if (!sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0)) return false;
    // The tests follow the keyboard focus, which only the active window's controls get.
    SetForegroundWindow(sheet.m_hWnd);
    support::PumpPending();
    return true;
}

namespace {
const char* kNoticeClass = "PageTestMainWindow";
// Proc is a static callback without an object of its own, so the constructor leaves the object
// here and the destructor clears it.
NoticeWindow* g_notices = nullptr;
}  // namespace

NoticeWindow::NoticeWindow() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kNoticeClass;
    // The class stays registered after the window is gone. A later NoticeWindow fails to register
    // it again, which does no harm, as CreateWindowA finds the existing class.
    RegisterClassA(&wc);
    g_notices = this;
    m_wnd.Attach(
        CreateWindowA(kNoticeClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr));
    AfxGetApp()->m_pMainWnd = &m_wnd;
}

NoticeWindow::~NoticeWindow() {
    AfxGetApp()->m_pMainWnd = nullptr;
    ::DestroyWindow(m_wnd.Detach());
    g_notices = nullptr;
}

LRESULT CALLBACK NoticeWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LINE_MODIFIED && g_notices) {
        ++g_notices->notices;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void Type(HWND edit, const std::string& text) {
    // The user types at the end of what the field holds, whatever was selected before.
    SendMessageA(edit, EM_SETSEL, 0x7FFF, 0x7FFF);
    // The cast stops sign extension: where char is signed, the byte 0xE9 would otherwise arrive as
    // 0xFFFFFFE9 in a 32-bit WPARAM.
    for (char c : text) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
}

void Paste(HWND edit, const std::string& text) {
    // The range 0 to -1 selects the whole text, so the paste replaces what the field held.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void Click(HWND button) {
    SendMessageA(button, BM_CLICK, 0, 0);
}

void SelectInList(HWND list, const char* text) {
    int index = static_cast<int>(
        SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
    // A text that is not in the list gives LB_ERR (-1), which clears the selection here; the
    // notice still goes out.
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // LB_SETCURSEL does not tell the parent about the change, so the notice that a user's click
    // would cause is sent by hand.
    SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

void SelectInCombo(HWND combo, const char* text) {
    int index = static_cast<int>(
        SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL is as silent towards the parent as its list box counterpart.
    SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
}

std::string Text(HWND control) {
    char text[512] = {};
    GetWindowTextA(control, text, sizeof text);
    return text;
}

std::string Selected(HWND list) {
    int index = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
    if (index < 0) return "";
    char text[256] = {};
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

std::vector<std::string> Items(HWND control) {
    char className[32] = {};
    GetClassNameA(control, className, sizeof className);
    // List and combo boxes use different message numbers for the same questions. Any class other
    // than "ListBox" is asked as a combo box.
    bool list = strcmp(className, "ListBox") == 0;
    int count = static_cast<int>(SendMessageA(control, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        SendMessageA(control, list ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

int Caret(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // With text selected this is the start of the selection; with none, start and end are both the
    // caret position.
    return static_cast<int>(start);
}

}  // namespace wizard_test
