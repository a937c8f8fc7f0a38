#include "RegistryText.h"

#include <cstring>

BOOL ReadTextValue(HKEY key, const char* name, DWORD limit, CString& value) {
    std::vector<char> buffer(limit);
    DWORD type = 0, size = limit;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return FALSE;
    // A value stored without its NUL fits only when there is room to add one.
    const char* end = static_cast<const char*>(std::memchr(buffer.data(), '\0', size));
    if (!end && size >= limit) return FALSE;
    value = CString(buffer.data(), end ? static_cast<int>(end - buffer.data()) : static_cast<int>(size));
    return TRUE;
}

std::vector<CString> SubkeyNames(HKEY key, DWORD limit) {
    std::vector<CString> names;
    std::vector<char> name(limit);
    for (DWORD index = 0;; ++index) {
        DWORD length = limit;
        LONG rc = RegEnumKeyExA(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        if (rc == ERROR_SUCCESS)
            names.emplace_back(name.data(), static_cast<int>(length));
        else if (rc != ERROR_MORE_DATA)
            break;
    }
    return names;
}

BOOL DeleteKeyTree(HKEY parent, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return FALSE;
    // The names first: deleting a subkey moves the next one into its place in the enumeration.
    const DWORD kKeyNameLimit = 256;
    for (const CString& subkey : SubkeyNames(key, kKeyNameLimit)) DeleteKeyTree(key, subkey);
    RegCloseKey(key);
    return RegDeleteKeyA(parent, name) == ERROR_SUCCESS;
}
