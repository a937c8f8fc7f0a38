// Information elements of Q.931 messages: one row per element, names, values and codesets.
#include "DchRecord.h"
#include "TraceTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Keeps the record's order, which is the order of the elements in the frame, shifts included.
Rows RowsOf(const CTraceRecord& record) {
    Rows rows;
    for (int i = 0; i < record.GetIECount(); ++i) {
        rows.push_back(RowText(record, i));
    }
    return rows;
}

// The rows of a SETUP on an I frame (call reference length 1) whose elements are `pszElements`;
// its first element lies at offset 8.
Rows SetupRows(const char* pszElements) {
    // Two address octets, two control octets, discriminator, reference length, one reference octet
    // and the message type make eight, so the offsets in the tables start at 0008.
    Bytes frame = Hex("00 81 00 00 08 01 01 05");
    const Bytes elements = Hex(pszElements);
    frame.insert(frame.end(), elements.begin(), elements.end());
    auto pRecord = DecodeFrame(kFromTe, frame);
    // A missing record becomes a row that no table expects, so the comparison fails with a
    // readable text instead of a null dereference.
    return pRecord ? RowsOf(*pRecord) : Rows{"no record"};
}

// Elements as hex text and the rows expected for them, each written
// offset|identifier|length|name|value.
struct ElementCase {
    const char* pszElements;
    Rows rows;
};

// The trace carries the element octets, so a failure names its case although the cases have no
// titles.
void ExpectRows(std::span<const ElementCase> cases) {
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.pszElements);
        EXPECT_EQ(SetupRows(c.pszElements), c.rows);
    }
}

// The low five bits of octet 3 are the capability and the two above them the coding standard, so
// A8 is standard 1. In octet 4 the same split gives rate and transfer mode: 90 is 64K, C0 is
// packet and shows no rate. SPEECH and 3.1KHZ AUDIO omit the 64K.
const ElementCase kBearerCapabilities[] = {
    {"04 03 80 90 A2", {"0008|04|03|BEARER CAPABIL |SPEECH"}},
    {"04 02 88 90", {"0008|04|02|BEARER CAPABIL |UNRESTRICTED DIGITAL 64K"}},
    {"04 02 89 91", {"0008|04|02|BEARER CAPABIL |RESTRICTED DIGITAL 2x64K"}},
    {"04 02 91 93", {"0008|04|02|BEARER CAPABIL |UNRESTR DIGITAL W/TONES 384K"}},
    {"04 02 98 95", {"0008|04|02|BEARER CAPABIL |VIDEO 1536K"}},
    {"04 02 88 97", {"0008|04|02|BEARER CAPABIL |UNRESTRICTED DIGITAL 1920K"}},
    {"04 02 88 18", {"0008|04|02|BEARER CAPABIL |UNRESTRICTED DIGITAL MULTIRATE"}},
    {"04 02 88 C0", {"0008|04|02|BEARER CAPABIL |UNRESTRICTED DIGITAL PACKET"}},
    {"04 02 88 A0", {"0008|04|02|BEARER CAPABIL |UNRESTRICTED DIGITAL"}},
    {"04 02 90 90", {"0008|04|02|BEARER CAPABIL |3.1KHZ AUDIO"}},
    {"04 01 85", {"0008|04|01|BEARER CAPABIL |UNDEFINED [05]"}},
    {"04 02 A8 90", {"0008|04|02|BEARER CAPABIL |Unknown coding standard [1]"}},
    {"04 02 E0 90", {"0008|04|02|BEARER CAPABIL |Unknown coding standard [3]"}},
    // Rate adaption replaces the rate by the user rate of octet 5a.
    {"04 04 88 90 21 8F", {"0008|04|04|BEARER CAPABIL |UNRESTRICTED DIGITAL 56K RA"}},
    {"04 04 88 90 28 80", {"0008|04|04|BEARER CAPABIL |UNRESTRICTED DIGITAL I.460 RA"}},
    {"04 04 88 90 21 8D", {"0008|04|04|BEARER CAPABIL |UNRESTRICTED DIGITAL RESERVED RA"}},
    {"04 04 88 90 21 95", {"0008|04|04|BEARER CAPABIL |UNRESTRICTED DIGITAL 0.1345K RA"}},
    {"04 04 88 90 21 9F", {"0008|04|04|BEARER CAPABIL |UNRESTRICTED DIGITAL 12K RA"}},
    {"04 04 90 90 22 97", {"0008|04|04|BEARER CAPABIL |3.1KHZ AUDIO 0.075K/1.2K RA"}},
    {"04 04 88 90 22 83", {"0008|04|04|BEARER CAPABIL |UNRESTRICTED DIGITAL 64K"}},
    {"04 04 90 90 21 83", {"0008|04|04|BEARER CAPABIL |3.1KHZ AUDIO"}},
    // Octets the element does not hold are not read, not even from the element behind it.
    {"04 03 88 90 21", {"0008|04|03|BEARER CAPABIL |UNRESTRICTED DIGITAL 64K"}},
    {"04 01 88 18 01 89",
     {"0008|04|01|BEARER CAPABIL |UNRESTRICTED DIGITAL", "000B|18|01|CHANNEL ID     |EXCLUSIVE, B1"}},
    {"04 00", {"0008|04|00|BEARER CAPABIL |"}},
};

// Octet 5a counts only when octet 5 has its top bit clear: 21 8F gives user rate 0F, 56K RA in
// place of 64K. User rate 03 leaves the text as without adaption. In 04 01 88 18 01 89 the octet
// 18 belongs to the next element; reading it as octet 4 would wrongly show MULTIRATE.
TEST(BearerCapability, CapabilityRateAndRateAdaption) {
    ExpectRows(kBearerCapabilities);
}

// A clear top bit in octet 3 announces octet 3a, which moves the cause one octet back: 00 80 90
// and 80 90 both give 0x90 & 0x7F = 16. Diagnostics behind the cause, such as the 14 after E6, are
// ignored.
const ElementCase kCauses[] = {
    {"08 02 80 90", {"0008|08|02|CAUSE          |(16) NORMAL CALL CLEARING"}},
    {"08 03 00 80 90", {"0008|08|03|CAUSE          |(16) NORMAL CALL CLEARING"}},
    {"08 02 82 91", {"0008|08|02|CAUSE          |(17) USER BUSY"}},
    {"08 03 80 E6 14", {"0008|08|03|CAUSE          |(102) RECOVERY ON TIMER EXPIRY"}},
    {"08 02 80 FF", {"0008|08|02|CAUSE          |(127) INTERNETWORKING"}},
    {"08 02 80 84", {"0008|08|02|CAUSE          |(4) UNDEFINED"}},
    {"08 01 80 14 01 0A", {"0008|08|01|CAUSE          |", "000B|14|01|CALL STATE     |ACTIVE"}},
    {"08 02 00 80", {"0008|08|02|CAUSE          |"}},
};

// When the element ends before octet 4 the value stays empty. In 08 01 80 14 01 0A the 14 starts
// the call state and must not be read as cause 20.
TEST(Cause, ValueFromOctet4WithOrWithoutOctet3a) {
    ExpectRows(kCauses);
}

// Runs through all 128 values of the seven-bit cause and counts those with a text of their own.
// Adding or dropping a text in the decoder changes this number.
TEST(Cause, FiftyOneValuesHaveTexts) {
    int nKnown = 0;
    for (int nCause = 0; nCause < 128; ++nCause) {
        char szElements[32];
        // The top bit marks the last octet, as a real cause has it: 16 is written as 90.
        std::snprintf(szElements, sizeof szElements, "08 02 80 %02X", 0x80 | nCause);
        const Rows rows = SetupRows(szElements);
        // Stops before rows[0] is read from an empty list.
        ASSERT_EQ(rows.size(), 1u);
        if (rows[0].find("UNDEFINED") == std::string::npos) {
            ++nKnown;
        }
    }
    EXPECT_EQ(nKnown, 51);
}

// The state is the low six bits, so CA gives 0A. An unknown state is shown in hex, and a length of
// 0 leaves the value empty.
const ElementCase kCallStates[] = {
    {"14 01 00", {"0008|14|01|CALL STATE     |NULL"}},
    {"14 01 0A", {"0008|14|01|CALL STATE     |ACTIVE"}},
    {"14 01 CA", {"0008|14|01|CALL STATE     |ACTIVE"}},  // coding standard bits ignored
    {"14 01 19", {"0008|14|01|CALL STATE     |OVERLAP RECEIVING"}},
    {"14 01 05", {"0008|14|01|CALL STATE     |UNDEFINED [05]"}},
    {"14 00", {"0008|14|00|CALL STATE     |"}},
};

TEST(CallState, StateTexts) {
    ExpectRows(kCallStates);
}

// In octet 3 bit 3 means exclusive, bit 2 the D channel and the low two bits the selection: 89 is
// exclusive B1, 83 any. Bit 5 marks other interfaces, where the type follows (83 B, 86 H0, 88 H11,
// 89 H12) and then the channel numbers. Bit 6 puts an interface identifier before these, which
// runs to the first octet with its top bit set: 01 81 is skipped whole.
const ElementCase kChannels[] = {
    {"18 01 89", {"0008|18|01|CHANNEL ID     |EXCLUSIVE, B1"}},
    {"18 01 81", {"0008|18|01|CHANNEL ID     |PREFERRED, B1"}},
    {"18 01 82", {"0008|18|01|CHANNEL ID     |PREFERRED, B2"}},
    {"18 01 83", {"0008|18|01|CHANNEL ID     |PREFERRED, ANY"}},
    {"18 01 88", {"0008|18|01|CHANNEL ID     |EXCLUSIVE, NO B CHANNEL"}},
    {"18 01 8C", {"0008|18|01|CHANNEL ID     |EXCLUSIVE, D CHANNEL"}},
    // Other interfaces: octet 3.2 and the channel numbers.
    {"18 03 A9 83 81", {"0008|18|03|CHANNEL ID     |EXCLUSIVE, B-1"}},
    {"18 03 A1 83 9F", {"0008|18|03|CHANNEL ID     |PREFERRED, B-31"}},
    {"18 05 A9 83 01 02 83", {"0008|18|05|CHANNEL ID     |EXCLUSIVE, B-1, 2, 3"}},
    {"18 03 A9 86 81", {"0008|18|03|CHANNEL ID     |EXCLUSIVE, H0-1"}},
    {"18 03 A9 88 81", {"0008|18|03|CHANNEL ID     |EXCLUSIVE, H11-1"}},
    {"18 03 A9 89 81", {"0008|18|03|CHANNEL ID     |EXCLUSIVE, H12-1"}},
    {"18 04 E9 81 83 85", {"0008|18|04|CHANNEL ID     |EXCLUSIVE, B-5"}},
    {"18 05 E9 01 81 83 85", {"0008|18|05|CHANNEL ID     |EXCLUSIVE, B-5"}},
    {"18 02 A9 A3", {"0008|18|02|CHANNEL ID     |EXCLUSIVE, (not CCITT)"}},
    {"18 03 A9 93 FF", {"0008|18|03|CHANNEL ID     |EXCLUSIVE, B-"}},  // slot map
    {"18 02 A9 85", {"0008|18|02|CHANNEL ID     |EXCLUSIVE"}},
    {"18 01 A9", {"0008|18|01|CHANNEL ID     |EXCLUSIVE"}},
    {"18 03 A9 83 01", {"0008|18|03|CHANNEL ID     |EXCLUSIVE, B-1, ..."}},
    {"18 00", {"0008|18|00|CHANNEL ID     |"}},
    // The list stops once the text passes 40 characters; the value is cut to 45.
    {"18 0C A9 83 01 02 03 04 05 06 07 08 09 8A",
     {"0008|18|0C|CHANNEL ID     |EXCLUSIVE, B-1, 2, 3, 4, 5, 6, 7, 8, 9, 10"}},
    {"18 0D A9 83 01 02 03 04 05 06 07 08 09 0A 8B",
     {"0008|18|0D|CHANNEL ID     |EXCLUSIVE, B-1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ."}},
    {"18 0E A9 83 01 02 03 04 05 06 07 08 09 0A 0B 8C",
     {"0008|18|0E|CHANNEL ID     |EXCLUSIVE, B-1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ."}},
};

// A set top bit ends the channel list; if the element ends first, the text gets ", ...". Up to
// channel 9 the long list has 38 characters, so 10 is still added and makes 42. That is past 40,
// so with more channels to come ", ..." follows, and the 47 characters are cut to 45, leaving ",
// .".
TEST(ChannelIdentification, BasicAndOtherInterfaces) {
    ExpectRows(kChannels);
}

// Progress and notification values drop the top bit, so F1 shows as 71. The signal is compared as
// a whole octet: C0 is undefined although 40 is a pattern. Date octets are plain binary, 18 being
// year 24; seconds appear when present and a seventh octet is ignored.
const ElementCase kSmallValues[] = {
    {"1E 02 80 88", {"0008|1E|02|PROGRESS INDICA|INFO/PATTERN NOW AVAILABLE"}},
    {"1E 02 82 81", {"0008|1E|02|PROGRESS INDICA|NOT END-TO-END ISDN"}},
    {"1E 02 80 85", {"0008|1E|02|PROGRESS INDICA|INTERNETWORKING SERVICE CHARGE"}},
    {"1E 02 80 86", {"0008|1E|02|PROGRESS INDICA|UNDEFINED [06]"}},
    {"1E 01 80", {"0008|1E|01|PROGRESS INDICA|"}},
    {"27 01 80", {"0008|27|01|NOTIFICATION IN|USER SUSPENDED"}},
    {"27 01 81", {"0008|27|01|NOTIFICATION IN|USER RESUMED"}},
    {"27 01 82", {"0008|27|01|NOTIFICATION IN|BEARER SERVICE CHANGE"}},
    {"27 01 F1", {"0008|27|01|NOTIFICATION IN|UNDEFINED [71]"}},
    {"34 01 00", {"0008|34|01|SIGNAL         |DIAL TONE ON"}},
    {"34 01 01", {"0008|34|01|SIGNAL         |RING BACK TONE ON"}},
    {"34 01 3F", {"0008|34|01|SIGNAL         |TONES OFF"}},
    {"34 01 40", {"0008|34|01|SIGNAL         |ALERTING ON PATTERN 0"}},
    {"34 01 47", {"0008|34|01|SIGNAL         |ALERTING ON PATTERN 7"}},
    {"34 01 4F", {"0008|34|01|SIGNAL         |ALERTING OFF"}},
    {"34 01 48", {"0008|34|01|SIGNAL         |UNDEFINED [48]"}},
    {"34 01 C0", {"0008|34|01|SIGNAL         |UNDEFINED [C0]"}},
    {"29 06 18 05 11 0A 1E 00", {"0008|29|06|DATE/TIME      |  24:05:17:10:30:00"}},
    {"29 05 62 0C 1F 17 3B", {"0008|29|05|DATE/TIME      |  98:12:31:23:59"}},
    {"29 07 18 05 11 0A 1E 00 09", {"0008|29|07|DATE/TIME      |  24:05:17:10:30:00"}},
    {"74 05 01 03 8F 33 34", {"0008|74|05|REDIRECTING NUM|REDIRECTED"}},
    {"74 04 00 00 81 31", {"0008|74|04|REDIRECTING NUM|BUSY"}},
    {"74 04 00 00 8A 31", {"0008|74|04|REDIRECTING NUM|CALL FORWARDED"}},
    {"74 04 00 00 83 31", {"0008|74|04|REDIRECTING NUM|UNDEFINED [03]"}},
    {"74 03 81 31 32", {"0008|74|03|REDIRECTING NUM|UNKNOWN"}},
    {"74 03 00 80 32", {"0008|74|03|REDIRECTING NUM|UNKNOWN"}},
    {"74 02 00 00", {"0008|74|02|REDIRECTING NUM|"}},
};

// The redirection reason is the third octet, reached only if the two before it have their top bits
// clear: 01 03 8F gives REDIRECTED. A top bit set earlier means that no reason was sent, shown as
// UNKNOWN, while an element that ends before the reason stays empty.
TEST(ElementValues, ProgressNotificationSignalDateAndRedirection) {
    ExpectRows(kSmallValues);
}

// Display and keypad texts start at once and numbers behind their type octets. A calling number
// skips a second octet when the first has its top bit clear: 21 81 are both skipped, A1 alone.
// Called numbers and subaddresses skip one.
const ElementCase kCharacterValues[] = {
    {"28 05 48 65 6C 6C 6F", {"0008|28|05|DISPLAY        |Hello"}},
    {"28 04 41 00 42 43", {"0008|28|04|DISPLAY        |A"}},
    {"2C 02 31 32", {"0008|2C|02|KEYPAD FACILITY|12"}},
    {"6C 0B 21 81 35 35 35 31 32 33 34 35 36", {"0008|6C|0B|CALLING NUMBER |555123456"}},
    {"6C 04 A1 31 32 33", {"0008|6C|04|CALLING NUMBER |123"}},
    {"6C 00", {"0008|6C|00|CALLING NUMBER |"}},
    {"6C 01 21", {"0008|6C|01|CALLING NUMBER |"}},
    {"6C 02 21 80", {"0008|6C|02|CALLING NUMBER |"}},
    {"70 05 80 35 35 35 31", {"0008|70|05|CALLED NUMBER  |5551"}},
    {"70 01 80", {"0008|70|01|CALLED NUMBER  |"}},
    {"6D 03 80 50 31", {"0008|6D|03|CALLING SUBADDR|P1"}},
    {"71 03 A0 50 32", {"0008|71|03|CALLED SUBADDR |P2"}},
};

// A zero octet ends the text, so 41 00 42 43 shows only A. An element holding nothing but its type
// octets gives an empty value.
TEST(ElementValues, CharacterTexts) {
    ExpectRows(kCharacterValues);
}

// Fifty characters fit the frame and the length octet, so the cut at 45 comes from the value's
// width and not from a truncated element.
TEST(ElementValues, CharacterTextsStopAt45) {
    Bytes elements = {0x28, 50};
    elements.insert(elements.end(), 50, 'd');
    Bytes frame = Hex("00 81 00 00 08 01 01 05");
    frame.insert(frame.end(), elements.begin(), elements.end());
    auto pRecord = DecodeFrame(kFromTe, frame);
    ASSERT_NE(pRecord, nullptr);
    ASSERT_EQ(pRecord->GetIECount(), 1);
    EXPECT_EQ(std::string(pRecord->GetIE(0)->m_strValue), std::string(45, 'd'));
}

// Names are padded or cut to 15 columns, with the exception of 20, whose NETWORK SPECIFIC takes
// 16. Identifiers without a name show their code in the same width. These elements have no decoded
// value, so their rows end in an empty one.
const ElementCase kNames[] = {
    {"00 01 00", {"0008|00|01|SEGMENTED MESSA|"}},
    {"10 02 01 02", {"0008|10|02|CALL IDENTITY  |"}},
    {"20 01 00", {"0008|20|01|NETWORK SPECIFIC|"}},
    {"40 01 00 42 01 00 43 01 00 44 01 00",
     {"0008|40|01|INFORMATION RAT|", "000B|42|01|END-END DELAY  |", "000E|43|01|DELAY SEL/IND  |",
      "0011|44|01|BINARY PARAMETE|"}},
    {"45 01 00 46 01 00 47 01 00 4A 01 00",
     {"0008|45|01|WINDOW SIZE    |", "000B|46|01|PACKET SIZE    |", "000E|47|01|CLOSED USER GRO|",
      "0011|4A|01|REVERSE CHARGE |"}},
    {"78 01 00 79 01 00 7C 01 00 7D 01 00 7E 01 00 7F 01 00",
     {"0008|78|01|TRANSIT NET SEL|", "000B|79|01|RESTART INDICAT|", "000E|7C|01|LOW LAYER COMP |",
      "0011|7D|01|HIGH LAYER COMP|", "0014|7E|01|USER-USER      |", "0017|7F|01|ESCAPE EXTENTIO|"}},
    {"01 01 00", {"0008|01|01|UNDEFINED [01] |"}},
    {"7B 00", {"0008|7B|00|UNDEFINED [7B] |"}},
};

// Chained elements also check the advance: each 40 01 00 takes three octets, which gives 0008,
// 000B, 000E and 0011.
TEST(ElementNames, NamesInFifteenColumns) {
    ExpectRows(kNames);
}

// A set top bit makes the identifier the whole element: no length octet follows, and the length
// column shows 01. For B0 to BF the low four bits are the congestion level, so B5 gives UNDEFINED
// [05].
const ElementCase kSingleOctets[] = {
    {"A1", {"0008|A1|01|SENDING COMPLET|"}},
    {"A0", {"0008|A0|01|MORE DATA      |"}},
    {"B0", {"0008|B0|01|CONGESTION LVL |RECEIVER READY"}},
    {"BF", {"0008|BF|01|CONGESTION LVL |RECEIVER NOT READY"}},
    {"B5", {"0008|B5|01|CONGESTION LVL |UNDEFINED [05]"}},
    {"D1", {"0008|D1|01|REPEAT INDICATO|"}},
    {"80 C0 E0 FF",
     {"0008|80|01|RESERVED       |", "0009|C0|01|RESERVED       |", "000A|E0|01|RESERVED       |",
      "000B|FF|01|RESERVED       |"}},
};

// The last case checks that each of them advances by one octet only.
TEST(SingleOctetElements, NamesAndCongestionLevel) {
    ExpectRows(kSingleOctets);
}

// The low three bits of a shift are the codeset and bit 3 set means non-locking: 9D is codeset 5
// for one element, 95 codeset 5 from there on. Elements of another codeset get no name, but their
// length is still honoured so that the next offset is right.
const ElementCase kShifts[] = {
    // Non-locking: the next element alone is in the new codeset.
    {"9D 04 01 80 14 01 0A",
     {"0008|9D|01|SHIFT          |", "0009|04|01||UNKNOWN CODESET 5", "000C|14|01|CALL STATE     |ACTIVE"}},
    {"9E A1 A1",
     {"0008|9E|01|SHIFT          |", "0009|A1|01||UNKNOWN CODESET 6", "000A|A1|01|SENDING COMPLET|"}},
    // Locking: every element behind it, shifts included.
    {"95 04 01 80 96 14 01 0A A1",
     {"0008|95|01|SHIFT          |", "0009|04|01||UNKNOWN CODESET 5", "000C|96|01||UNKNOWN CODESET 5",
      "000D|14|01||UNKNOWN CODESET 5", "0010|A1|01||UNKNOWN CODESET 5"}},
    // A shift to codeset 0 changes nothing.
    {"90 A1 98 14 01 0A",
     {"0008|90|01|SHIFT          |", "0009|A1|01|SENDING COMPLET|", "000A|98|01|SHIFT          |",
      "000B|14|01|CALL STATE     |ACTIVE"}},
};

// Under a locking shift to codeset 5 the octet 96 is itself just an unknown element and does not
// switch to codeset 6. The shift row still belongs to the codeset in force before it.
TEST(Codesets, LockingAndNonLockingShifts) {
    ExpectRows(kShifts);
}

// Elements that do not fit in the frame: the row shows what is there and the value says so.
const ElementCase kTruncatedElements[] = {
    {"A1 04", {"0008|A1|01|SENDING COMPLET|", "0009|04||BEARER CAPABIL |TRUNCATED"}},
    {"04 05 88 90", {"0008|04|05|BEARER CAPABIL |TRUNCATED"}},
    {"28 03 41 42", {"0008|28|03|DISPLAY        |TRUNCATED"}},
    {"9D 04 05 88", {"0008|9D|01|SHIFT          |", "0009|04|05||TRUNCATED"}},
    {"9D 04", {"0008|9D|01|SHIFT          |", "0009|04|||TRUNCATED"}},
    {"04 02 88 90", {"0008|04|02|BEARER CAPABIL |UNRESTRICTED DIGITAL 64K"}},  // ends exactly
};

// A cut element ends the list with its row. The length column is empty when the length octet is
// missing and otherwise shows the claimed length. No part of the value is decoded: 04 05 88 90
// holds a capability octet and still reads TRUNCATED. An element that ends exactly with the frame
// is complete.
TEST(Codesets, ElementsPastTheEndOfTheFrame) {
    ExpectRows(kTruncatedElements);
}

// A whole frame, since here the part before the elements varies.
struct OffsetCase {
    const char* pszName;
    const char* pszFrame;
    // The text "none" stands for a record without rows.
    const char* pszFirstRow;
};

// The first offset is the control field's end plus discriminator, reference length, reference
// octets and message type: 4 + 1 + 1 + 2 + 1 = 9 for a reference of two octets. A UI frame starts
// from 3, and a national type adds one octet.
const OffsetCase kOffsets[] = {
    {"I frame, call reference of one octet", "00 81 00 00 08 01 01 05 A1", "0008|A1|01|SENDING COMPLET|"},
    {"UI frame", "02 FF 03 08 01 01 05 A1", "0007|A1|01|SENDING COMPLET|"},
    {"call reference of two octets", "00 81 00 00 08 02 00 01 05 A1", "0009|A1|01|SENDING COMPLET|"},
    {"dummy call reference", "00 81 00 00 08 00 05 A1", "0007|A1|01|SENDING COMPLET|"},
    {"national message type octet", "00 81 00 00 08 01 01 00 35 A1", "0009|A1|01|SENDING COMPLET|"},
    {"no elements", "00 81 00 00 08 01 01 05", "none"},
    {"not Q.931", "00 81 00 00 09 01 01 05 A1", "none"},
};

TEST(ElementOffsets, FirstElementBehindTheHeader) {
    for (const OffsetCase& c : kOffsets) {
        SCOPED_TRACE(c.pszName);
        auto pRecord = DecodeFrame(kFromTe, Hex(c.pszFrame));
        ASSERT_NE(pRecord, nullptr);
        // Row 0 is asked for without looking at the count, as RowText gives "none" for a row that
        // does not exist.
        EXPECT_EQ(RowText(*pRecord, 0), c.pszFirstRow);
    }
}

}  // namespace
