// The PC Card line's Configure page in the setup dialog: the locations, the card's switch types
// and the current profile's values; saving stores the page into the current profile and the
// line takes the profile's values.
#pragma once
#include "BRIConfigurePCMCIAPage.h"
#include "BriPageNodeOf.h"
#include "BriPcmcia95LineConfig.h"

class CBriPcmcia95ConfigureNode : public CBriPageNodeOf<CBRIConfigurePCMCIAPage, CBriPcmcia95LineConfig> {
public:
    CBriPcmcia95ConfigureNode(const char* name, CBriPcmcia95LineConfig* pLine);

    void ResetSecondTerminal() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    void LoadPage() override;
    void SavePage() override;
};
