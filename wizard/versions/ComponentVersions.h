// The version rows of a product page: for each row, one version-resource value of an installed
// file in the system directory, shown in the row's control. The wizard's and the viewer's
// product pages each give their own table of rows.
#pragma once
#include <windows.h>

#include <cstddef>

#include "CString.h"

struct ComponentVersionRow {
    UINT controlId;
    const char* valueName;  // "ProductVersion", "FileVersion" ...
    const char* ntFile;     // below the system directory, with its leading "\"
    const char* win95File;  // null: the row shows `win95Hint` on Windows 95/98
    const char* win95Hint;
};

// The system directory, without a trailing backslash; empty when it cannot be told.
CString SystemDirectory();

// The text of one value of the file's "\StringFileInfo\040904b0\" block, at most 255
// characters; FALSE, leaving `value` as it was, when the file has no version information or no
// such value.
BOOL ReadFileVersionValue(const char* path, const char* valueName, CString& value);

// Fills the rows of `page` in table order. A row whose file or value cannot be read keeps its
// text.
void ReadComponentVersions(HWND page, BOOL windowsNT, const ComponentVersionRow* rows, size_t count);
