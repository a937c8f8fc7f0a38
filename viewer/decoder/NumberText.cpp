/*
 * Converts numbers to decimal or hexadecimal digits without printf. One digit writer serves both
 * the pointer-based functions and the CString ones. The latter take small values from tables built
 * on first use and format larger ones on the spot.
 */
#include "NumberText.h"

#include <array>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Digits of nValue in base nBase, at least nDigits of them.
char* PutDigits(char* p, unsigned long long nValue, int nDigits, unsigned nBase) {
    char reversed[64];
    int n = 0;
    // Digits come out lowest first. The body runs at least once, so zero still yields one digit.
    do {
        reversed[n++] = kHexDigits[nValue % nBase];
        nValue /= nBase;
    } while (nValue != 0 && n < static_cast<int>(sizeof reversed));
    // Pads only up to the minimum width: 7 with three digits becomes "007", while 1234 keeps all
    // four.
    for (int i = n; i < nDigits; ++i) {
        *p++ = '0';
    }
    while (n > 0) {
        *p++ = reversed[--n];
    }
    return p;
}

template <std::size_t N>
using TextTable = std::array<CString, N>;

template <std::size_t N>
TextTable<N> BuildTable(int nDigits, unsigned nBase) {
    TextTable<N> table;
    for (std::size_t i = 0; i < N; ++i) {
        // No terminator is written; the length passed to CString ends the text.
        char sz[24];
        table[i] = CString(sz, static_cast<int>(PutDigits(sz, i, nDigits, nBase) - sz));
    }
    return table;
}

template <std::size_t N>
CString TableText(const TextTable<N>& table, std::size_t nValue, int nDigits, unsigned nBase) {
    if (nValue < N) {
        return table[nValue];
    }
    // Same format as the table, so a text does not reveal whether it was shared.
    char sz[24];
    return CString(sz, static_cast<int>(PutDigits(sz, nValue, nDigits, nBase) - sz));
}

}  // namespace

char* PutDecimal(char* p, unsigned long long nValue, int nDigits) {
    return PutDigits(p, nValue, nDigits, 10);
}

char* PutHex(char* p, unsigned long long nValue, int nDigits) {
    return PutDigits(p, nValue, nDigits, 16);
}

CString Decimal3Text(std::size_t nValue) {
    static const TextTable<128> table = BuildTable<128>(3, 10);  // a sequence number's 7 bits
    return TableText(table, nValue, 3, 10);
}

CString Hex2Text(std::size_t nValue) {
    static const TextTable<256> table = BuildTable<256>(2, 16);  // one octet
    return TableText(table, nValue, 2, 16);
}

CString Hex4Text(std::size_t nValue) {
    static const TextTable<512> table = BuildTable<512>(4, 16);  // offsets in a frame of up to 280
    return TableText(table, nValue, 4, 16);
}
