// uninstall_status_hook.dll: a hook on the uninstaller's dialog thread that a test sets. After
// the status line (1000) or the progress bar (1003) has handled a message, it reads both as they
// now show and reports every change to the test's recorder window, named in the inherited
// environment. The report is sent, so the dialog goes on only once the test has it.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cstring>

#include "ShownStatus.h"

using uninstall_test::ShownStatus;

namespace {
bool g_reading = false;  // the hook's own messages to the controls are not reports
bool g_reported = false;
ShownStatus g_last = {};

HWND Recorder() {
    char value[32] = "";
    if (!GetEnvironmentVariableA(uninstall_test::kStatusRecorderVariable, value, sizeof value)) return nullptr;
    HWND window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoul(value, nullptr, 10)));
    return IsWindow(window) ? window : nullptr;
}

void ReportChange(HWND dialog) {
    ShownStatus now = {};
    GetDlgItemTextA(dialog, 1000, now.text, sizeof now.text);
    now.position = static_cast<int>(SendDlgItemMessageA(dialog, 1003, PBM_GETPOS, 0, 0));
    if (g_reported && now.position == g_last.position && std::strcmp(now.text, g_last.text) == 0) return;
    g_last = now;
    g_reported = true;
    if (HWND recorder = Recorder()) {
        COPYDATASTRUCT data = {0, sizeof now, &now};
        DWORD_PTR result = 0;
        SendMessageTimeoutA(recorder, WM_COPYDATA, reinterpret_cast<WPARAM>(dialog),
                            reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, 30000, &result);
    }
}
}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK StatusHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && !g_reading) {
        const int id = GetDlgCtrlID(message->hwnd);
        HWND dialog = GetParent(message->hwnd);
        if ((id == 1000 || id == 1003) && dialog && GetDlgItem(dialog, 1000) && GetDlgItem(dialog, 1003)) {
            g_reading = true;
            ReportChange(dialog);
            g_reading = false;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
