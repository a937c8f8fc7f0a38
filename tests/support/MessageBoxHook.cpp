// lumaro_msgbox_hook.dll: a CBT hook that the test responder installs system-wide. In a program
// started by the test (it finds the responder's window in the inherited environment) it reports
// each message box as it is activated and presses the button that the responder chose.
#include "MessageBoxInfo.h"

#include <cstdlib>

namespace {
HWND g_lastAnswered = nullptr;

HWND Responder() {
    char value[32] = "";
    if (!GetEnvironmentVariableA(support::kResponderVariable, value, sizeof value)) return nullptr;
    HWND window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoul(value, nullptr, 10)));
    return IsWindow(window) ? window : nullptr;
}
}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam) {
    HWND box = reinterpret_cast<HWND>(wParam);
    DWORD owner = 0;
    if (code == HCBT_ACTIVATE && box != g_lastAnswered && support::IsMessageBox(box) &&
        GetWindowThreadProcessId(box, &owner) && owner == GetCurrentProcessId()) {
        HWND responder = Responder();
        // The responder's own process answers its boxes through its thread hook.
        DWORD responderProcess = 0;
        if (responder) GetWindowThreadProcessId(responder, &responderProcess);
        if (responder && responderProcess != GetCurrentProcessId()) {
            g_lastAnswered = box;
            std::vector<char> packed = support::PackMessageBox(support::ReadMessageBox(box));
            COPYDATASTRUCT data = {0, static_cast<DWORD>(packed.size()), packed.data()};
            DWORD_PTR answer = IDCANCEL;
            SendMessageTimeoutA(responder, WM_COPYDATA, reinterpret_cast<WPARAM>(box),
                                reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, 30000, &answer);
            support::PressMessageBoxButton(box, static_cast<int>(answer));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
