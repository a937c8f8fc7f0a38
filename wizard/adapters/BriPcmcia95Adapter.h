// A PC Card adapter with the Windows 95 registry layout: its lines are CBriPcmcia95LineConfig
// with location profiles (a default one in install mode), and in install mode it is linked to
// its driver's class instance.
#pragma once
#include "BriPcmciaAdapter.h"

class CBriPcmcia95Adapter : public CBriPcmciaAdapter {
    DECLARE_DYNAMIC(CBriPcmcia95Adapter)

public:
    CBriLineConfig* CreateLine(int lineIndex) override;
    int Load() override;
    int WriteAll() override;

protected:
    CBriPcmcia95Adapter(const char* instanceName, const char* modelName);
};
