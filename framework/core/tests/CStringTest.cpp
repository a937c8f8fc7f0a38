#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CString.h"

namespace {

// Formats with a literal format string, so that -Wformat checks each case's arguments.
#define FORMATTED(...)                                                                            \
    [&] {                                                                                         \
        CString s;                                                                                \
        s.Format(__VA_ARGS__);                                                                    \
        return s;                                                                                 \
    }()

TEST(CStringFormat, FollowsPrintf) {
    const struct {
        CString actual;
        const char* expected;
    } cases[] = {
        {FORMATTED("%.2d", 7), "07"},
        {FORMATTED("%.2d:%.2d", 9, 123), "09:123"},
        {FORMATTED("[%-15s]", "Line 1"), "[Line 1         ]"},
        {FORMATTED("[%15s]", "Line 1"), "[         Line 1]"},
        {FORMATTED("%.*s", 3, "abcdef"), "abc"},
        {FORMATTED("%ld", -2147483647L - 1), "-2147483648"},
        {FORMATTED("%u", 4294967295u), "4294967295"},
        {FORMATTED("%c%c", 'O', 'K'), "OK"},
        {FORMATTED("%x", 0xCCCC2004u), "cccc2004"},
        {FORMATTED("%08lX", 0xBEEFUL), "0000BEEF"},
        {FORMATTED("100%%"), "100%"},
        {FORMATTED("%s", ""), ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.actual, c.expected);
        EXPECT_EQ(c.actual.GetLength(), static_cast<int>(std::strlen(c.expected))) << c.expected;
    }
}

TEST(CStringFormat, ResultLongerThanAnyFixedBuffer) {
    const std::string text(70000, 'q');
    CString s;
    s.Format("<%s>%05d", text.c_str(), 42);
    ASSERT_EQ(s.GetLength(), 70000 + 2 + 5);
    EXPECT_EQ(std::string(s), "<" + text + ">00042");
}

TEST(CStringFormat, MayReadItsOwnText) {
    CString s("abc");
    s.Format("%s-%s", static_cast<const char*>(s), static_cast<const char*>(s));
    EXPECT_STREQ(s, "abc-abc");
}

TEST(CString, NullPointerAndCountedConstruction) {
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_STREQ(CString('-', 4), "----");
    EXPECT_TRUE(CString('-', 0).IsEmpty());
    const CString counted("ab\0cd", 5);
    EXPECT_EQ(counted.GetLength(), 5);
    EXPECT_EQ(counted[3], 'c');
}

TEST(CString, FindAndReverseFind) {
    const CString s("ISDN-BRI-ISDN");
    const struct {
        const char* what;
        int start;
        int expected;
    } textCases[] = {
        {"ISDN", 0, 0}, {"ISDN", 1, 9},  {"BRI", 0, 5},    {"bri", 0, -1},
        {"ISDN", 10, -1}, {"ISDN", 13, -1}, {"ISDN", 99, -1}, {"ISDN", -1, -1},
        {"", 4, 4},
    };
    for (const auto& c : textCases) {
        EXPECT_EQ(s.Find(c.what, c.start), c.expected) << c.what << " from " << c.start;
    }
    const struct {
        char what;
        int start;
        int expected;
    } charCases[] = {
        {'-', 0, 4}, {'-', 5, 8}, {'-', 9, -1}, {'x', 0, -1}, {'I', 13, -1}, {'I', 99, -1},
    };
    for (const auto& c : charCases) {
        EXPECT_EQ(s.Find(c.what, c.start), c.expected) << c.what << " from " << c.start;
    }
    EXPECT_EQ(s.Find('S'), 1);
    EXPECT_EQ(s.ReverseFind('-'), 8);
    EXPECT_EQ(s.ReverseFind('I'), 9);
    EXPECT_EQ(s.ReverseFind('x'), -1);
    EXPECT_EQ(CString().ReverseFind('x'), -1);
}

TEST(CString, ExtractionClampsOutOfRangeCounts) {
    const CString s("abcdef");
    const struct {
        CString actual;
        const char* expected;
        const char* what;
    } cases[] = {
        {s.Mid(2), "cdef", "Mid(2)"},           {s.Mid(6), "", "Mid(6)"},
        {s.Mid(9), "", "Mid(9)"},               {s.Mid(-3), "abcdef", "Mid(-3)"},
        {s.Mid(1, 3), "bcd", "Mid(1, 3)"},      {s.Mid(4, 10), "ef", "Mid(4, 10)"},
        {s.Mid(-2, 3), "abc", "Mid(-2, 3)"},    {s.Mid(2, -1), "", "Mid(2, -1)"},
        {s.Mid(3, 0x7fffffff), "def", "Mid(3, max)"},
        {s.Left(2), "ab", "Left(2)"},           {s.Left(0), "", "Left(0)"},
        {s.Left(99), "abcdef", "Left(99)"},     {s.Left(-1), "", "Left(-1)"},
        {s.Right(2), "ef", "Right(2)"},         {s.Right(99), "abcdef", "Right(99)"},
        {s.Right(-1), "", "Right(-1)"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.actual, c.expected) << c.what;
    }
}

TEST(CString, GetBufferAndReleaseBuffer) {
    CString s("old");
    char* p = s.GetBuffer(20);
    EXPECT_STREQ(p, "old"); // the buffer holds the current text
    std::strcpy(p, "written in place");
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "written in place");
    EXPECT_EQ(s.GetLength(), 16);

    p = s.GetBuffer(0); // a smaller request keeps the text
    p[0] = 'W';
    s.ReleaseBuffer(7);
    EXPECT_STREQ(s, "Written");

    // The full requested length is writable, terminating NUL included.
    p = s.GetBuffer(8);
    std::memcpy(p, "12345678", 9);
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "12345678");

    p = s.GetBufferSetLength(3);
    EXPECT_EQ(s.GetLength(), 3);
    p[2] = 'x';
    EXPECT_STREQ(s, "12x");
}

TEST(CString, CaseAndTrimming) {
    CString s("  Corvanta ISDN 2.0\t\r\n");
    s.TrimLeft();
    EXPECT_STREQ(s, "Corvanta ISDN 2.0\t\r\n");
    s.TrimRight();
    EXPECT_STREQ(s, "Corvanta ISDN 2.0");
    s.MakeUpper();
    EXPECT_STREQ(s, "CORVANTA ISDN 2.0");
    s.MakeLower();
    EXPECT_STREQ(s, "corvanta isdn 2.0");
    CString blank(" \t ");
    blank.TrimRight();
    EXPECT_TRUE(blank.IsEmpty());
}

TEST(CString, ConcatenationAndComparison) {
    CString s = CString("a") + "b" + 'c' + CString("d");
    s += "e";
    s += 'f';
    s += CString("g");
    EXPECT_STREQ("<" + s + '>', "<abcdefg>");
    EXPECT_TRUE(s == "abcdefg");
    EXPECT_TRUE("abcdefg" == s);
    EXPECT_TRUE(s != CString("abc"));
    EXPECT_TRUE(CString("abc") < "abd");
    EXPECT_TRUE("abd" > CString("abc"));
    EXPECT_TRUE(CString("abc") <= CString("abc"));
    EXPECT_LT(CString("ABC").Compare("abc"), 0);
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_LT(CString("ab").CompareNoCase("ABC"), 0);
    EXPECT_GT(CString("b").CompareNoCase("A"), 0);
    s.SetAt(0, 'A');
    EXPECT_EQ(s.GetAt(0), 'A');
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
}

} // namespace
