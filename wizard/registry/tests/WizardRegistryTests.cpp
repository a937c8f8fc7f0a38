// The wizard's registry readers over a registry in memory: what a well-formed registry gives, what
// an absent or malformed value leaves, and that every key opened is closed again.
#include <gtest/gtest.h>

#include <string>

#include "AdapterKeys.h"
#include "LineConfigValues.h"
#include "MemoryValueSource.h"
#include "PcCardProfiles.h"

namespace {

const std::string kNet = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
// Ends in a backslash, so a profile's name is appended directly to give its key path.
const std::string kLine = kNet + "\\Profiles\\";

// Fixture for the reads below. Googletest builds a new one for each test, so the registry starts
// empty and no test sees another's keys.
class WizardRegistry : public testing::Test {
protected:
    // Runs after each test body, so a reader that leaves a key open fails the test even when its
    // values were right. It covers the fixture's registry and not the local ones that some tests
    // make.
    void TearDown() override {
        EXPECT_EQ(registry.OpenKeys(), 0);
        EXPECT_EQ(registry.Misuse(), "");
    }
    // A PC Card profile's channel: "Properties" and the terminal's values.
    void Channel(const std::string& profile, int channel, std::uint32_t properties, const char* spid,
                 const char* phone, std::uint32_t tei, const char* sub) {
        const std::string path = kLine + profile + "\\Line0\\Channel" + std::to_string(channel);
        // Stored as four raw bytes, low byte first, so 1 becomes 01 00 00 00 and reads back as 1.
        // The cast keeps one byte, which is enough for the 0 and 1 used here. The binary type also
        // shows that ReadNumber4 takes more than values written by SetNumber.
        registry.SetRaw(path, "Properties", CValueSource::kBinary,
                        std::string(1, static_cast<char>(properties)) + std::string(3, '\0'));
        registry.SetText(path, "SPID", spid);
        registry.SetText(path, "Phone", phone);
        registry.SetNumber(path, "TEI", tei);
        registry.SetText(path, "SubAddress", sub);
    }
    PcCardLineRead ReadPcCard() {
        PcCardLineRead read;
        read.instanceKey = "before";
        const CValueSource::Key net = registry.OpenForTest(kNet);
        ReadPcCardLine(registry, net, 0, read);
        registry.Close(net);
        return read;
    }

    CMemoryValueSource registry;
};

// Two full terminals. Nearly all the stored values differ between them, so a read that mixed up
// the terminal index or the leaf name would show.
TEST_F(WizardRegistry, PciLineReadsLineConfigValues) {
    registry.SetText(kNet, "Line0.SwitchStyle", "7");
    registry.SetNumber(kNet, "AllSwitchStyles", 1);
    registry.SetText(kNet, "Line0.LogicalTerminals", "2");
    registry.SetText(kNet, "Line0.LTerm0.SPID", "0155512340");
    registry.SetText(kNet, "Line0.LTerm0.SubAddress", "");
    registry.SetText(kNet, "Line0.LTerm0.TEI", "127");
    registry.SetText(kNet, "Line0.LTerm0.DN", "5551234");
    registry.SetText(kNet, "Line0.LTerm1.SPID", "0155598760");
    registry.SetText(kNet, "Line0.LTerm1.SubAddress", "12");
    registry.SetText(kNet, "Line0.LTerm1.TEI", "64");
    registry.SetText(kNet, "Line0.LTerm1.DN", "5559876");
    LineValues values;
    int all = 0;
    const CValueSource::Key net = registry.OpenForTest(kNet);
    ReadPciLineValues(registry, net, 0, values, all);
    registry.Close(net);
    EXPECT_EQ(values.m_switchStyle, 7);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(values.m_terminalCount, 2);
    EXPECT_STREQ(values.m_spid[0], "0155512340");
    EXPECT_STREQ(values.m_subAddress[0], "");
    EXPECT_EQ(values.m_tei[0], 127);
    EXPECT_STREQ(values.m_dn[0], "5551234");
    EXPECT_STREQ(values.m_spid[1], "0155598760");
    EXPECT_STREQ(values.m_subAddress[1], "12");
    EXPECT_EQ(values.m_tei[1], 64);
    EXPECT_STREQ(values.m_dn[1], "5559876");
}

TEST_F(WizardRegistry, PciLineKeepsWhatIsAbsentOrTooLong) {
    // One terminal: the second one's values are not read; a SPID of 129 bytes does not fit.
    registry.SetText(kNet, "Line0.LogicalTerminals", "1");
    // Written raw to control the exact length: 129 bytes exceed the 128-byte buffer by one, so the
    // read fails and "kept" must survive.
    registry.SetRaw(kNet, "Line0.LTerm0.SPID", CValueSource::kText, std::string(129, '1'));
    // The longest text that fits: 127 characters and a terminator fill the 128 bytes.
    registry.SetText(kNet, "Line0.LTerm0.DN", std::string(127, '2'));
    registry.SetText(kNet, "Line0.LTerm1.DN", "5559876");
    LineValues values;
    values.m_spid[0] = "kept";
    int all = 0;
    const CValueSource::Key net = registry.OpenForTest(kNet);
    ReadPciLineValues(registry, net, 0, values, all);
    registry.Close(net);
    EXPECT_EQ(values.m_switchStyle, 5);
    EXPECT_EQ(values.m_terminalCount, 1);
    EXPECT_STREQ(values.m_spid[0], "kept");
    EXPECT_EQ(values.m_dn[0].GetLength(), 127);
    // "5559876" is stored for this terminal, yet the count of 1 ends the loop before it is read.
    EXPECT_STREQ(values.m_dn[1], "");
    EXPECT_EQ(values.m_tei[0], 127);
}

TEST_F(WizardRegistry, PcCardProfilesTakeTheirCountFromTheChannels) {
    registry.SetText(kNet, "TevNetInstance", "0003");
    registry.SetText(kNet, "CurrentProfile", "Home");
    registry.SetNumber(kLine + "Home\\Line0", "SwitchStyle", 2);
    Channel("Home", 0, 0, "", "0301234567", 64, "33");
    Channel("Home", 1, 0, "", "0307654321", 65, "44");
    registry.SetNumber(kLine + "My Office\\Line0", "SwitchStyle", 5);
    // No "LogicalTerminals" is stored for this profile, so its count starts at the default 2.
    // Channel 0 with properties 0 lowers it to 1, and channel 1 with properties 1 does not raise
    // it again.
    Channel("My Office", 0, 0, "0155512340", "5551234", 127, "");
    Channel("My Office", 1, 1, "", "", 127, "");
    // Both channels have properties 1, so neither sets the count and the stored 1 must replace the
    // default 2.
    registry.SetNumber(kLine + "Stored Count\\Line0", "LogicalTerminals", 1);
    Channel("Stored Count", 0, 1, "", "", 127, "");
    Channel("Stored Count", 1, 1, "", "", 127, "");
    const PcCardLineRead read = ReadPcCard();
    EXPECT_STREQ(read.instanceKey, "0003");
    EXPECT_STREQ(read.currentProfile, "Home");
    EXPECT_TRUE(read.profileKeyOpened);
    // The indexes below follow the enumeration order, which the reader keeps in its list.
    ASSERT_EQ(read.profiles.size(), 3u);
    const LineValues& home = read.profiles[0].values;
    EXPECT_STREQ(read.profiles[0].name, "Home");
    EXPECT_EQ(home.m_switchStyle, 2);
    EXPECT_EQ(home.m_terminalCount, 2);
    EXPECT_STREQ(home.m_dn[0], "0301234567");
    EXPECT_EQ(home.m_tei[0], 64);
    EXPECT_STREQ(home.m_subAddress[0], "33");
    EXPECT_STREQ(home.m_dn[1], "0307654321");
    EXPECT_EQ(home.m_tei[1], 65);
    const LineValues& office = read.profiles[1].values;
    EXPECT_EQ(office.m_terminalCount, 1);
    EXPECT_STREQ(office.m_spid[0], "0155512340");
    EXPECT_EQ(office.m_properties[1], 1);
    EXPECT_EQ(read.profiles[2].values.m_terminalCount, 1);  // no channel carries one
}

TEST_F(WizardRegistry, PcCardWithoutProfilesAndWithUnreadableNames) {
    // No "Profiles": it is made, no profile is read, and the line makes its default one.
    registry.MakeKey(kNet);
    PcCardLineRead none = ReadPcCard();
    EXPECT_STREQ(none.instanceKey, "before");
    EXPECT_STREQ(none.currentProfile, "");
    EXPECT_FALSE(none.profileKeyOpened);
    EXPECT_TRUE(registry.HasKey(kNet + "\\Profiles"));
    // A name too long for its 128-byte buffer is passed over; the current name falls to the first
    // profile by name; a profile's missing keys are made.
    registry.SetText(kNet, "CurrentProfile", "Gone");
    // With its terminator this name needs 129 bytes. It is made before the other two, so a loop
    // that stopped at it instead of going on would find neither of them.
    registry.MakeKey(kLine + std::string(128, 'N'));
    registry.MakeKey(kLine + "Work");
    registry.MakeKey(kLine + "Beach");
    const PcCardLineRead read = ReadPcCard();
    ASSERT_EQ(read.profiles.size(), 2u);
    // "Work" stays first in the list although "Beach" comes first by name: the comparison of names
    // picks the current profile and does not sort the list.
    EXPECT_STREQ(read.profiles[0].name, "Work");
    EXPECT_STREQ(read.currentProfile, "Beach");
    // The channels made during the read have no "Properties", so the default 0 stands for both,
    // and channel 1 sets the count last.
    EXPECT_EQ(read.profiles[0].values.m_terminalCount, 2);  // both channels carry a terminal
    EXPECT_TRUE(registry.HasKey(kLine + "Work\\Line0\\Channel1"));
}

TEST_F(WizardRegistry, AdapterReads) {
    // "0" and a text without a number leave the national switch types enabled, while "1" and a
    // missing value disable them.
    const struct {
        const char* disableFg;  // null: no value
        bool disabled;
    } cases[] = {{"0", false}, {"abc", false}, {"1", true}, {"", true}, {nullptr, true}};
    for (const auto& c : cases) {
        CMemoryValueSource local;
        if (c.disableFg) local.SetText(kNet, "DisableFG", c.disableFg);
        // Made in every case, so the null case tests a key without the value and not a missing
        // key.
        local.MakeKey(kNet);
        EXPECT_EQ(NationalSwitchTypesDisabled(local, kNet.c_str()), c.disabled)
            << (c.disableFg ? c.disableFg : "none");
        // The fixture's TearDown does not see this registry, so its open keys are checked here.
        EXPECT_EQ(local.OpenKeys(), 0);
    }

    CString pnpId = "before";
    ReadPnpId(registry, kNet.c_str(), pnpId);  // no key: the text stays
    EXPECT_STREQ(pnpId, "before");
    registry.MakeKey(kNet);
    // The key now exists but holds no ID, and the reader puts a message in place of the text. The
    // read above had to come before MakeKey to test the missing key.
    ReadPnpId(registry, kNet.c_str(), pnpId);
    EXPECT_STREQ(pnpId, "Unable to read the Plug and Play ID");

    const std::string tev = "System\\CurrentControlSet\\Services\\Class\\Tev\\";
    registry.SetText(tev + "0000", "DevLoader", "Zavuderez.vxd");
    // Differs from the name searched for in case alone and must not be found, which is why the
    // result below goes from "0000" to "0002".
    registry.SetText(tev + "0001", "DevLoader", "ZAVUDEREZ.VXD");
    registry.SetText(tev + "0002", "DevLoader", "Zavuderez.vxd");
    registry.SetText(tev + "0002", "FirmwarePath", "70431906.bin");
    const std::vector<CString> instances = DriverInstancesOf(registry, "Zavuderez.vxd");
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_STREQ(instances[0], "0000");
    EXPECT_STREQ(instances[1], "0002");

    // This names the key "0002" below Tev, where the firmware path was stored above.
    // ReadPciAdapterKeys follows it there, so "kept" must be replaced.
    registry.SetText(kNet, "TevNetInstance", "0002");
    CString tevNetInstance, firmwareFile = "kept";
    ReadPciAdapterKeys(registry, kNet.c_str(), tevNetInstance, firmwareFile);
    EXPECT_STREQ(tevNetInstance, "0002");
    EXPECT_STREQ(firmwareFile, "70431906.bin");
}

}  // namespace

namespace {

// A stored count that is not 2 is a line of one terminal, as the pages and the apply sequence
// take it; a count of 2147483647 made the call query before Apply now ask the driver about that
// many links.
TEST_F(WizardRegistry, TerminalCountsOtherThanTwoAreOneTerminal) {
    // LineValues starts with a count of 2, so each expected 1 shows that the stored text was read
    // and limited. "x" yields no 2 either and so counts as one terminal.
    const struct {
        const char* stored;
        int count;
    } cases[] = {{"1", 1}, {"2", 2}, {"0", 1}, {"3", 1}, {"-1", 1}, {"2147483647", 1}, {"x", 1}};
    for (const auto& c : cases) {
        CMemoryValueSource local;
        local.SetText(kNet, "Line0.LogicalTerminals", c.stored);
        LineValues values;
        int all = 0;
        const CValueSource::Key net = local.OpenForTest(kNet);
        ReadPciLineValues(local, net, 0, values, all);
        local.Close(net);
        EXPECT_EQ(values.m_terminalCount, c.count) << "PCI " << c.stored;
    }
    // A PC Card profile whose channels carry no terminal keeps its stored count on the same rule.
    const struct {
        std::uint32_t stored;
        int count;
    } pcCases[] = {{1, 1}, {2, 2}, {0, 1}, {3, 1}, {0x7FFFFFFF, 1}, {0xFFFFFFFF, 1}};
    // The last two have the bits of 2147483647 and -1 in a 32-bit int, matching the extreme texts
    // of the PCI cases.
    for (const auto& c : pcCases) {
        CMemoryValueSource local;
        local.SetNumber(kLine + "Home\\Line0", "LogicalTerminals", c.stored);
        // Both channels need properties 1, as an absent value would leave 0 and channel 1 would
        // then force the count to 2. The explicit length 4 keeps the zero bytes, at the first of
        // which a plain literal would end.
        for (const char* channel : {"Channel0", "Channel1"})
            local.SetRaw(kLine + "Home\\Line0\\" + channel, "Properties", CValueSource::kBinary,
                         std::string("\x01\0\0\0", 4));
        LineValues values;
        const CValueSource::Key profile = local.OpenForTest(kLine + "Home");
        EXPECT_TRUE(ReadProfileValues(local, profile, 0, values));
        local.Close(profile);
        EXPECT_EQ(values.m_terminalCount, c.count) << "PC Card " << c.stored;
    }
}

}  // namespace

namespace {

// Uses no fixture, so it makes its own registry and checks the open keys itself at the end.
TEST(WizardRegistryStart, TheFamilysAdaptersInEnumerationOrder) {
    CMemoryValueSource registry;
    const std::string net = "System\\CurrentControlSet\\Services\\Class\\Net\\";
    registry.SetText(net + "0000", "BoardName", "CORVANTA - PCI 1 ST");
    registry.SetText(net + "0001", "BoardName", "Corvanta - PCI 1 U");  // another case: not the family
    registry.SetText(net + "0002", "BoardName", "CORVANTA - ONDO U");
    registry.MakeKey(net + "0003");  // no BoardName
    const std::vector<FamilyAdapter> adapters = FamilyAdapters(registry, "CORVANTA");
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_STREQ(adapters[0].boardName, "CORVANTA - PCI 1 ST");
    EXPECT_STREQ(adapters[0].instanceName, "0000");
    EXPECT_STREQ(adapters[1].boardName, "CORVANTA - ONDO U");
    // The instance name is the adapter's key name and not its place in the list: the second match
    // comes from "0002".
    EXPECT_STREQ(adapters[1].instanceName, "0002");
    CString boardName = "before";
    // The result tells whether the key opened and not whether a name was read: the missing "0009"
    // gives false, while "0003" gives true without a BoardName.
    EXPECT_FALSE(ReadBoardName(registry, (net + "0009").c_str(), boardName));
    EXPECT_TRUE(ReadBoardName(registry, (net + "0003").c_str(), boardName));
    EXPECT_STREQ(boardName, "before");  // no value: the text stays
    EXPECT_EQ(registry.OpenKeys(), 0);
}

}  // namespace
