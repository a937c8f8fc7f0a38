// mssolwen.exe, stand-in of the operating system's ISDN configuration utility: appends the
// command line it was started with to mssolwen.log beside it, one line per start, and exits.
#include <windows.h>

#include "LogBeside.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return AppendLogLine(nullptr, GetCommandLineA()) ? 0 : 1;
}
