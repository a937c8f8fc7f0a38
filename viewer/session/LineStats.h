// The line statistics of the last answer, as the payload TevLineStatistics carries them
// (17 bytes: eight bytes and a word kept unshown, last change in hundredths of a second, the
// interface type 'K' S/T or 'L' U). Zeroed at construction.
#pragma once
#include <windows.h>

#include "CObject.h"

constexpr size_t kTevLineStatisticsSize = 17;

class CLineStats : public CObject {
public:
    CLineStats() { Zero(); }
    ~CLineStats() override = default;

    // Copies the whole payload.
    void Load(const BYTE* pPayload);
    void Zero();

    BYTE m_nReserved[8];
    DWORD m_nValue;
    DWORD m_nLastChanged;
    BYTE m_nInterfaceType;
};
