// The PC Card line's Product Information page in the setup dialog, with the modem's part-number
// line that the serial-port probe found.
#pragma once
#include "BRIPCMCIAProductInfoPage.h"
#include "BriPageNodeOf.h"
#include "BriPcmcia95LineConfig.h"

class CBriPcmcia95ProductInfoNode : public CBriPageNodeOf<CBRIPCMCIAProductInfoPage, CBriPcmcia95LineConfig> {
public:
    CBriPcmcia95ProductInfoNode(const char* name, CBriPcmcia95LineConfig* pLine) : CBriPageNodeOf(name, pLine) {}

protected:
    void LoadPage() override { m_strFirmwareText = m_pLine->m_firmwareText; }
};
