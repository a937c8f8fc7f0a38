// Starts a program of ours on the test machine and waits for it with a time limit, pumping the
// test thread's messages meanwhile (so that the message-box responder can answer it).
#pragma once
#include <windows.h>

#include <string>

namespace support {

class ProgramRun {
public:
    ProgramRun() = default;
    // A program still running here is ended: the test has already failed. The program and what it
    // starts run in a job that ends with the test's process, also when the test dies without
    // reaching this (killed at its time limit, or ended early).
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // program: the file to run; arguments: the rest of the command line; workDir: nullptr for ours.
    bool Start(const std::string& program, const std::string& arguments = "", const char* workDir = nullptr);
    // TRUE when the program ended within the limit; its exit code in exitCode.
    bool WaitForExit(DWORD timeoutMs, DWORD& exitCode);
    bool IsRunning() const;
    DWORD Id() const { return m_info.dwProcessId; }
    HANDLE Process() const { return m_info.hProcess; }

private:
    PROCESS_INFORMATION m_info = {};
    HANDLE m_job = nullptr;  // kills its processes when its last handle closes
};

// The first visible top-level window of the process with this class (nullptr: any) and title
// (nullptr: any), waiting for it up to timeoutMs.
HWND WaitForWindow(DWORD processId, const char* windowClass, const char* title, DWORD timeoutMs = 10000);

// Where things are on the machine.
std::string WindowsDir();
std::string SystemDir();
std::string ProgramFolder();  // the set's program folder, C:\Corvanta
// A file beside the running test executable (the build's programs and test helpers).
std::string BuiltFile(const std::string& name);

}  // namespace support
