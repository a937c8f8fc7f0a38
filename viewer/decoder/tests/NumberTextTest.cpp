// Numbers written without printf, against printf itself, and the shared texts of small numbers,
// which no change to a copy may alter.
#include "NumberText.h"
#include "TraceTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The writers return the end of what they wrote, and the string is built from that range, so no
// terminating zero is needed.
std::string Put(char* (*pfnPut)(char*, unsigned long long, int), unsigned long long nValue, int nDigits) {
    char sz[32];
    return std::string(sz, pfnPut(sz, nValue, nDigits));
}

TEST(NumberText, WritesWhatPrintfWrites) {
    // Values lie on both sides of where a digit is added, in decimal and hex. The digit count is a
    // minimum: 1000 in 3 digits stays 1000.
    const unsigned long long values[] = {0, 1, 9, 10, 99, 100, 127, 128, 255, 256, 279, 511, 512, 999, 1000,
                                         4095, 4096, 65535, 65536, 99999, 100000, 4294967295ull};
    for (const unsigned long long nValue : values) {
        for (const int nDigits : {1, 2, 3, 4, 5}) {
            char szDecimal[40];
            char szHex[40];
            // Counts start at 1 because printf writes nothing for 0 with precision 0.
            std::snprintf(szDecimal, sizeof szDecimal, "%.*llu", nDigits, nValue);
            std::snprintf(szHex, sizeof szHex, "%0*llX", nDigits, nValue);
            EXPECT_EQ(Put(PutDecimal, nValue, nDigits), szDecimal) << nValue << " in " << nDigits;
            EXPECT_EQ(Put(PutHex, nValue, nDigits), szHex) << nValue << " in " << nDigits;
        }
        char sz[40];
        std::snprintf(sz, sizeof sz, "%.3llu", nValue);
        EXPECT_EQ(Text(Decimal3Text(nValue)), sz);
        std::snprintf(sz, sizeof sz, "%02llX", nValue);
        EXPECT_EQ(Text(Hex2Text(nValue)), sz);
        std::snprintf(sz, sizeof sz, "%04llX", nValue);
        EXPECT_EQ(Text(Hex4Text(nValue)), sz);
    }
}

// Each way of changing a copy must first give it storage of its own.
TEST(NumberText, AChangedCopyLeavesTheSharedTextAlone) {
    CString strCopy = Hex2Text(0x1E);
    strCopy.SetAt(0, 'X');
    strCopy += "!";
    CString strOther = Decimal3Text(5);
    strOther.MakeLower();
    // Writing through the raw pointer is the hardest case: storage still shared would make later
    // texts of 5 read 905.
    strOther.GetBuffer(0)[0] = '9';
    strOther.ReleaseBuffer();
    EXPECT_EQ(Text(strCopy), "XE!");
    EXPECT_EQ(Text(Hex2Text(0x1E)), "1E");
    EXPECT_EQ(Text(Decimal3Text(5)), "005");
}

}  // namespace
