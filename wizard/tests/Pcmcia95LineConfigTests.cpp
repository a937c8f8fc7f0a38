/*
 * Drives CBriPcmcia95LineConfig through Read and Write on a sandboxed registry and checks both the
 * records in memory and the exact values left in the keys. The line holds its location profiles in
 * a map by name; Read fills it from the keys below "Profiles", and Write stores the profiles there
 * again. The current profile's values also go to the adapter's Net key, the Tev key and the TAPI
 * key. Most cases prepare either stored keys or records in memory, run one direction and look at
 * the other side. UniqueProfileName, which keeps the map's names apart, is also tested on bare
 * maps.
 */
#include <gtest/gtest.h>

#include "BriLineSettings.h"
#include "BriPcmcia95LineConfig.h"
#include "RegistryCheck.h"
#include "RegistrySandbox.h"
#include "SwitchTypeMap.h"
#include "UniqueProfileName.h"

using namespace wizard_test;

namespace {

const std::string kNet = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
const std::string kTev = "System\\CurrentControlSet\\Services\\Class\\Tev\\0000";
// Built from kNet, so it must stay below it: strings in one source file are constructed in the
// order of their definitions.
const std::string kTapiLine = kNet + "\\TAPI\\Line0";

// Each test gets a new fixture with its own sandbox, switch table and line. TearDown runs before
// the members are destroyed, so the line is deleted while the table it points to still exists.
class PcmciaLine : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first so that no key is created outside the sandbox. If it fails, the test body is
        // skipped, but TearDown still runs and deletes a null pointer, which does nothing.
        ASSERT_TRUE(sandbox.IsActive());
        table.BuildNorthAmericanTable();
        // Only the key's existence matters here, so its handle is closed at once.
        RegCloseKey(CreateKeyForTest(HKEY_LOCAL_MACHINE, kTev));
        line = MakeLine();
    }
    void TearDown() override { delete line; }
    // Makes a further line on the same Net key; the caller deletes it. Since it shares no records
    // with the fixture's line, whatever it reads must have come from the registry.
    CBriPcmcia95LineConfig* MakeLine() {
        auto* made = new CBriPcmcia95LineConfig;
        made->Init(CreateKeyForTest(HKEY_LOCAL_MACHINE, kNet), 0, 0);
        made->SetSwitchTable(&table);
        made->SetInstanceKey("0000");
        return made;
    }
    // Puts a new record into the map under the same name it carries itself, and returns it so that
    // a test can change single fields. Untouched fields keep the record's defaults, among them two
    // terminals and TEI 127.
    CBriLineSettings* Add(const char* name) {
        auto* profile = new CBriLineSettings;
        profile->m_name = name;
        line->m_profiles->SetAt(name, profile);
        return profile;
    }
    // A stored profile's channel keys with the given "Properties" (kAbsent: none stored).
    void StoreProfile(const std::string& name, DWORD properties0, DWORD properties1) {
        // "Properties" 0 means that the channel carries a terminal, 1 that it does not. Both
        // channels get a phone number whatever their properties, so a test can see that Read
        // leaves out the number of a channel without a terminal. The value goes in as a DWORD
        // here, while Write stores four binary bytes.
        const std::string base = kNet + "\\Profiles\\" + name + "\\Line0";
        PutValues(HKEY_LOCAL_MACHINE, base, {Dword("SwitchStyle", 7)});
        std::vector<Value> channel0 = {Sz("Phone", "5551111"), Dword("TEI", 5)};
        std::vector<Value> channel1 = {Sz("Phone", "5552222")};
        if (properties0 != kAbsent) channel0.push_back(Dword("Properties", properties0));
        if (properties1 != kAbsent) channel1.push_back(Dword("Properties", properties1));
        PutValues(HKEY_LOCAL_MACHINE, base + "\\Channel0", channel0);
        PutValues(HKEY_LOCAL_MACHINE, base + "\\Channel1", channel1);
    }
    // Cannot be mistaken for the 0 and 1 that the tests store.
    static constexpr DWORD kAbsent = 0xFFFFFFFF;
    // The key must exist, but the value need not: the result of the deletion is ignored, so a
    // first round with nothing stored yet passes too.
    static void DeleteValue(const std::string& keyName, const char* name) {
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, KEY_ALL_ACCESS, &key));
        RegDeleteValueA(key, name);
        RegCloseKey(key);
    }

    support::RegistrySandbox sandbox;
    CSwitchTypeMap table;
    CBriPcmcia95LineConfig* line = nullptr;
};

TEST_F(PcmciaLine, DefaultProfileTakesTheNextFreeName) {
    Add("My Office");
    Add("My Office1");
    line->CreateDefaultProfile();
    // "My Office" and "My Office1" are both taken, so the count goes on to 2. The new name must
    // appear in three places: as the current profile, as the map's key and in the record itself.
    EXPECT_STREQ("My Office2", line->m_currentProfile);
    CBriLineSettings* made = line->FindProfile("My Office2");
    ASSERT_NE(nullptr, made);
    EXPECT_STREQ("My Office2", made->m_name);
    EXPECT_EQ(5, made->m_switchStyle);
    EXPECT_EQ(3, line->m_profiles->GetCount());
}

TEST_F(PcmciaLine, NewProfileNamesCountOnFromTheNameGiven) {
    struct Case {
        std::vector<const char*> held;
        const char* given;
        const char* entered;
    };
    // The number is appended to the whole name given, starting at 1, and the first free one wins.
    // A gap is filled, so "Home2" alone does not stop "Home1", and a digit already in the name is
    // not counted up: "Home1" becomes "Home11", not "Home2". Names that differ only in case
    // collide, but the result keeps the case of the name given.
    const Case kCases[] = {
        {{"My Office"}, "Home", "Home"},
        {{"Home"}, "Home", "Home1"},
        {{"Home", "Home1"}, "Home", "Home2"},
        {{"Home", "Home2"}, "Home", "Home1"},
        {{"Home1"}, "Home1", "Home11"},
        {{"home"}, "Home", "Home1"},  // one registry key for both
        {{"HOME", "Home1"}, "home", "home2"},
        {{""}, "", "1"},
    };
    for (const Case& c : kCases) {
        CMapStringToOb profiles;
        // One record serves all the entries because only the map's keys matter. It may live on the
        // stack, since CMapStringToOb does not delete the objects it points to.
        CBriLineSettings unused;
        for (const char* name : c.held) profiles.SetAt(name, &unused);
        EXPECT_STREQ(c.entered, UniqueProfileName(profiles, c.given)) << c.given;
    }
}

TEST_F(PcmciaLine, ARemovedProfileStillHoldsItsName) {
    // The mark leaves the record in the map, so its name still counts as taken.
    Add("Home")->m_deleted = 1;
    EXPECT_STREQ("Home1", UniqueProfileName(*line->m_profiles, "Home"));
}

TEST_F(PcmciaLine, AProfileNameTooLongToReadBackIsSkippedNotTheRest) {
    // 140 characters are more than the 127 that can be read back. Zurich must still arrive, and a
    // count of 1 shows that nothing was entered for the long name.
    StoreProfile(std::string(140, 'L'), 0, 1);
    StoreProfile("Zurich", 0, 0);
    line->Read();
    EXPECT_NE(nullptr, line->FindProfile("Zurich"));
    EXPECT_EQ(1, line->m_profiles->GetCount());
}

TEST_F(PcmciaLine, WithoutProfilesReadMakesTheDefaultOne) {
    for (bool european : {false, true}) {
        SCOPED_TRACE(european ? "S/T" : "U");
        // The round before leaves a "Profiles" key behind, as the last check shows, so it is
        // removed to start without profiles again.
        support::DeleteTree(HKEY_LOCAL_MACHINE, (kNet + "\\Profiles").c_str());
        // The table is changed in place; the line was given its address and so uses the new
        // contents at the next Read.
        if (european) table.BuildEtsiTable();
        EXPECT_TRUE(line->Read());
        // The second round reads into the same line. One profile with the plain name shows that
        // the first round's record is gone; otherwise the new one would be "My Office1".
        ASSERT_EQ(1, line->m_profiles->GetCount());
        EXPECT_STREQ("My Office", line->m_currentProfile);
        EXPECT_EQ(european ? 2 : 5, line->FindProfile("My Office")->m_switchStyle);
        EXPECT_TRUE(support::KeyExists(HKEY_LOCAL_MACHINE, (kNet + "\\Profiles").c_str()));
    }
}

TEST_F(PcmciaLine, ChannelPropertiesDecideTheTerminalCount) {
    StoreProfile("Home", 0, 1);
    StoreProfile("Office", 0, 0);
    // Neither channel of this profile carries a terminal, so the channels cannot give a count and
    // the stored "LogicalTerminals" has to.
    StoreProfile("Empty", 1, 1);
    PutValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Empty\\Line0", {Dword("LogicalTerminals", 1)});
    PutValues(HKEY_LOCAL_MACHINE, kNet, {Sz("CurrentProfile", "Office"), Sz("TevNetInstance", "0007")});
    EXPECT_TRUE(line->Read());
    ASSERT_EQ(3, line->m_profiles->GetCount());
    // MakeLine set "0000"; Read replaces it with the stored instance.
    EXPECT_STREQ("0007", line->m_instanceKey);
    CBriLineSettings* home = line->FindProfile("Home");
    EXPECT_EQ(1, home->m_terminalCount);
    EXPECT_STREQ("5551111", home->m_dn[0]);
    EXPECT_EQ(5, home->m_tei[0]);
    // "5552222" is stored for this channel, but its "Properties" of 1 keeps the number out of the
    // record.
    EXPECT_STREQ("", home->m_dn[1]);
    EXPECT_EQ(2, line->FindProfile("Office")->m_terminalCount);
    EXPECT_STREQ("5552222", line->FindProfile("Office")->m_dn[1]);
    EXPECT_EQ(1, line->FindProfile("Empty")->m_terminalCount) << "LogicalTerminals decides";
    EXPECT_STREQ("", line->FindProfile("Empty")->m_dn[0]);
}

// An absent "Properties" keeps the new record's value, which says that the channel carries a
// terminal; without "LogicalTerminals" the count would otherwise stay 2.
TEST_F(PcmciaLine, AbsentChannelPropertiesCountAsATerminal) {
    struct Case { DWORD properties0, properties1; int terminals; const char* dn0; const char* dn1; };
    // The last case has a terminal on the second channel only: the count is still 2, and the first
    // number stays empty.
    const Case cases[] = {
        {kAbsent, 1, 1, "5551111", ""},
        {kAbsent, kAbsent, 2, "5551111", "5552222"},
        {1, kAbsent, 2, "", "5552222"},
    };
    for (const Case& c : cases) {
        auto shown = [](DWORD properties) { return properties == kAbsent ? std::string("absent") : std::to_string(properties); };
        SCOPED_TRACE("Properties " + shown(c.properties0) + ", " + shown(c.properties1));
        // Without this the second case would find the "Properties" value that the first one stored
        // for channel 1, which has to be absent there.
        support::DeleteTree(HKEY_LOCAL_MACHINE, (kNet + "\\Profiles").c_str());
        StoreProfile("Home", c.properties0, c.properties1);
        EXPECT_TRUE(line->Read());
        CBriLineSettings* home = line->FindProfile("Home");
        ASSERT_NE(nullptr, home);
        EXPECT_EQ(c.terminals, home->m_terminalCount);
        EXPECT_STREQ(c.dn0, home->m_dn[0]);
        EXPECT_STREQ(c.dn1, home->m_dn[1]);
    }
}

TEST_F(PcmciaLine, StoredFieldsFollowTheCurrentProfile) {
    StoreProfile("Home", 0, 1);
    StoreProfile("Office", 0, 0);
    // StoreProfile gives both profiles switch style 7; Office gets 8 so that the two can be told
    // apart.
    PutValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Office\\Line0", {Dword("SwitchStyle", 8)});
    for (const char* current : {"Home", "Office"}) {
        PutValues(HKEY_LOCAL_MACHINE, kNet, {Sz("CurrentProfile", current)});
        CBriPcmcia95LineConfig* read = MakeLine();
        EXPECT_TRUE(read->Read());
        const bool home = std::string(current) == "Home";
        EXPECT_EQ(home ? 7 : 8, read->m_storedSwitchStyle) << current;
        EXPECT_EQ(home ? 1 : 2, read->m_storedTerminalCount) << current;
        EXPECT_EQ(home ? 1 : 2, read->m_terminalCount) << current;
        EXPECT_STREQ("5551111", read->m_dn[0]);
        delete read;
    }
}

// The pages need a current profile, and the driver gets the current profile's values: a current
// name that names no stored profile falls to the first profile by name, the one the pages show
// first, and a save stores that name with the values that went to the driver.
TEST_F(PcmciaLine, CurrentProfileNamingNoneFallsToTheFirstByName) {
    // Zurich is stored first, so Boston can only be chosen by its name and not by the order of
    // storing.
    StoreProfile("Zurich", 0, 0);
    StoreProfile("Boston", 0, 1);
    PutValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Boston\\Line0", {Dword("SwitchStyle", 8)});
    // The cast gives the list's elements one common type; a bare nullptr beside the texts would
    // not compile.
    for (const char* stored : {static_cast<const char*>(nullptr), "", "Gone"}) {
        SCOPED_TRACE(stored ? stored : "(absent)");
        if (stored)
            PutValues(HKEY_LOCAL_MACHINE, kNet, {Sz("CurrentProfile", stored)});
        else
            DeleteValue(kNet, "CurrentProfile");
        CBriPcmcia95LineConfig* read = MakeLine();
        EXPECT_TRUE(read->Read());
        EXPECT_STREQ("Boston", read->m_currentProfile);
        EXPECT_EQ(1, read->m_terminalCount);
        EXPECT_EQ(8, read->m_storedSwitchStyle);
        // Write leaves "Boston" as the current name, which is why each round sets or deletes the
        // value again before it reads.
        ASSERT_EQ(0, read->Write());
        std::string current;
        EXPECT_TRUE(support::ReadString(HKEY_LOCAL_MACHINE, kNet.c_str(), "CurrentProfile", current));
        EXPECT_EQ("Boston", current);
        ExpectExactValues(HKEY_LOCAL_MACHINE, kTapiLine, {Dword("SwitchStyle", 8)});
        // Boston's second channel has no terminal, so "Properties" 1 stands there alone, without
        // number or TEI.
        ExpectExactValues(HKEY_LOCAL_MACHINE, kTapiLine + "\\Channel1", {Binary4("Properties", 1)});
        delete read;
    }
}

TEST_F(PcmciaLine, WritesTheCurrentProfileEverywhere) {
    CBriLineSettings* office = Add("Office");
    office->m_switchStyle = 8;
    office->m_dn[0] = "5551234";
    office->m_spid[0] = "555123401";
    office->m_dn[1] = "5555678";
    office->m_spid[1] = "555567801";
    office->m_subAddress[1] = "3";
    office->m_tei[1] = 64;
    Add("Home")->m_terminalCount = 1;
    line->m_currentProfile = "Office";
    ASSERT_EQ(0, line->Write());

    // The flat form, all texts: the TEI of 127, the empty subaddress and the two terminals were
    // never set above and are the record's defaults.
    const std::vector<Value> lineValues = {
        Sz("Line0.SwitchStyle", "8"),         Sz("Line0.LogicalTerminals", "2"),
        Sz("Line0.LTerm0.SPID", "555123401"), Sz("Line0.LTerm0.SubAddress", ""),
        Sz("Line0.LTerm0.TEI", "127"),        Sz("Line0.LTerm0.DN", "5551234"),
        Sz("Line0.LTerm1.SPID", "555567801"), Sz("Line0.LTerm1.SubAddress", "3"),
        Sz("Line0.LTerm1.TEI", "64"),         Sz("Line0.LTerm1.DN", "5555678")};
    // The Net key alone also names the current profile; the Tev key gets just the line's values.
    auto netValues = lineValues;
    netValues.push_back(Sz("CurrentProfile", "Office"));
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet, netValues);
    ExpectExactValues(HKEY_LOCAL_MACHINE, kTev, lineValues);
    // The TAPI key and the profile's own key share one layout, in which numbers are DWORDs and the
    // phone number is called "Phone" instead of "DN".
    for (const std::string& base : {kTapiLine, kNet + "\\Profiles\\Office\\Line0"}) {
        ExpectExactValues(HKEY_LOCAL_MACHINE, base, {Dword("SwitchStyle", 8)});
        ExpectExactValues(HKEY_LOCAL_MACHINE, base + "\\Channel0",
                          {Sz("SPID", "555123401"), Dword("TEI", 127), Sz("Phone", "5551234"),
                           Sz("SubAddress", ""), Binary4("Properties", 0)});
        ExpectExactValues(HKEY_LOCAL_MACHINE, base + "\\Channel1",
                          {Binary4("Properties", 0), Sz("SPID", "555567801"), Dword("TEI", 64),
                           Sz("Phone", "5555678"), Sz("SubAddress", "3")});
    }
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Home\\Line0\\Channel1", {Binary4("Properties", 1)});
    EXPECT_EQ(8, line->m_switchStyle) << "the working fields end with the current profile";
    EXPECT_EQ(2, line->m_terminalCount);
}

TEST_F(PcmciaLine, SwitchingToOneTerminalClearsTheSecondEverywhere) {
    CBriLineSettings* office = Add("Office");
    office->m_dn[1] = "5555678";
    office->m_subAddress[1] = "3";
    line->m_currentProfile = "Office";
    // The first Write puts two terminals into the registry, so that the second has something to
    // clear.
    ASSERT_EQ(0, line->Write());
    office->m_terminalCount = 1;
    ASSERT_EQ(0, line->Write());
    ExpectExactValues(HKEY_LOCAL_MACHINE, kTapiLine + "\\Channel1", {Binary4("Properties", 1)});
    std::string text;
    for (const char* leaf : {"SPID", "SubAddress", "TEI", "DN"}) {
        EXPECT_FALSE(support::ReadString(HKEY_LOCAL_MACHINE, kNet.c_str(),
                                         (std::string("Line0.LTerm1.") + leaf).c_str(), text)) << leaf;
    }
    // Clearing must stop at the second terminal; the first one's values stay, even when empty.
    EXPECT_TRUE(support::ReadString(HKEY_LOCAL_MACHINE, kNet.c_str(), "Line0.LTerm0.DN", text));
    EXPECT_EQ(1, line->m_storedTerminalCount);
}

TEST_F(PcmciaLine, DeletedProfileLosesItsKey) {
    Add("Office");
    Add("Home");
    line->m_currentProfile = "Home";
    ASSERT_EQ(0, line->Write());
    ASSERT_TRUE(support::KeyExists(HKEY_LOCAL_MACHINE, (kNet + "\\Profiles\\Home").c_str()));
    line->FindProfile("Home")->m_deleted = 1;
    ASSERT_EQ(0, line->Write());
    EXPECT_FALSE(support::KeyExists(HKEY_LOCAL_MACHINE, (kNet + "\\Profiles\\Home").c_str()));
    EXPECT_TRUE(support::KeyExists(HKEY_LOCAL_MACHINE, (kNet + "\\Profiles\\Office\\Line0\\Channel1").c_str()));
    std::string current;
    ASSERT_TRUE(support::ReadString(HKEY_LOCAL_MACHINE, kNet.c_str(), "CurrentProfile", current));
    // Write does not pick another current profile when the current one is marked deleted; the name
    // stays as it was set.
    EXPECT_EQ("Home", current);
    EXPECT_EQ(2, line->m_profiles->GetCount()) << "the mark stays in memory";
}

TEST_F(PcmciaLine, SwitchCodeZeroWritesNoSwitchStyle) {
    Add("Office")->m_switchStyle = 0;
    line->m_currentProfile = "Office";
    // A value other than 0 shows that Write leaves the stored style alone when it has no code to
    // write.
    line->m_storedSwitchStyle = 8;
    ASSERT_EQ(0, line->Write());
    // An empty list means that the key holds no values at all; the channels' values are in subkeys
    // and do not count.
    ExpectExactValues(HKEY_LOCAL_MACHINE, kTapiLine, {});
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Office\\Line0", {});
    std::string text;
    EXPECT_FALSE(support::ReadString(HKEY_LOCAL_MACHINE, kNet.c_str(), "Line0.SwitchStyle", text));
    EXPECT_EQ(8, line->m_storedSwitchStyle);
}

TEST_F(PcmciaLine, ReadsBackWhatItWrote) {
    CBriLineSettings* office = Add("Office");
    office->m_switchStyle = 7;
    office->m_dn[0] = "5551234";
    // The leading zero would be lost if the SPID passed through a number on its way.
    office->m_spid[0] = "0155512340";
    office->m_subAddress[0] = "44";
    office->m_tei[0] = 12;
    office->m_terminalCount = 1;
    line->m_currentProfile = "Office";
    ASSERT_EQ(0, line->Write());
    CBriPcmcia95LineConfig* read = MakeLine();
    EXPECT_TRUE(read->Read());
    CBriLineSettings* back = read->FindProfile("Office");
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(7, back->m_switchStyle);
    EXPECT_EQ(1, back->m_terminalCount);
    EXPECT_STREQ("5551234", back->m_dn[0]);
    EXPECT_STREQ("0155512340", back->m_spid[0]);
    EXPECT_STREQ("44", back->m_subAddress[0]);
    EXPECT_EQ(12, back->m_tei[0]);
    // Never set by the test: Write derived these from the terminal count of 1, giving 0 for the
    // channel in use and 1 for the other.
    EXPECT_EQ(0, back->m_properties[0]);
    EXPECT_EQ(1, back->m_properties[1]);
    delete read;
}

}  // namespace

TEST_F(PcmciaLine, ANameMadeUniqueStaysWithinTheLongestNameRead) {
    // Names up to 127 characters are read back; the number takes the place of the last ones.
    const std::string kFull(127, 'L');
    struct Case {
        std::vector<std::string> held;
        std::string given;
        std::string entered;
    };
    // Every result is at most 127 characters long. A full name loses one character to a single
    // digit, 126 + 1, and two once 1 to 9 are taken, 125 + 2. A name of 126 characters has room
    // for the digit and loses nothing.
    const Case kCases[] = {
        {{kFull}, kFull, std::string(126, 'L') + "1"},
        {{kFull, std::string(126, 'L') + "1"}, kFull, std::string(126, 'L') + "2"},
        {{std::string(126, 'L')}, std::string(126, 'L'), std::string(126, 'L') + "1"},
        {{kFull, std::string(126, 'L') + "1", std::string(126, 'L') + "2", std::string(126, 'L') + "3",
          std::string(126, 'L') + "4", std::string(126, 'L') + "5", std::string(126, 'L') + "6",
          std::string(126, 'L') + "7", std::string(126, 'L') + "8", std::string(126, 'L') + "9"},
         kFull,
         std::string(125, 'L') + "10"},
    };
    for (const Case& c : kCases) {
        CMapStringToOb profiles;
        CBriLineSettings unused;
        for (const std::string& name : c.held) profiles.SetAt(name.c_str(), &unused);
        EXPECT_EQ(c.entered, static_cast<const char*>(UniqueProfileName(profiles, c.given.c_str())))
            << c.held.size() << " held";
    }
}
