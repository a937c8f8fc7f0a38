// The New-location wizard's first page: the name it asks for becomes the new profile's name.
#pragma once
#include "BRILocationPropertyPage.h"

class CBRIInstallLocationPropertyPage : public CBRILocationPropertyPage {
    DECLARE_DYNAMIC(CBRIInstallLocationPropertyPage)

public:
    explicit CBRIInstallLocationPropertyPage(CBriLineSettings* pProfile);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnCancel() override;
    BOOL OnQueryCancel() override;
};
