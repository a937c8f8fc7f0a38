/*
 * Keeps a set of named location profiles for one line and saves them along with the current one.
 * Read rebuilds the profile map from the registry, settles which profile is current and copies it
 * into the line's own fields, the working fields. Write first saves every profile, which passes
 * each one through those same working fields, then reloads the current profile and writes it to
 * the TAPI key, the network key and the driver's class key. Edits to a profile must therefore be
 * in its record, not just in the working fields, before Write is called.
 */
#include "BriPcmcia95LineConfig.h"

#include "BriLineSettings.h"
#include "BriPcmcia95ConfigureNode.h"
#include "BriPcmcia95DiagnosticsNode.h"
#include "BriPcmcia95LocationNode.h"
#include "BriPcmcia95PhoneNode.h"
#include "BriPcmcia95ProductInfoNode.h"
#include "BriPcmcia95SwitchNode.h"
#include "HalvexBriCfgApp.h"
#include "RegistryValues.h"
#include "SwitchTypeMap.h"
#include "UniqueProfileName.h"

IMPLEMENT_DYNCREATE(CBriPcmcia95LineConfig, CBriLineConfig)

namespace {
constexpr DWORD kTextLimit = 128;

// Opens the key if it exists and creates it otherwise, so even the reading methods can leave new
// empty keys behind. The caller closes the returned key.
HKEY CreateKey(HKEY parent, const char* name, LONG& error) {
    HKEY key = nullptr;
    error = RegCreateKeyExA(parent, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return error == ERROR_SUCCESS ? key : nullptr;
}

HKEY CreateKey(HKEY parent, const char* name) {
    LONG error = 0;
    return CreateKey(parent, name, error);
}

// Names a subkey with the zero-based index, "Line0" for the first line; the dotted names of
// LineValueName are values instead.
CString LineKeyName(int line) {
    CString name;
    name.Format("Line%d", line);
    return name;
}

// One terminal's values in a channel key: TEI as REG_DWORD, the texts as REG_SZ.
void WriteChannelValues(HKEY channel, const CString& spid, int tei, const CString& phone,
                        const CString& subAddress) {
    WriteTextValue(channel, "SPID", spid);
    WriteDwordValue(channel, "TEI", static_cast<DWORD>(tei));
    WriteTextValue(channel, "Phone", phone);
    WriteTextValue(channel, "SubAddress", subAddress);
}

// Values that are absent keep what the caller's variables held, so a new record retains its
// defaults, such as TEI 127.
void ReadChannelValues(HKEY channel, CString& spid, int& tei, CString& phone, CString& subAddress) {
    ReadTextValue(channel, "SPID", kTextLimit, spid);
    ReadTextValue(channel, "Phone", kTextLimit, phone);
    ReadDwordValue(channel, "TEI", tei);
    ReadTextValue(channel, "SubAddress", kTextLimit, subAddress);
}
}  // namespace

CBriPcmcia95LineConfig::CBriPcmcia95LineConfig() : m_profiles(new CMapStringToOb(10)) {}

// The profiles go before the map, which is the only way to reach them.
CBriPcmcia95LineConfig::~CBriPcmcia95LineConfig() {
    DeleteProfiles();
    delete m_profiles;
}

void CBriPcmcia95LineConfig::Init(HKEY netKey, int lineIndex, int adapterIndex) {
    CBriLineConfig::Init(netKey, lineIndex, adapterIndex);
    const CHalvexBriCfgApp& app = WizardApp();
    if (app.m_installMode) {
        if (app.m_european) m_switchStyle = 2;  // Euro ISDN
        m_pageNodes.push_back(new CBriPcmcia95LocationNode(LineNodeName(), this));
        m_pageNodes.push_back(new CBriPcmcia95SwitchNode(LineNodeName(), this));
        m_pageNodes.push_back(new CBriPcmcia95PhoneNode("Phone Numbers", this));
    } else {
        m_pageNodes.push_back(new CBriPcmcia95ConfigureNode(LineNodeName(), this));
        m_pageNodes.push_back(new CBriPcmcia95DiagnosticsNode("Diagnostics", this));
        m_pageNodes.push_back(new CBriPcmcia95ProductInfoNode("Product Information", this));
    }
    // The fixed range 0 to 2 fits because both modes add exactly three nodes; adding or removing a
    // node in either branch means changing it.
    m_pageGroups.push_back(PageGroup::Make(0, 2, adapterIndex, lineIndex));
}

// The map holds plain pointers, so the records are deleted one by one and the entries dropped
// afterwards. Pointers obtained earlier from FindProfile are invalid after this call.
void CBriPcmcia95LineConfig::DeleteProfiles() {
    POSITION position = m_profiles->GetStartPosition();
    while (position) {
        CString name;
        CObject* profile = nullptr;
        m_profiles->GetNextAssoc(position, name, profile);
        delete profile;
    }
    m_profiles->RemoveAll();
}

// A profile marked deleted stays in the map so that SaveProfiles can still remove its keys; here
// it counts as not found.
CBriLineSettings* CBriPcmcia95LineConfig::FindProfile(const char* name) const {
    CObject* profile = nullptr;
    if (!m_profiles->Lookup(name, profile)) return nullptr;
    auto* settings = static_cast<CBriLineSettings*>(profile);
    return settings->m_deleted ? nullptr : settings;
}

// Needs the switch table to be set. The name is made unique without regard to case: if "my office"
// is held, the new profile becomes "My Office1". Nothing reaches the registry until the profiles
// are saved.
void CBriPcmcia95LineConfig::CreateDefaultProfile() {
    auto* profile = new CBriLineSettings;
    profile->m_switchStyle = m_switchTable->m_defaultSwitchStyle;
    m_currentProfile = UniqueProfileName(*m_profiles, "My Office");
    profile->m_name = m_currentProfile;
    m_profiles->SetAt(m_currentProfile, profile);
}

// Returns FALSE only when a key cannot be opened or created. The caller then discards the record,
// which may be partly filled.
BOOL CBriPcmcia95LineConfig::ReadProfile(HKEY profileKey, CBriLineSettings& record) {
    HKEY line = CreateKey(profileKey, LineKeyName(m_lineIndex));
    if (!line) return FALSE;
    HKEY channel0 = CreateKey(line, "Channel0");
    if (!channel0) {
        RegCloseKey(line);
        return FALSE;
    }
    ReadDwordValue(line, "SwitchStyle", record.m_switchStyle);
    ReadDwordValue(line, "LogicalTerminals", record.m_terminalCount);
    // An absent "Properties" leaves the record's own value, which for a new record says that the
    // channel carries a terminal.
    ReadDwordValue(channel0, "Properties", record.m_properties[0]);
    // The channels outrank LogicalTerminals: Properties of 0 and 1 give one terminal, 0 and 0 give
    // two. The stored count survives only when both channels have a nonzero Properties.
    if (record.m_properties[0] == 0) {
        record.m_terminalCount = 1;
        ReadChannelValues(channel0, record.m_spid[0], record.m_tei[0], record.m_dn[0],
                          record.m_subAddress[0]);
    }
    RegCloseKey(channel0);
    HKEY channel1 = CreateKey(line, "Channel1");
    if (!channel1) {
        RegCloseKey(line);
        return FALSE;
    }
    // WriteProfile stores Properties as 4 binary bytes; ReadDwordValue accepts them because it
    // checks the size and not the type.
    ReadDwordValue(channel1, "Properties", record.m_properties[1]);
    if (record.m_properties[1] == 0) {
        record.m_terminalCount = 2;
        ReadChannelValues(channel1, record.m_spid[1], record.m_tei[1], record.m_dn[1],
                          record.m_subAddress[1]);
    }
    RegCloseKey(channel1);
    RegCloseKey(line);
    return TRUE;
}

BOOL CBriPcmcia95LineConfig::Read() {
    ReadTextValue(m_netKey, "TevNetInstance", kTextLimit, m_instanceKey);
    if (!ReadTextValue(m_netKey, "CurrentProfile", kTextLimit, m_currentProfile)) m_currentProfile.Empty();
    // Clearing first lets Read be called again: SetAt would otherwise replace pointers without
    // deleting the old records.
    DeleteProfiles();

    bool opened = false;
    if (HKEY profiles = CreateKey(m_netKey, "Profiles")) {
        for (DWORD index = 0;; ++index) {
            char name[128];
            DWORD length = sizeof name;
            const LONG found = RegEnumKeyExA(profiles, index, name, &length, nullptr, nullptr, nullptr, nullptr);
            // A name longer than the buffer is skipped; the profiles after it are still read.
            if (found == ERROR_MORE_DATA) continue;
            if (found != ERROR_SUCCESS) break;
            HKEY key = CreateKey(profiles, name);
            if (!key) break;
            // Set before the profile is read, so a default profile is made only when no profile
            // key could be opened, not when the opened ones failed to read.
            opened = true;
            auto* record = new CBriLineSettings;
            if (ReadProfile(key, *record)) {
                record->m_name = name;
                m_profiles->SetAt(name, record);
            } else {
                delete record;
            }
            RegCloseKey(key);
        }
        RegCloseKey(profiles);
    }
    if (!opened) CreateDefaultProfile();

    // A current name that names no stored profile falls to the first profile by name, as the
    // sorted lists show them; the line's fields then follow the current profile.
    if (!FindProfile(m_currentProfile)) {
        CString first;
        POSITION position = m_profiles->GetStartPosition();
        while (position) {
            CString name;
            CObject* profile = nullptr;
            m_profiles->GetNextAssoc(position, name, profile);
            // An empty `first` means that no name has been taken yet. With "Office" and "Home" in
            // the map the result is "Home", whatever order the map yields them in.
            if (first.IsEmpty() || name < first) first = name;
        }
        if (!first.IsEmpty()) m_currentProfile = first;
    }
    if (const CBriLineSettings* current = FindProfile(m_currentProfile)) {
        LoadWorkingFields(*current);
        m_storedSwitchStyle = current->m_switchStyle;
        m_storedTerminalCount = current->m_terminalCount;
    }
    return TRUE;
}

void CBriPcmcia95LineConfig::LoadWorkingFields(const CBriLineSettings& record) {
    CopyLineFields(*this, record);
}

// With a record, its settings replace the working fields before they are written; with null, the
// working fields are written as they stand. Returns 0 when written, 1 when a deleted profile's
// line keys were removed, or else the Win32 error of a key that could not be created.
int CBriPcmcia95LineConfig::WriteProfile(HKEY key, const CBriLineSettings* record) {
    if (record) LoadWorkingFields(*record);
    LONG error = 0;
    HKEY line = CreateKey(key, LineKeyName(m_lineIndex), error);
    if (!line) return error;
    HKEY channel0 = CreateKey(line, "Channel0", error);
    if (!channel0) {
        RegCloseKey(line);
        return error;
    }
    // Keys are removed from the innermost outwards and each handle is closed first, because
    // RegDeleteKeyA on NT-based Windows refuses a key that still has subkeys.
    if (record && record->m_deleted) {
        RegCloseKey(channel0);
        RegDeleteKeyA(line, "Channel0");
        RegDeleteKeyA(line, "Channel1");
        RegCloseKey(line);
        RegDeleteKeyA(key, LineKeyName(m_lineIndex));
        return 1;
    }
    if (m_switchStyle != 0) {
        WriteDwordValue(line, "SwitchStyle", static_cast<DWORD>(m_switchStyle));
        m_storedSwitchStyle = m_switchStyle;
    }
    WriteChannelValues(channel0, m_spid[0], m_tei[0], m_dn[0], m_subAddress[0]);
    WriteBinary4Value(channel0, "Properties", 0);
    RegCloseKey(channel0);

    HKEY channel1 = CreateKey(line, "Channel1", error);
    if (!channel1) {
        RegCloseKey(line);
        return error;
    }
    if (m_terminalCount == 2) {
        WriteBinary4Value(channel1, "Properties", 0);
        WriteChannelValues(channel1, m_spid[1], m_tei[1], m_dn[1], m_subAddress[1]);
    } else {
        // The 1 makes ReadProfile keep the count at one terminal; no count is written in the
        // profile itself.
        WriteBinary4Value(channel1, "Properties", 1);
        for (const char* name : {"SPID", "TEI", "Phone", "SubAddress"}) RegDeleteValueA(channel1, name);
    }
    RegCloseKey(channel1);
    RegCloseKey(line);
    return 0;
}

BOOL CBriPcmcia95LineConfig::SaveProfiles() {
    WriteTextValue(m_netKey, "CurrentProfile", m_currentProfile);
    if (HKEY profiles = CreateKey(m_netKey, "Profiles")) {
        POSITION position = m_profiles->GetStartPosition();
        while (position) {
            CString name;
            CObject* object = nullptr;
            m_profiles->GetNextAssoc(position, name, object);
            auto* profile = static_cast<CBriLineSettings*>(object);
            if (HKEY key = CreateKey(profiles, name)) {
                WriteProfile(key, profile);
                RegCloseKey(key);
                // The profile's own key can go only now, after WriteProfile has emptied it and its
                // handle is closed.
                if (profile->m_deleted) RegDeleteKeyA(profiles, name);
            }
        }
        RegCloseKey(profiles);
    }
    // With no live profile of the current name the working fields keep the last one written.
    if (const CBriLineSettings* current = FindProfile(m_currentProfile)) LoadWorkingFields(*current);
    return TRUE;
}

BOOL CBriPcmcia95LineConfig::WriteLineValues(HKEY key) {
    if (m_switchStyle != 0) {
        WriteDecimalValue(key, LineValueName(m_lineIndex, "SwitchStyle"), m_switchStyle);
        m_storedSwitchStyle = m_switchStyle;
    }
    WriteDecimalValue(key, LineValueName(m_lineIndex, "LogicalTerminals"), m_terminalCount);
    m_storedTerminalCount = m_terminalCount;
    WriteTerminalValues(key);
    return TRUE;
}

// SaveProfiles must run first, because it leaves the current profile in the working fields that
// the later steps write. If the TAPI key cannot be created, the error is returned with the
// profiles already saved.
int CBriPcmcia95LineConfig::Write() {
    SaveProfiles();
    LONG error = 0;
    HKEY tapi = CreateKey(m_netKey, "TAPI", error);
    if (!tapi) return error;
    WriteProfile(tapi, nullptr);
    RegCloseKey(tapi);
    WriteLineValues(m_netKey);
    if (HKEY tev = OpenTevClassKey()) {
        WriteLineValues(tev);
        RegCloseKey(tev);
    }
    return 0;
}
