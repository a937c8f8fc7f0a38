/*
 * Sets the host's buttons and line status for a device page, reading the install mode anew at each
 * call.
 */
#include "DeviceButtons.h"

#include <windows.h>

#include "HalvexBriCfgApp.h"
#include "PageHost.h"

void ShowDevicePageButtons() {
    CPageHost* host = CPageHost::Current();
    if (!host) return;
    host->ShowApplyNow(SW_HIDE);
    host->ShowLineStatus(WizardApp().m_installMode ? SW_HIDE : SW_SHOW);
    host->ShowUpdate(SW_HIDE);
}
