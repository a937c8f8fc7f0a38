// A PCI adapter with the Windows 95 registry layout: its lines are CBriPci95LineConfig, its
// driver instance and firmware image are read from the registry, and in install mode it is
// linked to its driver's class instance.
#pragma once
#include "BriPciAdapter.h"

class CBriPci95Adapter : public CBriPciAdapter {
    DECLARE_DYNAMIC(CBriPci95Adapter)

public:
    CBriLineConfig* CreateLine(int lineIndex) override;
    int Load() override;
    int WriteAll() override;

protected:
    CBriPci95Adapter(const char* instanceName, const char* modelName);
    // Makes the string `imageId` the firmware file and writes it as FirmwarePath into the
    // driver's class instance `instance`; nothing when that key does not open.
    void WriteFirmwarePath(const CString& instance, unsigned int imageId);
};
