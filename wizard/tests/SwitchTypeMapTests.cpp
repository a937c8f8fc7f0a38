/*
 * Checks the table that maps ISDN switch codes to names, SPID parts and regions, and that judges
 * phone numbers by switch type. Make builds one of four variants, and the tests run rows of cases
 * against it: what each build holds, how codes and names map to each other, what a missing entry
 * gives, and which numbers pass. Where a row names a variant it gets a fresh table, so no row
 * depends on the one before it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SwitchType.h"
#include "SwitchTypeMap.h"

namespace {

enum Builder { Full, NorthAmerican, EuropeanOnly, Etsi };

// Returns a new table that the caller owns; the tests here hold it in a unique_ptr. A further
// Builder value needs its own case, or the table comes back without being built.
CSwitchTypeMap* Make(Builder builder) {
    auto* table = new CSwitchTypeMap;
    switch (builder) {
    case Full: table->BuildFullTable(); break;
    case NorthAmerican: table->BuildNorthAmericanTable(); break;
    case EuropeanOnly: table->BuildEuropeanTable(); break;
    case Etsi: table->BuildEtsiTable(); break;
    }
    return table;
}

struct BuilderCase {
    Builder builder;
    int entries;
    int allRegions;
    int defaultStyle;
    const char* defaultName;
};
// The full table's 6 entries are as many as the two regional tables have together, 3 + 3. Its
// default is the North American one, style 5, though it holds the European types as well.
const BuilderCase kBuilders[] = {
    {Full, 6, 1, 5, "National ISDN-1 (NI-1)"},
    {NorthAmerican, 3, 0, 5, "National ISDN-1 (NI-1)"},
    {EuropeanOnly, 3, 0, 2, "Euro ISDN (ETSI)"},
    {Etsi, 1, 0, 2, "Euro ISDN (ETSI)"},
};

TEST(SwitchTypeMap, BuildersFillTheirEntries) {
    for (const auto& c : kBuilders) {
        std::unique_ptr<CSwitchTypeMap> table(Make(c.builder));
        SCOPED_TRACE(c.defaultName);
        EXPECT_EQ(c.entries, table->GetCount());
        EXPECT_EQ(c.allRegions, table->m_allRegions);
        EXPECT_EQ(c.defaultStyle, table->m_defaultSwitchStyle);
        EXPECT_STREQ(c.defaultName, table->GetDefaultName());
    }
}

// The ETSI build holds code 2 alone. If it only added to the full table, the count would stay
// above 1 and code 5 would still give "National ISDN-1 (NI-1)" where "Other" is expected.
TEST(SwitchTypeMap, BuildingAgainReplacesTheEntries) {
    CSwitchTypeMap table;
    table.BuildFullTable();
    table.BuildEtsiTable();
    EXPECT_EQ(1, table.GetCount());
    EXPECT_STREQ("Other", table.GetName(5));
}

// Every entry of the full table, as the string table and the SPID rules give it.
struct EntryCase {
    int code;
    const char* name;
    const char* prefix;
    const char* suffix;
    int region;
    bool european;
};
// The region 2 rows are the European ones, and their SPID prefix and suffix are both empty.
const EntryCase kEntries[] = {
    {7, "AT&T 5ESS Custom", "01", "0", 1, false},
    {5, "National ISDN-1 (NI-1)", "", "0101", 1, false},
    {8, "Northern Telecom (Nortel) DMS 100 Custom", "", "01", 1, false},
    {2, "Euro ISDN (ETSI)", "", "", 2, true},
    {4, "German National", "", "", 2, true},
    {3, "French National", "", "", 2, true},
};

TEST(SwitchTypeMap, EntriesOfTheFullTable) {
    CSwitchTypeMap table;
    table.BuildFullTable();
    for (const auto& c : kEntries) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.name, table.GetName(c.code));
        // Name and code must lead to each other, so two entries may share neither.
        EXPECT_EQ(c.code, table.GetSwitchStyle(c.name));
        EXPECT_STREQ(c.prefix, table.GetSpidPrefix(c.code));
        EXPECT_STREQ(c.suffix, table.GetSpidSuffix(c.code));
        EXPECT_EQ(c.european, table.IsEuropean(c.code));
        EXPECT_EQ(c.european, table.IsEuropeanName(c.name));
        CObject* entry = nullptr;
        ASSERT_TRUE(table.Lookup(c.name, entry));
        // Lookup hands out a plain CObject pointer, so this cast relies on the table holding
        // CSwitchType objects. The name used as the map's key must also equal the entry's own
        // m_key.
        auto* type = static_cast<CSwitchType*>(entry);
        EXPECT_STREQ(c.name, type->m_key);
        EXPECT_EQ(c.region, type->m_region);
    }
}

// Lookups of what a table does not hold.
struct MissCase {
    Builder builder;
    int code;
    const char* why;
};
const MissCase kMisses[] = {
    {Full, 6, "code 6 is in no table"},
    {Full, 0, "no switch type set"},
    {NorthAmerican, 2, "ETSI on a PC Card U table"},
    {Etsi, 4, "German National only on the European table"},
};

// A missing code gives usable values and no null: "Other" as the name, empty SPID parts and not
// European. Code 2 is European in the full table, yet not in the North American one, so IsEuropean
// answers from the entries present.
TEST(SwitchTypeMap, CodesThatTheTableLacks) {
    for (const auto& c : kMisses) {
        std::unique_ptr<CSwitchTypeMap> table(Make(c.builder));
        SCOPED_TRACE(c.why);
        EXPECT_STREQ("Other", table->GetName(c.code));
        EXPECT_STREQ("", table->GetSpidPrefix(c.code));
        EXPECT_STREQ("", table->GetSpidSuffix(c.code));
        EXPECT_FALSE(table->IsEuropean(c.code));
    }
}

TEST(SwitchTypeMap, NamesAreCaseSensitive) {
    CSwitchTypeMap table;
    table.BuildFullTable();
    EXPECT_EQ(0, table.GetSwitchStyle("euro isdn (etsi)"));
    // "Other" is only GetName's fallback and no entry, so it does not lead back to a code; 0 is
    // the result for an unknown name.
    EXPECT_EQ(0, table.GetSwitchStyle("Other"));
    EXPECT_FALSE(table.IsEuropeanName("german national"));
}

TEST(SwitchTypeMap, EuropeanNameFollowsTheStringTableNotTheEntries) {
    CSwitchTypeMap table;
    table.BuildNorthAmericanTable();
    // This table has no French entry, but the name still counts as European, whereas IsEuropean
    // would answer false for a code the table lacks.
    EXPECT_TRUE(table.IsEuropeanName("French National"));
}

struct CheckCase {
    Builder builder;
    int code;
    const char* area;
    const char* exchange;
    const char* number;
    const char* spid;
    const char* message;
};
// An empty message means the input passes. For codes 5 and 7 the number may be missing altogether;
// otherwise exchange and number need 3 and 4 digits, and the area is empty or has 3. Code 8 checks
// the phone number before the SPID, so "55" with no SPID complains about the number. It does not
// check the area: "1" passes.
const CheckCase kChecks[] = {
    {Full, 5, "", "", "", "", ""},
    {Full, 7, "", "555", "1234", "", ""},
    {Full, 5, "555", "555", "1234", "", ""},
    {Full, 7, "12", "555", "1234", "", "Phone number is incomplete"},
    {Full, 5, "", "55", "1234", "", "Phone number is incomplete"},
    {Full, 5, "", "555", "12345", "", "Phone number is incomplete"},
    {Full, 8, "", "555", "1234", "", "Please enter a valid SPID"},
    {Full, 8, "", "55", "1234", "", "This switch type requires a valid phone number"},
    {Full, 8, "", "555", "", "01", "This switch type requires a valid phone number"},
    {Full, 8, "", "5555", "1234", "01", "This switch type requires a valid phone number"},
    {Full, 8, "", "555", "12345", "01", "This switch type requires a valid phone number"},
    {Full, 8, "1", "555", "1234", "5551234", ""},
    {Full, 2, "1", "22", "333", "", ""},
    {Full, 6, "1", "22", "333", "", ""},
    {Etsi, 8, "", "55", "1", "", ""},  // a code the table lacks: no rule
};

TEST(SwitchTypeMap, CheckNumbersRules) {
    for (const auto& c : kChecks) {
        std::unique_ptr<CSwitchTypeMap> table(Make(c.builder));
        SCOPED_TRACE(testing::Message() << "code " << c.code << " area '" << c.area << "' exchange '"
                                        << c.exchange << "' number '" << c.number << "'");
        EXPECT_STREQ(c.message, table->CheckNumbers(c.code, c.area, c.exchange, c.number, c.spid));
    }
}

TEST(SwitchTypeMap, CheckNumbersByNameOfAnUnknownName) {
    CSwitchTypeMap table;
    table.BuildFullTable();
    // A name without an entry has no rule, so even the fragments 1, 2 and 3 pass.
    EXPECT_STREQ("", table.CheckNumbersByName("Other", "1", "2", "3", ""));
}

}  // namespace
