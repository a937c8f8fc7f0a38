/*
 * Fills the product, firmware and file version rows of a PC Card line each time the page is
 * activated, so the values are not kept from an earlier visit.
 */
#include "BRIPCMCIAProductInfoPage.h"

#include <iterator>

#include "AfxGlobals.h"
#include "ComponentVersions.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBRIPCMCIAProductInfoPage, CBRIProductInfoPage)

BOOL CBRIPCMCIAProductInfoPage::OnInitDialog() {
    // Only the page base: this page fills its rows when it is shown.
    CHalvexPropertyPage::OnInitDialog();
    return TRUE;
}

BOOL CBRIPCMCIAProductInfoPage::OnSetActive() {
    ShowPageButtons();
    ShowProductName();
    SetDlgItemText(IDC_INFO_FIRMWARE, m_strFirmwareText);
    CString hint;
    AfxLoadString(IDS_ZAVUDEREZ_VERSION_HINT, hint);
    // The hint text is loaded before the table because its row, which names no file, takes it in
    // here.
    const ComponentVersionRow rows[] = {
        {IDC_INFO_PRODUCT_VERSION, "ProductVersion", nullptr, "\\Solwen.exe", nullptr},
        {IDC_INFO_SOFTWARE_REVISION, "FileVersion", nullptr, "\\Solwen.exe", nullptr},
        {IDC_INFO_ZAVUDEREZ, "FileVersion", nullptr, nullptr, hint},
        {IDC_INFO_HALVEXCBRI, "FileVersion", nullptr, "\\halvexcbri.sys", nullptr},
    };
    ReadComponentVersions(m_hWnd, FALSE, rows, std::size(rows));
    // Goes straight to the page base, passing over CBRIProductInfoPage.
    return CHalvexPropertyPage::OnSetActive();
}
