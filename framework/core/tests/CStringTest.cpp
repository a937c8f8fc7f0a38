/*
 * Checks the string class from the outside, mostly with tables of cases that pair a call with the
 * text it must give. Early tests cover formatting, searching, extraction, buffers and comparison
 * on single strings. The sharing tests then make copies of one text, change one of them and check
 * that the others keep both text and length, first on one thread and then on several. EXPECT_STREQ
 * reads a CString through its conversion to const char* and stops at the first NUL, so the length
 * is checked separately where it matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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
        // Each CString is built by its own FORMATTED call while the table is initialised. A
        // precision such as %.2d sets the least number of digits, so 7 gives 07 while 123 stays
        // whole.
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
        // The length comes from the header and not from the characters, so a wrong count would
        // pass the text comparison above.
        EXPECT_EQ(c.actual.GetLength(), static_cast<int>(std::strlen(c.expected))) << c.expected;
    }
}

TEST(CStringFormat, ResultLongerThanAnyFixedBuffer) {
    const std::string text(70000, 'q');
    CString s;
    s.Format("<%s>%05d", text.c_str(), 42);
    // 70000 characters of text, two angle brackets and the five digits of 00042.
    ASSERT_EQ(s.GetLength(), 70000 + 2 + 5);
    EXPECT_EQ(std::string(s), "<" + text + ">00042");
}

TEST(CStringFormat, MayReadItsOwnText) {
    CString s("abc");
    // The casts are needed because a variadic argument is not converted to const char* by itself.
    // Both arguments point into the text being replaced, which therefore has to live until
    // formatting is done.
    s.Format("%s-%s", static_cast<const char*>(s), static_cast<const char*>(s));
    EXPECT_STREQ(s, "abc-abc");
}

TEST(CString, NullPointerAndCountedConstruction) {
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_STREQ(CString('-', 4), "----");
    EXPECT_TRUE(CString('-', 0).IsEmpty());
    // The count of 5 takes in the NUL at index 2, so 'c' is at index 3; the constructor without a
    // count would stop after "ab".
    const CString counted("ab\0cd", 5);
    EXPECT_EQ(counted.GetLength(), 5);
    EXPECT_EQ(counted[3], 'c');
}

TEST(CString, FindAndReverseFind) {
    // The hyphens are at 4 and 8, the second ISDN starts at 9 and the length is 13. Start 13 is
    // thus the last one accepted, while 99 and -1 are refused.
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
    // A negative start moves to 0 without shortening the count, so Mid(-2, 3) gives three
    // characters. The largest int as a count shows that start and count are not added before
    // clamping.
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
    // The length was 20 since GetBuffer; this cuts it back to the 16 characters before the NUL
    // that strcpy wrote.
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "written in place");
    EXPECT_EQ(s.GetLength(), 16);

    p = s.GetBuffer(0); // a smaller request keeps the text
    p[0] = 'W';
    // An explicit count cuts the text without looking for a NUL: seven characters of "Written in
    // place" remain.
    s.ReleaseBuffer(7);
    EXPECT_STREQ(s, "Written");

    // The full requested length is writable, terminating NUL included.
    p = s.GetBuffer(8);
    // Nine bytes are the eight digits and the literal's own NUL. No NUL lies within the first
    // eight, so ReleaseBuffer keeps them all.
    std::memcpy(p, "12345678", 9);
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "12345678");

    p = s.GetBufferSetLength(3);
    EXPECT_EQ(s.GetLength(), 3);
    // The length is already 3, so the text "123" can be changed here with no ReleaseBuffer to
    // follow.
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
    // With nothing but white space, the trimming runs down to length 0.
    blank.TrimRight();
    EXPECT_TRUE(blank.IsEmpty());
}

TEST(CString, ConcatenationAndComparison) {
    // The sum is evaluated from the left, so each + has a CString on its left and takes a
    // different overload for the text, the character and the CString.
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
    // The first two letters match without case; then the NUL of the shorter text is compared with
    // 'c' and sorts lower.
    EXPECT_LT(CString("ab").CompareNoCase("ABC"), 0);
    EXPECT_GT(CString("b").CompareNoCase("A"), 0);
    s.SetAt(0, 'A');
    EXPECT_EQ(s.GetAt(0), 'A');
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
}

// Every change made to one of two CStrings that share a text, whichever of the two is changed.
const struct {
    const char* what;
    std::function<void(CString&)> change;
    // The text of the changed CString afterwards. Each case starts from " shared text ", with a
    // blank at both ends for the trims to remove; the MakeLower case first makes upper case, since
    // the text is lower case already.
    const char* expected;
} kChanges[] = {
    {"SetAt", [](CString& s) { s.SetAt(0, 'X'); }, "Xshared text "},
    {"+= CString", [](CString& s) { s += CString("!"); }, " shared text !"},
    {"+= text", [](CString& s) { s += "!"; }, " shared text !"},
    {"+= char", [](CString& s) { s += '!'; }, " shared text !"},
    {"+= itself", [](CString& s) { s += s; }, " shared text  shared text "},
    {"= text", [](CString& s) { s = "other"; }, "other"},
    {"= CString", [](CString& s) { s = CString("other"); }, "other"},
    {"Empty", [](CString& s) { s.Empty(); }, ""},
    {"MakeUpper", [](CString& s) { s.MakeUpper(); }, " SHARED TEXT "},
    {"MakeLower", [](CString& s) { s.MakeUpper(); s.MakeLower(); }, " shared text "},
    {"TrimLeft", [](CString& s) { s.TrimLeft(); }, "shared text "},
    {"TrimRight", [](CString& s) { s.TrimRight(); }, " shared text"},
    {"Format", [](CString& s) { s.Format("%s%d", static_cast<const char*>(s), 1); }, " shared text 1"},
    {"GetBuffer", [](CString& s) { s.GetBuffer(0)[1] = 'S'; s.ReleaseBuffer(); }, " Shared text "},
    {"GetBuffer longer", [](CString& s) { std::strcpy(s.GetBuffer(40), "filled"); s.ReleaseBuffer(); }, "filled"},
    {"GetBufferSetLength", [](CString& s) { s.GetBufferSetLength(3)[0] = '_'; }, "_sh"},
};

TEST(CStringSharing, AChangeToOneCopyNeverShowsInAnother) {
    for (const auto& c : kChanges) {
        for (const bool bChangeTheCopy : {true, false}) {
            // A third holder, so the text is still shared by two after the changed CString has
            // moved to its own copy.
            const CString original(" shared text ");
            CString first(original);
            CString second = first;
            CString& changed = bChangeTheCopy ? second : first;
            const CString& kept = bChangeTheCopy ? first : second;
            c.change(changed);
            EXPECT_STREQ(changed, c.expected) << c.what;
            EXPECT_STREQ(kept, " shared text ") << c.what;
            EXPECT_STREQ(original, " shared text ") << c.what;
            EXPECT_EQ(kept.GetLength(), 13) << c.what;
        }
    }
}

TEST(CStringSharing, CopiesOfEmptyAndExtractedTextsStandAlone) {
    CString empty;
    CString fromEmpty(empty);
    fromEmpty += "grown";
    EXPECT_TRUE(empty.IsEmpty());
    // A new empty CString still reads as empty, so the append above did not write into the static
    // empty text.
    EXPECT_STREQ(CString(), "");
    EXPECT_STREQ(fromEmpty, "grown");

    CString whole("abc");
    CString mid = whole.Mid(0);  // the whole text
    // Mid(0) returned the same shared text, so this write has to separate the two first.
    mid.SetAt(0, 'X');
    EXPECT_STREQ(whole, "abc");
    EXPECT_STREQ(mid, "Xbc");

    CString moved("moved");
    CString target(std::move(moved));
    moved = "reused";  // a moved-from CString is empty and usable
    EXPECT_STREQ(target, "moved");
    EXPECT_STREQ(moved, "reused");

    CString self("self");
    const CString& alias = self;
    // Both sides are the same object; releasing the old text before taking the new one could free
    // it here.
    self = alias;
    EXPECT_STREQ(self, "self");
    // The source is the second character of the text being replaced, so it must be copied before
    // that text is released.
    self = static_cast<const char*>(self) + 1;  // a text from inside its own buffer
    EXPECT_STREQ(self, "elf");
}

// Copies of one text made, changed and destroyed on several threads at once, as when the capture
// thread and the views hold copies of one text: each thread sees only its own changes.
TEST(CStringSharing, CopiesLiveAndDieOnDifferentThreads) {
    // Holds one reference for the whole test, so the threads' copies raise and lower the count
    // without ever freeing this text.
    const CString shared("text seen by every thread");
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so the counters need no lock; they are read after
    // the joins.
    std::vector<int> faults(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it; the two references stay
        // valid because the threads are joined before the test ends.
        threads.emplace_back([&shared, &faults, t] {
            for (int i = 0; i < kRounds; ++i) {
                CString copy(shared);
                CString second = copy;
                // second shares its text with copy and shared at this point, so the write makes a
                // private block, and the append then lengthens only that one.
                second.SetAt(0, static_cast<char>('A' + t));
                second += 'x';
                if (copy != "text seen by every thread" || second.GetAt(0) != 'A' + t ||
                    second.GetLength() != copy.GetLength() + 1) {
                    ++faults[static_cast<size_t>(t)];
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        // A std::thread destroyed while still joinable ends the program, and the join also makes
        // the thread's count visible to the checks below.
        thread.join();
    }
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(faults[static_cast<size_t>(t)], 0) << "thread " << t;
    }
    EXPECT_STREQ(shared, "text seen by every thread");
}

} // namespace
