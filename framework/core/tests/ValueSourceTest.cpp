// The text and number rules of the registry readers and the registry in memory they are tested
// and fuzzed on.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "MemoryValueSource.h"
#include "ValueSource.h"

namespace {

// Two levels, both made by the first call that sets a value or makes a key below them.
const char kKey[] = "Software\\Test";

// One value and what reading it must give. `what` is printed when a check fails, and `text` counts
// only when `read` is true.
struct TextCase {
    const char* what;
    std::uint32_t type;
    // A std::string, so that a value can hold zeros or lack a final one; rows with zeros inside a
    // literal give its length explicitly.
    std::string bytes;
    std::uint32_t limit;
    TextRule rule;
    bool read;
    std::string text;
};

// The wizard rows use AnyType with 128 bytes, the viewer rows TextOnly with 256 and the
// uninstaller rows TextFits with 150. Most of the lengths lie at a limit or one byte beside it,
// where the rules differ.
TEST(ValueSource, TextRulesOfTheThreePrograms) {
    const std::string a128(128, 'a'), a149(149, 'a'), a150(150, 'a'), a255(255, 'a'), a256(256, 'a');
    const TextCase cases[] = {
        {"wizard: a REG_SZ with its zero", CValueSource::kText, std::string("5\0", 2), 128, TextRule::AnyType,
         true, "5"},
        {"wizard: 128 bytes without a zero fill the buffer", CValueSource::kText, a128, 128,
         TextRule::AnyType, true, a128},
        {"wizard: 129 bytes do not fit", CValueSource::kText, a128 + "a", 128, TextRule::AnyType, false, ""},
        {"wizard: the text ends at its first zero", CValueSource::kText,
         std::string("12\0"
                     "34",
                     5),
         128, TextRule::AnyType, true, "12"},
        {"wizard: any type is read as its bytes", CValueSource::kNumber, std::string("\x05\0\0\0", 4), 128,
         TextRule::AnyType, true, "\x05"},
        {"viewer: 256 bytes without a zero lose the last", CValueSource::kText, a256, 256, TextRule::TextOnly,
         true, a255},
        {"viewer: 257 bytes do not fit", CValueSource::kText, a256 + "a", 256, TextRule::TextOnly, false, ""},
        {"viewer: only REG_SZ", CValueSource::kExpandText, std::string("5\0", 2), 256, TextRule::TextOnly,
         false, ""},
        {"viewer: an empty value", CValueSource::kText, std::string(), 256, TextRule::TextOnly, true, ""},
        {"uninstaller: 149 bytes and no zero", CValueSource::kText, a149, 150, TextRule::TextFits, true,
         a149},
        {"uninstaller: 150 bytes leave no room for the zero", CValueSource::kText, a150, 150,
         TextRule::TextFits, false, ""},
        {"uninstaller: 149 characters and the zero", CValueSource::kExpandText, a149 + '\0', 150,
         TextRule::TextFits, true, a149},
        {"uninstaller: no binary", CValueSource::kBinary, std::string("Corvanta\0", 9), 150,
         TextRule::TextFits, false, ""},
    };
    for (const TextCase& c : cases) {
        CMemoryValueSource registry;
        registry.SetRaw(kKey, "Value", c.type, c.bytes);
        const CValueSource::Key key = registry.OpenForTest(kKey);
        // Stays in place when a read fails, which shows that ReadText leaves its output untouched.
        CString text = "before";
        EXPECT_EQ(ReadText(registry, key, "Value", c.limit, c.rule, text), c.read) << c.what;
        // Compared with its length, so that bytes after an embedded zero would be noticed.
        EXPECT_EQ(std::string(text, text.GetLength()), c.read ? c.text : "before") << c.what;
        // An absent value must fail under every rule, also right after a read that succeeded.
        EXPECT_FALSE(ReadText(registry, key, "Absent", c.limit, c.rule, text)) << c.what;
        registry.Close(key);
    }
}

TEST(ValueSource, NumbersOfFourBytes) {
    CMemoryValueSource registry;
    registry.SetNumber(kKey, "Dword", 127);
    registry.SetRaw(kKey, "Binary", CValueSource::kBinary, std::string("\x01\0\0\0", 4));
    // No zero among these bytes, so the literal alone gives all 4; the neighbouring values contain
    // zeros and need their length.
    registry.SetRaw(kKey, "Negative", CValueSource::kNumber, "\xF9\xFF\xFF\xFF");
    registry.SetRaw(kKey, "Short", CValueSource::kNumber, std::string("\x01\0", 2));
    // The two wrong lengths fail in different ways: 8 bytes get MoreData from Query, while 2 bytes
    // get Ok and are refused for their size.
    registry.SetRaw(kKey, "Long", CValueSource::kBinary, std::string(8, '\x01'));
    const CValueSource::Key key = registry.OpenForTest(kKey);
    int value = 42;
    EXPECT_TRUE(ReadNumber4(registry, key, "Dword", value));
    EXPECT_EQ(value, 127);
    EXPECT_TRUE(ReadNumber4(registry, key, "Binary", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(ReadNumber4(registry, key, "Negative", value));
    EXPECT_EQ(value, -7);
    // Set back so that the check after the three failing reads shows that none of them wrote to
    // it.
    value = 42;
    EXPECT_FALSE(ReadNumber4(registry, key, "Short", value));
    EXPECT_FALSE(ReadNumber4(registry, key, "Long", value));
    EXPECT_FALSE(ReadNumber4(registry, key, "Absent", value));
    EXPECT_EQ(value, 42);
    registry.Close(key);
}

TEST(ValueSource, SubkeyNamesLeaveOutWhatDoesNotFit) {
    CMemoryValueSource registry;
    registry.MakeKey(std::string(kKey) + "\\First");
    // Made between two names that fit, so the test also shows that the listing goes on after a
    // name it leaves out.
    registry.MakeKey(std::string(kKey) + "\\" + std::string(10, 'x'));  // needs 11 bytes
    // 9 characters and the zero fill the 10 bytes exactly.
    registry.MakeKey(std::string(kKey) + "\\" + std::string(9, 'y'));
    const CValueSource::Key key = registry.OpenForTest(kKey);
    const std::vector<CString> names = SubkeyNames(registry, key, 10);
    // Stops the test here on a wrong count, as the next lines index the list.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_STREQ(names[0], "First");
    EXPECT_STREQ(names[1], "yyyyyyyyy");
    registry.Close(key);
}

TEST(ValueSource, LeadingNumbers) {
    const struct {
        const char* text;
        int number;
    } cases[] = {{"127", 127},
                 {"2abc", 2},
                 {"abc", 0},
                 {"", 0},
                 {"-3", -3},
                 {" 7", 7},
                 {"99999999999", INT_MAX},
                 {"-99999999999", INT_MIN}};
    // The two long numbers exceed a 32-bit long but fit a 64-bit one, so they reach the int limits
    // through strtol or through the clamp, depending on the platform.
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.number) << c.text;
}

TEST(MemoryValueSource, CountsOpenKeysAndMisuse) {
    CMemoryValueSource registry;
    registry.MakeKey("A\\B");
    // A path that is absent gives 0 and is neither counted as open nor recorded as misuse.
    EXPECT_EQ(registry.Open(registry.Machine(), "A\\C"), 0u);               // absent
    const CValueSource::Key b = registry.Open(registry.Machine(), "a\\b");  // names ignore the case
    // A key of 0 would itself be recorded as misuse by the calls that follow.
    ASSERT_NE(b, 0u);
    const CValueSource::Key c = registry.Create(b, "C");
    ASSERT_NE(c, 0u);
    EXPECT_TRUE(registry.HasKey("A\\B\\C"));
    // `b` and `c`; the root that Machine gives is not among them.
    EXPECT_EQ(registry.OpenKeys(), 2);
    registry.Close(c);
    registry.Close(b);
    EXPECT_EQ(registry.OpenKeys(), 0);
    EXPECT_TRUE(registry.Misuse().empty());
    // Its number is no longer in m_open, so this second close is what sets the misuse text.
    registry.Close(b);
    EXPECT_FALSE(registry.Misuse().empty());
}

}  // namespace
