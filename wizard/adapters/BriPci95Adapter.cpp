#include "BriPci95Adapter.h"

#include "AdapterRegistry.h"
#include "AfxGlobals.h"
#include "BriPci95LineConfig.h"
#include "HalvexBriCfgApp.h"
#include "RegistryValueSource.h"
#include "RegistryValues.h"

IMPLEMENT_DYNAMIC(CBriPci95Adapter, CBriPciAdapter)

CBriPci95Adapter::CBriPci95Adapter(const char* instanceName, const char* modelName)
    : CBriPciAdapter(instanceName, modelName) {
    m_netClassKey = CString(kNetClassPath) + instanceName;
    m_lineCount = 1;
    if (WizardApp().m_installMode) LinkDriverInstance(m_netClassKey, m_tevNetInstance);
}

int CBriPci95Adapter::Load() {
    CRegistryValueSource source;
    ReadPciAdapterKeys(source, m_netClassKey, m_tevNetInstance, m_firmwareFile);
    return CreateLines(m_lineCount);
}

CBriLineConfig* CBriPci95Adapter::CreateLine(int lineIndex) {
    auto* line = new CBriPci95LineConfig;
    HKEY net = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, m_netClassKey, 0, KEY_ALL_ACCESS, &net) != ERROR_SUCCESS)
        net = nullptr;
    line->Init(net, lineIndex, IndexOfAdapter());
    line->SetSwitchTable(m_switchTable);
    line->SetInstanceKey(m_tevNetInstance);
    if (!WizardApp().m_installMode && net && !line->Read()) {
        delete line;
        return nullptr;
    }
    return line;
}

int CBriPci95Adapter::WriteAll() {
    for (int i = 0; i < m_lines.GetSize(); ++i) GetLine(i)->Write();
    return 0;
}

void CBriPci95Adapter::WriteFirmwarePath(const CString& instance, unsigned int imageId) {
    HKEY tev = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, CString(kTevWritePath) + instance, 0, KEY_ALL_ACCESS, &tev) !=
        ERROR_SUCCESS)
        return;
    // Done after the key has opened, so a failure leaves m_firmwareFile unchanged.
    AfxLoadString(imageId, m_firmwareFile);
    WriteTextValue(tev, "FirmwarePath", m_firmwareFile);
    RegCloseKey(tev);
}
