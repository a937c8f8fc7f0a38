// TevInst.dll, stand-in of the adapter's install library: each call of InstallDllProcedure
// appends its argument, the adapter's driver instance text, as one line to the log file named
// like the library with the extension ".log", beside it.
#include <windows.h>

#include <cstring>

static HMODULE g_module = nullptr;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) g_module = instance;
    return TRUE;
}

extern "C" DWORD WINAPI InstallDllProcedure(const char* instance) {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(g_module, path, sizeof path);
    if (length == 0 || length >= sizeof path) return 1;
    char* dot = std::strrchr(path, '.');
    char* slash = std::strrchr(path, '\\');
    if (!dot || (slash && dot < slash) || static_cast<size_t>(dot - path) + 5 > sizeof path) return 1;
    std::strcpy(dot, ".log");
    HANDLE log = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE) return 1;
    const char* text = instance ? instance : "(null)";
    DWORD written = 0;
    WriteFile(log, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
    WriteFile(log, "\r\n", 2, &written, nullptr);
    CloseHandle(log);
    return 0;
}
