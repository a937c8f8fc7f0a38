/*
 * Links an adapter to its driver by walking the class key's subkeys and comparing their DevLoader
 * text with a string resource.
 */
#include "AdapterRegistry.h"

#include "AfxGlobals.h"
#include "RegistryValues.h"
#include "res/resource.h"

void LinkDriverInstance(const CString& netClassKey, CString& tevNetInstance) {
    HKEY classKey = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kTevClassPath, 0, KEY_READ, &classKey) != ERROR_SUCCESS) return;
    CString driverName;
    AfxLoadString(IDS_DEVLOADER, driverName);
    for (DWORD index = 0;; ++index) {
        char name[128] = "";
        // Set anew in each round, because the call replaces the buffer size with the length of the
        // name.
        DWORD nameSize = sizeof name;
        if (RegEnumKeyExA(classKey, index, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY instance = nullptr;
        CString path = CString(kTevClassPath) + "\\" + name;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &instance) != ERROR_SUCCESS) break;
        CString loader;
        ReadTextValue(instance, "DevLoader", 128, loader);
        RegCloseKey(instance);
        if (loader != driverName) continue;  // the name is compared as written
        HKEY net = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, netClassKey, 0, KEY_ALL_ACCESS, &net) == ERROR_SUCCESS) {
            WriteTextValue(net, "TevNetInstance", name);
            RegCloseKey(net);
            // Changes only when the adapter's key could be opened. The walk goes on after a match,
            // so a later one overwrites this.
            tevNetInstance = name;
        }
    }
    RegCloseKey(classKey);
}
