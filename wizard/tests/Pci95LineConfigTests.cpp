/*
 * Checks how a PCI line's switch type, terminal count and terminal numbers go to the registry and
 * come back, with a registry sandbox around each test. Write spreads the settings over three
 * places: the network class key, the TAPI keys below it and the driver's class key under Tev,
 * which also gets the firmware name. The tests fill the line's members, call Write or Read, and
 * compare the keys value by value. The switch type remembered from the last write decides whether
 * the shared application object is told that a restart is needed, so the fixture resets that flag.
 */
#include <gtest/gtest.h>

#include "BriPci95LineConfig.h"
#include "HalvexBriCfgApp.h"
#include "RegistryCheck.h"
#include "RegistrySandbox.h"
#include "SwitchTypeMap.h"
#include "TestAdapter.h"

using namespace wizard_test;

namespace {

const char kNet[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
const char kTapi[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000\\TAPI";
const char kTev[] = "System\\CurrentControlSet\\Services\\Class\\Tev\\0000";

class Pci95Line : public ::testing::Test {
protected:
    void SetUp() override {
        // Checked before anything is written, because the tests create, change and delete keys
        // below HKEY_LOCAL_MACHINE.
        ASSERT_TRUE(sandbox.IsActive());
        table.BuildFullTable();
        // The key has to exist, not to stay open: without the TAPI key Write fails and stores
        // nothing.
        RegCloseKey(CreateKeyForTest(HKEY_LOCAL_MACHINE, kTapi));
        RegCloseKey(CreateKeyForTest(HKEY_LOCAL_MACHINE, kTev));
        // The application's list takes the address of the fixture's member, so TearDown must empty
        // the list before the fixture goes away.
        WizardApp().m_adapters.Add(&adapter);
        WizardApp().m_restartNeeded = 0;
        line = MakeLine();
    }
    void TearDown() override {
        delete line;
        WizardApp().m_adapters.RemoveAll();
        // The application object outlives the test, so a restart flag left set would reach the
        // next one.
        WizardApp().m_restartNeeded = 0;
    }
    // Makes a line on the same network key at each call; the caller deletes it.
    CBriPci95LineConfig* MakeLine() {
        auto* made = new CBriPci95LineConfig;
        made->Init(CreateKeyForTest(HKEY_LOCAL_MACHINE, kNet), 0, 0);
        made->SetSwitchTable(&table);
        // Picks the subkey of the Tev class that Write fills; with an empty name that part is
        // skipped.
        made->SetInstanceKey("0000");
        return made;
    }
    // Init's page nodes leave a new line one terminal; these fixtures fill both.
    void FillTwoTerminals() {
        line->m_terminalCount = 2;
        line->m_switchStyle = 8;
        line->m_dn[0] = "5551234";
        line->m_dn[1] = "5555678";
        line->m_spid[0] = "555123401";
        line->m_spid[1] = "555567801";
        // The first sub-address and the second TEI are set and their counterparts are not, so the
        // expected values also show the defaults: an empty sub-address and TEI 127.
        line->m_subAddress[0] = "12";
        line->m_tei[1] = 64;
    }

    support::RegistrySandbox sandbox;
    CSwitchTypeMap table;
    TestAdapter adapter{7};
    CBriPci95LineConfig* line = nullptr;
};

// The values that the network key and the driver's key have in common after FillTwoTerminals.
// Apart from AllSwitchStyles, numbers are stored as texts.
std::vector<Value> TwoTerminalLineValues() {
    return {Sz("Line0.SwitchStyle", "8"),         Dword("AllSwitchStyles", 1),
            Sz("Line0.LogicalTerminals", "2"),    Sz("Line0.LTerm0.SPID", "555123401"),
            Sz("Line0.LTerm0.SubAddress", "12"),  Sz("Line0.LTerm0.TEI", "127"),
            Sz("Line0.LTerm0.DN", "5551234"),     Sz("Line0.LTerm1.SPID", "555567801"),
            Sz("Line0.LTerm1.SubAddress", ""),    Sz("Line0.LTerm1.TEI", "64"),
            Sz("Line0.LTerm1.DN", "5555678")};
}

TEST_F(Pci95Line, WritesTheWholeLayoutValueByValue) {
    FillTwoTerminals();
    line->m_allSwitchStyles = 1;
    EXPECT_EQ(0, line->Write());
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet, TwoTerminalLineValues());
    auto tev = TwoTerminalLineValues();
    tev.push_back(Sz("FirmwarePath", "70431907.bin"));
    ExpectExactValues(HKEY_LOCAL_MACHINE, kTev, tev);
    // Below TAPI the switch type is a DWORD, while the class keys hold it as the text "8".
    ExpectExactValues(HKEY_LOCAL_MACHINE, std::string(kTapi) + "\\Line0", {Dword("SwitchStyle", 8)});
    ExpectExactValues(HKEY_LOCAL_MACHINE, std::string(kTapi) + "\\Line0\\Channel0",
                      {Sz("SPID", "555123401"), Sz("TEI", "127"), Sz("Phone", "5551234"),
                       Sz("SubAddress", "12"), Binary4("Properties", 0)});
    ExpectExactValues(HKEY_LOCAL_MACHINE, std::string(kTapi) + "\\Line0\\Channel1",
                      {Binary4("Properties", 0), Sz("SPID", "555567801"), Sz("TEI", "64"),
                       Sz("Phone", "5555678"), Sz("SubAddress", "")});
    // A successful Write takes over the new values as the stored ones, the base for the next
    // comparison.
    EXPECT_EQ(8, line->m_storedSwitchStyle);
    EXPECT_EQ(2, line->m_storedTerminalCount);
}

TEST_F(Pci95Line, OneTerminalDropsTheSecondButKeepsItsTapiSubAddress) {
    FillTwoTerminals();
    // Gives the second terminal a sub-address that can be recognised after the terminal is
    // dropped.
    line->m_subAddress[1] = "7";
    // The first write creates the second terminal's values; without it the second write would have
    // nothing to remove.
    ASSERT_EQ(0, line->Write());
    line->m_terminalCount = 1;
    ASSERT_EQ(0, line->Write());
    const std::vector<Value> oneTerminal = {
        Sz("Line0.SwitchStyle", "8"),        Dword("AllSwitchStyles", 0),
        Sz("Line0.LogicalTerminals", "1"),   Sz("Line0.LTerm0.SPID", "555123401"),
        Sz("Line0.LTerm0.SubAddress", "12"), Sz("Line0.LTerm0.TEI", "127"),
        Sz("Line0.LTerm0.DN", "5551234")};
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet, oneTerminal);
    auto tev = oneTerminal;
    tev.push_back(Sz("FirmwarePath", "70431907.bin"));
    ExpectExactValues(HKEY_LOCAL_MACHINE, kTev, tev);
    // The phone, SPID and TEI are gone and Properties changed from 0 to 1, but the sub-address
    // stays.
    ExpectExactValues(HKEY_LOCAL_MACHINE, std::string(kTapi) + "\\Line0\\Channel1",
                      {Binary4("Properties", 1), Sz("SubAddress", "7")});
    EXPECT_EQ(1, line->m_storedTerminalCount);
}

TEST_F(Pci95Line, WithoutTapiNothingIsWritten) {
    support::DeleteTree(HKEY_LOCAL_MACHINE, kTapi);
    // A change from 5 to 2 asks for a restart on this model when the write succeeds, so the zero
    // flag below shows that a failed write stops short of that.
    line->m_storedSwitchStyle = 5;
    line->m_switchStyle = 2;
    EXPECT_NE(0, line->Write());
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet, {});
    ExpectExactValues(HKEY_LOCAL_MACHINE, kTev, {});
    // The remembered type stays at 5, so a later write still sees the change.
    EXPECT_EQ(5, line->m_storedSwitchStyle);
    EXPECT_EQ(0, WizardApp().m_restartNeeded);
}

TEST_F(Pci95Line, SwitchCodeZeroWritesNoCodeAndNoFirmware) {
    // An older type in the registry, to tell a skipped value from one that is deleted or
    // overwritten with 0.
    PutValues(HKEY_LOCAL_MACHINE, kNet, {Sz("Line0.SwitchStyle", "5")});
    line->m_switchStyle = 0;
    line->m_terminalCount = 1;
    ASSERT_EQ(0, line->Write());
    std::string type;
    DWORD valueType = 0;
    std::string bytes;
    ASSERT_TRUE(support::ReadRaw(HKEY_LOCAL_MACHINE, kNet, "Line0.SwitchStyle", valueType, bytes));
    // The length 2 takes in the closing zero, which a REG_SZ value has among its raw bytes.
    EXPECT_EQ(std::string("5", 2), bytes) << "the old value stays";
    EXPECT_FALSE(support::ReadRaw(HKEY_LOCAL_MACHINE, kTev, "Line0.SwitchStyle", valueType, bytes));
    EXPECT_FALSE(support::ReadRaw(HKEY_LOCAL_MACHINE, kTev, "FirmwarePath", valueType, bytes));
    ExpectExactValues(HKEY_LOCAL_MACHINE, std::string(kTapi) + "\\Line0", {});
    // The zero is remembered as the stored type although no code was written.
    EXPECT_EQ(0, line->m_storedSwitchStyle);
}

// Firmware image and restart need by switch-type change and model.
struct FirmwareCase {
    int modelCode;
    // The type stored before the write; the test puts it straight into m_storedSwitchStyle.
    int from;
    int to;
    const char* image;
    int restart;
};
// For model 7 the types 2, 3 and 4 load one image, and 7 and 8 the other. A restart is needed when
// the change crosses between 2, 3, 4 and 5, 7, 8. Model 25 has the same image for both groups, yet
// 5 to 2 still needs a restart, so the need does not follow from the file name.
const FirmwareCase kFirmware[] = {
    {7, 5, 2, "70431906.bin", 1},  // North American to European
    {7, 5, 7, "70431907.bin", 0},
    {7, 2, 2, "70431906.bin", 0},  // the same setting again
    {7, 4, 3, "70431906.bin", 0},
    {7, 3, 8, "70431907.bin", 1},
    {25, 5, 2, "Cv-Pci-U.bin", 1},
    {25, 5, 8, "Cv-Pci-U.bin", 0},
};

TEST_F(Pci95Line, FirmwareImageAndRestartNeed) {
    for (const auto& c : kFirmware) {
        SCOPED_TRACE(testing::Message() << "model " << c.modelCode << ", " << c.from << " to " << c.to);
        adapter.m_modelCode = c.modelCode;
        // Cleared for each row, or a restart asked for by an earlier row would show in this one.
        WizardApp().m_restartNeeded = 0;
        line->m_storedSwitchStyle = c.from;
        line->m_switchStyle = c.to;
        ASSERT_EQ(0, line->Write());
        std::string image;
        ASSERT_TRUE(support::ReadString(HKEY_LOCAL_MACHINE, kTev, "FirmwarePath", image));
        EXPECT_EQ(c.image, image);
        EXPECT_EQ(c.restart, WizardApp().m_restartNeeded);
        EXPECT_EQ(c.to, line->m_storedSwitchStyle);
    }
}

TEST_F(Pci95Line, WithoutInstanceNameTheDriverClassKeyItselfStaysUntouched) {
    // With no instance name the path would end at the Tev class key itself, which is shared by the
    // instances below it.
    line->SetInstanceKey("");
    line->m_switchStyle = 2;
    ASSERT_EQ(0, line->Write());
    ExpectExactValues(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\Class\\Tev", {});
    EXPECT_EQ(0, WizardApp().m_restartNeeded);
    EXPECT_EQ(2, line->m_storedSwitchStyle);
}

TEST_F(Pci95Line, ReadsWhatItWrote) {
    FillTwoTerminals();
    line->m_allSwitchStyles = 1;
    ASSERT_EQ(0, line->Write());
    // A second line over the same keys, so its values must come from the registry and not from the
    // members just written.
    CBriPci95LineConfig* again = MakeLine();
    // Set to the opposite of the stored value, so the 1 expected below can come from Read alone.
    again->m_allSwitchStyles = 0;
    EXPECT_TRUE(again->Read());
    EXPECT_EQ(8, again->m_switchStyle);
    EXPECT_EQ(8, again->m_storedSwitchStyle);
    EXPECT_EQ(1, again->m_allSwitchStyles);
    EXPECT_EQ(2, again->m_terminalCount);
    EXPECT_STREQ("5555678", again->m_dn[1]);
    EXPECT_STREQ("555123401", again->m_spid[0]);
    EXPECT_STREQ("12", again->m_subAddress[0]);
    EXPECT_EQ(64, again->m_tei[1]);
    delete again;
}

TEST_F(Pci95Line, ReadKeepsMembersForAbsentOrOversizedValues) {
    // Text of 128 nines needs 129 bytes with its closing zero, one more than the buffer holds. The
    // type "7x" has a number in front, the TEI "abc" has none.
    PutValues(HKEY_LOCAL_MACHINE, kNet,
              {Sz("Line0.SwitchStyle", "7x"), Sz("Line0.LogicalTerminals", "1"),
               Sz("Line0.LTerm0.DN", std::string(128, '9')), Sz("Line0.LTerm0.TEI", "abc"),
               Sz("Line0.LTerm1.SPID", "ignored with one terminal")});
    // Recognisable texts in the members show which ones Read leaves alone.
    line->m_spid[0] = "kept";
    line->m_dn[0] = "kept too";
    line->m_spid[1] = "second";
    // Read succeeds although several values are absent or do not fit.
    EXPECT_TRUE(line->Read());
    EXPECT_EQ(7, line->m_switchStyle) << "leading numerals";
    EXPECT_EQ(1, line->m_terminalCount);
    EXPECT_EQ(1, line->m_storedTerminalCount);
    EXPECT_STREQ("kept", line->m_spid[0]);
    EXPECT_STREQ("kept too", line->m_dn[0]) << "129 bytes do not fit the 128-byte buffer";
    EXPECT_EQ(0, line->m_tei[0]) << "no leading number gives 0";
    // With a terminal count of 1 the stored SPID of the second terminal is not read.
    EXPECT_STREQ("second", line->m_spid[1]);
    EXPECT_EQ(0, line->m_allSwitchStyles);
}

}  // namespace
