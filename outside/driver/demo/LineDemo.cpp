// zavdemo.exe: the demo of the viewer on a machine. Waits for the viewer's main frame, opens the
// adapter and starts the trace through the viewer's own commands, then plays the simulated
// line's traffic through simulation control, paced so that a watcher sees it arrive: layer 1
// activation with TEI assignment and link establishment, a call set up, held, cleared. Last it
// selects the call's SETUP in the trace window, so that its decode tree and dump show.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>

#include "SimControl.h"

namespace {

constexpr UINT kOpenDevice = 0xE101;  // the viewer's "Open Adapter..." command
constexpr UINT kTraceStart = 32771;
// The SETUP's row: after the layer 1 drop (3 records), the line coming up with both links (12)
// and the call's text.
constexpr int kSetupRow = 16;

DWORD Traffic(HANDLE device, uint32_t script, uint32_t link = 1) {
    ZavSimCommand command = {};
    command.command = ZAV_SIM_TRAFFIC;
    command.u.traffic.script = script;
    command.u.traffic.link = link;
    DWORD transferred = 0;
    return DeviceIoControl(device, ZAV_IOCTL_SIM_CONTROL, &command, sizeof command, nullptr, 0,
                           &transferred, nullptr)
               ? 0
               : GetLastError();
}

// Waits up to limitMs for the condition, looking every 100 ms.
template <typename Condition>
bool WaitFor(Condition condition, DWORD limitMs) {
    for (DWORD waited = 0; waited < limitMs; waited += 100) {
        if (condition()) return true;
        Sleep(100);
    }
    return condition();
}

HWND MdiClientOf(HWND hWndMain) { return FindWindowExA(hWndMain, nullptr, "MDIClient", nullptr); }

// The first window of the class below hWndParent, at any depth.
HWND FindDescendant(HWND hWndParent, const char* pszClass) {
    for (HWND hChild = GetWindow(hWndParent, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        char name[64] = "";
        GetClassNameA(hChild, name, sizeof name);
        if (lstrcmpiA(name, pszClass) == 0) return hChild;
        if (HWND hFound = FindDescendant(hChild, pszClass)) return hFound;
    }
    return nullptr;
}

// Selects the list's row of the call's SETUP, as the keyboard would, and opens the decode tree's
// layer 2 and layer 3 branches and the first information element.
void ShowTheSetup(HWND hWndMain, int nRow) {
    HWND hList = FindDescendant(hWndMain, "SysListView32");
    HWND hTree = FindDescendant(hWndMain, "SysTreeView32");
    if (!hList || !hTree) return;
    SendMessageA(hList, WM_KEYDOWN, VK_HOME, 0);
    for (int i = 0; i < nRow; ++i) SendMessageA(hList, WM_KEYDOWN, VK_DOWN, 0);
    const LPARAM frame = SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
    const LPARAM layer2 = frame ? SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_NEXT, frame) : 0;
    const LPARAM layer3 = layer2 ? SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_NEXT, layer2) : 0;
    if (layer3) {
        SendMessageA(hTree, TVM_EXPAND, TVE_EXPAND, layer3);
        SendMessageA(hTree, TVM_EXPAND, TVE_EXPAND, SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_CHILD, layer3));
    }
    if (layer2) SendMessageA(hTree, TVM_EXPAND, TVE_EXPAND, layer2);
    if (frame) SendMessageA(hTree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, frame);
}

}  // namespace

int main() {
    HWND hWndMain = nullptr;
    if (!WaitFor([&] { return (hWndMain = FindWindowA("AfxMDIFrame40d", nullptr)) != nullptr; }, 30000)) {
        std::fprintf(stderr, "zavdemo: the viewer's main frame did not appear\n");
        return 1;
    }
    HANDLE device = CreateFileA("\\\\.\\ZAVUDEREZ", GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "zavdemo: the driver is not running\n");
        return 1;
    }
    Sleep(1000);
    PostMessageA(hWndMain, WM_COMMAND, MAKEWPARAM(kOpenDevice, 0), 0);
    if (!WaitFor([&] { return GetWindow(MdiClientOf(hWndMain), GW_CHILD) != nullptr; }, 15000)) {
        std::fprintf(stderr, "zavdemo: the adapter's trace window did not open\n");
        return 1;
    }
    Sleep(500);
    PostMessageA(hWndMain, WM_COMMAND, MAKEWPARAM(kTraceStart, 0), 0);
    Sleep(1000);
    // The line comes up, a call is made and cleared; the pauses are the demo's pace.
    const struct {
        uint32_t script;
        DWORD pauseMs;
    } steps[] = {
        {ZAV_TRAFFIC_L1_DROP, 1500}, {ZAV_TRAFFIC_LINE_UP, 2000}, {ZAV_TRAFFIC_CALL, 3000},
        {ZAV_TRAFFIC_CLEAR, 0},
    };
    for (const auto& step : steps) {
        Traffic(device, step.script);
        Sleep(step.pauseMs);
    }
    CloseHandle(device);
    ShowTheSetup(hWndMain, kSetupRow);
    return 0;
}
