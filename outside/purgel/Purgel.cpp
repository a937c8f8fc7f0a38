// Purgel.exe, stand-in of the maker's device-removal tool: removes the adapter's device entries
// (instances under Enum\PCI and Enum\PCMCIA whose DeviceDesc names "Corvanta") and exits with 0.
// HKLM\Software\Corvanta\Purgel steers it: "ExitCode" (DWORD) is the exit code, and any code
// but 0 removes nothing; "RemoveDevices" (DWORD) 0 makes it remove nothing with any code.
#include <shlwapi.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
const char kSettingsKey[] = "Software\\Corvanta\\Purgel";
const char* const kBusKeys[] = {"Enum\\PCI", "Enum\\PCMCIA"};

// Gives the fallback when the key or value is missing, is not a DWORD, or is longer than four
// bytes.
DWORD Setting(const char* name, DWORD fallback) {
    DWORD value = fallback, size = sizeof value, type = 0;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return fallback;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
        value = fallback;
    RegCloseKey(key);
    return value;
}

// Collects all names before the caller deletes anything; deleting during an enumeration by index
// would shift the later keys and skip some.
std::vector<std::string> Subkeys(HKEY key) {
    std::vector<std::string> names;
    char name[256];
    for (DWORD i = 0;; ++i) {
        // The call replaces the length with that of the name found, so it is reset for each key.
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    return names;
}

bool IsTheAdapter(HKEY device, const std::string& instance) {
    char text[256] = "";
    // One byte is held back so that the zero-filled buffer stays terminated for strstr even if the
    // stored text has no terminator. A longer description fails the query and counts as no match.
    DWORD size = sizeof text - 1, type = 0;
    HKEY key = nullptr;
    if (RegOpenKeyExA(device, instance.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    bool match = RegQueryValueExA(key, "DeviceDesc", nullptr, &type, reinterpret_cast<BYTE*>(text), &size) ==
                     ERROR_SUCCESS &&
                 type == REG_SZ && std::strstr(text, "Corvanta") != nullptr;
    RegCloseKey(key);
    return match;
}

void RemoveDevices() {
    for (const char* busKey : kBusKeys) {
        HKEY bus = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, busKey, 0, KEY_ALL_ACCESS, &bus) != ERROR_SUCCESS) continue;
        for (const std::string& deviceName : Subkeys(bus)) {
            HKEY device = nullptr;
            if (RegOpenKeyExA(bus, deviceName.c_str(), 0, KEY_ALL_ACCESS, &device) != ERROR_SUCCESS) continue;
            for (const std::string& instance : Subkeys(device))
                if (IsTheAdapter(device, instance)) SHDeleteKeyA(device, instance.c_str());
            // Lists the instances again after the deletions: the device key goes only when none
            // are left, so instances of other devices keep it.
            bool empty = Subkeys(device).empty();
            RegCloseKey(device);
            if (empty) SHDeleteKeyA(bus, deviceName.c_str());
        }
        RegCloseKey(bus);
    }
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    DWORD exitCode = Setting("ExitCode", 0);
    // With no settings key the defaults are 0 and 1, so devices are removed.
    if (exitCode == 0 && Setting("RemoveDevices", 1) != 0) RemoveDevices();
    ExitProcess(exitCode);
}
