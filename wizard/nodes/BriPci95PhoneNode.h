// The PCI line's phone-number page in the install wizard.
#pragma once
#include "BRIPhoneNumbersPropertyPage.h"
#include "BriPageNodeOf.h"
#include "BriPci95LineConfig.h"

class CBriPci95PhoneNode : public CBriPageNodeOf<CBRIPhoneNumbersPropertyPage, CBriPci95LineConfig> {
public:
    CBriPci95PhoneNode(const char* name, CBriPci95LineConfig* pLine);

    void ResetSecondTerminal() override;

protected:
    void LoadPage() override;
    void SavePage() override;
};
