/*
 * Connects the application's start and exit steps to the free functions that do the work, passing
 * on the first adapter's bus kind and instance text. With an empty list the shortcuts and the
 * install library are skipped; the telephony step does not look at the list.
 */
#include "SystemIntegration.h"

#include "BriAdapter.h"
#include "HalvexBriCfgApp.h"
#include "InstallLibrary.h"
#include "StartMenuShortcuts.h"
#include "TapiProvider.h"

namespace {

CBriAdapter* FirstAdapter() {
    CHalvexBriCfgApp& app = WizardApp();
    return app.m_adapters.GetSize() > 0 ? app.m_adapters.GetAt(0) : nullptr;
}

}  // namespace

CSystemIntegration& CSystemIntegration::Instance() {
    static CSystemIntegration integration;
    return integration;
}

void CSystemIntegration::CreateShortcuts() {
    // The leading :: picks the free function, which the method of the same name hides.
    if (CBriAdapter* adapter = FirstAdapter()) ::CreateShortcuts(InstallPaths::OfThisSystem(), adapter->m_busKind);
}

void CSystemIntegration::RunInstallDll() {
    if (CBriAdapter* adapter = FirstAdapter())
        ::RunInstallDll(adapter->m_tevNetInstance, InstallPaths::OfThisSystem().systemDir);
}

void CSystemIntegration::RegisterTapiProvider() {
    ::RegisterTapiProvider(TelephonyIniPath(), WizardApp().m_restartNeeded);
}
