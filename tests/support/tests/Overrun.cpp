// support_overrun READY_FILE hang|crash [MARK_FILE]: a test that has started a program (a message
// box waiting for its answer) and then runs past its time limit (hang: it waits for the program,
// which never ends) or ends without cleaning up (crash). READY_FILE is written once the program's
// box is up; MARK_FILE (on the machine) gets the value of LUMARO_TEST_MARK, so that a machine copy
// that stayed can be found. overrun-leaves-nothing runs it under the emulator and looks for what
// is left.
#include <windows.h>

#include <cstring>

#include "ProgramRun.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) return 2;
    if (argc == 4) {
        char mark[128] = "";
        GetEnvironmentVariableA("LUMARO_TEST_MARK", mark, sizeof mark);
        HANDLE file = CreateFileA(argv[3], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return 2;
        DWORD written = 0;
        WriteFile(file, mark, static_cast<DWORD>(std::strlen(mark)), &written, nullptr);
        CloseHandle(file);
    }
    support::ProgramRun program;
    if (!program.Start(support::BuiltFile("support_showbox.exe"), "\"Overrun\" \"Waits for its answer\" 0"))
        return 2;
    if (!support::WaitForWindow(program.Id(), "#32770", "Overrun", 30000)) return 2;
    HANDLE ready = CreateFileA(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (ready == INVALID_HANDLE_VALUE) return 2;
    CloseHandle(ready);
    if (std::strcmp(argv[2], "crash") == 0) ExitProcess(3);  // no destructor runs
    WaitForSingleObject(program.Process(), INFINITE);
    return 1;
}
