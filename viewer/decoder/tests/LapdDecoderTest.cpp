// The LAPD part of the D-channel decoder and the Q.931 message header.
#include "DchRecord.h"
#include "TraceRecordFactory.h"
#include "TraceTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Every list column of a decoded D-channel record.
struct FrameCase {
    const char* pszName;
    // Byte 17 of the file record, not part of the frame.
    std::uint8_t direction;
    const char* pszFrame;
    const char* pszSource;
    // SAPI, TEI and C or R. FC FF gives 0xFC >> 2 = 63 and 0xFF >> 1 = 127. Empty unless both
    // address octets are there.
    const char* pszAddress;
    const char* pszType;
    const char* pszPF;
    const char* pszNS;
    const char* pszNR;
    // O or D for a clear or set flag bit, then five decimal digits. Empty when the frame ends
    // inside the call reference.
    const char* pszCRV;
    const char* pszMessage;
    bool bLayer3;
};

// Compares column by column, so one run reports every differing column of a case. A null record
// ends the case before it is dereferenced.
void ExpectColumns(const FrameCase& c) {
    SCOPED_TRACE(c.pszName);
    auto pRecord = DecodeFrame(c.direction, Hex(c.pszFrame));
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->GetSource(), c.pszSource);
    EXPECT_EQ(pRecord->GetAddress(), c.pszAddress);
    EXPECT_EQ(pRecord->GetFrameType(), c.pszType);
    EXPECT_EQ(pRecord->GetPF(), c.pszPF);
    EXPECT_EQ(pRecord->GetNS(), c.pszNS);
    EXPECT_EQ(pRecord->GetNR(), c.pszNR);
    EXPECT_EQ(pRecord->GetCRV(), c.pszCRV);
    EXPECT_EQ(pRecord->GetMessage(), c.pszMessage);
    EXPECT_EQ(pRecord->HasLayer3(), c.bLayer3);
}

// Direction bits: bit 0 and bit 2 of record byte 17.
const FrameCase kDirectionCases[] = {
    {"bit 0 alone: network", 0x01, "00 81 01 05", "NT", "00-064-R", "RR", "1", "", "002", "", "", false},
    {"bit 2 alone: network", 0x04, "00 81 01 05", "NT", "00-064-R", "RR", "1", "", "002", "", "", false},
    {"bits 0 and 2: adapter", 0x05, "00 81 01 05", "TE", "00-064-C", "RR", "1", "", "002", "", "", false},
    {"no bits: adapter", 0x00, "00 81 01 05", "TE", "00-064-C", "RR", "1", "", "002", "", "", false},
    {"other bits ignored", 0xFA, "00 81 01 05", "TE", "00-064-C", "RR", "1", "", "002", "", "", false},
    {"network command: C/R 1", kFromNt, "02 81 01 05", "NT", "00-064-C", "RR", "1", "", "002", "", "", false},
    {"adapter response: C/R 1", kFromTe, "02 81 01 05", "TE", "00-064-R", "RR", "1", "", "002", "", "",
     false},
    {"SAPI 63, TEI 127", kFromTe, "FC FF 01 00", "TE", "63-127-C", "RR", "0", "", "000", "", "", false},
};

// Exactly one of bits 0 and 2 set means the network; none or both mean the adapter. 0xFA has both
// clear and so reads TE. The C/R bit counts in opposite ways for the two sides: a set bit is a
// command from the network and a response from the adapter.
TEST(LapdAddress, SourceAndCommandOrResponse) {
    for (const FrameCase& c : kDirectionCases) {
        ExpectColumns(c);
    }
}

const FrameCase kControlCases[] = {
    {"I frame", kFromTe, "00 81 02 04", "TE", "00-064-C", "I", "0", "001", "002", "", "TRUNCATED FRAME",
     true},
    {"I frame, poll, high numbers", kFromTe, "00 81 FE FF 08 01 01 05", "TE", "00-064-C", "I", "1", "127",
     "127", "O00001", "SETUP", true},
    {"RR", kFromNt, "02 81 01 05", "NT", "00-064-C", "RR", "1", "", "002", "", "", false},
    {"RNR", kFromNt, "02 81 05 0A", "NT", "00-064-C", "RNR", "0", "", "005", "", "", false},
    {"REJ", kFromTe, "00 81 09 07", "TE", "00-064-C", "REJ", "1", "", "003", "", "", false},
    {"S frame with bits 3-2 = 11", kFromTe, "00 81 0D 07", "TE", "00-064-C", "", "1", "", "003", "", "",
     false},
    {"SABME, poll", kFromTe, "00 81 7F", "TE", "00-064-C", "SABE", "1", "", "", "", "", false},
    {"SABME", kFromTe, "00 81 6F", "TE", "00-064-C", "SABE", "0", "", "", "", "", false},
    {"UA, final", kFromNt, "00 81 73", "NT", "00-064-R", "UA", "1", "", "", "", "", false},
    {"UA", kFromNt, "00 81 63", "NT", "00-064-R", "UA", "0", "", "", "", "", false},
    {"DISC, poll", kFromTe, "00 81 53", "TE", "00-064-C", "DISC", "1", "", "", "", "", false},
    {"DM, final", kFromNt, "00 81 1F", "NT", "00-064-R", "DM", "1", "", "", "", "", false},
    {"FRMR with its information field", kFromNt, "00 81 87 01 02 03 04", "NT", "00-064-R", "FRMR", "0", "",
     "", "", "", false},
    {"XID", kFromTe, "00 81 BF 82 80 00", "TE", "00-064-C", "XID", "1", "", "", "", "", false},
    {"unknown U frame", kFromTe, "00 81 E3", "TE", "00-064-C", "", "0", "", "", "", "", false},
    {"UI with final bit carries layer 3", kFromNt, "02 FF 13 08 01 01 05", "NT", "00-127-C", "UI", "1", "",
     "", "O00001", "SETUP", true},
};

// A control octet without a known type leaves the type empty but still fills the other columns, as
// 0D 07 shows with P/F 1 and N(R) 003. Octets behind FRMR or XID are not taken for layer 3; of the
// U frames here only UI carries it.
TEST(LapdControl, FrameTypesAndSequenceNumbers) {
    for (const FrameCase& c : kControlCases) {
        ExpectColumns(c);
    }
}

// Behind the entity octet 0F come two octets of reference number, the message type and the action
// indicator. 12 34 02 85 gives R:04660 from 0x1234, ID_ASN from 02 and A:066 from 0x85 >> 1.
const FrameCase kTeiCases[] = {
    {"identity request", kFromTe, "FC FF 03 0F 12 34 01 FF", "TE", "63-127-C", "UI", "0", "", "", "",
     "ID_REQ R:04660 A:127", false},
    {"identity assigned", kFromNt, "FE FF 03 0F 12 34 02 85", "NT", "63-127-C", "UI", "0", "", "", "",
     "ID_ASN R:04660 A:066", false},
    {"identity denied", kFromNt, "FE FF 03 0F 00 01 03 FF", "NT", "63-127-C", "UI", "0", "", "", "",
     "ID_DEN R:00001 A:127", false},
    {"check request", kFromNt, "FE FF 03 0F 00 00 04 FF", "NT", "63-127-C", "UI", "0", "", "", "",
     "ID_CRQ R:00000 A:127", false},
    {"check response", kFromTe, "FC FF 03 0F 9A 5B 05 85", "TE", "63-127-C", "UI", "0", "", "", "",
     "ID_CRS R:39515 A:066", false},
    {"remove", kFromNt, "FE FF 03 0F FF FF 06 85", "NT", "63-127-C", "UI", "0", "", "", "",
     "ID_REM R:65535 A:066", false},
    {"verify, poll bit set", kFromTe, "FC FF 13 0F 00 00 07 85", "TE", "63-127-C", "UI", "1", "", "", "",
     "ID_VER R:00000 A:066", false},
    {"unknown message type", kFromTe, "FC FF 03 0F 12 34 08 FF", "TE", "63-127-C", "UI", "0", "", "", "", "",
     false},
    {"other entity: layer 3", kFromTe, "FC FF 03 0E 12 34 01 FF", "TE", "63-127-C", "UI", "0", "", "", "",
     " ****UNKNOWN PROTOCOL (0EH)\n", true},
    {"not TEI 127: layer 3", kFromTe, "FC 81 03 0F 12 34 01 FF", "TE", "63-064-C", "UI", "0", "", "", "",
     " ****UNKNOWN PROTOCOL (0FH)\n", true},
};

// The summary needs both entity 0F and the broadcast TEI. With 0E, or with TEI 64, the same octets
// go to layer 3 and end as an unknown protocol. An unknown message type such as 08 remains TEI
// management: its Message is empty and it has no layer 3.
TEST(LapdTeiManagement, OneLineSummary) {
    for (const FrameCase& c : kTeiCases) {
        ExpectColumns(c);
    }
}

// Frames that end before the octets the decoder reads: what lies beyond is not shown, and the
// Message says that the frame is cut.
const FrameCase kShortFrames[] = {
    {"empty frame", kFromNt, "", "NT", "", "", "", "", "", "", "TRUNCATED FRAME", false},
    {"one address octet", kFromTe, "00", "TE", "", "", "", "", "", "", "TRUNCATED FRAME", false},
    {"no control field", kFromTe, "00 81", "TE", "00-064-C", "", "", "", "", "", "TRUNCATED FRAME", false},
    {"I frame without its second control octet", kFromTe, "00 81 02", "TE", "00-064-C", "I", "", "001", "",
     "", "TRUNCATED FRAME", false},
    {"RR without its second control octet", kFromTe, "00 81 01", "TE", "00-064-C", "RR", "", "", "", "",
     "TRUNCATED FRAME", false},
    {"UI without layer 3", kFromTe, "00 81 03", "TE", "00-064-C", "UI", "0", "", "", "", "TRUNCATED FRAME",
     true},
    {"TEI message cut", kFromTe, "FC FF 03 0F 12 34 01", "TE", "63-127-C", "UI", "0", "", "", "",
     "TRUNCATED FRAME", false},
    {"discriminator alone", kFromTe, "00 81 00 00 08", "TE", "00-064-C", "I", "0", "000", "000", "",
     "TRUNCATED FRAME", true},
    {"call reference cut", kFromTe, "00 81 00 00 08 02 81", "TE", "00-064-C", "I", "0", "000", "000", "",
     "TRUNCATED FRAME", true},
    {"no message type", kFromTe, "00 81 00 00 08 01 81", "TE", "00-064-C", "I", "0", "000", "000", "D00001",
     "TRUNCATED FRAME", true},
    {"national type without its octet", kFromTe, "00 81 00 00 08 01 81 00", "TE", "00-064-C", "I", "0", "000",
     "000", "D00001", "TRUNCATED FRAME", true},
    {"other protocol needs one octet", kFromTe, "00 81 00 00 41", "TE", "00-064-C", "I", "0", "000", "000",
     "", " ****UNKNOWN PROTOCOL (41H)\n", true},
};

TEST(LapdShortFrames, FieldsBeyondTheFrameStayEmpty) {
    for (const FrameCase& c : kShortFrames) {
        ExpectColumns(c);
    }
}

// The claimed length must be bounded by the bytes actually passed in, or Decode would read behind
// the record's end.
TEST(LapdShortFrames, RecordClaimingMoreFrameThanItHoldsDecodesWhatItHolds) {
    // n says 200 but the record ends after three frame octets; Decode is handed the record as is.
    Bytes record = DchFileRecord(kFromTe, Hex("00 81 7F"));
    record.resize(record.size() - 4);  // no trailer either
    // The length is stored little-endian with its low byte here, so this one write turns 3 into
    // 200.
    record[20] = 200;
    // A payload length of 0 does not matter here: Decode takes the frame from the record it is
    // handed, and no payload is appended.
    CDchRecord dch(0);
    EXPECT_EQ(dch.Decode(record, kTraceDecodeFlags), 1);
    EXPECT_EQ(dch.GetFrameType(), "SABE");
    CDchRecord tiny(0);
    // Ten bytes end before the direction byte at 17, so even the Source stays empty, unlike an
    // empty frame in a complete record, which still shows its side. Decode returns 1 in both
    // calls.
    EXPECT_EQ(tiny.Decode(Bytes(10, 0), kTraceDecodeFlags), 1);
    EXPECT_EQ(tiny.GetSource(), "");
}

// A layer 3 message and the two columns its header fills. The test puts the address and control
// octets in front.
struct HeaderCase {
    const char* pszLayer3;  // the layer 3 message of an I frame
    const char* pszCRV;
    const char* pszMessage;
};

// The second octet is the length of the call reference, and the top bit of the first reference
// octet is the flag, not part of the number: 86 A0 gives D and 0x06A0 = 1696. Length 0 has no flag
// and reads O00000. A type without a name is shown in hex, and type 00 takes the octet behind it
// as a national type.
const HeaderCase kHeaderCases[] = {
    {"08 01 81 05", "D00001", "SETUP"},
    {"08 01 01 05", "O00001", "SETUP"},
    {"08 02 86 A0 05", "D01696", "SETUP"},
    {"08 00 05", "O00000", "SETUP"},
    {"08 03 FF FF FF 05", "D88607", "SETUP"},        // 0x7FFFFF = 8388607, shown modulo 100000
    {"08 05 FF FF FF FF FF 05", "D67295", "SETUP"},  // wraps at 32 bits: 0xFFFFFFFF
    {"08 01 7F 85", "O00127", "SETUP"},              // bit 7 of the message type is ignored
    {"08 01 01 04", "O00001", "Reserved L3 msg 04"},
    {"08 01 01 7E", "O00001", "Reserved L3 msg 7E"},
    {"08 01 01 7F", "O00001", "Reserved L3 msg 7F"},
    {"08 01 01 00 35", "O00001", "NATIONAL MSG 35"},
    {"08 01 01 01", "O00001", "ALERTING"},
    {"08 01 01 02", "O00001", "CALL PROCEEDING"},
    {"08 01 01 03", "O00001", "PROGRESS"},
    {"08 01 01 07", "O00001", "CONNECT"},
    {"08 01 01 0D", "O00001", "SETUP ACKNOWLEDGE"},
    {"08 01 01 0F", "O00001", "CONNECT ACKNOWLEDGE"},
    {"08 01 01 20", "O00001", "USER INFORMATION"},
    {"08 01 01 21", "O00001", "SUSPEND REJECT"},
    {"08 01 01 22", "O00001", "RESUME REJECT"},
    {"08 01 01 25", "O00001", "SUSPEND"},
    {"08 01 01 26", "O00001", "RESUME"},
    {"08 01 01 2D", "O00001", "SUSPEND ACKNOWLEDGE"},
    {"08 01 01 2E", "O00001", "RESUME ACKNOWLEDGE"},
    {"08 01 01 45", "O00001", "DISCONNECT"},
    {"08 01 01 46", "O00001", "RESTART"},
    {"08 01 01 4D", "O00001", "RELEASE"},
    {"08 01 01 4E", "O00001", "RESTART ACKNOWLEDGE"},
    {"08 01 01 5A", "O00001", "RELEASE COMPLETE"},
    {"08 01 01 60", "O00001", "SEGMENT"},
    {"08 01 01 6E", "O00001", "NOTIFY"},
    {"08 01 01 75", "O00001", "STATUS ENQUIRY"},
    {"08 01 01 79", "O00001", "CONGESTION CONTROL"},
    {"08 01 01 7B", "O00001", "INFORMATION"},
    {"08 01 01 7D", "O00001", "STATUS"},
};

TEST(Q931Header, CallReferenceAndMessageType) {
    for (const HeaderCase& c : kHeaderCases) {
        SCOPED_TRACE(c.pszLayer3);
        Bytes frame = Hex("00 81 00 00");
        const Bytes layer3 = Hex(c.pszLayer3);
        frame.insert(frame.end(), layer3.begin(), layer3.end());
        auto pRecord = DecodeFrame(kFromTe, frame);
        ASSERT_NE(pRecord, nullptr);
        EXPECT_EQ(pRecord->GetCRV(), c.pszCRV);
        EXPECT_EQ(pRecord->GetMessage(), c.pszMessage);
        // Holds for unnamed message types too, since layer 3 depends on the frame and not on what
        // the message says.
        EXPECT_TRUE(pRecord->HasLayer3());
    }
}

// The octets behind discriminator 41 would pass for a SETUP header and a bearer capability. None
// of them may be read as such, so there is neither a call reference nor a row.
TEST(Q931Header, OtherProtocolOnSapi16HasNoRows) {
    auto pRecord = DecodeFrame(kFromTe, Hex("40 81 00 00 41 01 01 05 04 01 80"));
    ASSERT_NE(pRecord, nullptr);
    // The first octet 40 shifted right by two gives SAPI 16.
    EXPECT_EQ(pRecord->GetAddress(), "16-064-C");
    EXPECT_EQ(pRecord->GetMessage(), " ****UNKNOWN PROTOCOL (41H)\n");
    EXPECT_EQ(pRecord->GetCRV(), "");
    EXPECT_EQ(pRecord->GetIECount(), 0);
}

// The flag governs the rows alone. With only this bit set both elements, A1 and 04 01 80, get
// rows; with only this bit cleared the header is still decoded and the Message stays SETUP.
TEST(Q931Header, ElementsOnlyWithTheirFlag) {
    const Bytes frame = Hex("00 81 00 00 08 01 01 05 A1 04 01 80");
    CDchRecord with(0);
    with.Decode(DchFileRecord(kFromTe, frame), CDchRecord::kDecodeElements);
    EXPECT_EQ(with.GetIECount(), 2);
    CDchRecord without(0);
    without.Decode(DchFileRecord(kFromTe, frame), kTraceDecodeFlags & ~CDchRecord::kDecodeElements);
    EXPECT_EQ(without.GetIECount(), 0);
    EXPECT_EQ(without.GetMessage(), "SETUP");
}

}  // namespace
