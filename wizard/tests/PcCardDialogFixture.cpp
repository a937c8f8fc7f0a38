#include "PcCardDialogFixture.h"

#include <algorithm>

#include "BriAdapter.h"
#include "BriPageNode.h"
#include "HalvexBriCfgApp.h"
#include "MessagePump.h"
#include "res/resource.h"

namespace wizard_test {

const std::string PcCardDialogTest::kNet = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
const std::string PcCardDialogTest::kTev = "System\\CurrentControlSet\\Services\\Class\\Tev\\0000";

std::vector<Value> PcCardDialogTest::ChannelValues(const char* spid, const char* phone) {
    return {Sz("SPID", spid), Dword("TEI", 127), Sz("Phone", phone), Sz("SubAddress", ""), Binary4("Properties", 0)};
}

void PcCardDialogTest::SetUp() {
    for (const StoredProfile& p : Profiles()) {
        const std::string line = kNet + "\\Profiles\\" + p.name + "\\Line0";
        PutValues(HKEY_LOCAL_MACHINE, line, {Dword("SwitchStyle", p.switchStyle)});
        PutValues(HKEY_LOCAL_MACHINE, line + "\\Channel0", ChannelValues(p.spid1, p.phone1));
        if (p.phone2)
            PutValues(HKEY_LOCAL_MACHINE, line + "\\Channel1", ChannelValues(p.spid2, p.phone2));
        else
            PutValues(HKEY_LOCAL_MACHINE, line + "\\Channel1", {Binary4("Properties", 1)});
    }
    if (const char* current = CurrentProfile()) PutValues(HKEY_LOCAL_MACHINE, kNet, {Sz("CurrentProfile", current)});
    SetupDialogTest::SetUp();
}

void PcCardDialogTest::TearDown() {
    SetupDialogTest::TearDown();
    // A finished wizard has asked the thread to end; the next test's pumps must not see that.
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

CBriPcmcia95LineConfig* PcCardDialogTest::Line() const {
    return static_cast<CBriPcmcia95LineConfig*>(WizardApp().m_adapters.GetAt(0)->GetLine(0));
}

CBRIConfigurePCMCIAPage* PcCardDialogTest::Page() const {
    return static_cast<CBRIConfigurePCMCIAPage*>(Line()->m_pageNodes.front()->GetPage());
}

std::string PcCardDialogTest::Field(int id) const {
    char text[256] = "";
    GetDlgItemTextA(PageWindow(), id, text, sizeof text);
    return text;
}

void PcCardDialogTest::TypeInto(int id, const char* text) const { SetDlgItemTextA(PageWindow(), id, text); }

void PcCardDialogTest::Click(int id) const {
    SendMessageA(GetDlgItem(PageWindow(), id), BM_CLICK, 0, 0);
}

void PcCardDialogTest::ChooseLocation(const char* name) const {
    HWND box = GetDlgItem(PageWindow(), IDC_LOCATION_COMBO);
    SendMessageA(box, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    SendMessageA(PageWindow(), WM_COMMAND, MAKEWPARAM(IDC_LOCATION_COMBO, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
}

std::vector<std::string> PcCardDialogTest::Locations() const {
    HWND box = GetDlgItem(PageWindow(), IDC_LOCATION_COMBO);
    std::vector<std::string> items;
    const int count = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = "";
        SendMessageA(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

std::string PcCardDialogTest::ChosenLocation() const {
    HWND box = GetDlgItem(PageWindow(), IDC_LOCATION_COMBO);
    const int chosen = static_cast<int>(SendMessageA(box, CB_GETCURSEL, 0, 0));
    if (chosen == CB_ERR) return "";
    char text[256] = "";
    SendMessageA(box, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(text));
    return text;
}

void PcCardDialogTest::PressOk(bool modified) {
    if (modified) boxes.Answer(IDNO);
    Press(IDOK);
    support::PumpPending();
}

std::vector<std::string> PcCardDialogTest::SubKeys(const std::string& key) {
    std::vector<std::string> names;
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return names;
    char name[256];
    for (DWORD i = 0;; ++i) {
        DWORD length = sizeof name;
        if (RegEnumKeyExA(opened, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.push_back(name);
    }
    RegCloseKey(opened);
    return names;
}

bool PcCardDialogTest::HasValue(const std::string& key, const char* name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    const bool found = RegQueryValueExA(opened, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    RegCloseKey(opened);
    return found;
}

std::string PcCardDialogTest::TextValue(const std::string& key, const char* name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return "(no key)";
    char text[512] = "";
    DWORD size = sizeof text - 1;
    const LONG result = RegQueryValueExA(opened, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(opened);
    return result == ERROR_SUCCESS ? std::string(text) : std::string("(absent)");
}

PcCardDialogTest::LineValueList PcCardDialogTest::LineValues(const std::string& key) {
    LineValueList values;
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return values;
    for (DWORD i = 0;; ++i) {
        char name[256];
        char text[512] = "";
        DWORD nameLength = sizeof name;
        DWORD size = sizeof text - 1;
        if (RegEnumValueA(opened, i, name, &nameLength, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) !=
            ERROR_SUCCESS)
            break;
        if (std::string(name).rfind("Line0.", 0) == 0) values.emplace_back(name, text);
    }
    RegCloseKey(opened);
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace wizard_test
