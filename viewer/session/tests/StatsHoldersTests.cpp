// The statistics holders: the payloads copied field by field, zeroing, and the texts the
// statistics window shows of them.
#include <gtest/gtest.h>

#include <vector>

#include "LineStats.h"
#include "LinkStats.h"

TEST(StatisticsHolders, LastChangedTimesAndTypeTexts) {
    struct TimeCase {
        DWORD hundredths;
        const char* text;
    };
    // The hours start again at 99: 35640000 hundredths are exactly 99 hours and read 0, and
    // 123456789 are 342:56:07, shown as 45 because 342 - 3 * 99 = 45. The largest DWORD gives
    // 11930 hours, which wrap to 50. Minutes and seconds below ten are padded with a space, not a
    // zero.
    static const TimeCase kTimes[] = {
        {0, "0: 0: 0"}, {366100, "1: 1: 1"}, {35640000, "0: 0: 0"}, {123456789, "45:56: 7"}, {4294967295u, "50:27:52"},
    };
    for (const auto& c : kTimes) EXPECT_STREQ(LastChangedText(c.hundredths), c.text) << c.hundredths;

    struct TypeCase {
        BYTE code;
        const char* line;
        const char* link;
    };
    // The same code can have a different text in each holder; a code without one gives an empty
    // string, not null.
    static const TypeCase kTypes[] = {
        {'K', "ISDN S/T Interface", ""}, {'L', "ISDN U Interface", "LAPD"}, {'?', "", "ISDN signaling"}, {0, "", ""},
    };
    for (const auto& c : kTypes) {
        CLineStats line;
        CLinkStats link(2);
        line.m_nInterfaceType = c.code;
        link.m_nLinkType = c.code;
        EXPECT_STREQ(line.GetTypeText(), c.line) << int(c.code);
        EXPECT_STREQ(link.GetTypeText(), c.link) << int(c.code);
    }
}

TEST(StatisticsHolders, CopyTheWholePayloadsAndZeroAllButTheLink) {
    std::vector<BYTE> line(kTevLineStatisticsSize);
    // A byte holds its offset plus 1, so a shifted field shows: the word at offset 8 is 09 0A 0B
    // 0C, read as 0x0C0B0A09.
    for (size_t i = 0; i < line.size(); ++i) line[i] = static_cast<BYTE>(i + 1);
    CLineStats lineStats;
    lineStats.CopyFrom(line.data());
    EXPECT_EQ(lineStats.m_nReserved[7], 8);
    EXPECT_EQ(lineStats.m_nValue, 0x0C0B0A09u);
    EXPECT_EQ(lineStats.m_nLastChanged, 0x100F0E0Du);
    EXPECT_EQ(lineStats.m_nInterfaceType, 17);
    lineStats.Zero();
    EXPECT_EQ(lineStats.m_nLastChanged, 0u);
    EXPECT_EQ(lineStats.m_nInterfaceType, 0);

    // Thirteen counters from offset 4, each its own little-endian word, then the link type.
    std::vector<BYTE> link(kTevLinkStatisticsSize);
    for (size_t i = 0; i < link.size(); ++i) link[i] = static_cast<BYTE>(i);
    CLinkStats linkStats(2);
    linkStats.CopyFrom(link.data());
    EXPECT_EQ(linkStats.m_nValue, 0x07060504u);
    EXPECT_EQ(linkStats.m_nMTU, 0x0F0E0D0Cu);
    EXPECT_EQ(linkStats.m_nInOctets, 0x13121110u);
    // The thirteenth counter starts at 4 + 12 * 4 = 52 (0x34), which puts the link type at 56.
    EXPECT_EQ(linkStats.m_nOutErrors, 0x37363534u);
    EXPECT_EQ(linkStats.m_nLinkType, 56);
    linkStats.Zero();
    EXPECT_EQ(linkStats.m_nOutErrors, 0u);
    EXPECT_EQ(linkStats.m_nLinkType, 0);
    // The link number comes from the constructor, so zeroing must leave it.
    EXPECT_EQ(linkStats.GetLink(), 2);
}
