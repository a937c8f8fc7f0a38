#include "ReportRun.h"

#include "MessagePump.h"
#include "TempFolder.h"

namespace wizard_test {

namespace {
constexpr WPARAM kReportHotKey = 1;
}

bool ReportRun::Start(const std::string& arguments) {
    if (!m_boxes.WatchChildren()) return false;
    if (!m_program.Start(support::SystemDir() + "\\Solwen.exe", arguments)) return false;
    m_dialog = support::WaitForWindow(m_program.Id(), "#32770", nullptr, 20000);
    return m_dialog != nullptr;
}

HWND ReportRun::PressCtrlD(DWORD timeoutMs) {
    PostMessageA(m_dialog, WM_HOTKEY, kReportHotKey, MAKELPARAM(MOD_CONTROL, 'D'));
    return support::WaitForWindow(m_program.Id(), "#32770", "Save As", timeoutMs);
}

bool ReportRun::SaveAs(HWND saveDialog, const std::string& path) {
    // The file name box of the save dialog (an edit inside combo box 1148, or edit 1152).
    HWND name = GetDlgItem(saveDialog, 1148);
    if (!name) name = GetDlgItem(saveDialog, 1152);
    if (!name) return false;
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(saveDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    if (!support::PumpUntil([&] { return !IsWindow(saveDialog); }, 20000)) return false;
    // The report is written inside the hot-key message; the dialog answers again once it is done.
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(m_dialog, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &answer) != 0;
}

bool ReportRun::Close() {
    PostMessageA(m_dialog, WM_CLOSE, 0, 0);
    DWORD exitCode = 99;
    return m_program.WaitForExit(30000, exitCode);
}

namespace {
struct ControlSearch {
    int id;
    const char* className;
    HWND found;
};

BOOL CALLBACK MatchControl(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<ControlSearch*>(param);
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (GetDlgCtrlID(window) != search->id || lstrcmpiA(name, search->className) != 0) return TRUE;
    search->found = window;
    return FALSE;
}
}  // namespace

HWND FindControl(HWND root, int id, const char* className) {
    ControlSearch search = {id, className, nullptr};
    EnumChildWindows(root, MatchControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string TextOf(HWND window) {
    char text[512] = {};
    if (window) SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

std::string ReadReport(const std::string& path, bool& crlfEnds) {
    std::string bytes, text;
    crlfEnds = support::ReadFile(path, bytes);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') crlfEnds = crlfEnds && i > 0 && bytes[i - 1] == '\r';
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    return text;
}

}  // namespace wizard_test
