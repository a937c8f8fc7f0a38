// Messages: their checks and replies, the configuration they load, dictated reply statuses and
// the request log.
#include <cstring>
#include <string>

#include "DriverFixture.h"

namespace driver_test {
namespace {

using MessageTest = DriverTest;

// Sends well-formed, damaged and rule-matched messages and checks the reply, the stored
// configuration, the line condition and the request log. Two results are kept apart: the return
// value of a request says whether the driver took it, and the status in the reply header says what
// became of the message. A message goes out with one request and its reply comes back with
// another, so a reply stays queued until it is received. Outside the first test, the fixture's
// session has already made the opening exchange that line messages require.
TEST_F(MessageTest, LineMessagesNeedTheGsmOpenFirst) {
    uint32_t session = 0, count = 0, handle = 0, status = 0;
    ASSERT_EQ(0u, client.OpenDevice());
    ASSERT_EQ(0u, client.Register(session, count));
    ASSERT_EQ(0u, client.OpenAdapter(session, L"ZAVUDEREZ1", handle, status));
    Message reply;
    ASSERT_EQ(0u, client.Exchange(session, handle, LineMessage(0x8800), reply));
    EXPECT_EQ(static_cast<uint32_t>(ZAV_REPLY_NOT_OPEN), reply.Status());
    ASSERT_EQ(0u, client.Exchange(session, handle, GsmOpenMessage(), reply));
    EXPECT_EQ(0u, reply.Status());
    EXPECT_EQ(12u, reply.headerLength);
    EXPECT_EQ(1u, client.Status().gsmOpen);
    ASSERT_EQ(0u, client.Exchange(session, handle, LineMessage(0x8800), reply));
    EXPECT_EQ(0u, reply.Status());
    ASSERT_EQ(0u, client.Exchange(session, handle, GsmCloseMessage(), reply));
    EXPECT_EQ(0u, reply.Status());
    EXPECT_EQ(0u, client.Status().gsmOpen);
}

TEST_F(MessageTest, RepliesEchoOpcodeAndAddress) {
    OpenSession();
    const Message reply = Ask(LineMessage(0x8A00, 2, 1));
    EXPECT_EQ(0u, reply.Status());
    EXPECT_EQ(16u, reply.headerLength);
    EXPECT_EQ(0x8A00u, reply.Opcode());
    ASSERT_EQ(16u + 4u, reply.bytes.size());
    EXPECT_EQ(2u, reply.bytes[0]);  // class
    EXPECT_EQ(0x11u, reply.bytes[12]);
    EXPECT_EQ(2u, reply.bytes[13]);
    EXPECT_EQ(1u, reply.bytes[14]);
}

TEST_F(MessageTest, FaultyMessagesAreAnsweredWithAStatus) {
    struct Case {
        const char* name;
        Message message;
        uint32_t status;
    };
    // Each copy below differs from a valid line query in one field, so the status it draws can
    // come only from that field. A header length of 12 leaves the bytes alone and makes the 4
    // address bytes count as data.
    Message withStatus = LineMessage(0x8800);
    withStatus.bytes[8] = 1;
    Message wrongWord = LineMessage(0x8800);
    wrongWord.bytes[2] = 2;
    Message shortHeader = LineMessage(0x8800);
    shortHeader.headerLength = 12;
    Message badTag = LineMessage(0x8800);
    badTag.bytes[12] = 0x12;
    const Case cases[] = {
        {"unknown opcode", LineMessage(0x8B00), ZAV_REPLY_UNKNOWN_OPCODE},
        {"line message for a link", LineMessage(0x8800, 1), ZAV_REPLY_BAD_ADDRESS},
        {"link 0 for a link", LineMessage(0x8900, 0), ZAV_REPLY_BAD_ADDRESS},
        {"link 3", LineMessage(0x8900, 3), ZAV_REPLY_BAD_ADDRESS},
        {"call 0 for a call", LineMessage(0x8A00, 1, 0), ZAV_REPLY_BAD_ADDRESS},
        {"call 3", LineMessage(0x8A00, 1, 3), ZAV_REPLY_BAD_ADDRESS},
        {"address tag", badTag, ZAV_REPLY_BAD_ADDRESS},
        {"status set by the sender", withStatus, ZAV_REPLY_BAD_HEADER},
        {"second word", wrongWord, ZAV_REPLY_BAD_HEADER},
        {"header length 12 for class 2", shortHeader, ZAV_REPLY_BAD_HEADER},
        {"data on a query", LineMessage(0x8800, 0, 0, {1, 2}), ZAV_REPLY_BAD_DATA},
        {"line config too short", LineMessage(0x9400, 0, 0, {5, 0}), ZAV_REPLY_BAD_DATA},
    };
    OpenSession();
    for (const Case& c : cases) EXPECT_EQ(c.status, Ask(c.message).Status()) << c.name;
}

TEST_F(MessageTest, AMessageLongerThanTheRecordIsRefused) {
    OpenSession();
    // A send record has 17 bytes in front of the message, which leaves 332 - 17 = 315. With its
    // 16-byte header this message is 316 bytes, one too many; the one below is exactly 315. For
    // that one only the send result is checked, not the status in its reply.
    Message big = LineMessage(0x9600, 1, 0, std::vector<uint8_t>(300, 0));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER),
              client.Send(client.Session(), client.Adapter(), big));
    Message largest = LineMessage(0x9600, 1, 0, std::vector<uint8_t>(315 - 16, 0));
    EXPECT_EQ(0u, client.Send(client.Session(), client.Adapter(), largest));
}

TEST_F(MessageTest, UnreceivedRepliesAreBounded) {
    OpenSession();
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(0u, client.Send(client.Session(), client.Adapter(), LineMessage(0x8800))) << i;
    // Eight replies are waiting, so the ninth send fails. It is a disable and not another query,
    // so that the condition checked next shows that the refused message was not carried out.
    EXPECT_EQ(static_cast<DWORD>(ERROR_NO_SYSTEM_RESOURCES),
              client.Send(client.Session(), client.Adapter(), LineMessage(0x8F00)));
    EXPECT_EQ(static_cast<uint32_t>(ZAV_LINE_ACTIVE), client.Status().condition);
    Message reply;
    ASSERT_EQ(0u, client.Receive(client.Session(), client.Adapter(), reply));
    EXPECT_EQ(0u, client.Send(client.Session(), client.Adapter(), LineMessage(0x8800)));
}

TEST_F(MessageTest, LineSetConfigIsKeptRawAndDecoded) {
    OpenSession();
    EXPECT_EQ(ZAV_SIM_ANY, client.Config().switchStyle);
    const Message message = LineSetConfigMessage(7);
    ASSERT_EQ(0u, Ask(message).Status());
    const ZavSimConfig config = client.Config();
    EXPECT_EQ(1u, config.lineCount);
    EXPECT_EQ(7u, config.switchStyle);
    EXPECT_EQ(16u, config.headerLength);
    EXPECT_EQ(4u, config.dataLength);
    EXPECT_EQ(0, std::memcmp(config.message, message.bytes.data(), message.bytes.size()));
}

TEST_F(MessageTest, LinkSetConfigDecodesTheThreeTexts) {
    struct Case {
        uint8_t link;
        const char* dn;
        const char* subAddress;
        const char* spid;
        uint16_t dataLength;
    };
    const std::string longSpid(200, '9');
    // Each text takes a tag byte, a length byte and its characters, rounded up to a multiple of 4,
    // between 8 bytes in front and 8 of filler. In the first row 7 + 2 gives 12, 0 + 2 gives 4 and
    // 10 + 2 gives 12, so the data is 8 + 12 + 4 + 12 + 8 = 44 bytes. The text of 200 characters
    // takes 204.
    const Case cases[] = {
        {1, "5551234", "", "0155512340", 44},  // elements of 12, 4 and 12 bytes
        {2, "", "1", "12", 8 + 4 + 4 + 4 + 8},
        {1, "123", "4567890123", longSpid.c_str(), 8 + 8 + 12 + 204 + 8},
    };
    OpenSession();
    for (const Case& c : cases) {
        const Message message = LinkSetConfigMessage(c.link, c.dn, c.subAddress, c.spid);
        EXPECT_EQ(c.dataLength, message.DataLength()) << c.dn;
        ASSERT_EQ(0u, Ask(message).Status()) << c.dn;
        const ZavSimLinkConfig& link = client.Config().links[c.link - 1];
        EXPECT_EQ(1u, link.valid) << c.dn;
        EXPECT_STREQ(c.dn, link.directoryNumber);
        EXPECT_STREQ(c.subAddress, link.subAddress);
        EXPECT_STREQ(c.spid, link.spid);
        EXPECT_EQ(message.DataLength(), link.dataLength);
        EXPECT_EQ(0, std::memcmp(link.message, message.bytes.data(), message.bytes.size()));
    }
    // The cases configure link 1 twice and link 2 once; the count goes up with each message, and
    // the array index is the link number minus 1.
    EXPECT_EQ(2u, client.Config().links[0].count);
    EXPECT_EQ(1u, client.Config().links[1].count);
}

TEST_F(MessageTest, AMalformedLinkConfigIsKeptButNotTaken) {
    OpenSession();
    // A valid configuration goes in first, so the cleared flag and empty number below show that a
    // malformed message displaces the old one instead of leaving it in force.
    const Message good = LinkSetConfigMessage(1, "5551234", "", "0155512340");
    ASSERT_EQ(0u, Ask(good).Status());

    Message noFiller = good;
    noFiller.bytes.resize(noFiller.bytes.size() - 8);  // data length without the filler
    Message wrongTag = good;
    // The data starts at 16 with a block of 8 bytes, so 16 + 8 is the tag of the first text and 16
    // + 9 its length, which is 7 until it is overwritten with 200 below.
    wrongTag.bytes[16 + 8] = 0xFB;
    Message wrongBlock = good;
    wrongBlock.bytes[16 + 2] = 0;
    Message overrun = good;
    overrun.bytes[16 + 9] = 200;  // the first text runs past the data
    for (const Message* m : {&noFiller, &wrongTag, &wrongBlock, &overrun}) {
        EXPECT_EQ(static_cast<uint32_t>(ZAV_REPLY_BAD_DATA), Ask(*m).Status());
        const ZavSimLinkConfig& link = client.Config().links[0];
        EXPECT_EQ(0u, link.valid);
        EXPECT_STREQ("", link.directoryNumber);
        // The recorded length is that of the malformed message: 36 for the one cut by 8 bytes, 44
        // for the others.
        EXPECT_EQ(m->DataLength(), link.dataLength);
    }
}

TEST_F(MessageTest, ADictatedStatusKeepsTheMessageFromBeingCarriedOut) {
    OpenSession();
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_SEND, 0x8F00, ZAV_ACT_REPLY_STATUS, 5, 1));
    EXPECT_EQ(5u, Ask(LineMessage(0x8F00)).Status());
    EXPECT_EQ(static_cast<uint32_t>(ZAV_LINE_ACTIVE), client.Status().condition);
    EXPECT_EQ(0u, Ask(LineMessage(0x8F00)).Status()) << "the rule applied once";
    EXPECT_EQ(static_cast<uint32_t>(ZAV_LINE_DISABLED), client.Status().condition);
}

TEST_F(MessageTest, ADictatedStatusOnAQueryStillCarriesItsData) {
    OpenSession();
    // The rule names no request type, so both the send and the receive of 0x8800 could match it.
    // If receives counted, both uses would be gone after the first exchange and the second reply
    // would have status 0.
    ASSERT_EQ(0u, client.AddRule(ZAV_SIM_ANY, 0x8800, ZAV_ACT_REPLY_STATUS, 9, 2));
    for (int i = 0; i < 2; ++i) {  // the receives do not use up the count
        const Message reply = Ask(LineMessage(0x8800));
        EXPECT_EQ(9u, reply.Status());
        ASSERT_EQ(16u + 8u, reply.bytes.size());
        EXPECT_EQ(3u, reply.Data()[0]);
    }
    EXPECT_EQ(0u, Ask(LineMessage(0x8800)).Status());
}

TEST_F(MessageTest, RulesMatchTheLinkOfTheAddress) {
    OpenSession();
    // The count of 0 does not switch the rule off: it still applies to link 2, given by the last
    // argument, while the same query for link 1 passes untouched.
    ASSERT_EQ(0u, client.AddRule(ZAV_REQ_SEND, 0x8900, ZAV_ACT_REPLY_STATUS, 6, 0, 2));
    EXPECT_EQ(0u, Ask(LineMessage(0x8900, 1)).Status());
    EXPECT_EQ(6u, Ask(LineMessage(0x8900, 2)).Status());
}

TEST_F(MessageTest, TheApplySequenceLoadsTheConfigurationAndTheLogShowsIt) {
    OpenSession();
    // The line configuration comes before those of the links, because a new switch type leaves
    // only the links loaded after it configured. The enable at the end brings the line back to
    // active.
    const Message sequence[] = {
        LineMessage(0x8800),
        LineMessage(0x8900, 1),
        LineMessage(0x8900, 2),
        LineMessage(0x8F00),
        LineSetConfigMessage(5),
        LinkSetConfigMessage(1, "5551234", "", "55512340101"),
        LinkSetConfigMessage(2, "5555678", "2", "55556780101"),
        LineMessage(0x9000),
    };
    for (const Message& m : sequence) ASSERT_EQ(0u, Ask(m).Status()) << std::hex << m.Opcode();
    const ZavSimStatus status = client.Status();
    EXPECT_EQ(static_cast<uint32_t>(ZAV_LINE_ACTIVE), status.condition);
    EXPECT_EQ(3u, status.lineState);
    EXPECT_EQ(5u, client.Config().switchStyle);

    // Register, open, the GsmOpen exchange, then one send and one receive per message.
    const ZavSimLog log = client.Log();
    // The total of exactly 20 shows that the control requests reading status and configuration are
    // not logged. Message i has its send at 4 + 2i and its receive right after it, entries 18 and
    // 19 for the last one.
    ASSERT_EQ(4u + 2u * 8u, log.total);
    for (size_t i = 0; i < 8; ++i) {
        const ZavSimLogEntry& send = log.entries[4 + 2 * i];
        const ZavSimLogEntry& receive = log.entries[5 + 2 * i];
        EXPECT_EQ(static_cast<uint32_t>(ZAV_REQ_SEND), send.request);
        EXPECT_EQ(sequence[i].Opcode(), send.opcode);
        EXPECT_EQ(2u, send.channel);
        EXPECT_EQ(static_cast<uint32_t>(ZAV_REQ_RECEIVE), receive.request);
        EXPECT_EQ(sequence[i].Opcode(), receive.opcode);
        EXPECT_EQ(1u, receive.answered);
        EXPECT_EQ(0u, receive.ntStatus);
    }
}

TEST_F(MessageTest, RepliesWaitInTheirOwnAdaptersQueue) {
    DriverClient other;
    OpenSession();
    ASSERT_TRUE(other.OpenSession());
    ASSERT_EQ(0u, client.Send(client.Session(), client.Adapter(), LineMessage(0x8900, 1)));
    ASSERT_EQ(0u, other.Send(other.Session(), other.Adapter(), LineMessage(0x8900, 2)));
    Message mine, theirs;
    // The replies are taken in the reverse order of sending: from one shared queue, `other` would
    // get the reply for link 1. Byte 0 of a link reply's data is the link number.
    ASSERT_EQ(0u, other.Receive(other.Session(), other.Adapter(), theirs));
    ASSERT_EQ(0u, client.Receive(client.Session(), client.Adapter(), mine));
    EXPECT_EQ(1u, mine.Data()[0]);
    EXPECT_EQ(2u, theirs.Data()[0]);
}

}  // namespace
}  // namespace driver_test
