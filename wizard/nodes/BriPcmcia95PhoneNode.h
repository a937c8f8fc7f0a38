// The PC Card's phone-number page in the install wizard: the current profile's numbers, saved
// into the profile and the line alike.
#pragma once
#include "BRIPhoneNumbersPropertyPage.h"
#include "BriPageNodeOf.h"
#include "BriPcmcia95LineConfig.h"

class CBriPcmcia95PhoneNode : public CBriPageNodeOf<CBRIPhoneNumbersPropertyPage, CBriPcmcia95LineConfig> {
public:
    CBriPcmcia95PhoneNode(const char* name, CBriPcmcia95LineConfig* pLine);

    void ResetSecondTerminal() override;

protected:
    void LoadPage() override;
    void SavePage() override;
};
