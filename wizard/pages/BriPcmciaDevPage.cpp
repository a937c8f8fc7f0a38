/*
 * Passes the port and Plug and Play ID texts between members and controls by dialog data exchange,
 * so a changed member shows only after the next transfer.
 */
#include "BriPcmciaDevPage.h"

#include "CDataExchange.h"
#include "DeviceButtons.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBriPcmciaDevPage, CHalvexPropertyPage)

CBriPcmciaDevPage::CBriPcmciaDevPage() : CHalvexPropertyPage(IDD_PCMCIA_DEVICE) {}

void CBriPcmciaDevPage::DoDataExchange(CDataExchange* pDX) {
    CHalvexPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DEV_PORT, m_strPort);
    DDX_Text(pDX, IDC_DEV_PNP_ID, m_strPnpId);
}

BOOL CBriPcmciaDevPage::OnSetActive() {
    ShowDevicePageButtons();
    return CHalvexPropertyPage::OnSetActive();
}
