// The PC Card's switch-type page: Next only once a switch type is chosen.
#pragma once
#include "BRISwitchPropertyPage.h"

class CBRISwitchPCMCIAPropertyPage : public CBRISwitchPropertyPage {
    DECLARE_DYNCREATE(CBRISwitchPCMCIAPropertyPage)

public:
    CBRISwitchPCMCIAPropertyPage() = default;

    void SetButtons() override;
};
