// The statistics of one data link from the last answer, as the payload TevLinkStatistics
// carries them (57 bytes: four bytes kept unshown, thirteen 32-bit values from offset 4 in their
// order, the link type '?' ISDN signalling or 'L' LAPD). Zeroed at construction; the link
// number is fixed.
#pragma once
#include "CObject.h"
#include "LineStats.h"

#include <cstddef>
#include <cstdint>

constexpr std::size_t kTevLinkStatisticsSize = 57;

class CLinkStats : public CObject {
public:
    explicit CLinkStats(int nLink) : m_nLink(nLink) { Zero(); }
    ~CLinkStats() override = default;

    // Copies the whole payload (kTevLinkStatisticsSize bytes).
    void CopyFrom(const std::uint8_t* pPayload);
    // Everything but the link number.
    void Zero();
    // "ISDN signaling" ('?'), "LAPD" ('L'), else empty.
    CString GetTypeText() const;
    CString GetLastChangedText() const { return LastChangedText(m_nLastChanged); }
    int GetLink() const { return m_nLink; }

    std::uint8_t m_nReserved[4];
    std::uint32_t m_nValue;
    std::uint32_t m_nLastChanged;
    std::uint32_t m_nMTU;
    std::uint32_t m_nInOctets;
    std::uint32_t m_nInPackets;
    std::uint32_t m_nInPacketTotal;
    std::uint32_t m_nInDiscards;
    std::uint32_t m_nInErrors;
    std::uint32_t m_nOutOctets;
    std::uint32_t m_nOutPackets;
    std::uint32_t m_nOutPacketTotal;
    std::uint32_t m_nOutDiscards;
    std::uint32_t m_nOutErrors;
    std::uint8_t m_nLinkType;

private:
    const int m_nLink;
};
