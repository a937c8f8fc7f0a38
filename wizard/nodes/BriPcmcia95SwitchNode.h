// The PC Card's switch-type page in the install wizard: every type of the card's table, the
// chosen one into the line and its current profile.
#pragma once
#include "BRISwitchPCMCIAPropertyPage.h"
#include "BriPageNodeOf.h"
#include "BriPcmcia95LineConfig.h"

class CBriPcmcia95SwitchNode : public CBriPageNodeOf<CBRISwitchPCMCIAPropertyPage, CBriPcmcia95LineConfig> {
public:
    CBriPcmcia95SwitchNode(const char* name, CBriPcmcia95LineConfig* pLine) : CBriPageNodeOf(name, pLine) {}

protected:
    void LoadPage() override;
    void SavePage() override;
};
