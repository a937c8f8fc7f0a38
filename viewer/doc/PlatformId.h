// The platform test: 1 for Windows 95/98, 2 for Windows NT, from the operating system's version
// record. FALSE when the version cannot be asked.
#pragma once
#include <windows.h>

BOOL GetPlatformId(DWORD& nPlatformId);
