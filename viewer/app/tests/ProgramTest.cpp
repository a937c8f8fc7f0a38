// Lumaro.exe itself on a machine of its own: one copy at a time, saved logs opened through the
// Open Log File dialog, and the recent-file list that the program keeps in its profile across runs.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "MessagePump.h"
#include "ProgramRun.h"
#include "TraceLogFormat.h"
#include "TraceTestSupport.h"

namespace {
const char kProgram[] = "C:\\Corvanta\\Lumaro.exe";
const char kFrameClass[] = "AfxMDIFrame40d";
const UINT kOpenLogFile = 32791;
const int kPaneFirst = 0xE900;  // the MDI client
const int kFileNameBox = 0x47C;  // the file dialog's name box

// One run of the program, looked at from outside through its windows.
class LumaroRun {
public:
    bool Start() {
        if (!m_program.Start(kProgram, "", "C:\\Corvanta")) return false;
        m_hWndMain = support::WaitForWindow(m_program.Id(), kFrameClass, nullptr);
        return m_hWndMain != nullptr;
    }
    HWND Main() const { return m_hWndMain; }
    support::ProgramRun& Program() { return m_program; }
    // The document windows open in the main frame.
    int DocumentWindows() const {
        int count = 0;
        for (HWND h = GetWindow(GetDlgItem(m_hWndMain, kPaneFirst), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            if (GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_MDICHILD) ++count;
        return count;
    }
    // Open Log File, then the dialog answered with this path (OK) or with Cancel (empty path).
    bool OpenLogFile(const std::string& path) {
        PostMessageA(m_hWndMain, WM_COMMAND, MAKEWPARAM(kOpenLogFile, 0), 0);
        HWND dialog = support::WaitForWindow(m_program.Id(), "#32770", "Open");
        if (!dialog) return false;
        if (path.empty()) return PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        HWND box = GetDlgItem(dialog, kFileNameBox);
        if (!box) return false;
        SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
        return PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    }
    bool Close(DWORD& exitCode) {
        PostMessageA(m_hWndMain, WM_CLOSE, 0, 0);
        return m_program.WaitForExit(20000, exitCode);
    }

private:
    support::ProgramRun m_program;
    HWND m_hWndMain = nullptr;
};

std::string RecentFile(int n) {
    char value[MAX_PATH] = "";
    std::string key = "File" + std::to_string(n);
    GetPrivateProfileStringA("Recent File List", key.c_str(), "", value, sizeof value,
                             (support::WindowsDir() + "\\Lumaro.ini").c_str());
    return value;
}

// A log of one TEI request, written where the program can open it.
std::string WriteLog(const std::string& path) {
    auto header = BuildTraceFileHeader(TraceLogTime{5, 3, 1998, 7, 8, 9});
    Bytes file(header.begin(), header.end());
    Bytes record = DchFileRecord(kFromTe, Hex("FC FF 03 0F 5A 3C 01 FF"));
    file.insert(file.end(), record.begin(), record.end());
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(h, file.data(), static_cast<DWORD>(file.size()), &written, nullptr);
    CloseHandle(h);
    return path;
}

int FramesOfTheProgram() {
    int count = 0;
    for (HWND h = FindWindowA(kFrameClass, nullptr); h; h = FindWindowExA(nullptr, h, kFrameClass, nullptr)) ++count;
    return count;
}
}  // namespace

TEST(ViewerProgram, ASecondCopyRestoresTheFirstAndEnds) {
    LumaroRun first;
    ASSERT_TRUE(first.Start());
    PostMessageA(first.Main(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(support::PumpUntil([&] { return IsIconic(first.Main()) != FALSE; }));

    support::ProgramRun second;
    ASSERT_TRUE(second.Start(kProgram, "", "C:\\Corvanta"));
    DWORD exitCode = 0;
    ASSERT_TRUE(second.WaitForExit(20000, exitCode));
    EXPECT_TRUE(support::PumpUntil([&] { return IsIconic(first.Main()) == FALSE; }));
    EXPECT_TRUE(first.Program().IsRunning());
    EXPECT_EQ(FramesOfTheProgram(), 1);
    EXPECT_TRUE(first.Close(exitCode));
}

TEST(ViewerProgram, OpensASavedLogAndRemembersItAcrossRuns) {
    std::string path = WriteLog("C:\\Corvanta\\call.log");
    {
        LumaroRun run;
        ASSERT_TRUE(run.Start());
        // Cancel opens nothing.
        ASSERT_TRUE(run.OpenLogFile(""));
        ASSERT_TRUE(support::PumpUntil([&] { return !support::WaitForWindow(run.Program().Id(), "#32770", "Open", 0); }));
        EXPECT_EQ(run.DocumentWindows(), 0);
        ASSERT_TRUE(run.OpenLogFile(path));
        ASSERT_TRUE(support::PumpUntil([&] { return run.DocumentWindows() == 1; }));
        DWORD exitCode = 0;
        ASSERT_TRUE(run.Close(exitCode));
    }
    EXPECT_EQ(RecentFile(1), path);
    {
        // The next run reads the list and writes it back at its end.
        LumaroRun run;
        ASSERT_TRUE(run.Start());
        DWORD exitCode = 0;
        ASSERT_TRUE(run.Close(exitCode));
    }
    EXPECT_EQ(RecentFile(1), path);
    EXPECT_EQ(RecentFile(2), "");
}
