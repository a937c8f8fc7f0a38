// The record family: hex dump, Layer 1 texts, text rendering and the operations every record has.
#include "AscRecord.h"
#include "DchRecord.h"
#include "HexRecord.h"
#include "L1Record.h"
#include "TraceLogFormat.h"
#include "TraceRecordFactory.h"
#include "TraceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The preset text proves that FormatHex replaces the string: for an empty payload the result has
// to be "" and not "unchanged".
std::string HexDump(CTraceRecord& record) {
    CString str = "unchanged";
    EXPECT_TRUE(record.FormatHex(str));
    return std::string(str);
}

// Uses the base class, so the dump is tested without any decoding. The payload size is fixed on
// construction and AppendPayload then fills it.
std::unique_ptr<CTraceRecord> WithPayload(const Bytes& payload) {
    auto pRecord = std::make_unique<CTraceRecord>(static_cast<std::uint32_t>(payload.size()));
    pRecord->AppendPayload(payload);
    return pRecord;
}

}  // namespace

TEST(HexDump, FullRowIsSeventyFiveCharacters) {
    // A row is 8 characters of offset, 47 of hex digits, 2 blanks, 16 of text and the two of the
    // line end, 75 in all.
    auto pRecord = WithPayload(Hex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"));
    EXPECT_EQ(HexDump(*pRecord),
              "0x0000  00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F  ................\r\n");
}

TEST(HexDump, SeventeenBytesGiveASecondShortRow) {
    Bytes payload(17, 'a');
    auto pRecord = WithPayload(payload);
    const std::string strDump = HexDump(*pRecord);
    // The short row is padded to full width, so 17 bytes give 2 * 75 characters and the second row
    // starts at 75. Its text column begins at 57, after 10 characters and 47 blanks.
    ASSERT_EQ(strDump.size(), 150u);
    EXPECT_EQ(strDump.substr(75), "0x0010  61" + std::string(47, ' ') + "a" + std::string(15, ' ') + "\r\n");
}

TEST(HexDump, UnprintableBytesShowAsFullStops) {
    auto pRecord = WithPayload(Hex("41 00 7F"));
    EXPECT_EQ(HexDump(*pRecord),
              "0x0000  41 00 7F" + std::string(41, ' ') + "A.." + std::string(13, ' ') + "\r\n");
}

TEST(HexDump, EmptyPayloadGivesEmptyText) {
    CTraceRecord record(0);
    EXPECT_EQ(HexDump(record), "");
}

TEST(HexDump, RowOffsetsCountOnAndDumpRepeats) {
    // Forty bytes make rows of 16, 16 and 8, and the offsets count payload bytes in hex.
    auto pRecord = WithPayload(Bytes(40, 0x20));
    const std::string strFirst = HexDump(*pRecord);
    ASSERT_EQ(strFirst.size(), 3 * 75u);
    EXPECT_EQ(strFirst.substr(75, 8), "0x0010  ");
    EXPECT_EQ(strFirst.substr(150, 8), "0x0020  ");
    EXPECT_EQ(HexDump(*pRecord), strFirst);  // the cursor starts over
}

TEST(Payload, ShortSourceFillsOnlyItsOwnBytes) {
    CTraceRecord record(4);
    // The record was created for 4 bytes and gets 2. The rest reads as zero and the payload keeps
    // its length.
    record.AppendPayload(Hex("AA BB"));
    EXPECT_EQ(Bytes(record.GetPayload().begin(), record.GetPayload().end()), Hex("AA BB 00 00"));
}

struct Layer1Case {
    std::uint8_t event;
    std::uint8_t state;
    const char* pszEvent;
    const char* pszState;
};

// Events 0 to 15 and states 0 to 7 have texts; 16 and 8 are the first codes past the tables and
// 255 is the largest a byte can hold. The F number in a state text is the code plus one. The tab
// in the F2 text belongs to it and must survive.
const Layer1Case kLayer1Cases[] = {
    {0, 0, "Received INFO_0", "Inactive (F1) state"},
    {1, 1, "Received INFO_2", "Sensing\t(F2) state"},
    {2, 0, "Received INFO_4", "Inactive (F1) state"},
    {3, 0, "Received INFO_X", "Inactive (F1) state"},
    {4, 2, "Received Loss of Frame Synchronization", "Deactivated (F3) state"},
    {5, 0, "Received Activation Enabled", "Inactive (F1) state"},
    {6, 0, "Received Activation Request", "Inactive (F1) state"},
    {7, 0, "Received Deactivation Request", "Inactive (F1) state"},
    {8, 3, "Received T3 expiration", "Awaiting signal (F4) state"},
    {9, 4, "Received T4 expiration", "Identifying input (F5) state"},
    {10, 0, "Received B1 channel activation", "Inactive (F1) state"},
    {11, 0, "Received B2 channel activation", "Inactive (F1) state"},
    {12, 0, "Received B1 channel deactivation", "Inactive (F1) state"},
    {13, 5, "Received B2 channel deactivation", "Synchronized (F6) state"},
    {14, 6, "Layer 1 Activated", "Activated (F7) state"},
    {15, 7, "Layer 1 Deactivated", "Lost Framing (F8) state"},
    {16, 8, "Unknown", "Unknown"},
    {255, 255, "Unknown", "Unknown"},
};

TEST(Layer1Record, EventAndStateTexts) {
    for (const Layer1Case& c : kLayer1Cases) {
        auto pRecord = BuildTraceRecord(Layer1FileRecord(c.event, c.state));
        // Unknown codes do not make the record invalid; it is still built and its message reads
        // "Unknown ; Unknown".
        ASSERT_NE(pRecord, nullptr);
        SCOPED_TRACE(testing::Message() << "event " << int(c.event) << " state " << int(c.state));
        EXPECT_EQ(pRecord->GetTypeTag(), "L1");
        EXPECT_EQ(pRecord->GetL1Event(), c.pszEvent);
        EXPECT_EQ(pRecord->GetL1State(), c.pszState);
        EXPECT_EQ(Text(pRecord->GetMessage()), std::string(c.pszEvent) + " ; " + c.pszState);
    }
}

TEST(Layer1Record, PayloadIsTheFourBytesFromTheEventCode) {
    Bytes record = Layer1FileRecord(14, 6);
    // The event code is byte 16 and the state byte 17, so byte 18 is the third payload byte. It
    // appears as 5A and as Z in the dump, which shows that the payload does not end after the two
    // codes.
    record[18] = 0x5A;
    auto pRecord = BuildTraceRecord(record);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->GetPayloadLength(), 4u);
    EXPECT_EQ(HexDump(*pRecord),
              "0x0000  0E 06 5A 00" + std::string(38, ' ') + "..Z." + std::string(12, ' ') + "\r\n");
}

TEST(Layer1Record, RecordTooShortForTheCodesLeavesTextsEmpty) {
    CL1Record record;
    // Seventeen bytes hold the event code at byte 16 but not the state at byte 17, and then
    // neither text is set. Decode is called directly because BuildTraceRecord gives null for a
    // record that fails its checks.
    EXPECT_EQ(record.Decode(Bytes(17, 0), kTraceDecodeFlags), 0);
    EXPECT_EQ(record.GetMessage(), "");
    EXPECT_EQ(record.GetL1Event(), "");
}

// The payload is a std::string because it may contain zero bytes; such cases pass the length
// explicitly, or the text would stop at the zero.
struct TextCase {
    const char* pszName;
    std::string payload;
    std::string message;
};

// The first line starts at column 26, which leaves 54 characters up to column 80; later lines have
// all 80. Tab stops are 8 columns apart and count from the line's real start: after "AB" the
// column is 28 and 4 blanks lead to 32, while after "ABCDEF" it is 32 already and 8 blanks lead to
// 40. After 50 characters a tab fills columns 76 to 80 and so ends the line. Text that exactly
// fills a line gets one line feed and no empty line after it.
const TextCase kTextCases[] = {
    {"tab fills from column 28 to 32", "AB\tC", "AB    C\n"},
    {"tab at a tab stop fills to the next one", "ABCDEF\tG", "ABCDEF        G\n"},
    {"unprintable bytes", std::string("A\x01\x7F\xFF", 4), "A...\n"},
    {"line feed in the text is not copied", "A\nB", "A.B\n"},
    {"terminating zero dropped", std::string("AB\0", 3), "AB\n"},
    {"only a zero", std::string("\0", 1), ""},
    {"54 characters end the first line", std::string(54, 'x'), std::string(54, 'x') + "\n"},
    {"the second line is 80 columns wide", std::string(54 + 81, 'y'),
     std::string(54, 'y') + "\n" + std::string(80, 'y') + "\n" + "y\n"},
    {"tab ends the first line at column 80", std::string(50, 'z') + "\tq",
     std::string(50, 'z') + "    \nq\n"},
};

TEST(TextRecord, RendersThePayload) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.pszName);
        // Hex records render their payload as text by the same rules as ASCII records, so both
        // types share one table and differ only in the tag.
        for (unsigned nType : {kTraceAsciiRecord, kTraceHexRecord}) {
            auto pRecord = BuildTraceRecord(TextFileRecord(nType, Bytes(c.payload.begin(), c.payload.end())));
            ASSERT_NE(pRecord, nullptr);
            EXPECT_EQ(pRecord->GetTypeTag(), nType == kTraceAsciiRecord ? "ASC" : "HEX");
            EXPECT_EQ(Text(pRecord->GetMessage()), c.message);
        }
    }
}

TEST(TextRecord, EmptyPayloadGivesEmptyMessage) {
    auto pRecord = BuildTraceRecord(TextFileRecord(kTraceAsciiRecord, Bytes()));
    ASSERT_NE(pRecord, nullptr);
    // No line feed is added when there is nothing to show.
    EXPECT_EQ(pRecord->GetMessage(), "");
}

TEST(TextRecord, TerminatingZeroLeavesTheDumpToo) {
    auto pRecord = BuildTraceRecord(TextFileRecord(kTraceAsciiRecord, Hex("41 42 00")));
    ASSERT_NE(pRecord, nullptr);
    // The zero is removed from the payload itself and not just from the message, so three bytes in
    // the file become a length of 2 and the dump agrees. A zero inside the payload stays.
    EXPECT_EQ(pRecord->GetPayloadLength(), 2u);
    EXPECT_EQ(HexDump(*pRecord),
              "0x0000  41 42" + std::string(44, ' ') + "AB" + std::string(14, ' ') + "\r\n");
}

TEST(TextRecord, LongestRecordRendersWhole) {
    // The longest payload is 5000 - 24 = 4976 bytes.
    const std::string strText(kTraceRecordMaxLength - kTraceTextOverhead, 'w');
    auto pRecord = BuildTraceRecord(TextFileRecord(kTraceHexRecord, Bytes(strText.begin(), strText.end())));
    ASSERT_NE(pRecord, nullptr);
    const std::string strMessage(pRecord->GetMessage());
    // Only the letters are counted, since the line feeds put in by wrapping make the message
    // longer than the payload.
    EXPECT_EQ(std::count(strMessage.begin(), strMessage.end(), 'w'), static_cast<long>(strText.size()));
}

TEST(RecordSlots, HeaderGettersReadTheHeaderCopy) {
    Bytes record = Layer1FileRecord(0, 0);
    // The sequence number is stored low byte first, so 34 12 reads as 0x1234. The record checks
    // look at length, type, trailer and the rules of the type, so these header bytes can be
    // changed and the record still builds.
    record[6] = 0x34;
    record[7] = 0x12;
    record[8] = 23;
    record[13] = 0xFE;
    auto pRecord = BuildTraceRecord(record);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->GetSequence(), 0x1234u);
    EXPECT_EQ(pRecord->GetHours(), 23u);
    EXPECT_EQ(pRecord->GetMinutes(), 34u);
    EXPECT_EQ(pRecord->GetSeconds(), 56u);
    EXPECT_EQ(pRecord->GetHundredths(), 78u);
    EXPECT_EQ(pRecord->GetB(), 2u);
    EXPECT_EQ(pRecord->GetLN(), 0xFEu);
}

TEST(RecordSlots, OnlyDChannelRecordsHaveFrameFields) {
    // A SETUP with one element, so that the D-channel record has every field.
    auto pDch = DecodeFrame(kFromTe, Hex("00 81 00 00 08 01 01 05 A1"));
    auto pAsc = BuildTraceRecord(TextFileRecord(kTraceAsciiRecord, Hex("41")));
    auto pL1 = BuildTraceRecord(Layer1FileRecord(14, 6));
    // All three pointers are used below without further tests, so a failed build has to stop the
    // test here.
    ASSERT_TRUE(pDch && pAsc && pL1);
    EXPECT_EQ(pDch->GetTypeTag(), "DCH");
    EXPECT_TRUE(pDch->HasLayer3());
    EXPECT_EQ(pDch->GetIECount(), 1);
    // Every getter can be called on any record: fields that a type does not have come back as
    // empty text, false, 0 or null, so a caller need not know the subclass.
    for (const CTraceRecord* pRecord : {pAsc.get(), pL1.get()}) {
        SCOPED_TRACE(std::string(pRecord->GetTypeTag()));
        EXPECT_EQ(pRecord->GetSource(), "");
        EXPECT_EQ(pRecord->GetAddress(), "");
        EXPECT_EQ(pRecord->GetFrameType(), "");
        EXPECT_EQ(pRecord->GetPF(), "");
        EXPECT_EQ(pRecord->GetNS(), "");
        EXPECT_EQ(pRecord->GetNR(), "");
        EXPECT_EQ(pRecord->GetCRV(), "");
        EXPECT_FALSE(pRecord->HasLayer3());
        EXPECT_EQ(pRecord->GetIECount(), 0);
        EXPECT_EQ(pRecord->GetIE(0), nullptr);
    }
    EXPECT_EQ(pDch->GetL1Event(), "");
    EXPECT_EQ(pDch->GetSpare1(), "");
    EXPECT_EQ(pDch->GetSpare5(), "");
}

TEST(RecordSlots, GetIEOutsideTheRowsGivesNone) {
    auto pRecord = DecodeFrame(kFromTe, Hex("00 81 00 00 08 01 01 05 A1 B0"));
    ASSERT_NE(pRecord, nullptr);
    // A1 and B0 both have the high bit set, which makes each a complete one-byte element, so the
    // valid rows are 0 and 1.
    ASSERT_EQ(pRecord->GetIECount(), 2);
    EXPECT_NE(pRecord->GetIE(1), nullptr);
    EXPECT_EQ(pRecord->GetIE(2), nullptr);
    // The index is signed, so a negative row must be caught as well as one past the end.
    EXPECT_EQ(pRecord->GetIE(-1), nullptr);
}

TEST(RecordSlots, BaseRecordDecodesNothing) {
    CTraceRecord record(0);
    // Even a valid Layer 1 record yields 0 here and leaves the texts empty, because turning bytes
    // into fields is left to the subclasses.
    EXPECT_EQ(record.Decode(Layer1FileRecord(14, 6), kTraceDecodeFlags), 0);
    EXPECT_EQ(record.GetTypeTag(), "");
    EXPECT_EQ(record.GetMessage(), "");
}
