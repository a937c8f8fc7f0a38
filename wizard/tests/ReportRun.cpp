#include "ReportRun.h"

#include <gtest/gtest.h>
#include <commctrl.h>

#include <regex>
#include <sstream>
#include <vector>

#include "MessagePump.h"
#include "TempFolder.h"

namespace wizard_test {

namespace {
constexpr WPARAM kReportHotKey = 1;
const char kDriver[] = "\\System32\\drivers\\zavuderez.sys";
}

bool ReportRun::Start(const std::string& arguments) {
    // Watching comes first, so the program is not started when it cannot be set up.
    if (!m_boxes.WatchChildren()) return false;
    if (!m_program.Start(support::SystemDir() + "\\Solwen.exe", arguments)) return false;
    m_dialog = support::WaitForWindow(m_program.Id(), "#32770", nullptr, 20000);
    return m_dialog != nullptr;
}

HWND ReportRun::PressCtrlD(DWORD timeoutMs) {
    // Posted, not sent: the handler keeps running while the save dialog is open, so a plain send
    // would block here and the dialog would never be answered.
    PostMessageA(m_dialog, WM_HOTKEY, kReportHotKey, MAKELPARAM(MOD_CONTROL, 'D'));
    return support::WaitForWindow(m_program.Id(), "#32770", "Save As", timeoutMs);
}

bool ReportRun::SaveAs(HWND saveDialog, const std::string& path) {
    // The file name box of the save dialog (an edit inside combo box 1148, or edit 1152).
    HWND name = GetDlgItem(saveDialog, 1148);
    if (!name) name = GetDlgItem(saveDialog, 1152);
    if (!name) return false;
    // Sent, so the path is in the box before OK is posted below.
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(saveDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    if (!support::PumpUntil([&] { return !IsWindow(saveDialog); }, 20000)) return false;
    // The report is written inside the hot-key message; the dialog answers again once it is done.
    DWORD_PTR answer = 0;
    // WM_NULL asks for nothing and serves as a probe. The closed dialog alone does not prove that
    // the file is complete. Zero means that no answer came within 30 seconds or the send failed.
    return SendMessageTimeoutA(m_dialog, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &answer) != 0;
}

bool ReportRun::Close() {
    PostMessageA(m_dialog, WM_CLOSE, 0, 0);
    DWORD exitCode = 99;
    // The exit code is not looked at: true tells that the program ended in time, not how.
    return m_program.WaitForExit(30000, exitCode);
}

HWND ReportRun::Sheet() const {
    for (HWND child = GetWindow(m_dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = "";
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpA(name, "#32770") == 0) return child;
    }
    return nullptr;
}

bool ReportRun::FirstPageIsActive() const {
    HWND sheet = Sheet();
    if (!sheet) return false;
    HWND active = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    return active && active == reinterpret_cast<HWND>(SendMessageA(sheet, PSM_INDEXTOHWND, 0, 0));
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
    // Id and class must both match, the class without regard to case; TRUE goes on with the
    // enumeration, FALSE below ends it at the first match.
    if (GetDlgCtrlID(window) != search->id || lstrcmpiA(name, search->className) != 0) return TRUE;
    search->found = window;
    return FALSE;
}
}  // namespace

HWND FindControl(HWND root, int id, const char* className) {
    ControlSearch search = {id, className, nullptr};
    // EnumChildWindows also visits children of children, so controls on a page nested in the
    // dialog are found.
    EnumChildWindows(root, MatchControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string TextOf(HWND window) {
    char text[512] = {};
    // At most 511 characters come back; a null window gives an empty text.
    if (window) SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final line end adds no empty line: "a\n\n" gives "a" and "".
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

namespace {

// The installed file's "FileVersion" text, as its version resource holds it.
std::string FileVersion(const std::string& path) {
    DWORD handle = 0;
    // The size is 0 for a file without version data, which leaves the buffer empty and leads to
    // "(no version)".
    std::vector<char> data(GetFileVersionInfoSizeA(path.c_str(), &handle));
    char* text = nullptr;
    UINT length = 0;
    if (data.empty() || !GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(data.size()), data.data()) ||
        !VerQueryValueA(data.data(), "\\StringFileInfo\\040904B0\\FileVersion", reinterpret_cast<void**>(&text), &length))
        return "(no version)";
    // `text` points into `data`; the returned string copies it before the buffer goes away.
    return text;
}

std::string Replace(std::string text, const std::string& mark, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the mark is not
    // replaced again without end. The mark must not be empty.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

// The expected report with what this machine decides filled in; {DATE} stands for a date and
// time in the "%c" form and is matched as such.
void ExpectReport(const std::string& expectedFile, const std::string& report) {
    std::string expected;
    ASSERT_TRUE(support::ReadFile(support::BuiltFile(expectedFile), expected)) << expectedFile;
    char user[256] = {}, machine[256] = {};
    DWORD size = sizeof user;
    GetUserNameA(user, &size);
    size = sizeof machine;
    GetComputerNameA(machine, &size);
    OSVERSIONINFOA version = {};
    // GetVersionExA needs the structure's size set beforehand, or it fails.
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    WIN32_FILE_ATTRIBUTE_DATA driver = {};
    // If the driver is absent, the zeroed structure makes {SIZE} 0.
    GetFileAttributesExA((support::WindowsDir() + kDriver).c_str(), GetFileExInfoStandard, &driver);
    expected = Replace(expected, "{USER}", user);
    expected = Replace(expected, "{MACHINE}", machine);
    expected = Replace(expected, "{BUILD}", std::to_string(version.dwBuildNumber));
    expected = Replace(expected, "{CSD}", version.szCSDVersion);
    expected = Replace(expected, "{SIZE}", std::to_string(driver.nFileSizeLow));
    expected = Replace(expected, "{FILEVERSION}", FileVersion(support::WindowsDir() + kDriver));

    const std::vector<std::string> want = Lines(expected), got = Lines(report);
    const std::regex date(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d)");
    // Runs to the longer of the two, so a missing or an extra line shows up as "(no line)".
    for (size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "(no line)";
        const std::string g = i < got.size() ? got[i] : "(no line)";
        const size_t mark = w.find("{DATE}");
        if (mark != std::string::npos) {
            // The text before the mark must be equal and the whole rest of the line a date and
            // time. Expected text behind {DATE} is not compared, so the mark belongs at the end of
            // its line.
            EXPECT_TRUE(g.compare(0, mark, w, 0, mark) == 0 && std::regex_match(g.substr(std::min(mark, g.size())), date))
                << "line " << i + 1 << ": " << g;
        } else {
            EXPECT_EQ(w, g) << "line " << i + 1;
        }
    }
}


std::string ReadReport(const std::string& path, bool& crlfEnds) {
    std::string bytes, text;
    // Starts as false when the file cannot be read; after that a single bare line feed makes it
    // false for good.
    crlfEnds = support::ReadFile(path, bytes);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') crlfEnds = crlfEnds && i > 0 && bytes[i - 1] == '\r';
        // Drops a CR just before LF and keeps a lone one: "a\r\nb\n" becomes "a\nb\n", with
        // crlfEnds false.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    return text;
}

}  // namespace wizard_test
