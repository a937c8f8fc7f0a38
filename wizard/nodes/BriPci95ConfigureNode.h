// The PCI line's Configure page in the setup dialog.
#pragma once
#include "BRIConfigurePage.h"
#include "BriPageNodeOf.h"
#include "BriPci95LineConfig.h"

class CBriPci95ConfigureNode : public CBriPageNodeOf<CBRIConfigurePage, CBriPci95LineConfig> {
public:
    CBriPci95ConfigureNode(const char* name, CBriPci95LineConfig* pLine);

    void ResetSecondTerminal() override;

protected:
    void LoadPage() override;
    void SavePage() override;
};
