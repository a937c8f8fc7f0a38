#include "BriPciDevPage.h"

#include "CDataExchange.h"
#include "DeviceButtons.h"
#include "HalvexBriCfgApp.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBriPciDevPage, CHalvexPropertyPage)

CBriPciDevPage::CBriPciDevPage() : CHalvexPropertyPage(IDD_PCI_DEVICE) {}

void CBriPciDevPage::DoDataExchange(CDataExchange* pDX) {
    CHalvexPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DEV_SLOT_NUMBER, m_strSlotNumber);
    DDX_Text(pDX, IDC_DEV_BUS_NUMBER, m_strBusNumber);
}

BOOL CBriPciDevPage::OnInitDialog() {
    CHalvexPropertyPage::OnInitDialog();
    // The card identifier is the model code, that of the first adapter as on every page; the
    // device node puts its own adapter's there.
    CString code;
    code.Format("%d", m_modelCode);
    SetDlgItemText(IDC_DEV_CARD_ID, code);
    return TRUE;
}

BOOL CBriPciDevPage::OnSetActive() {
    // The install wizard starts here: there is no way back.
    if (WizardApp().m_installMode) SetSheetButtons(PSWIZB_NEXT);
    ShowDevicePageButtons();
    return CHalvexPropertyPage::OnSetActive();
}
