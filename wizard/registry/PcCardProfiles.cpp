/*
 * Walks the keys below "Profiles", fills a record for each profile whose line and channel keys
 * open, and then settles which name is current. ReadPcCardLine drives this; ReadProfileValues
 * reads one profile, channel 0 before channel 1, since the later channel may override the terminal
 * count. Keys opened here are closed here on the failure paths too, while the key passed in stays
 * the caller's to close.
 */
#include "PcCardProfiles.h"

#include "LineConfigValues.h"

namespace {
constexpr std::uint32_t kNameLimit = 128;

void ReadChannelValues(CValueSource& source, CValueSource::Key channel, LineValues& values, int t) {
    ReadLineText(source, channel, "SPID", values.m_spid[t]);
    ReadLineText(source, channel, "Phone", values.m_dn[t]);
    ReadNumber4(source, channel, "TEI", values.m_tei[t]);
    ReadLineText(source, channel, "SubAddress", values.m_subAddress[t]);
}
}  // namespace

bool ReadProfileValues(CValueSource& source, CValueSource::Key profileKey, int line, LineValues& values) {
    CString lineName;
    lineName.Format("Line%d", line);
    const CValueSource::Key lineKey = source.Create(profileKey, lineName);
    if (!lineKey) return false;
    const CValueSource::Key channel0 = source.Create(lineKey, "Channel0");
    if (!channel0) {
        source.Close(lineKey);
        return false;
    }
    ReadNumber4(source, lineKey, "SwitchStyle", values.m_switchStyle);
    // Read into a local so that only the limited value reaches the record: a stored 3 becomes 1,
    // and an absent value leaves the record's count.
    int storedCount = 0;
    if (ReadNumber4(source, lineKey, "LogicalTerminals", storedCount))
        values.m_terminalCount = TerminalCountOf(storedCount);
    // An absent "Properties" leaves the record's own value, which for a new record says that the
    // channel carries a terminal.
    ReadNumber4(source, channel0, "Properties", values.m_properties[0]);
    if (values.m_properties[0] == 0) {
        values.m_terminalCount = 1;
        ReadChannelValues(source, channel0, values, 0);
    }
    source.Close(channel0);
    const CValueSource::Key channel1 = source.Create(lineKey, "Channel1");
    if (!channel1) {
        source.Close(lineKey);
        return false;
    }
    ReadNumber4(source, channel1, "Properties", values.m_properties[1]);
    // Channel 1 is judged after channel 0, so its 2 replaces the 1 set above. Properties 0 and 0
    // give 2, 0 and 1 give 1, 1 and 0 give 2, and 1 and 1 keep the count held before the channels
    // were read.
    if (values.m_properties[1] == 0) {
        values.m_terminalCount = 2;
        ReadChannelValues(source, channel1, values, 1);
    }
    source.Close(channel1);
    source.Close(lineKey);
    return true;
}

void ReadPcCardLine(CValueSource& source, CValueSource::Key netKey, int line, PcCardLineRead& read) {
    ReadLineText(source, netKey, "TevNetInstance", read.instanceKey);
    if (!ReadLineText(source, netKey, "CurrentProfile", read.currentProfile)) read.currentProfile.Empty();

    if (const CValueSource::Key profiles = source.Create(netKey, "Profiles")) {
        for (std::uint32_t index = 0;; ++index) {
            char name[kNameLimit];
            // Set anew on each pass, so EnumKey is told the full 128 bytes whatever the previous
            // call left here.
            std::uint32_t length = sizeof name;
            const CValueSource::Result found = source.EnumKey(profiles, index, name, length);
            // A name longer than the buffer is skipped; the profiles after it are still read.
            if (found == CValueSource::Result::MoreData) continue;
            if (found != CValueSource::Result::Ok) break;
            const CValueSource::Key key = source.Create(profiles, name);
            if (!key) break;
            read.profileKeyOpened = true;
            StoredProfile profile;
            // A profile that fails here is dropped with its half-filled values, but
            // profileKeyOpened stays true and the enumeration goes on.
            if (ReadProfileValues(source, key, line, profile.values)) {
                profile.name = name;
                read.profiles.push_back(profile);
            }
            source.Close(key);
        }
        source.Close(profiles);
    }

    // A current name that names no stored profile falls to the first profile by name, as the
    // sorted lists show them.
    const StoredProfile* first = nullptr;
    for (const StoredProfile& profile : read.profiles) {
        if (profile.name == read.currentProfile) return;
        if (!first || profile.name < first->name) first = &profile;
    }
    if (first) read.currentProfile = first->name;
}
