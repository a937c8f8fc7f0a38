#include "LineStats.h"

#include <cstring>

namespace {
DWORD Read32(const BYTE* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<DWORD>(p[3]) << 24; }
}  // namespace

void CLineStats::Load(const BYTE* p) {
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
