// The deletion of a registry key with everything below it.
#pragma once
#include <windows.h>

// Deletes the subkey `name` of `parent` together with every key below it, as the Windows 95
// registry deletes a key, without relying on the platform to do so. TRUE when it is gone.
BOOL DeleteKeyTree(HKEY parent, const char* name);
