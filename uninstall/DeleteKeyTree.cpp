#include "DeleteKeyTree.h"

#include "RegistryValueSource.h"

BOOL DeleteKeyTree(HKEY parent, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return FALSE;
    // The names first: deleting a subkey moves the next one into its place in the enumeration.
    const std::uint32_t kKeyNameLimit = 256;
    CRegistryValueSource source;
    for (const CString& subkey : SubkeyNames(source, CRegistryValueSource::FromHandle(key), kKeyNameLimit))
        DeleteKeyTree(key, subkey);
    RegCloseKey(key);
    return RegDeleteKeyA(parent, name) == ERROR_SUCCESS;
}
