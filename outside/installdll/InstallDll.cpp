// TevInst.dll, stand-in of the adapter's install library: each call of InstallDllProcedure
// appends its argument, the adapter's driver instance text, as one line to the log file named
// like the library with the extension ".log", beside it.
#include <windows.h>

#include "LogBeside.h"

static HMODULE g_module = nullptr;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) g_module = instance;
    return TRUE;
}

extern "C" DWORD WINAPI InstallDllProcedure(const char* instance) {
    return AppendLogLine(g_module, instance ? instance : "(null)") ? 0 : 1;
}
