/*
 * Withholds Next while the list has no selection; the base class calls SetButtons on activation
 * and on each selection change.
 */
#include "BRISwitchPCMCIAPropertyPage.h"

IMPLEMENT_DYNCREATE(CBRISwitchPCMCIAPropertyPage, CBRISwitchPropertyPage)

void CBRISwitchPCMCIAPropertyPage::SetButtons() {
    BOOL chosen = m_listSwitch.m_hWnd && m_listSwitch.GetCurSel() != LB_ERR;
    SetSheetButtons(chosen ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
}
