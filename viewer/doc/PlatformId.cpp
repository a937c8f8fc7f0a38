/*
 * Wraps GetVersionExA, which needs the record's size set first; a failure leaves nPlatformId
 * unchanged.
 */
#include "PlatformId.h"

BOOL GetPlatformId(DWORD& nPlatformId) {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version)) return FALSE;
    nPlatformId = version.dwPlatformId;
    return TRUE;
}
