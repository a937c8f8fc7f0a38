/*
 * Looks up the install library named under an adapter's driver class instance, loads it from the
 * system directory and calls its one procedure. The name has to pass IsPlainFileName before it
 * becomes part of a path.
 */
#include "InstallLibrary.h"

#include <cstring>

#include "RegistryValues.h"

namespace {

// The procedure's one argument is the instance text.
typedef DWORD(WINAPI* InstallProcedure)(const char* instance);

// The value is read into 128 bytes.
constexpr DWORD kValueLimit = 128;

}  // namespace

// The colon rules out drive-relative names such as "C:x.dll"; ".." is refused anywhere, even in
// "a..b.dll".
BOOL IsPlainFileName(const char* name) {
    if (!name || !*name) return FALSE;
    return std::strpbrk(name, "\\/:") == nullptr && std::strstr(name, "..") == nullptr;
}

BOOL RunInstallDll(const char* tevNetInstance, const char* systemDir) {
    HKEY key = nullptr;
    CString path = CString("System\\CurrentControlSet\\Services\\Class\\Tev\\") + tevNetInstance;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return FALSE;
    CString library;
    const bool named = ReadTextValue(key, "InstallDll", kValueLimit, library) && !library.IsEmpty();
    RegCloseKey(key);
    if (!named) return TRUE;
    if (!IsPlainFileName(library)) return FALSE;

    HMODULE module = LoadLibraryA(CString(systemDir) + "\\" + library);
    if (!module) return FALSE;
    auto procedure = reinterpret_cast<InstallProcedure>(
        reinterpret_cast<void*>(GetProcAddress(module, "InstallDllProcedure")));
    if (procedure) procedure(tevNetInstance);
    FreeLibrary(module);
    // After FreeLibrary the pointer is only compared with null; it must not be called.
    return procedure != nullptr;
}
