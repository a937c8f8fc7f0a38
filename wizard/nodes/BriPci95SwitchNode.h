// The PCI line's switch-type page in the install wizard.
#pragma once
#include "BRISwitchPropertyPage.h"
#include "BriPageNodeOf.h"
#include "BriPci95LineConfig.h"

class CBriPci95SwitchNode : public CBriPageNodeOf<CBRISwitchPropertyPage, CBriPci95LineConfig> {
public:
    CBriPci95SwitchNode(const char* name, CBriPci95LineConfig* pLine);

protected:
    void LoadPage() override;
    void SavePage() override;
};
