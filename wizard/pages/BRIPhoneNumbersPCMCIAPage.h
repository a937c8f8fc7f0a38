// The phone-number page with Next in place of Finish, the base of the New-location wizard's
// number page.
#pragma once
#include "BRIPhoneNumbersPropertyPage.h"

class CBRIPhoneNumbersPCMCIAPage : public CBRIPhoneNumbersPropertyPage {
    DECLARE_DYNCREATE(CBRIPhoneNumbersPCMCIAPage)

public:
    CBRIPhoneNumbersPCMCIAPage() = default;

    void SetButtons() override;
};
