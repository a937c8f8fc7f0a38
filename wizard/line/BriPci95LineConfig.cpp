#include "BriPci95LineConfig.h"

#include "AfxGlobals.h"
#include "BriAdapter.h"
#include "BriLineSettings.h"
#include "BriPci95ConfigureNode.h"
#include "BriPci95DiagnosticsNode.h"
#include "BriPci95PhoneNode.h"
#include "BriPci95ProductInfoNode.h"
#include "BriPci95SwitchNode.h"
#include "HalvexBriCfgApp.h"
#include "RegistryValueSource.h"
#include "RegistryValues.h"
#include "SwitchTypeMap.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CBriPci95LineConfig, CBriLineConfig)

namespace {
constexpr int kPciUModelCode = 25;

// A key below `parent`, created when absent; null on failure with the error in `error`.
HKEY CreateKey(HKEY parent, const char* name, LONG& error) {
    HKEY key = nullptr;
    error = RegCreateKeyExA(parent, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return error == ERROR_SUCCESS ? key : nullptr;
}
}  // namespace

CBriPci95LineConfig::CBriPci95LineConfig() {
    m_switchStyle = 5;
}

// Install mode adds two nodes and setup mode three, so the page group covers 0 to 1 or 0 to 2. The
// range comes from the node count and must be computed after the nodes are added.
void CBriPci95LineConfig::Init(HKEY netKey, int lineIndex, int adapterIndex) {
    CBriLineConfig::Init(netKey, lineIndex, adapterIndex);
    const CHalvexBriCfgApp& app = WizardApp();
    if (app.m_installMode) {
        if (app.m_european) m_switchStyle = 2;  // Euro ISDN
        m_pageNodes.push_back(new CBriPci95SwitchNode(LineNodeName(), this));
        m_pageNodes.push_back(new CBriPci95PhoneNode("Phone Numbers", this));
    } else {
        m_pageNodes.push_back(new CBriPci95ConfigureNode(LineNodeName(), this));
        m_pageNodes.push_back(new CBriPci95DiagnosticsNode("Diagnostics", this));
        m_pageNodes.push_back(new CBriPci95ProductInfoNode("Product Information", this));
    }
    // One tree item shows all of the line's pages.
    m_pageGroups.push_back(
        PageGroup::Make(0, static_cast<int>(m_pageNodes.size()) - 1, adapterIndex, lineIndex));
}

BOOL CBriPci95LineConfig::Read() {
    LineValues values;
    CopyLineFields(values, *this);
    CRegistryValueSource source;
    ReadPciLineValues(source, CRegistryValueSource::FromHandle(m_netKey), m_lineIndex, values,
                      m_allSwitchStyles);
    CopyLineFields(*this, values);
    m_storedSwitchStyle = m_switchStyle;
    m_storedTerminalCount = m_terminalCount;
    return TRUE;
}

// Returns 0 or the Win32 error of the first key that could not be opened or created; the line key
// is closed on each way out.
int CBriPci95LineConfig::WriteTapiKeys(HKEY tapiKey) {
    LONG error = 0;
    CString lineName;
    lineName.Format("Line%d", m_lineIndex);
    HKEY line = CreateKey(tapiKey, lineName, error);
    if (!line) return error;
    // With code 0 nothing is written, so a SwitchStyle already stored stays.
    if (m_switchStyle != 0) WriteDwordValue(line, "SwitchStyle", static_cast<DWORD>(m_switchStyle));

    HKEY channel = CreateKey(line, "Channel0", error);
    if (!channel) {
        RegCloseKey(line);
        return error;
    }
    WriteTextValue(channel, "SPID", m_spid[0]);
    WriteDecimalValue(channel, "TEI", m_tei[0]);
    WriteTextValue(channel, "Phone", m_dn[0]);
    WriteTextValue(channel, "SubAddress", m_subAddress[0]);
    WriteBinary4Value(channel, "Properties", 0);
    RegCloseKey(channel);

    // Channel1 is created even for one terminal, because its Properties value records whether it
    // carries a terminal: 0 for yes, 1 for no.
    channel = CreateKey(line, "Channel1", error);
    if (!channel) {
        RegCloseKey(line);
        return error;
    }
    if (m_terminalCount == 2) {
        WriteBinary4Value(channel, "Properties", 0);
        WriteTextValue(channel, "SPID", m_spid[1]);
        WriteDecimalValue(channel, "TEI", m_tei[1]);
        WriteTextValue(channel, "Phone", m_dn[1]);
        WriteTextValue(channel, "SubAddress", m_subAddress[1]);
    } else {
        // No second terminal; its sub-address stays for readers that keep it.
        WriteBinary4Value(channel, "Properties", 1);
        RegDeleteValueA(channel, "SPID");
        RegDeleteValueA(channel, "TEI");
        RegDeleteValueA(channel, "Phone");
    }
    RegCloseKey(channel);
    RegCloseKey(line);
    return 0;
}

// Write calls this for the network key and again for the driver's class key, so both hold the same
// values. AllSwitchStyles has no line prefix and is one setting per key, not per line.
BOOL CBriPci95LineConfig::WriteLineValues(HKEY key) {
    if (m_switchStyle != 0) WriteDecimalValue(key, LineValueName(m_lineIndex, "SwitchStyle"), m_switchStyle);
    WriteDwordValue(key, "AllSwitchStyles", static_cast<DWORD>(m_allSwitchStyles));
    WriteDecimalValue(key, LineValueName(m_lineIndex, "LogicalTerminals"), m_terminalCount);
    WriteTerminalValues(key);
    m_storedTerminalCount = m_terminalCount;
    return TRUE;
}

int CBriPci95LineConfig::AdapterModelCode() const {
    // The line's own adapter decides which image it needs.
    const auto& adapters = WizardApp().m_adapters;
    // The 0 returned for an index outside the list differs from kPciUModelCode, so Write then
    // chooses the image by region.
    if (m_adapterIndex < 0 || m_adapterIndex >= adapters.GetSize()) return 0;
    return adapters.GetAt(m_adapterIndex)->GetModelCode();
}

int CBriPci95LineConfig::Write() {
    HKEY tapi = nullptr;
    LONG error = RegOpenKeyExA(m_netKey, "TAPI", 0, KEY_ALL_ACCESS, &tapi);
    if (error != ERROR_SUCCESS) return error;
    WriteTapiKeys(tapi);
    RegCloseKey(tapi);

    WriteLineValues(m_netKey);

    if (HKEY tev = OpenTevClassKey()) {
        WriteLineValues(tev);
        if (m_switchStyle != 0) {
            unsigned int image = AdapterModelCode() == kPciUModelCode       ? IDS_FIRMWARE_PCI_U
                                 : m_switchTable->IsEuropean(m_switchStyle) ? IDS_FIRMWARE_EUROPEAN
                                                                            : IDS_FIRMWARE_NORTH_AMERICAN;
            CString firmwarePath;
            AfxLoadString(image, firmwarePath);
            WriteTextValue(tev, "FirmwarePath", firmwarePath);
        }
        // The driver loads another firmware image for the other region only at its next start.
        if (m_switchTable->IsEuropean(m_storedSwitchStyle) != m_switchTable->IsEuropean(m_switchStyle))
            WizardApp().m_restartNeeded = 1;
        RegCloseKey(tev);
    }
    m_storedSwitchStyle = m_switchStyle;
    return 0;
}
