/*
 * Offers Back and Next where the base page offers Finish.
 */
#include "BRIPhoneNumbersPCMCIAPage.h"

IMPLEMENT_DYNCREATE(CBRIPhoneNumbersPCMCIAPage, CBRIPhoneNumbersPropertyPage)

void CBRIPhoneNumbersPCMCIAPage::SetButtons() {
    SetSheetButtons(PSWIZB_BACK | PSWIZB_NEXT);
}
