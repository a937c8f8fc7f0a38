/*
 * Checks, byte by byte, the messages exchanged with the driver and the fixed-size record that
 * carries them. The message functions build a header and data, TevPrepareSend or TevPrepareOpen
 * lays them out in a TevRequest, and TevParseReceived takes an answer out again for TevReply to
 * read. Numbers are stored low byte first. Lengths are checked before anything is copied, so a
 * message that does not fit leaves the record or the outputs as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "TevWire.h"

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// Leaves out the terminating null, because the elements carry a length byte and no terminator.
std::vector<uint8_t> Text(const char* text) { return std::vector<uint8_t>(text, text + strlen(text)); }

TEST(TevWire, LinkSetConfigOfTheSixtyByteExample) {
    // The arguments come in another order than the bytes: the number given first is written last,
    // as element 0xFC, after 0xFA and 0xFB.
    TevMessage m = TevLinkSetConfigMessage(1, "5551234567", "5551234", "");
    ASSERT_EQ(16, m.headerLength);
    // 8 bytes of block, elements of 12, 4 and 12, and 8 bytes of filler make 44; the 16 header
    // bytes bring the message to 60.
    ASSERT_EQ(44, m.DataLength());
    std::vector<uint8_t> expected = Bytes({2, 0, 1, 0, 0, 0x96, 0, 0, 0, 0, 0, 0, 0x11, 1, 0, 0,  // header
                                           0, 0, 1, 0, 0, 0, 1, 0,                                // block
                                           0xFA, 7});
    auto dn = Text("5551234");
    expected.insert(expected.end(), dn.begin(), dn.end());
    expected.insert(expected.end(), {0, 0, 0});       // 2 + 7 + 3 = 12
    expected.insert(expected.end(), {0xFB, 0, 0, 0});  // empty sub-address: 2 padding bytes
    expected.insert(expected.end(), {0xFC, 10});
    auto spid = Text("5551234567");
    expected.insert(expected.end(), spid.begin(), spid.end());  // 2 + 10 = 12, no padding
    expected.insert(expected.end(), 8, 0);                       // filler
    EXPECT_EQ(expected, m.bytes);
    EXPECT_EQ(60u, m.bytes.size());
}

// Each element occupies a multiple of 4 bytes: (2 - L) mod 4 padding.
TEST(TevWire, ElementPadding) {
    // An element is a tag byte, a length byte and the text: "12" takes 2 + 2 = 4 bytes and needs
    // no padding, while "123" takes 5 and is padded to 8.
    const struct { const char* text; size_t element; } cases[] = {
        {"", 4}, {"1", 4}, {"12", 4}, {"123", 8}, {"1234", 8}, {"123456", 8}, {"1234567", 12},
    };
    for (const auto& c : cases) {
        TevMessage m = TevLinkSetConfigMessage(2, "", c.text, "");
        SCOPED_TRACE(c.text);
        // The block, the element under test, two empty elements of 4 bytes each, and the filler.
        EXPECT_EQ(8 + c.element + 4 + 4 + 8, m.DataLength());
        EXPECT_EQ(0x11 + 2 * 256, m.bytes[12] | (m.bytes[13] << 8));
    }
}

TEST(TevWire, HeadersOfTheOtherMessages) {
    EXPECT_EQ(Bytes({1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 2, 0, 0, 0}), TevGsmOpenMessage().bytes);
    EXPECT_EQ(12, TevGsmOpenMessage().headerLength);
    EXPECT_EQ(Bytes({1, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0}), TevSessionMessage(TevOpGsmClose).bytes);
    EXPECT_EQ(Bytes({2, 0, 1, 0, 0, 0x94, 0, 0, 0, 0, 0, 0, 0x11, 0, 0, 0, 8, 0, 0, 0}),
              TevLineSetConfigMessage(8).bytes);
    // Messages that begin with 2 have four more header bytes than those that begin with 1: here
    // 0x11, then the 2 and the 1 passed in, then 0.
    EXPECT_EQ(Bytes({2, 0, 1, 0, 0, 0x8A, 0, 0, 0, 0, 0, 0, 0x11, 2, 1, 0}),
              TevLineMessage(TevOpCallGetStatus, 2, 1).bytes);
    EXPECT_EQ(0x11u + 1 * 256 + 2 * 65536, TevAddress(1, 2));
}

TEST(TevWire, SendRequestHoldsAtMost315Bytes) {
    TevRequest record;
    std::vector<uint8_t> message(316, 0xAB);
    // 16 + 300 = 316 bytes is one too many; 16 + 299 = 315 just fits.
    EXPECT_FALSE(TevPrepareSend(record, 7, 9, 2, 16, 300, message.data()));
    EXPECT_EQ(0u, record.Get32(0)) << "nothing laid out";
    ASSERT_TRUE(TevPrepareSend(record, 7, 9, 2, 16, 299, message.data()));
    EXPECT_EQ(5u, record.Get32(0));
    EXPECT_EQ(7u, record.Get32(4));
    EXPECT_EQ(9u, record.Get32(8));
    EXPECT_EQ(16, record.Get16(12));
    EXPECT_EQ(299, record.Get16(14));
    EXPECT_EQ(2, record.bytes[16]);
    // The message starts at byte 17, behind the single byte checked above, so its 315 bytes end at
    // 17 + 314 = 331.
    EXPECT_EQ(0xAB, record.bytes[331]);
}

TEST(TevWire, LinkConfigTooLongForARequest) {
    // Three long texts: 16 + 8 + 3 x 100 + 8 bytes exceed 315.
    std::string longText(98, '1');
    // Each text takes 2 + 98 = 100 bytes without padding, which makes 332 bytes in all.
    TevMessage m = TevLinkSetConfigMessage(1, longText.c_str(), longText.c_str(), longText.c_str());
    TevRequest record;
    EXPECT_GT(m.bytes.size(), kTevMaxSent);
    EXPECT_FALSE(TevPrepareSend(record, 1, 1, 2, m.headerLength, m.DataLength(), m.bytes.data()));
}

TEST(TevWire, OpenCopiesTheNameWithinItsSlot) {
    uint8_t name[kTevNameBytes] = {'Z', 0, '1', 0};
    TevRequest record;
    // The pattern shows which bytes the call writes: the name at 8 to 47, zeros at 48 to 55, and
    // nothing from 56 on.
    std::fill(std::begin(record.bytes), std::end(record.bytes), 0xEE);
    TevPrepareOpen(record, 3, name);
    EXPECT_EQ(2u, record.Get32(0));
    EXPECT_EQ(3u, record.Get32(4));
    EXPECT_EQ(std::vector<uint8_t>(name, name + 40), std::vector<uint8_t>(record.bytes + 8, record.bytes + 48));
    EXPECT_EQ(0u, record.Get32(48));
    EXPECT_EQ(0u, record.Get32(52));
    EXPECT_EQ(0xEE, record.bytes[56]) << "bytes the request does not use stay";

    // A name that fills its 40 bytes without a terminator is passed on as it is, and no further.
    uint8_t full[kTevNameBytes + 2];
    // The array is two bytes longer than the slot, so a copy that ran on would leave an 'A' at
    // byte 48.
    for (size_t i = 0; i < sizeof full; i += 2) {
        full[i] = 'A';
        full[i + 1] = 0;
    }
    TevPrepareOpen(record, 3, full);
    EXPECT_EQ(std::vector<uint8_t>(full, full + 40), std::vector<uint8_t>(record.bytes + 8, record.bytes + 48));
    EXPECT_EQ(0u, record.Get32(48));
}

TEST(TevWire, ReceivedMessageMustFitTheRecord) {
    TevRequest record;
    record.Put16(12, 16);
    record.Put16(14, 301);  // 16 + 301 bytes: one more than the record holds
    // Start values that differ from the expected results, so that a write on failure would show.
    uint16_t h = 1, d = 1;
    std::vector<uint8_t> message = {9};
    EXPECT_FALSE(TevParseReceived(record, h, d, message));
    EXPECT_EQ(1, h);
    EXPECT_EQ(std::vector<uint8_t>{9}, message) << "outputs untouched";
    record.Put16(14, 8);
    // A received message starts at byte 16 of the record, one byte earlier than a sent one, and
    // its status stands at offset 8 within the message.
    record.bytes[16 + 8] = 5;  // status
    // The data follow the 16 header bytes, so data byte 5 lies at 16 + 16 + 5 = 37.
    record.bytes[16 + 16 + 5] = 6;
    ASSERT_TRUE(TevParseReceived(record, h, d, message));
    EXPECT_EQ(16, h);
    EXPECT_EQ(8, d);
    ASSERT_EQ(24u, message.size());
    TevReply reply(message, h);
    EXPECT_EQ(5u, reply.Status());
    EXPECT_EQ(6, reply.DataByte(5));
    EXPECT_EQ(0, reply.DataByte(8)) << "beyond the data";
}

TEST(TevWire, ReplyWithoutRoomForAStatusIsAFailure) {
    std::vector<uint8_t> message(8, 0);
    // The status would begin at offset 8, just past these 8 bytes; such a reply must not read as
    // 0, which would mean success.
    EXPECT_NE(0u, TevReply(message, 8).Status());
}

}  // namespace
