// The New-location wizard's switch-type page: every type of the line's table, the new profile's
// type chosen; leaving the page stores the chosen type's code in the profile.
#pragma once
#include "BRISwitchPCMCIAPropertyPage.h"

class CBRIInstallSwitchPCMCIAPropertyPage : public CBRISwitchPCMCIAPropertyPage {
    DECLARE_DYNAMIC(CBRIInstallSwitchPCMCIAPropertyPage)

public:
    explicit CBRIInstallSwitchPCMCIAPropertyPage(CBriLineSettings* pProfile);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnCancel() override;
    BOOL OnQueryCancel() override;
};
