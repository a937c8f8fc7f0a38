// For the stand-ins that tell tests how they were used: appends one line to the log file named
// like the module (the program, or a library) with the extension ".log", beside it.
#pragma once
#include <windows.h>

#include <cstring>

inline bool AppendLogLine(HMODULE module, const char* text) {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(module, path, sizeof path);
    if (length == 0 || length >= sizeof path) return false;
    char* dot = std::strrchr(path, '.');
    char* slash = std::strrchr(path, '\\');
    if (!dot || (slash && dot < slash) || static_cast<size_t>(dot - path) + 5 > sizeof path) return false;
    std::strcpy(dot, ".log");
    HANDLE log = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
    if (log == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    WriteFile(log, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
    WriteFile(log, "\r\n", 2, &written, nullptr);
    CloseHandle(log);
    return true;
}
