#include "TapiProvider.h"

#include <windows.h>

#include "TapiProviders.h"

namespace {

// The "Providers" section of one telephon.ini, through the private-profile calls.
class CProvidersSection : public ProfileSection {
public:
    explicit CProvidersSection(const char* iniPath) : m_iniPath(iniPath) {}

    CString Read(const char* key, const char* fallback) override {
        char text[256] = {};
        GetPrivateProfileStringA(kSection, key, fallback, text, sizeof text, m_iniPath);
        return text;
    }

    void Write(const char* key, const char* value) override {
        WritePrivateProfileStringA(kSection, key, value, m_iniPath);
    }

private:
    static constexpr const char* kSection = "Providers";
    const char* m_iniPath;
};

}  // namespace

CString TelephonyIniPath() {
    char windows[MAX_PATH] = {};
    UINT length = GetWindowsDirectoryA(windows, sizeof windows);
    if (length == 0 || length >= sizeof windows) return CString();
    return CString(windows) + "\\telephon.ini";
}

void RegisterTapiProvider(const char* iniPath, int& restartNeeded) {
    if (!iniPath || !*iniPath) return;
    CProvidersSection providers(iniPath);
    if (RegisterTapiProvider(providers)) restartNeeded = 1;
}
