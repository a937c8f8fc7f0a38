/*
 * Collects the states of the uninstaller's dialog, which runs in another process. The constructor
 * creates a hidden window and puts its handle into the environment, so a recorder must exist
 * before the program that is to inherit it starts. Watch then hooks the dialog's thread, and each
 * change arrives as WM_COPYDATA and is appended to m_seen. The test's thread has to pump messages
 * meanwhile, because the sender waits for the answer.
 */
#include "StatusRecorder.h"

#include <cstdio>

#include "ProgramRun.h"
#include "ShownStatus.h"

namespace uninstall_test {

namespace {
const char kWindowClass[] = "UninstallStatusRecorder";
}

StatusRecorder::StatusRecorder() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kWindowClass;
    RegisterClassA(&wc);  // fails harmlessly when already registered
    m_window = CreateWindowExA(0, kWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
    // Lets the static WindowProc find its object; messages during creation still see null there.
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    char value[32];
    std::snprintf(value, sizeof value, "%lu", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(m_window)));
    SetEnvironmentVariableA(kStatusRecorderVariable, value);
}

StatusRecorder::~StatusRecorder() {
    // The hook goes before the library that holds its procedure.
    if (m_hook) UnhookWindowsHookEx(m_hook);
    if (m_library) FreeLibrary(m_library);
    SetEnvironmentVariableA(kStatusRecorderVariable, nullptr);
    if (m_window) DestroyWindow(m_window);
}

bool StatusRecorder::Watch(HWND dialog) {
    m_library = LoadLibraryA(support::BuiltFile("uninstall_status_hook.dll").c_str());
    auto hook = m_library ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(m_library, "StatusHook")))
                          : nullptr;
    if (!m_window || !hook) return false;
    // A hook on another process's thread must live in a DLL, which Windows loads there.
    m_hook = SetWindowsHookExA(WH_CALLWNDPROCRET, hook, m_library, GetWindowThreadProcessId(dialog, nullptr));
    return m_hook != nullptr;
}

LRESULT CALLBACK StatusRecorder::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        auto* self = reinterpret_cast<StatusRecorder*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (self && data->cbData == sizeof(ShownStatus)) {
            ShownStatus shown;
            // Copied because the sender's data is valid only while this message is handled.
            memcpy(&shown, data->lpData, sizeof shown);
            shown.text[sizeof shown.text - 1] = '\0';
            self->m_seen.push_back({shown.text, shown.position});
        }
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace uninstall_test
