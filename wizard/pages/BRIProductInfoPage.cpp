/*
 * Fills a read-only page with the product name, the firmware version and the component versions,
 * all from OnInitDialog after the base class has prepared the page. The name and the firmware file
 * come from the first adapter in the application's list, so an empty list leaves both without a
 * value of their own. Each activation only sets what the host shows beside the page.
 */
#include "BRIProductInfoPage.h"

#include <iterator>

#include "AfxGlobals.h"
#include "BriAdapter.h"
#include "ComponentVersions.h"
#include "FirmwareSignature.h"
#include "HalvexBriCfgApp.h"
#include "PageHost.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBRIProductInfoPage, CHalvexPropertyPage)

namespace {
// The same value as VER_PLATFORM_WIN32_NT in the Windows SDK.
constexpr DWORD kWindowsNT = 2;
}  // namespace

CBRIProductInfoPage::CBRIProductInfoPage() : CHalvexPropertyPage(IDD_PRODUCT_INFO) {}

BOOL CBRIProductInfoPage::OnInitDialog() {
    CHalvexPropertyPage::OnInitDialog();
    ShowProductName();
    ShowFirmwareText();
    CString hint;
    AfxLoadString(IDS_ZAVUDEREZ_VERSION_HINT, hint);
    const ComponentVersionRow rows[] = {
        {IDC_INFO_PRODUCT_VERSION, "ProductVersion", "\\halvexbri.dll", "\\solwen.exe", nullptr},
        {IDC_INFO_SOFTWARE_REVISION, "FileVersion", "\\halvexbri.dll", "\\solwen.exe", nullptr},
        {IDC_INFO_ZAVUDEREZ, "FileVersion", "\\drivers\\zavuderez.sys", nullptr, hint},
        {IDC_INFO_HALVEXCBRI, "FileVersion", "\\drivers\\halvexcbri.sys", "\\halvexcbri.sys", nullptr},
    };
    ReadComponentVersions(m_hWnd, WizardApp().m_platformId == kWindowsNT, rows, std::size(rows));
    return TRUE;
}

BOOL CBRIProductInfoPage::OnSetActive() {
    ShowPageButtons();
    return CHalvexPropertyPage::OnSetActive();
}

void CBRIProductInfoPage::ShowPageButtons() const {
    if (CPageHost* host = CPageHost::Current()) {
        host->ShowApplyNow(SW_HIDE);
        host->ShowLineStatus(SW_SHOW);
        host->ShowUpdate(SW_HIDE);
    }
}

void CBRIProductInfoPage::ShowProductName() {
    CHalvexBriCfgApp& app = WizardApp();
    // With no adapter, or no title string, the control keeps the text it already has.
    if (app.m_adapters.GetSize() == 0) return;
    CString title;
    if (AfxLoadString(static_cast<UINT>(app.m_adapters.GetAt(0)->GetTitleId()), title))
        SetDlgItemText(IDC_INFO_PRODUCT_NAME, title);
}

void CBRIProductInfoPage::ShowFirmwareText() {
    // The fallback goes in first, so the early return and a failed read both leave it standing.
    SetDlgItemText(IDC_INFO_FIRMWARE, "Not available");
    CHalvexBriCfgApp& app = WizardApp();
    if (app.m_adapters.GetSize() == 0) return;
    CString path = SystemDirectory() + "\\";
    // The image is looked for in the drivers folder below the system directory on the NT platform,
    // and in the system directory itself elsewhere.
    if (app.m_platformId == kWindowsNT) path += "drivers\\";
    path += app.m_adapters.GetAt(0)->GetFirmwareFile();
    CString version;
    if (ReadFirmwareVersion(path, version)) SetDlgItemText(IDC_INFO_FIRMWARE, version);
}
