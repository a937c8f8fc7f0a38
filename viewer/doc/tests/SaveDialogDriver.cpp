/*
 * Fills in and closes a save-file dialog from inside a CBT hook while the code under test waits
 * for that dialog. The constructor installs the hook for its own thread; on activation the hook
 * looks for a dialog with a file name field and hands it to Answer. One driver may exist at a
 * time, because the hook finds it through a global pointer.
 */
#include "SaveDialogDriver.h"

#include <dlgs.h>

namespace {
SaveDialogDriver* g_pDriver = nullptr;  // the hook procedure's way back to its driver
}  // namespace

SaveDialogDriver::SaveDialogDriver(std::string strName)
    : m_strName(std::move(strName)),
      m_hHook(SetWindowsHookExA(WH_CBT, CbtHook, nullptr, GetCurrentThreadId())) {
    g_pDriver = this;
}

SaveDialogDriver::~SaveDialogDriver() {
    UnhookWindowsHookEx(m_hHook);
    g_pDriver = nullptr;
}

LRESULT CALLBACK SaveDialogDriver::CbtHook(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_ACTIVATE && g_pDriver != nullptr && !g_pDriver->m_bAnswered) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        char szClass[16] = {};
        GetClassNameA(hWnd, szClass, sizeof szClass);
        HWND hName = GetDlgItem(hWnd, edt1);
        // The name field is either an edit control or a combo box, depending on the dialog's
        // style.
        if (hName == nullptr) hName = GetDlgItem(hWnd, cmb13);
        if (lstrcmpA(szClass, "#32770") == 0 && hName != nullptr) g_pDriver->Answer(hWnd, hName);
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void SaveDialogDriver::Answer(HWND hDialog, HWND hName) {
    char szOffered[MAX_PATH] = {};
    SendMessageA(hName, WM_GETTEXT, sizeof szOffered, reinterpret_cast<LPARAM>(szOffered));
    m_strOffered = szOffered;
    if (m_strName.empty()) {
        PostMessageA(hDialog, WM_COMMAND, IDCANCEL, 0);
    } else {
        SendMessageA(hName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_strName.c_str()));
        // Posted and not sent, so that the dialog finishes its activation before it closes.
        PostMessageA(hDialog, WM_COMMAND, IDOK, 0);
    }
    m_bAnswered = true;
}
