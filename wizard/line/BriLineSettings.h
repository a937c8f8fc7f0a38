// One complete set of line settings; the PC Card line keeps one per location profile.
#pragma once
#include "CObject.h"
#include "CString.h"

class CBriLineSettings : public CObject {
    DECLARE_DYNAMIC(CBriLineSettings)

public:
    CBriLineSettings() = default;

    // Takes the other record's numbers, switch code, terminal count and TEIs and clears the
    // deleted mark; the name, the apply choice and the channel properties stay.
    void CopyFrom(const CBriLineSettings& other);

    int m_deleted = 0;
    int m_applyNow = 0;
    CString m_name;
    CString m_dn[2];
    CString m_spid[2];
    CString m_subAddress[2];
    int m_switchStyle = 5;
    int m_terminalCount = 2;
    int m_tei[2] = {127, 127};
    int m_properties[2] = {0, 0};
};

// Copies the settings that a line and its location profiles share (numbers, SPIDs, sub-addresses,
// TEIs, switch code and terminal count) between any two holders of them.
template <class To, class From>
void CopyLineFields(To& to, const From& from) {
    for (int i = 0; i < 2; ++i) {
        to.m_dn[i] = from.m_dn[i];
        to.m_spid[i] = from.m_spid[i];
        to.m_subAddress[i] = from.m_subAddress[i];
        to.m_tei[i] = from.m_tei[i];
    }
    to.m_switchStyle = from.m_switchStyle;
    to.m_terminalCount = from.m_terminalCount;
}
