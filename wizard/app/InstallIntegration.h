// What the wizard does to the system around it at start and at its end: the Start-menu
// shortcuts, the adapter's install library and the telephony provider. The application calls
// these through the object that the program sets in m_pIntegration; without one, nothing of it
// is done.
#pragma once

class CInstallIntegration {
public:
    virtual ~CInstallIntegration() = default;
    // At start-up, once the adapters are loaded.
    virtual void CreateShortcuts() = 0;
    // At the end of an installation (install mode).
    virtual void RunInstallDll() = 0;
    // At every end of the wizard.
    virtual void RegisterTapiProvider() = 0;
};
