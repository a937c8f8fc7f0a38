/*
 * Decodes the line statistics payload byte by byte and turns its time and type fields into display
 * text.
 */
#include "LineStats.h"

#include <cstring>

namespace {
// The top byte is cast before the shift, since 0x80 or more would otherwise reach the sign bit of
// an int.
DWORD Read32(const BYTE* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<DWORD>(p[3]) << 24; }
}  // namespace

void CLineStats::CopyFrom(const BYTE* p) {
    std::memcpy(m_nReserved, p, sizeof m_nReserved);
    m_nValue = Read32(p + 8);
    m_nLastChanged = Read32(p + 12);
    m_nInterfaceType = p[16];
}

void CLineStats::Zero() {
    std::memset(m_nReserved, 0, sizeof m_nReserved);
    m_nValue = 0;
    m_nLastChanged = 0;
    m_nInterfaceType = 0;
}

CString LastChangedText(DWORD t) {
    CString str;
    // For 366100 the hours, minutes and seconds are 1 each, shown as "1: 1: 1".
    str.Format("%d:%2d:%2d", static_cast<int>((t / 360000) % 99), static_cast<int>((t / 6000) % 60),
               static_cast<int>((t / 100) % 60));
    return str;
}

CString CLineStats::GetTypeText() const {
    switch (m_nInterfaceType) {
    case 'K': return "ISDN S/T Interface";
    case 'L': return "ISDN U Interface";
    default: return CString();
    }
}
