/*
 * Adds one provider to the telephony configuration file unless it is already listed.
 * RegisterTapiProvider reads the count, compares the listed file names, then writes the new entry
 * and the raised numbers through the helpers.
 */
#include "TapiProvider.h"

#include <windows.h>

#include "RegistryValues.h"

namespace {

const char kSection[] = "Providers";
const char kProvider[] = "wan.tsp";
// What a read returns when the key is not there.
const char kMissing[] = "Bogus";

// The default text lets the caller tell an absent key from an empty one; longer values are cut to
// 255 characters.
CString ReadKey(const char* iniPath, const char* key) {
    char text[256] = {};
    GetPrivateProfileStringA(kSection, key, kMissing, text, sizeof text, iniPath);
    return text;
}

void WriteNumber(const char* iniPath, const CString& key, int number) {
    CString text;
    text.Format("%d", number);
    WritePrivateProfileStringA(kSection, key, text, iniPath);
}

CString Numbered(const char* key, int index) {
    CString name;
    name.Format("%s%d", key, index);
    return name;
}

}  // namespace

CString TelephonyIniPath() {
    char windows[MAX_PATH] = {};
    UINT length = GetWindowsDirectoryA(windows, sizeof windows);
    if (length == 0 || length >= sizeof windows) return CString();
    return CString(windows) + "\\telephon.ini";
}

void RegisterTapiProvider(const char* iniPath, int& restartNeeded) {
    if (!iniPath || !*iniPath) return;
    CString count = ReadKey(iniPath, "NumProviders");
    if (count == kMissing) return;
    const int n = LeadingNumber(count);
    for (int i = 0; i < n; ++i) {
        if (ReadKey(iniPath, Numbered("ProviderFilename", i)).CompareNoCase(kProvider) == 0) return;
    }
    // Provider n, with the identifier n + 1 whatever the next identifier was.
    restartNeeded = 1;
    // With 3 providers listed, 0 to 2 are in use: these lines write ProviderID3=4,
    // ProviderFilename3=wan.tsp, NumProviders=4 and NextProviderID=5.
    WriteNumber(iniPath, Numbered("ProviderID", n), n + 1);
    WritePrivateProfileStringA(kSection, Numbered("ProviderFilename", n), kProvider, iniPath);
    // Raised after the entry is written, so the count does not cover a provider that is not there
    // yet.
    WriteNumber(iniPath, "NumProviders", n + 1);
    WriteNumber(iniPath, "NextProviderID", n + 2);
}
