#include "LineStats.h"

#include "StatsPayload.h"

#include <cstring>

void CLineStats::CopyFrom(const std::uint8_t* p) {
    std::memcpy(m_nReserved, p, sizeof m_nReserved);
    m_nValue = ReadStatsWord(p + 8);
    m_nLastChanged = ReadStatsWord(p + 12);
    m_nInterfaceType = p[16];
}

void CLineStats::Zero() {
    std::memset(m_nReserved, 0, sizeof m_nReserved);
    m_nValue = 0;
    m_nLastChanged = 0;
    m_nInterfaceType = 0;
}

CString LastChangedText(std::uint32_t t) {
    CString str;
    str.Format("%d:%2d:%2d", static_cast<int>((t / 360000) % 99), static_cast<int>((t / 6000) % 60),
               static_cast<int>((t / 100) % 60));
    return str;
}

CString CLineStats::GetTypeText() const {
    switch (m_nInterfaceType) {
        case 'K':
            return "ISDN S/T Interface";
        case 'L':
            return "ISDN U Interface";
        default:
            return CString();
    }
}
