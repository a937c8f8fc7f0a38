// The report's layout, line by line, against texts counted out by hand.
#include <gtest/gtest.h>

#include <sstream>

#include "ReportFormat.h"

namespace {

// Captures what WriteReportLine writes, line feed included, so that a case can compare the
// complete line.
std::string Line(const std::string& label, const std::string& value) {
    std::ostringstream out;
    WriteReportLine(out, label, value);
    return out.str();
}

}  // namespace

// Covers the shortening and the padding together. Switch Type has 11 characters and so gets 23
// spaces in the field of 34, while a label cut to 32 keeps two. The last two rows have an empty
// label and differ in the value: without one there is no colon.
TEST(ReportFormat, ReportLinesShortenLongLabelsAndRightAlignThemIn34Columns) {
    const struct {
        const char* label;
        const char* value;
        const char* line;
    } cases[] = {
        {"Switch Type", "Euro ISDN (ETSI)", "                       Switch Type: Euro ISDN (ETSI)\n"},
        // 32 characters stay whole; 33 and 40 lose their tail to a "~".
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "x", "  ABCDEFGHIJKLMNOPQRSTUVWXYZ012345: x\n"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", "x", "  ABCDEFGHIJKLMNOPQRSTUVWXYZ01234~: x\n"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn", "", "  ABCDEFGHIJKLMNOPQRSTUVWXYZabcde~\n"},
        // A group box's label keeps its " group" behind the mark.
        {"Line 1 group", "", "                      Line 1 group\n"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567 group", "", "  ABCDEFGHIJKLMNOPQRSTUVWXY~ group\n"},
        {"", "", "                                  \n"},
        {"", "'Parameter not set'", "                                  : 'Parameter not set'\n"},
    };
    // The line from Line is a std::string, so the comparison goes by content and not by pointer.
    // The label is printed on failure to tell which row it was.
    for (const auto& c : cases) EXPECT_EQ(c.line, Line(c.label, c.value)) << c.label;
}

// Checks the building blocks on their own, then the two header writers that use them.
TEST(ReportFormat, FieldsRulesAndTitle) {
    EXPECT_EQ("  ab", Field("ab", 4));
    EXPECT_EQ("abcdef", Field("abcdef", 4)) << "a field is a minimum width";
    EXPECT_EQ("-----", Dashes(5));
    EXPECT_EQ("\t\t", Tabs(2));
    // Zero is a real case: a page at level 1 has its rule indented by level - 1 tabs.
    EXPECT_EQ("", Tabs(0));
    std::ostringstream header;
    WriteHeaderLine(header, "Date: ", "12/19/26 04:00:00");
    // The label has 6 characters with its trailing space, which leaves 30 spaces in the field of
    // 36.
    EXPECT_EQ("                              Date: 12/19/26 04:00:00\n", header.str());
    // (length / 2) + 35 columns: 10 characters stand in 40, 11 in 40 as well.
    std::ostringstream even, odd;
    WriteReportTitle(even, "ABCDEFGHIJ");
    // The half is rounded down, 11 / 2 = 5, so the odd caption shares the width of 40 and starts
    // one column further left.
    WriteReportTitle(odd, "ABCDEFGHIJK");
    EXPECT_EQ(std::string(30, ' ') + "ABCDEFGHIJ\n", even.str());
    EXPECT_EQ(std::string(29, ' ') + "ABCDEFGHIJK\n", odd.str());
}

// Runs DescribeControl over each kind of control, always with the same text before it. The button
// rows therefore also show that a button is labelled by its own text and not by its neighbour's.
TEST(ReportFormat, WhichControlsGiveALine) {
    // The low word is zero, so a button with this style alone is a push button; the rows add the
    // button type with an or.
    const unsigned long child = 0x50010000;  // WS_CHILD | WS_VISIBLE | WS_TABSTOP
    const struct {
        const char* name;
        // Brace-initialised in the order className, style, text, checked; reordering the fields of
        // ControlSeen would break these rows.
        ControlSeen control;
        bool line;
        const char* label;
        const char* value;
    } cases[] = {
        {"edit", {"Edit", child, "5551234", false}, true, "Number:", "5551234"},
        {"empty edit", {"Edit", child, "", false}, true, "Number:", "'Parameter not set'"},
        {"combo box", {"ComboBox", child, "Euro ISDN (ETSI)", false}, true, "Number:", "Euro ISDN (ETSI)"},
        {"class names compare exactly", {"edit", child, "x", false}, false, "", ""},
        {"group box", {"Button", child | 7, "Terminal 1", false}, true, "Terminal 1 group", ""},
        {"untitled group box", {"Button", child | 7, "", false}, false, "", ""},
        {"push button", {"Button", child, "Update", false}, false, "", ""},
        {"default push button", {"Button", child | 1, "OK", false}, false, "", ""},
        {"automatic check box, unchecked", {"Button", child | 3, "Use two", false}, true, "Use two", "Unchecked"},
        {"automatic check box, checked", {"Button", child | 3, "Use two", true}, true, "Use two", "Checked"},
        {"check box, unchecked", {"Button", child | 2, "Manual", false}, false, "", ""},
        {"check box, checked", {"Button", child | 2, "Manual", true}, true, "Manual", "Checked"},
        {"left-text automatic check box, unchecked", {"Button", child | 0x23, "Left", false}, false, "", ""},
        {"radio button, unchecked", {"Button", child | 9, "Two", false}, false, "", ""},
        {"radio button, checked", {"Button", child | 9, "One", true}, true, "One", "Checked"},
        {"static", {"Static", child, "Number:", false}, false, "", ""},
    };
    for (const auto& c : cases) {
        // Filled with a marker, so a value that DescribeControl forgot to set would show. The
        // group box row relies on this: it expects an empty value, which must have been cleared.
        std::string label = "(unset)", value = "(unset)";
        // An ASSERT, because label and value mean nothing to compare when the answer itself is
        // wrong. It ends the test at the first such row.
        ASSERT_EQ(c.line, DescribeControl(c.control, "Number:", label, value)) << c.name;
        // For a control without a line the contents of label and value are not specified, so they
        // are not checked.
        if (!c.line) continue;
        EXPECT_EQ(c.label, label) << c.name;
        EXPECT_EQ(c.value, value) << c.name;
    }
}

// Only a leading \SystemRoot is rewritten. A path with a drive letter and one relative to the
// system directory must come back unchanged, the latter although it holds a directory that usually
// follows the prefix.
TEST(ReportFormat, DriverPathsFromTheSystemRoot) {
    EXPECT_EQ("%SystemRoot%\\System32\\drivers\\zavuderez.sys",
              SystemRootPath("\\SystemRoot\\System32\\drivers\\zavuderez.sys"));
    EXPECT_EQ("C:\\WINDOWS\\SYSTEM\\halvexcbri.sys", SystemRootPath("C:\\WINDOWS\\SYSTEM\\halvexcbri.sys"));
    EXPECT_EQ("System32\\drivers\\x.sys", SystemRootPath("System32\\drivers\\x.sys"));
}
