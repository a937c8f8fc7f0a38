#include "BriPcmciaAdapter.h"

#include "AdapterRegistry.h"
#include "BriPcmciaDevNode.h"
#include "RegistryValueSource.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBriPcmciaAdapter, CBriAdapter)

namespace {
constexpr int kPcCardBus = 8;
}  // namespace

CBriPcmciaAdapter::CBriPcmciaAdapter(const char* instanceName, const char* modelName) {
    // The national switch types are offered only when DisableFG holds a text reading 0.
    CRegistryValueSource source;
    m_nationalDisabled =
        NationalSwitchTypesDisabled(source, CString(kNetClassPath) + instanceName) ? TRUE : FALSE;
    m_titleId = IDS_TITLE_ONDO;
    m_probe.ScanPorts();
    m_firmwareText = m_probe.GetFirmwareText();
    m_busKind = kPcCardBus;
    SetNames(instanceName, modelName);
    m_deviceNode = NewDeviceNode();
    StartSession();
}

CBriPageNode* CBriPcmciaAdapter::NewDeviceNode() {
    return new CBriPcmciaDevNode(m_displayName, this);
}

CBriLineConfig* CBriPcmciaAdapter::CreateLine(int) {
    return nullptr;
}
int CBriPcmciaAdapter::GetLineCount() {
    return m_lineCount;
}
int CBriPcmciaAdapter::Load() {
    return 0;
}
int CBriPcmciaAdapter::WriteAll() {
    return 0;
}

void CBriPcmciaAdapter::WriteReport(std::ostream& report) {
    WriteAdapterReport(report);
}
