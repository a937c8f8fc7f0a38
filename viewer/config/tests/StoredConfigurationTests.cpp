// The viewer's reading of the stored configuration over a registry in memory.
#include <gtest/gtest.h>

#include <string>

#include "MemoryValueSource.h"
#include "StoredConfiguration.h"

namespace {

const std::string kNet = "System\\CurrentControlSet\\Services\\Class\\Net\\";

void Line(CMemoryValueSource& registry, const std::string& key, const char* count) {
    registry.SetText(key, "Line0.SwitchStyle", "5");
    registry.SetText(key, "Line0.LogicalTerminals", count);
    registry.SetText(key, "Line0.LTerm0.SPID", "5551234567");
    registry.SetText(key, "Line0.LTerm0.DN", "5551234567");
    registry.SetText(key, "Line0.LTerm1.SPID", "5559876543");
    registry.SetText(key, "Line0.LTerm1.DN", "5559876");
}

TEST(StoredConfiguration, Windows95TakesTheFirstKeyOfTheFamily) {
    CMemoryValueSource registry;
    registry.SetText(kNet + "0000", "BoardName", "Corvanta - PCI 1 ST");  // mixed case: no match
    Line(registry, kNet + "0000", "2");
    registry.SetText(kNet + "0001", "BoardName", "CORVANTA - ONDO U");
    Line(registry, kNet + "0001", "2");
    // Matches the family too, but the search has already stopped at 0001; the board name expected
    // below tells the two apart.
    registry.SetText(kNet + "0002", "BoardName", "CORVANTA - PCI 1 ST");
    AdapterConfiguration config;
    ASSERT_TRUE(ReadConfiguration95(registry, "CORVANTA", config));
    EXPECT_STREQ(config.strBoardName, "CORVANTA - ONDO U");
    // Line stores switch style "5", which the name table turns into this text.
    EXPECT_STREQ(config.strSwitchName, "National ISDN-1 (NI-1)");
    EXPECT_EQ(config.nLogicalTerminals, 2);
    EXPECT_STREQ(config.strSpid1, "5551234567");
    EXPECT_STREQ(config.strDirectoryNumber1, "555 - 123 - 4567");
    EXPECT_STREQ(config.strSpid2, "5559876543");
    EXPECT_STREQ(config.strDirectoryNumber2, "555 - 9876");
    // Covers the key that was passed over as well as the one that matched.
    EXPECT_EQ(registry.OpenKeys(), 0);
}

TEST(StoredConfiguration, WhatIsMissingOrMalformedStaysNotConfigured) {
    CMemoryValueSource registry;
    const std::string key = kNet + "0000";
    registry.SetText(key, "BoardName", "CORVANTA - PCI 1 U");
    registry.SetText(key, "Line0.LogicalTerminals", "1");
    registry.SetNumber(key, "Line0.SwitchStyle", 5);                                        // not a text
    // One byte over the limit of 256, so the read is refused as a whole and not cut short.
    registry.SetRaw(key, "Line0.LTerm0.SPID", CValueSource::kText, std::string(257, '1'));  // too long
    registry.SetText(key, "Line0.LTerm1.SPID", "5559876543");
    AdapterConfiguration config;
    // The board name alone decides the result; unreadable line values don't make it false.
    ASSERT_TRUE(ReadConfiguration95(registry, "CORVANTA", config));
    EXPECT_STREQ(config.strSwitchName, "Not Configured");
    EXPECT_EQ(config.nLogicalTerminals, 1);
    EXPECT_STREQ(config.strSpid1, "Not Configured");
    EXPECT_STREQ(config.strDirectoryNumber1, "Not Configured");
    EXPECT_STREQ(config.strSpid2, "Not Configured");  // one terminal
    EXPECT_EQ(registry.OpenKeys(), 0);

    // Without the network class key the function returns before it touches the configuration, so
    // the count keeps its default of 0.
    CMemoryValueSource empty;
    AdapterConfiguration none;
    EXPECT_FALSE(ReadConfiguration95(empty, "CORVANTA", none));
    EXPECT_EQ(none.nLogicalTerminals, 0);
}

TEST(StoredConfiguration, WindowsNtReadsTheServiceParameters) {
    CMemoryValueSource registry;
    // Card 1 leads to the service name with "1" appended, which is where the line values are put.
    registry.SetText("Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1", "VANumber", "1");
    Line(registry, "System\\CurrentControlSet\\Services\\HalvexCBri1\\Parameters", "1");
    AdapterConfiguration config;
    ASSERT_TRUE(ReadConfigurationNT(registry, "1", config));
    EXPECT_STREQ(config.strDirectoryNumber1, "555 - 123 - 4567");
    // The second number is stored, but the count is "1".
    EXPECT_STREQ(config.strDirectoryNumber2, "Not Configured");
    AdapterConfiguration none;
    EXPECT_FALSE(ReadConfigurationNT(registry, "2", none));  // "HalvexCBri" has no parameters
    // Counts both calls, including the one that failed.
    EXPECT_EQ(registry.OpenKeys(), 0);
}

}  // namespace
