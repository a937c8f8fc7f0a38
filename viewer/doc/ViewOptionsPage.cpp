/*
 * Exchanges one check box with its BOOL member, in whichever direction pDX asks for.
 */
#include "ViewOptionsPage.h"

#include "CDataExchange.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CViewOptionsPage, CPropertyPage)

CViewOptionsPage::CViewOptionsPage() : CPropertyPage(IDD_VIEW_OPTIONS) {}

void CViewOptionsPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_KEEP_ADDED_ITEM_VISIBLE, m_bKeepAddedItemVisible);
}
