// The wizard's steps into the system around it, for the application's start and exit: the
// Start-menu shortcuts, the install library and the telephony provider, each for the first
// adapter of the application's list and each failing silently.
#pragma once
#include "InstallIntegration.h"

class CSystemIntegration : public CInstallIntegration {
public:
    void CreateShortcuts() override;
    void RunInstallDll() override;
    void RegisterTapiProvider() override;

    // The one the program uses.
    static CSystemIntegration& Instance();
};
