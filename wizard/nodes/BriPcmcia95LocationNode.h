// The PC Card's location page in the install wizard: the name typed becomes the name of the
// line's single profile.
#pragma once
#include "BRILocationPropertyPage.h"
#include "BriPageNodeOf.h"
#include "BriPcmcia95LineConfig.h"

class CBriPcmcia95LocationNode : public CBriPageNodeOf<CBRILocationPropertyPage, CBriPcmcia95LineConfig> {
public:
    CBriPcmcia95LocationNode(const char* name, CBriPcmcia95LineConfig* pLine) : CBriPageNodeOf(name, pLine) {}

protected:
    void LoadPage() override;
    void SavePage() override;
};
