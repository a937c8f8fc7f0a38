// The statistics of one data link from the last answer, as the payload TevLinkStatistics
// carries them (57 bytes: four bytes kept unshown, thirteen 32-bit values from offset 4 in their
// order, the link type '?' ISDN signalling or 'L' LAPD). Zeroed at construction; the link
// number is fixed.
#pragma once
#include <windows.h>

#include "CObject.h"
#include "LineStats.h"

constexpr size_t kTevLinkStatisticsSize = 57;

class CLinkStats : public CObject {
public:
    explicit CLinkStats(int nLink) : m_nLink(nLink) { Zero(); }
    ~CLinkStats() override = default;

    void CopyFrom(const BYTE* pPayload);
    // Everything but the link number.
    void Zero();
    // "ISDN signaling" ('?'), "LAPD" ('L'), else empty.
    CString GetTypeText() const;
    CString GetLastChangedText() const { return LastChangedText(m_nLastChanged); }
    int GetLink() const { return m_nLink; }

    BYTE m_nReserved[4];
    DWORD m_nValue;
    DWORD m_nLastChanged;
    DWORD m_nMTU;
    DWORD m_nInOctets;
    DWORD m_nInPackets;
    DWORD m_nInPacketTotal;
    DWORD m_nInDiscards;
    DWORD m_nInErrors;
    DWORD m_nOutOctets;
    DWORD m_nOutPackets;
    DWORD m_nOutPacketTotal;
    DWORD m_nOutDiscards;
    DWORD m_nOutErrors;
    BYTE m_nLinkType;

private:
    const int m_nLink;
};
