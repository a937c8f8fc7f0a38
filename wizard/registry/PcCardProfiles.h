// The PC Card line's reading of its location profiles: "TevNetInstance" and "CurrentProfile" of
// the network class key, and every profile key below "Profiles" with its channel layout
// ("Line<N>" with "SwitchStyle" and "LogicalTerminals", its "Channel0" and "Channel1" with
// "Properties", "SPID", "Phone", "TEI" and "SubAddress"; numbers as 4-byte values). Keys that
// are absent are created, as the line writes them back later.
#pragma once
#include <vector>

#include "LineValues.h"
#include "ValueSource.h"

// Reads the channel layout of line `line` below `profileKey` into `values`; a channel whose
// "Properties" is 0 carries a terminal and sets the count. False when a key cannot be opened.
bool ReadProfileValues(CValueSource& source, CValueSource::Key profileKey, int line, LineValues& values);

struct StoredProfile {
    CString name;
    LineValues values;
};

struct PcCardLineRead {
    CString instanceKey;                  // the line's; replaced by "TevNetInstance" when that is present
    CString currentProfile;               // "CurrentProfile", empty when absent; see ReadPcCardLine
    std::vector<StoredProfile> profiles;  // in enumeration order
    bool profileKeyOpened = false;        // a single key below "Profiles" was opened
};

// Reads what the PC Card line keeps in `netKey` for line `line`. When the current name names no
// profile read, the first profile by name becomes current.
void ReadPcCardLine(CValueSource& source, CValueSource::Key netKey, int line, PcCardLineRead& read);
