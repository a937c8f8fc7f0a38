/*
 * Checks the functions that turn line, activation, layer 2 and layer 3 codes into display text,
 * with a code outside each table among the cases.
 */
#include <gtest/gtest.h>

#include "StateTexts.h"

namespace {

TEST(StateTexts, EveryTableWithItsFallback) {
    const struct { const char* (*lookup)(int); int code; const char* text; } cases[] = {
        {LineStateText, 0, "Layer 1 inactive"},
        {LineStateText, 3, "Layer 3 active for all configured links"},
        {LineStateText, 4, "Status unknown"},
        {L1ActivationStateText, 5, "Synchronized"},
        {L1ActivationStateText, 7, "Lost framing"},
        {L1ActivationStateText, 9, "State unknown"},
        {L2LinkStateText, 6, "Multiple frame established"},
        {L2LinkStateText, 8, "State unknown"},
        {L3LinkStateText, 2, "Layer 3 initialization request retrying"},
        {L3LinkStateText, 4, "Layer 3 not initialized"},
        {L3LinkStateText, -1, "State unknown"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.text, c.lookup(c.code)) << c.code;
}

TEST(StateTexts, LinkStateStringsTakeTheLowByte) {
    CString text;
    // 0x106 is 256 + 6, so only the 6 may choose the text; in the same way 0xFF03 below leaves 3.
    GetL2LinkStateString(0x106, text);
    EXPECT_STREQ("Multiple frame established", text);
    GetL3LinkStateString(0xFF03, text);
    EXPECT_STREQ("Layer 3 active", text);
    // 39 characters and the terminating null make exactly 40, so this text cannot grow by even one
    // character.
    EXPECT_EQ(39, CString(L3LinkStateText(2)).GetLength()) << "the longest text fits 40 bytes";
}

}  // namespace
