/*
 * Fills the page's version texts from one row table: OnInitDialog finds the platform, then hands
 * the rows and the page's window to ReadComponentVersions.
 */
#include "ProductPage.h"

#include "AfxGlobals.h"
#include "ComponentVersions.h"
#include "PlatformId.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CProductPage, CPropertyPage)

namespace {
// The rows in reading order; unlike the wizard's page, the ZavudeRez row has a file on Windows 95.
const ComponentVersionRow kRows[] = {
    {IDC_PRODUCT_VERSION, "ProductVersion", "\\halvexbri.dll", "\\Solwen.exe", nullptr},
    {IDC_SOFTWARE_REVISION, "FileVersion", "\\halvexbri.dll", "\\Solwen.exe", nullptr},
    {IDC_ZAVUDEREZ_DRIVER_VERSION, "FileVersion", "\\drivers\\zavuderez.sys", "\\zavuderez.vxd", nullptr},
    {IDC_CBRI_DRIVER_VERSION, "FileVersion", "\\drivers\\halvexcbri.sys", "\\halvexcbri.sys", nullptr},
};
}  // namespace

CProductPage::CProductPage() : CPropertyPage(IDD_PRODUCT_INFO) {}

BOOL CProductPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    DWORD nPlatformId = 0;
    // On failure the page still opens, but no version is read.
    if (!GetPlatformId(nPlatformId)) {
        AfxMessageBox("FATAL - Cannot determine Platform Version");
        return TRUE;
    }
    // The flag is TRUE on Windows NT. The count is taken from the table, now 4, so a new row needs
    // no change here.
    ReadComponentVersions(m_hWnd, nPlatformId == VER_PLATFORM_WIN32_NT, kRows, sizeof kRows / sizeof kRows[0]);
    return TRUE;
}
