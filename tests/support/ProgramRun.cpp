#include "ProgramRun.h"

#include "MessagePump.h"

namespace support {

ProgramRun::~ProgramRun() {
    if (m_info.hProcess) {
        if (IsRunning()) {
            TerminateProcess(m_info.hProcess, 1);
            WaitForSingleObject(m_info.hProcess, 5000);
        }
        CloseHandle(m_info.hProcess);
        CloseHandle(m_info.hThread);
    }
    if (m_job) CloseHandle(m_job);
}

bool ProgramRun::Start(const std::string& program, const std::string& arguments, const char* workDir) {
    std::string commandLine = "\"" + program + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // The job's processes end when the test's process ends, however it ends.
    m_job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!m_job || !SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &limits, sizeof limits))
        return false;
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        nullptr, workDir, &startup, &m_info))
        return false;
    // Started suspended, so that it is in the job before it can start anything itself.
    if (!AssignProcessToJobObject(m_job, m_info.hProcess)) {
        TerminateProcess(m_info.hProcess, 1);
        return false;
    }
    ResumeThread(m_info.hThread);
    return true;
}

bool ProgramRun::IsRunning() const {
    // A zero timeout only polls: the handle is signalled once the process has ended, so
    // WAIT_TIMEOUT means it still runs.
    return m_info.hProcess && WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT;
}

bool ProgramRun::WaitForExit(DWORD timeoutMs, DWORD& exitCode) {
    if (!m_info.hProcess || !PumpUntil([this] { return !IsRunning(); }, timeoutMs)) return false;
    return GetExitCodeProcess(m_info.hProcess, &exitCode) != 0;
}

namespace {
struct WindowSearch { DWORD processId; const char* windowClass; const char* title; HWND found; };

// Returning TRUE moves on to the next window; FALSE ends the enumeration at the first match.
BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
    char text[256] = "";
    if (search->windowClass) {
        GetClassNameA(window, text, sizeof text);
        if (lstrcmpA(text, search->windowClass) != 0) return TRUE;
    }
    if (search->title) {
        GetWindowTextA(window, text, sizeof text);
        if (lstrcmpA(text, search->title) != 0) return TRUE;
    }
    search->found = window;
    return FALSE;
}
}  // namespace

HWND WaitForWindow(DWORD processId, const char* windowClass, const char* title, DWORD timeoutMs) {
    WindowSearch search = {processId, windowClass, title, nullptr};
    PumpUntil([&search] {
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, timeoutMs);
    return search.found;
}

std::string WindowsDir() {
    char dir[MAX_PATH] = "";
    GetWindowsDirectoryA(dir, sizeof dir);
    return dir;
}

std::string SystemDir() {
    char dir[MAX_PATH] = "";
    GetSystemDirectoryA(dir, sizeof dir);
    return dir;
}

std::string ProgramFolder() { return "C:\\Corvanta"; }

std::string BuiltFile(const std::string& name) {
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string dir = self;
    // C:\out\tests.exe with name a.exe gives C:\out\a.exe. Without a backslash npos + 1 wraps to
    // 0, leaving the bare name.
    return dir.substr(0, dir.find_last_of('\\') + 1) + name;
}

}  // namespace support
