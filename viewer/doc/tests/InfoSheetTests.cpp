// The modal "Adapter Information" sheet of a prepared PCI S/T machine: the stored line on its
// first page and the installed components' versions on its second, on Windows 95 and on the
// Windows NT path of the registry and the system directory.
#include "DocFixture.h"
#include "PlatformId.h"
#include "RegistrySandbox.h"
#include "resource.h"

#include <commctrl.h>
#include <prsht.h>

#include <map>

namespace {
// What the sheet showed: each control's text by page and id, and whether it had Apply now.
struct SheetSeen {
    std::map<int, std::string> configure, product;
    std::string caption;
    bool applyShown = true;
    bool seen = false;
};
SheetSeen* g_pSeen = nullptr;

std::string ControlText(HWND hPage, int nId) {
    char text[256] = "";
    ::GetDlgItemTextA(hPage, nId, text, sizeof text);
    return text;
}

// Reads the shown sheet's two pages, then cancels it.
void CALLBACK ReadSheet(HWND, UINT, UINT_PTR nTimer, DWORD) {
    HWND hSheet = ::FindWindowA(nullptr, "Adapter Information");
    if (!hSheet || !::IsWindowVisible(hSheet)) return;
    ::KillTimer(nullptr, nTimer);
    SheetSeen& seen = *g_pSeen;
    seen.seen = true;
    char caption[64] = "";
    ::GetWindowTextA(hSheet, caption, sizeof caption);
    seen.caption = caption;
    HWND hApply = ::GetDlgItem(hSheet, 0x3021);
    seen.applyShown = hApply && ::IsWindowVisible(hApply);
    HWND hPage = PropSheet_GetCurrentPageHwnd(hSheet);
    for (int id : {IDC_SWITCH_TYPE, IDC_TELEPHONE1, IDC_SPID1, IDC_TELEPHONE2, IDC_SPID2})
        seen.configure[id] = ControlText(hPage, id);
    PropSheet_SetCurSel(hSheet, nullptr, 1);
    hPage = PropSheet_GetCurrentPageHwnd(hSheet);
    for (int id : {IDC_PRODUCT_VERSION, IDC_SOFTWARE_REVISION, IDC_CBRI_DRIVER_VERSION, IDC_ZAVUDEREZ_DRIVER_VERSION})
        seen.product[id] = ControlText(hPage, id);
    seen.product[IDC_FIRMWARE_VERSION] = ::IsWindowVisible(::GetDlgItem(hPage, IDC_FIRMWARE_VERSION)) ? "shown" : "hidden";
    PropSheet_PressButton(hSheet, PSBTN_CANCEL);
}

void WriteTerminals(const char* pszKey) {
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.SwitchStyle", "7");
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.LogicalTerminals", "2");
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.LTerm0.SPID", "0112345670");
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.LTerm0.DN", "5551234567");
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.LTerm1.SPID", "0112345680");
    support::WriteString(HKEY_LOCAL_MACHINE, pszKey, "Line0.LTerm1.DN", "1234568");
}
}  // namespace

TEST_F(DeviceDocument, AdapterInformationShowsTheStoredLineAndTheComponentVersions) {
    DWORD nPlatform = 0;
    ASSERT_TRUE(GetPlatformId(nPlatform));
    const bool bNT = nPlatform == VER_PLATFORM_WIN32_NT;
    support::RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.IsActive());
    if (bNT) {
        // The default adapter "ZAVUDEREZ1" is card 1; its VANumber names the driver's service.
        support::WriteString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1",
                             "VANumber", "0");
        WriteTerminals("System\\CurrentControlSet\\Services\\HalvexCBri0\\Parameters");
    } else {
        support::WriteString(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\Class\\Net\\0000", "BoardName",
                             "CORVANTA - PCI 1 ST");
        WriteTerminals("System\\CurrentControlSet\\Services\\Class\\Net\\0000");
    }
    CFerrinTrcDoc* pDoc = Open();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->m_config.nLogicalTerminals, 2);
    SheetSeen seen;
    g_pSeen = &seen;
    ::SetTimer(nullptr, 0, 20, ReadSheet);
    pDoc->OnInformation();
    g_pSeen = nullptr;
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.caption, "Adapter Information");
    EXPECT_FALSE(seen.applyShown);
    const std::map<int, std::string> kConfigure = {
        {IDC_SWITCH_TYPE, "AT&T 5ESS Custom"}, {IDC_TELEPHONE1, "555 - 123 - 4567"}, {IDC_SPID1, "0112345670"},
        {IDC_TELEPHONE2, "123 - 4568"},        {IDC_SPID2, "0112345680"},
    };
    EXPECT_EQ(seen.configure, kConfigure);
    // The versions of the machine's files: the wizard and the Windows 95 drivers, or Windows NT's
    // interface library and drivers.
    const std::map<int, std::string> kProduct95 = {
        {IDC_PRODUCT_VERSION, "3.0.0.0"},          {IDC_SOFTWARE_REVISION, "1.0.0.5"},
        {IDC_ZAVUDEREZ_DRIVER_VERSION, "2.1.0.14"}, {IDC_CBRI_DRIVER_VERSION, "2.1.0.9"},
        {IDC_FIRMWARE_VERSION, "hidden"},
    };
    const std::map<int, std::string> kProductNT = {
        {IDC_PRODUCT_VERSION, "3.0.0.0"},          {IDC_SOFTWARE_REVISION, "3.0.0.12"},
        {IDC_ZAVUDEREZ_DRIVER_VERSION, "2.1.0.15"}, {IDC_CBRI_DRIVER_VERSION, "2.1.0.10"},
        {IDC_FIRMWARE_VERSION, "hidden"},
    };
    EXPECT_EQ(seen.product, bNT ? kProductNT : kProduct95);
}
