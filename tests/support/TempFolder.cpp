/*
 * Creates a uniquely named folder under the user's temp path and removes it with its contents on
 * destruction. The file helpers read and write whole files as bytes in one call. They share names
 * with Win32 functions, so the system calls inside are written with a leading ::.
 */
#include "TempFolder.h"

#include <windows.h>

#include <atomic>
#include <cstdio>

namespace support {

namespace {
std::atomic<int> g_folderCount{0};
}

TempFolder::TempFolder() {
    char base[MAX_PATH] = "";
    GetTempPathA(sizeof base, base);
    // A name that is already taken, perhaps by an earlier process with the same id, moves on to
    // the next number. Any other error ends the search with m_path empty, and the destructor then
    // removes nothing.
    for (;;) {
        char path[MAX_PATH + 32];
        std::snprintf(path, sizeof path, "%slumaro-%lu-%d", base, GetCurrentProcessId(), g_folderCount++);
        if (CreateDirectoryA(path, nullptr)) {
            m_path = path;
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) return;
    }
}

TempFolder::~TempFolder() {
    if (!m_path.empty()) RemoveFolder(m_path);
}

bool RemoveFolder(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // These entries are the folder itself and its parent; following them would lead the
            // deletion out of the folder. The continue still advances through the loop condition.
            if (name == "." || name == "..") continue;
            std::string full = path + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveFolder(full);
            } else {
                // DeleteFileA refuses read-only files, so the attribute is cleared first.
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(search, &found));
        // Closed before the removal below, because an open search handle keeps the folder in use.
        FindClose(search);
    }
    // Succeeds only on an empty folder, so an entry that could not be deleted shows up here as
    // false.
    return RemoveDirectoryA(path.c_str()) != 0;
}

bool ReadFile(const std::string& path, std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bytes.clear();
    char chunk[4096];
    DWORD got = 0;
    while (::ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got) bytes.append(chunk, got);
    CloseHandle(file);
    return true;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // Success also requires that the full length was written.
    bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    CloseHandle(file);
    return ok;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace support
