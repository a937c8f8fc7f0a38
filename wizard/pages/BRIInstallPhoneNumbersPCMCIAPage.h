// The New-location wizard's number page: the phone-number page for the new profile's switch
// type; Next checks the numbers, leaving the page stores them in the profile.
#pragma once
#include "BRIPhoneNumbersPCMCIAPage.h"

class CBRIInstallPhoneNumbersPCMCIAPage : public CBRIPhoneNumbersPCMCIAPage {
    DECLARE_DYNAMIC(CBRIInstallPhoneNumbersPCMCIAPage)

public:
    explicit CBRIInstallPhoneNumbersPCMCIAPage(CBriLineSettings* pProfile);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    void OnCancel() override;
    BOOL OnQueryCancel() override;
};
