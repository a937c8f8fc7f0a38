// The line configuration of the PCI adapters on Windows 95: LineConfigValues in the adapter's
// network class key and in the driver's class key, the TAPI channel keys, and the driver's
// firmware image.
#pragma once
#include "BriLineConfig.h"

class CBriPci95LineConfig : public CBriLineConfig {
    DECLARE_DYNCREATE(CBriPci95LineConfig)

public:
    CBriPci95LineConfig();

    // Also makes the line's page nodes: the switch-type and phone-number pages in install mode,
    // the Configure, Diagnostics and Product Information pages in setup mode, all in one group.
    void Init(HKEY netKey, int lineIndex, int adapterIndex) override;
    BOOL Read() override;
    int Write() override;

    int WriteTapiKeys(HKEY tapiKey);
    BOOL WriteLineValues(HKEY key);

    int m_allSwitchStyles = 0;  // "Display All Available Switch Types"; regional list until read

private:
    int AdapterModelCode() const;
};
