// The line configuration of the PC Card adapters on Windows 95, with named location profiles:
// every profile below "Profiles", the current one also under "TAPI", in LineConfigValues of the
// network class key and in the driver's class key.
#pragma once
#include "BriLineConfig.h"
#include "CMapStringToOb.h"

class CBriLineSettings;

class CBriPcmcia95LineConfig : public CBriLineConfig {
    DECLARE_DYNCREATE(CBriPcmcia95LineConfig)

public:
    CBriPcmcia95LineConfig();
    ~CBriPcmcia95LineConfig() override;

    // Makes the line's page nodes: location, switch type and numbers in install mode; Configure,
    // Diagnostics and Product Information in setup mode; all of them behind one tree item.
    void Init(HKEY netKey, int lineIndex, int adapterIndex) override;
    BOOL Read() override;
    int Write() override;
    virtual void CreateDefaultProfile();

    BOOL ReadProfile(HKEY profileKey, CBriLineSettings& record);
    int WriteProfile(HKEY key, const CBriLineSettings* record);
    BOOL SaveProfiles();
    BOOL WriteLineValues(HKEY key);

    // The live profile of that name, or null.
    CBriLineSettings* FindProfile(const char* name) const;

    CString m_currentProfile = "My Office";
    CMapStringToOb* m_profiles;  // name -> CBriLineSettings, owned with its profiles

private:
    void LoadWorkingFields(const CBriLineSettings& record);
    void DeleteProfiles();
};
