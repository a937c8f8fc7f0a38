// Bounded reads of what the uninstaller looks at in the registry, and the deletion of a key.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"

// Reads a text value into at most `limit` bytes, its terminating NUL included, as the caller's
// buffer would hold it. FALSE, leaving `value` untouched, when the value is absent, is not text
// or does not fit.
BOOL ReadTextValue(HKEY key, const char* name, DWORD limit, CString& value);

// The names of a key's subkeys in enumeration order; a name that does not fit in `limit` bytes
// is left out.
std::vector<CString> SubkeyNames(HKEY key, DWORD limit);

// Deletes the subkey `name` of `parent` together with every key below it, as the Windows 95
// registry deletes a key, without relying on the platform to do so. TRUE when it is gone.
BOOL DeleteKeyTree(HKEY parent, const char* name);
