// The line statistics of the last answer, as the payload TevLineStatistics carries them
// (17 bytes: eight bytes and a word kept unshown, last change in hundredths of a second, the
// interface type 'K' S/T or 'L' U). Zeroed at construction.
#pragma once
#include "CObject.h"
#include "CString.h"

#include <cstddef>
#include <cstdint>

// A last-changed time in hundredths of a second as "h:mm:ss" with blank-padded minutes and
// seconds; the hours wrap at 99.
CString LastChangedText(std::uint32_t nHundredths);

constexpr std::size_t kTevLineStatisticsSize = 17;

class CLineStats : public CObject {
public:
    CLineStats() { Zero(); }
    ~CLineStats() override = default;

    // Copies the whole payload (kTevLineStatisticsSize bytes).
    void CopyFrom(const std::uint8_t* pPayload);
    void Zero();
    // "ISDN S/T Interface" ('K'), "ISDN U Interface" ('L'), else empty.
    CString GetTypeText() const;
    CString GetLastChangedText() const { return LastChangedText(m_nLastChanged); }

    std::uint8_t m_nReserved[8];
    std::uint32_t m_nValue;
    std::uint32_t m_nLastChanged;
    std::uint8_t m_nInterfaceType;
};
