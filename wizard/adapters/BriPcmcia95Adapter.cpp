#include "BriPcmcia95Adapter.h"

#include "AdapterRegistry.h"
#include "BriPcmcia95LineConfig.h"
#include "HalvexBriCfgApp.h"
#include "RegistryValueSource.h"

IMPLEMENT_DYNAMIC(CBriPcmcia95Adapter, CBriPcmciaAdapter)

CBriPcmcia95Adapter::CBriPcmcia95Adapter(const char* instanceName, const char* modelName)
    : CBriPcmciaAdapter(instanceName, modelName) {
    m_netClassKey = CString(kNetClassPath) + instanceName;
    m_lineCount = 1;
    if (WizardApp().m_installMode) LinkDriverInstance(m_netClassKey, m_tevNetInstance);
}

int CBriPcmcia95Adapter::Load() {
    CRegistryValueSource source;
    ReadPnpId(source, m_netClassKey, m_pnpId);
    return CreateLines(m_lineCount);
}

CBriLineConfig* CBriPcmcia95Adapter::CreateLine(int lineIndex) {
    auto* line = new CBriPcmcia95LineConfig;
    HKEY net = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, m_netClassKey, 0, KEY_ALL_ACCESS, &net) != ERROR_SUCCESS)
        net = nullptr;
    line->Init(net, lineIndex, IndexOfAdapter());
    line->SetSwitchTable(m_switchTable);
    line->SetFirmwareText(m_firmwareText);
    line->SetInstanceKey(m_tevNetInstance);
    if (WizardApp().m_installMode) {
        line->CreateDefaultProfile();
    } else if (net && !line->Read()) {
        delete line;
        return nullptr;
    }
    return line;
}

int CBriPcmcia95Adapter::WriteAll() {
    for (int i = 0; i < m_lines.GetSize(); ++i) GetLine(i)->Write();
    return 0;
}
