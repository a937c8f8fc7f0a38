#include "ComponentVersions.h"

#include "VersionValue.h"

CString SystemDirectory() {
    char directory[MAX_PATH] = {};
    UINT length = GetSystemDirectoryA(directory, sizeof directory);
    // When the buffer is too small the call returns the size it needs, so a length at or past the
    // buffer's size counts as failure too.
    return length > 0 && length < sizeof directory ? CString(directory) : CString();
}

BOOL ReadFileVersionValue(const char* path, const char* valueName, CString& value) {
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0) return FALSE;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block) return FALSE;
    BOOL found = FALSE;
    if (void* data = GlobalLock(block)) {
        char* text = nullptr;
        UINT textLength = 0;
        CString query = CString("\\StringFileInfo\\040904b0\\") + valueName;
        if (GetFileVersionInfoA(path, 0, size, data) &&
            VerQueryValueA(data, query, reinterpret_cast<void**>(&text), &textLength))
            found = VersionValueText(data, size, text, textLength, value);
        GlobalUnlock(block);
    }
    GlobalFree(block);
    return found;
}

void ReadComponentVersions(HWND page, BOOL windowsNT, const ComponentVersionRow* rows, size_t count) {
    const CString system = SystemDirectory();
    for (size_t i = 0; i < count; ++i) {
        const ComponentVersionRow& row = rows[i];
        const char* file = windowsNT ? row.ntFile : row.win95File;
        if (!file) {
            if (row.win95Hint) SetDlgItemTextA(page, static_cast<int>(row.controlId), row.win95Hint);
            continue;
        }
        CString value;
        if (ReadFileVersionValue(system + file, row.valueName, value))
            SetDlgItemTextA(page, static_cast<int>(row.controlId), value);
    }
}
