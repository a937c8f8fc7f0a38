#include "PcCardDialogFixture.h"

#include <algorithm>

#include "BriAdapter.h"
#include "BriPageNode.h"
#include "HalvexBriCfgApp.h"
#include "MessagePump.h"
#include "TevDriver.h"
#include "res/resource.h"

namespace wizard_test {

std::vector<WizardScript::Step> NamedOnly(const char* name) {
    return {
        [=](HWND sheet, HWND page) {
            WizardScript::Type(page, IDC_LOCATION_NAME, name);
            WizardScript::Press(sheet, PSBTN_NEXT);
        },
        [](HWND sheet, HWND) { WizardScript::Press(sheet, PSBTN_NEXT); },
        [](HWND sheet, HWND) { WizardScript::Press(sheet, PSBTN_NEXT); },
        [](HWND sheet, HWND page) {
            WizardScript::Click(page, IDC_COMMIT_APPLY_NOW);
            WizardScript::Press(sheet, PSBTN_FINISH);
        },
    };
}

const std::string PcCardDialogTest::kNet = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
const std::string PcCardDialogTest::kTev = "System\\CurrentControlSet\\Services\\Class\\Tev\\0000";

// Only the SPID and the phone number vary between channels; the other values are the same for each
// one.
std::vector<Value> PcCardDialogTest::ChannelValues(const char* spid, const char* phone) {
    return {Sz("SPID", spid), Dword("TEI", 127), Sz("Phone", phone), Sz("SubAddress", ""), Binary4("Properties", 0)};
}

void PcCardDialogTest::SetUp() {
    for (const StoredProfile& p : Profiles()) {
        const std::string line = kNet + "\\Profiles\\" + p.name + "\\Line0";
        PutValues(HKEY_LOCAL_MACHINE, line, {Dword("SwitchStyle", p.switchStyle)});
        PutValues(HKEY_LOCAL_MACHINE, line + "\\Channel0", ChannelValues(p.spid1, p.phone1));
        // A profile without a second number still gets a Channel1 key, but it holds nothing except
        // Properties, set to 1 where a channel in use has 0.
        if (p.phone2)
            PutValues(HKEY_LOCAL_MACHINE, line + "\\Channel1", ChannelValues(p.spid2, p.phone2));
        else
            PutValues(HKEY_LOCAL_MACHINE, line + "\\Channel1", {Binary4("Properties", 1)});
    }
    // A null name leaves the value unwritten, so a test can start without a current profile.
    if (const char* current = CurrentProfile()) PutValues(HKEY_LOCAL_MACHINE, kNet, {Sz("CurrentProfile", current)});

    ASSERT_TRUE(sim.IsOpen()) << "the driver zavuderez is not running";
    ASSERT_EQ(0u, sim.Reset());
    // Kept for TearDown, because the setting applies beyond this fixture.
    programTimeout = TevRequestTimeout();
    TevSetRequestTimeout(300);
    CHalvexBriCfgApp& app = WizardApp();
    // The application is told it runs on the Windows 95 family, whatever system the tests run on.
    app.m_platformId = VER_PLATFORM_WIN32_WINDOWS;
    app.m_installMode = InstallMode();
    ASSERT_TRUE(app.CreateAdapter(BoardName(), "0000"));
    ASSERT_EQ(0, app.m_adapters.GetAt(0)->Load());
    dialog = new CHalvexBriCfgDlg;
    // Set before Create, so that code running during the window's creation already finds the
    // dialog through the application.
    app.m_pConfigDlg = dialog;
    ASSERT_TRUE(dialog->Create(CWnd::GetDesktopWindow()));
    app.m_pMainWnd = dialog;
    // Messages left over from the creation are handled before the second Reset, so requests they
    // cause do not count as the test's own.
    support::PumpPending();
    ASSERT_EQ(0u, sim.Reset());  // each test sees its own requests
}

void PcCardDialogTest::TearDown() {
    CHalvexBriCfgApp& app = WizardApp();
    // A failed assertion ends SetUp early, yet TearDown still runs, so there may be no dialog to
    // destroy.
    if (dialog) dialog->DestroyWindow();
    delete dialog;
    app.m_pConfigDlg = nullptr;
    app.m_pMainWnd = nullptr;
    // The adapters go after the dialog because its page comes from an adapter's line, as Page()
    // shows. Emptying the list matters too: the next test takes its adapter from index 0.
    for (int i = 0; i < app.m_adapters.GetSize(); ++i) delete app.m_adapters.GetAt(i);
    app.m_adapters.RemoveAll();
    TevSetRequestTimeout(programTimeout);
    // A finished wizard has asked the thread to end; the next test's pumps must not see that.
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

void PcCardDialogTest::Press(int id) {
    // The command goes straight to the dialog, so it arrives even if the button is disabled.
    // SendMessage returns once the handler is done.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog->m_hWnd, id)));
}

bool PcCardDialogTest::ApplySent() {
    auto sent = sim.SentOpcodes();
    // Looks through all the opcodes reported, so requests sent after the configuration do not hide
    // it.
    return std::find(sent.begin(), sent.end(), static_cast<uint32_t>(TevOpLineSetConfig)) != sent.end();
}

CBriPcmcia95LineConfig* PcCardDialogTest::Line() const {
    // The cast is unchecked: the board and platform chosen in SetUp must yield a line of this
    // class.
    return static_cast<CBriPcmcia95LineConfig*>(WizardApp().m_adapters.GetAt(0)->GetLine(0));
}

CBRIConfigurePCMCIAPage* PcCardDialogTest::Page() const {
    // Needs at least one page node on the line, since front() on an empty list is undefined.
    return static_cast<CBRIConfigurePCMCIAPage*>(Line()->m_pageNodes.front()->GetPage());
}

std::string PcCardDialogTest::Field(int id) const {
    char text[256] = "";
    GetDlgItemTextA(PageWindow(), id, text, sizeof text);
    return text;
}

// Replaces the whole text in one step; a single-line edit control still reports EN_CHANGE to the
// page.
void PcCardDialogTest::TypeInto(int id, const char* text) const { SetDlgItemTextA(PageWindow(), id, text); }

void PcCardDialogTest::Click(int id) const {
    SendMessageA(GetDlgItem(PageWindow(), id), BM_CLICK, 0, 0);
}

void PcCardDialogTest::ChooseLocation(const char* name) const {
    HWND box = GetDlgItem(PageWindow(), IDC_LOCATION_COMBO);
    // Takes the first item that begins with the name, ignoring case: "Home" would also match "Home
    // office". Without a match the selection stays as it was.
    SendMessageA(box, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    // Selecting by message does not notify the page, so the notice is sent by hand.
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
    // CB_ERR means that no item is selected.
    if (chosen == CB_ERR) return "";
    char text[256] = "";
    SendMessageA(box, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(text));
    return text;
}

void PcCardDialogTest::PressOk(bool modified) {
    // The answer has to be ready before the button is pressed, because Press does not return until
    // the handler has finished, including any question it asks.
    if (modified) boxes.Answer(IDNO);
    Press(IDOK);
    support::PumpPending();
}

bool PcCardDialogTest::HasValue(const std::string& key, const char* name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    // With null buffers the query only tests whether the value exists, whatever its type or size.
    const bool found = RegQueryValueExA(opened, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    RegCloseKey(opened);
    return found;
}

std::string PcCardDialogTest::TextValue(const std::string& key, const char* name) {
    HKEY opened = nullptr;
    // The two markers tell a missing key and a missing value apart from a value that is present
    // but empty.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return "(no key)";
    char text[512] = "";
    // The byte held back stays zero, so the text ends properly even if it was stored without a
    // terminator.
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
        // Both sizes are set again for each value, because the call overwrites them with the
        // lengths it found.
        DWORD nameLength = sizeof name;
        DWORD size = sizeof text - 1;
        if (RegEnumValueA(opened, i, name, &nameLength, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) !=
            ERROR_SUCCESS)
            break;
        // Searching backwards from position 0 can only match at the start: "Line0.SPID" is kept,
        // "Line10.SPID" is not.
        if (std::string(name).rfind("Line0.", 0) == 0) values.emplace_back(name, text);
    }
    RegCloseKey(opened);
    // The registry promises no order of values, so sorting by name lets tests compare whole lists.
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace wizard_test
