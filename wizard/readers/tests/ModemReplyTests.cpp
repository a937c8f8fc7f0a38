// The probe's reply rules: chunks into the 16384-character reply, "OK" or four reads, and the
// part-number line of the identification reply.
#include <gtest/gtest.h>

#include <string>

#include "ModemReply.h"

TEST(ModemReply, EndsAtOkOrAfterFourReadsAndDropsWhatDoesNotFit) {
    ModemReply ok;
    ok.Append("\r\nO", 3);
    EXPECT_FALSE(ok.IsComplete());
    ok.Append("K\r\n", 3);  // "OK" across two reads
    EXPECT_TRUE(ok.IsComplete());
    EXPECT_EQ(2, ok.Reads());

    ModemReply silent;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(silent.IsComplete());
        silent.Append("", 0);
    }
    EXPECT_TRUE(silent.IsComplete());
    EXPECT_STREQ("", silent.Text());

    ModemReply flood;
    const std::string chunk(1024, 'a');
    for (int i = 0; i < 3; ++i) flood.Append(chunk.data(), chunk.size());
    for (int i = 0; i < 20; ++i) flood.Append(chunk.data(), chunk.size());  // beyond four: still cut
    EXPECT_EQ(16383, flood.Text().GetLength());

    ModemReply late;
    for (int i = 0; i < 16; ++i) late.Append(chunk.data(), chunk.size());
    late.Append("OK", 2);  // no room left: dropped, so not seen
    EXPECT_EQ(16383, late.Text().GetLength());
    EXPECT_EQ(-1, late.Text().Find("OK"));

    ModemReply zero;
    zero.Append("ab\0OK", 5);  // the text ends at its zero byte, "OK" behind it still ends the reply
    EXPECT_TRUE(zero.IsComplete());
    EXPECT_STREQ("ab", zero.Text());
}

TEST(ModemReply, IdentificationGivesThePartNumberLine) {
    struct Case {
        const char* name;
        const char* reply;
        bool ours;
        const char* firmware;
    };
    const Case cases[] = {
        {"CR LF line", "ATI3\r\nCorvanta Ondo Series\r\nPart No. 4711\r\n\r\nOK\r\n", true, "Part No. 4711"},
        {"no line feed after it", "Corvanta Ondo Series Part No. 12", true, "Part No. 12"},
        {"LF only: its last character goes too", "Corvanta Ondo Series\nPart No. 12\nOK", true, "Part No. 1"},
        {"no part number", "Corvanta Ondo Series\r\nOK\r\n", true, "before"},
        {"not our modem", "Other Modem\r\nPart No. 1\r\nOK\r\n", false, "before"},
    };
    for (const auto& c : cases) {
        CString firmware = "before";
        EXPECT_EQ(c.ours, ReadIdentification(c.reply, "Corvanta Ondo Series", "Part No.", firmware))
            << c.name;
        EXPECT_STREQ(c.firmware, firmware) << c.name;
    }
}
