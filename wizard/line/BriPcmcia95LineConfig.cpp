/*
 * Keeps a PC Card line's settings as a map of named profiles, with the base class's line fields as
 * the working copy of one profile at a time. Read fills the map from the registry and loads the
 * current profile into the working fields, while the page nodes made by Init edit the line and its
 * profiles. Write passes the profiles through the working fields one by one, reloads the current
 * one, then stores it under TAPI and in the two class keys. A profile marked deleted stays in the
 * map, hidden from FindProfile, so that saving can remove its registry keys.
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
#include "PcCardProfiles.h"
#include "RegistryValueSource.h"
#include "RegistryValues.h"
#include "SwitchTypeMap.h"
#include "UniqueProfileName.h"

IMPLEMENT_DYNCREATE(CBriPcmcia95LineConfig, CBriLineConfig)

namespace {
// Opens the key if it exists, else creates it; the caller closes the handle. On failure the result
// is null and error holds the Win32 code, which WriteProfile and Write return.
HKEY CreateKey(HKEY parent, const char* name, LONG& error) {
    HKEY key = nullptr;
    error = RegCreateKeyExA(parent, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return error == ERROR_SUCCESS ? key : nullptr;
}

HKEY CreateKey(HKEY parent, const char* name) {
    LONG error = 0;
    return CreateKey(parent, name, error);
}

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

}  // namespace

CBriPcmcia95LineConfig::CBriPcmcia95LineConfig() : m_profiles(new CMapStringToOb(10)) {}

// The map holds bare pointers, so the profiles must go before the map does.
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
    m_pageGroups.push_back(PageGroup::Make(0, 2, adapterIndex, lineIndex));
}

// Empties the map but keeps the map object, because the Configure page holds a pointer to it.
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

CBriLineSettings* CBriPcmcia95LineConfig::FindProfile(const char* name) const {
    CObject* profile = nullptr;
    if (!m_profiles->Lookup(name, profile)) return nullptr;
    auto* settings = static_cast<CBriLineSettings*>(profile);
    return settings->m_deleted ? nullptr : settings;
}

void CBriPcmcia95LineConfig::CreateDefaultProfile() {
    auto* profile = new CBriLineSettings;
    profile->m_switchStyle = m_switchTable->m_defaultSwitchStyle;
    // The name is settled before SetAt, which would otherwise replace the pointer to a record
    // already held under it. If "My Office" is taken, even by a deleted profile, the result is "My
    // Office1".
    m_currentProfile = UniqueProfileName(*m_profiles, "My Office");
    profile->m_name = m_currentProfile;
    m_profiles->SetAt(m_currentProfile, profile);
}

BOOL CBriPcmcia95LineConfig::ReadProfile(HKEY profileKey, CBriLineSettings& record) {
    LineValues values;
    // The record's own fields go in first, so a field that the read does not set comes back
    // unchanged.
    CopyLineFields(values, record);
    values.m_properties[0] = record.m_properties[0];
    values.m_properties[1] = record.m_properties[1];
    CRegistryValueSource source;
    const bool read =
        ReadProfileValues(source, CRegistryValueSource::FromHandle(profileKey), m_lineIndex, values);
    CopyLineFields(record, values);
    record.m_properties[0] = values.m_properties[0];
    record.m_properties[1] = values.m_properties[1];
    return read ? TRUE : FALSE;
}

BOOL CBriPcmcia95LineConfig::Read() {
    PcCardLineRead read;
    read.instanceKey = m_instanceKey;
    CRegistryValueSource source;
    ReadPcCardLine(source, CRegistryValueSource::FromHandle(m_netKey), m_lineIndex, read);
    m_instanceKey = read.instanceKey;
    m_currentProfile = read.currentProfile;
    DeleteProfiles();
    for (const StoredProfile& stored : read.profiles) {
        auto* record = new CBriLineSettings;
        CopyLineFields(*record, stored.values);
        record->m_properties[0] = stored.values.m_properties[0];
        record->m_properties[1] = stored.values.m_properties[1];
        record->m_name = stored.name;
        m_profiles->SetAt(stored.name, record);
    }
    // The default profile makes its own name the current one, so the lookup below finds it.
    if (!read.profileKeyOpened) CreateDefaultProfile();

    // The line's fields follow the current profile.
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

// Writes one line's keys below the given key. With a record, that record first replaces the
// working fields; with null, the working fields are written as they stand, which is how Write
// fills TAPI. Returns 0 when written, 1 when a deleted profile's keys were removed, else the Win32
// error of the key that could not be created.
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
    // Removal runs from the channels up to the line key, since RegDeleteKey on NT systems refuses
    // a key that still has subkeys. Each handle is closed before its key is deleted.
    if (record && record->m_deleted) {
        RegCloseKey(channel0);
        RegDeleteKeyA(line, "Channel0");
        RegDeleteKeyA(line, "Channel1");
        RegCloseKey(line);
        RegDeleteKeyA(key, LineKeyName(m_lineIndex));
        return 1;
    }
    // Code 0 means no switch type is set; the value already in the registry then stays.
    if (m_switchStyle != 0) {
        WriteDwordValue(line, "SwitchStyle", static_cast<DWORD>(m_switchStyle));
        m_storedSwitchStyle = m_switchStyle;
    }
    WriteChannelValues(channel0, m_spid[0], m_tei[0], m_dn[0], m_subAddress[0]);
    WriteBinary4Value(channel0, "Properties", 0);
    RegCloseKey(channel0);

    // Channel1 is created even for a single terminal, because its Properties value tells the two
    // cases apart: 0 with two terminals, 1 otherwise.
    HKEY channel1 = CreateKey(line, "Channel1", error);
    if (!channel1) {
        RegCloseKey(line);
        return error;
    }
    if (m_terminalCount == 2) {
        WriteBinary4Value(channel1, "Properties", 0);
        WriteChannelValues(channel1, m_spid[1], m_tei[1], m_dn[1], m_subAddress[1]);
    } else {
        WriteBinary4Value(channel1, "Properties", 1);
        // Clears what an earlier save with two terminals may have left behind.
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
                // This call overwrites the working fields with each profile in turn, in map order,
                // hence the reload after the loop.
                WriteProfile(key, profile);
                RegCloseKey(key);
                // The profile's key can go only after WriteProfile has removed the line key below
                // it and the handle is closed.
                if (profile->m_deleted) RegDeleteKeyA(profiles, name);
            }
        }
        RegCloseKey(profiles);
    }
    // With no live profile of the current name the working fields keep the last one written.
    if (const CBriLineSettings* current = FindProfile(m_currentProfile)) LoadWorkingFields(*current);
    return TRUE;
}

// Stores the working fields as values named by line index, so they must hold the current profile
// when this runs. Unlike in WriteProfile, the numbers here are decimal texts.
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

int CBriPcmcia95LineConfig::Write() {
    // Must come first: it leaves the current profile in the working fields, from which everything
    // below is written.
    SaveProfiles();
    LONG error = 0;
    HKEY tapi = CreateKey(m_netKey, "TAPI", error);
    // A failure here ends the write before the line values reach either class key.
    if (!tapi) return error;
    WriteProfile(tapi, nullptr);
    RegCloseKey(tapi);
    WriteLineValues(m_netKey);
    // Without a driver class key this copy is skipped and the write still counts as done.
    if (HKEY tev = OpenTevClassKey()) {
        WriteLineValues(tev);
        RegCloseKey(tev);
    }
    return 0;
}
