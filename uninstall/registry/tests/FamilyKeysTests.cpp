// The uninstaller's reading of the registry over a registry in memory.
#include <gtest/gtest.h>

#include <string>

#include "FamilyKeys.h"
#include "MemoryValueSource.h"

namespace {

const std::string kTev = "System\\CurrentControlSet\\Services\\Class\\TEV\\";
const std::string kNet = "System\\CurrentControlSet\\Services\\Class\\Net\\";
const std::string kModem = "System\\CurrentControlSet\\Services\\Class\\Modem\\";

TEST(FamilyKeys, TheFirstDriverInstanceDescribesTheAdapter) {
    CMemoryValueSource registry;
    CString description = "before";
    EXPECT_FALSE(ReadFirstDriverDescription(registry, description));  // no class key
    registry.MakeKey(kTev);
    EXPECT_FALSE(ReadFirstDriverDescription(registry, description));  // no instance
    registry.SetText(kTev + "0000", "DriverDesc", "Halvex Corvanta PCI 1 S/T");
    registry.SetText(kTev + "0001", "DriverDesc", "Halvex Corvanta Ondo Series U ISDN V.34");
    EXPECT_TRUE(ReadFirstDriverDescription(registry, description));
    EXPECT_STREQ(description, "Halvex Corvanta PCI 1 S/T");
    EXPECT_EQ(registry.OpenKeys(), 0);

    // A first instance whose name does not fit in 10 bytes counts as none.
    CMemoryValueSource longName;
    longName.SetText(kTev + "0123456789", "DriverDesc", "Halvex Corvanta PCI 1 S/T");
    EXPECT_FALSE(ReadFirstDriverDescription(longName, description));
    // A missing description is an empty one.
    CMemoryValueSource noDescription;
    noDescription.MakeKey(kTev + "0000");
    CString empty;
    EXPECT_TRUE(ReadFirstDriverDescription(noDescription, empty));
    EXPECT_STREQ(empty, "");
}

TEST(FamilyKeys, TheSetsKeysAndNoOthers) {
    CMemoryValueSource registry;
    registry.SetText("Enum\\MF\\CVONDO\\0000", "DeviceDesc", "Corvanta Ondo U");
    registry.SetText("Enum\\MF\\CVONDO\\0001", "DeviceDesc", "Other maker");
    registry.SetText(kModem + "0000", "DriverDesc", "Corvanta Ondo modem");
    registry.SetText(kNet + "0000", "DriverDesc", "Halvex Corvanta PCI 1 S/T");
    registry.SetText(kNet + "0001", "DriverDesc", "Other maker");
    registry.SetText(kNet + "0002", "DriverDesc", "Halvex Corvanta Ondo U");
    registry.SetRaw(kNet + "0003", "DriverDesc", CValueSource::kText,
                    std::string(255, 'x') + "Corvanta");  // too long
    registry.SetText(kTev + "0000", "DriverDesc", "Other maker");
    registry.SetText(kTev + "0001", "DriverDesc", "Halvex Corvanta PCI 1 S/T");
    const std::vector<RemovalKey> keys = FamilyKeysToRemove(registry);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Enum\\MF\\CVONDO", "0000"},
        {"System\\CurrentControlSet\\Services\\Class\\Modem", "0000"},
        {"System\\CurrentControlSet\\Services\\Class\\Net", "0000"},
        {"System\\CurrentControlSet\\Services\\Class\\Net", "0002"},
        {"System\\CurrentControlSet\\Services\\Class", "TEV"},
    };
    ASSERT_EQ(keys.size(), expected.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_STREQ(keys[i].parent, expected[i].first.c_str()) << i;
        EXPECT_STREQ(keys[i].name, expected[i].second.c_str()) << i;
    }
    EXPECT_EQ(registry.OpenKeys(), 0);
}

}  // namespace
