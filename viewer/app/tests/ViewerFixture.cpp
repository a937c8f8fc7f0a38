/*
 * Answers a modal dialog from a timer while the command that opened it is still running, and
 * reduces the driver's log to the sends a test compares. FileNew publishes its local choice
 * through g_pChoice, and the callback finds the dialog, fills the entries and posts the button.
 * The pointer is valid only during that call, so calls must not nest.
 */
#include "ViewerFixture.h"

#include "CNewTypeDlg.h"

namespace {
// File New's choice, answered from inside its modal loop: its entries read, one picked.
struct NewChoice {
    int nEntry;  // -1: Cancel
    std::vector<std::string> entries;
};
NewChoice* g_pChoice = nullptr;

BOOL CALLBACK FindNewDialog(HWND hWnd, LPARAM lParam) {
    char szTitle[16] = "";
    GetWindowTextA(hWnd, szTitle, sizeof szTitle);
    if (lstrcmpA(szTitle, "New") != 0 || !IsWindowVisible(hWnd)) return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

void CALLBACK AnswerNewChoice(HWND, UINT, UINT_PTR nTimer, DWORD) {
    HWND hDialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindNewDialog, reinterpret_cast<LPARAM>(&hDialog));
    // Until the dialog is visible the timer stays alive and looks again 20 ms later.
    if (hDialog == nullptr || g_pChoice == nullptr) return;
    KillTimer(nullptr, nTimer);
    HWND hList = GetDlgItem(hDialog, CNewTypeDlg::kListId);
    for (int i = 0; i < static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0)); ++i) {
        char szText[64] = "";
        SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(szText));
        g_pChoice->entries.push_back(szText);
    }
    if (g_pChoice->nEntry >= 0) SendMessageA(hList, LB_SETCURSEL, static_cast<WPARAM>(g_pChoice->nEntry), 0);
    // Posted, not sent, so that this callback returns before the dialog handles its button.
    PostMessageA(hDialog, WM_COMMAND, MAKEWPARAM(g_pChoice->nEntry >= 0 ? IDOK : IDCANCEL, BN_CLICKED), 0);
}
}  // namespace

std::vector<std::string> ViewerFixture::FileNew(int nEntry) {
    NewChoice choice = {nEntry, {}};
    g_pChoice = &choice;
    const UINT_PTR nTimer = SetTimer(nullptr, 0, 20, AnswerNewChoice);
    Command(ID_FILE_NEW);
    // Stops the timer when no dialog ever appeared to be answered.
    KillTimer(nullptr, nTimer);
    g_pChoice = nullptr;
    return choice.entries;
}

std::vector<ViewerFixture::Sent> ViewerFixture::SentSince(uint32_t nAfter) {
    std::vector<Sent> sent;
    const ZavSimLog log = driver.Log();
    for (uint32_t i = 0; i < log.count; ++i) {
        const ZavSimLogEntry& e = log.entries[i];
        // The link is the address's second byte: 0x0203 gives link 2.
        if (e.sequence > nAfter && e.request == ZAV_REQ_SEND)
            sent.push_back({e.opcode, static_cast<int>((e.address >> 8) & 0xFF)});
    }
    return sent;
}
