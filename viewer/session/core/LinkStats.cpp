#include "LinkStats.h"

#include "StatsPayload.h"

#include <cstring>

void CLinkStats::CopyFrom(const std::uint8_t* p) {
    std::memcpy(m_nReserved, p, sizeof m_nReserved);
    std::uint32_t* const values[] = {
        &m_nValue,          &m_nLastChanged, &m_nMTU,      &m_nInOctets,  &m_nInPackets,
        &m_nInPacketTotal,  &m_nInDiscards,  &m_nInErrors, &m_nOutOctets, &m_nOutPackets,
        &m_nOutPacketTotal, &m_nOutDiscards, &m_nOutErrors};
    for (std::size_t i = 0; i < sizeof values / sizeof values[0]; ++i)
        *values[i] = ReadStatsWord(p + 4 + 4 * i);
    m_nLinkType = p[56];
}

void CLinkStats::Zero() {
    std::memset(m_nReserved, 0, sizeof m_nReserved);
    m_nValue = m_nLastChanged = m_nMTU = m_nInOctets = m_nInPackets = m_nInPacketTotal = 0;
    m_nInDiscards = m_nInErrors = m_nOutOctets = m_nOutPackets = m_nOutPacketTotal = 0;
    m_nOutDiscards = m_nOutErrors = 0;
    m_nLinkType = 0;
}

CString CLinkStats::GetTypeText() const {
    switch (m_nLinkType) {
        case '?':
            return "ISDN signaling";
        case 'L':
            return "LAPD";
        default:
            return CString();
    }
}
