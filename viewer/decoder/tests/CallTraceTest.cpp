// The frames of whole calls as the adapter traces them, each decoded as the list and the tree
// show it: an outgoing call on I frames, an incoming one offered on a UI frame, and the link's
// supervisory and unnumbered frames around them.
#include "TraceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One frame of a trace with the texts it must decode to. The octets are hex text, starting at the
// first address octet and without the file record around them.
struct TracedFrame {
    const char* pszName;
    // The record's direction byte. It decides the Source column, and with the C/R bit also the
    // letter behind the address: octets 00 81 give 00-064-C from the adapter but 00-064-R from the
    // network.
    std::uint8_t direction;
    const char* pszFrame;
    // Source, Address, frame type, P/F, N(S), N(R), call reference and Message joined by "|".
    const char* pszColumns;
    // One text per information element, as RowText joins it: offset in the frame and identifier in
    // hex, length, name, value. Empty for a frame without elements.
    std::vector<std::string> rows;
};

// Joins the eight columns into one string, so that a mismatch prints the whole line. An empty
// column still leaves its bar: SABME has neither sequence numbers, call reference nor Message and
// ends in "1||||".
std::string Columns(const CTraceRecord& r) {
    return Text(r.GetSource()) + "|" + Text(r.GetAddress()) + "|" + Text(r.GetFrameType()) + "|" +
           Text(r.GetPF()) + "|" + Text(r.GetNS()) + "|" + Text(r.GetNR()) + "|" + Text(r.GetCRV()) + "|" +
           Text(r.GetMessage());
}

// Decodes each frame by itself from its direction and octets, then compares columns and rows. A
// record that is null ends the function at once and leaves the rest of the table unchecked, while
// a differing text is reported and the loop goes on.
void ExpectTrace(std::span<const TracedFrame> frames) {
    for (const TracedFrame& f : frames) {
        SCOPED_TRACE(f.pszName);
        auto pRecord = DecodeFrame(f.direction, Hex(f.pszFrame));
        ASSERT_NE(pRecord, nullptr);
        EXPECT_EQ(Columns(*pRecord), f.pszColumns);
        std::vector<std::string> rows;
        for (int i = 0; i < pRecord->GetIECount(); ++i) {
            rows.push_back(RowText(*pRecord, i));
        }
        EXPECT_EQ(rows, f.rows);
        EXPECT_EQ(pRecord->HasLayer3(), !std::string(pRecord->GetCRV()).empty());
    }
}

// The adapter gets TEI 64, sets up its link and calls 5552 from 5551 on a B channel.
const TracedFrame kOutgoingCall[] = {
    {"TEI request", kFromTe, "FC FF 03 0F 5A 3C 01 FF", "TE|63-127-C|UI|0||||ID_REQ R:23100 A:127", {}},
    {"TEI assigned", kFromNt, "FE FF 03 0F 5A 3C 02 81", "NT|63-127-C|UI|0||||ID_ASN R:23100 A:064", {}},
    {"SABME", kFromTe, "00 81 7F", "TE|00-064-C|SABE|1||||", {}},
    {"UA", kFromNt, "00 81 73", "NT|00-064-R|UA|1||||", {}},
    {"SETUP",
     kFromTe,
     "00 81 00 00 08 01 01 05 04 03 80 90 A2 18 01 83 6C 06 00 80 35 35 35 31 70 05 80 35 35 35 32",
     "TE|00-064-C|I|0|000|000|O00001|SETUP",
     {"0008|04|03|BEARER CAPABIL |SPEECH", "000D|18|01|CHANNEL ID     |PREFERRED, ANY",
      "0010|6C|06|CALLING NUMBER |5551", "0018|70|05|CALLED NUMBER  |5552"}},
    {"RR acknowledging the SETUP", kFromNt, "00 81 01 02", "NT|00-064-R|RR|0||001||", {}},
    {"CALL PROCEEDING",
     kFromNt,
     "02 81 00 02 08 01 81 02 18 01 89",
     "NT|00-064-C|I|0|000|001|D00001|CALL PROCEEDING",
     {"0008|18|01|CHANNEL ID     |EXCLUSIVE, B1"}},
    {"RR of the adapter", kFromTe, "02 81 01 02", "TE|00-064-R|RR|0||001||", {}},
    {"ALERTING",
     kFromNt,
     "02 81 02 02 08 01 81 01 1E 02 82 88",
     "NT|00-064-C|I|0|001|001|D00001|ALERTING",
     {"0008|1E|02|PROGRESS INDICA|INFO/PATTERN NOW AVAILABLE"}},
    {"CONNECT",
     kFromNt,
     "02 81 04 02 08 01 81 07 29 05 18 05 11 0A 1E",
     "NT|00-064-C|I|0|002|001|D00001|CONNECT",
     {"0008|29|05|DATE/TIME      |  24:05:17:10:30"}},
    {"CONNECT ACKNOWLEDGE",
     kFromTe,
     "00 81 02 06 08 01 01 0F",
     "TE|00-064-C|I|0|001|003|O00001|CONNECT ACKNOWLEDGE",
     {}},
    {"DISCONNECT",
     kFromTe,
     "00 81 04 06 08 01 01 45 08 02 80 90",
     "TE|00-064-C|I|0|002|003|O00001|DISCONNECT",
     {"0008|08|02|CAUSE          |(16) NORMAL CALL CLEARING"}},
    {"RELEASE", kFromNt, "02 81 06 06 08 01 81 4D", "NT|00-064-C|I|0|003|003|D00001|RELEASE", {}},
    {"RELEASE COMPLETE",
     kFromTe,
     "00 81 06 08 08 01 01 5A",
     "TE|00-064-C|I|0|003|004|O00001|RELEASE COMPLETE",
     {}},
    {"RNR, poll", kFromNt, "02 81 05 09", "NT|00-064-C|RNR|1||004||", {}},
    {"RR answering the poll", kFromTe, "02 81 01 09", "TE|00-064-R|RR|1||004||", {}},
    {"REJ", kFromNt, "00 81 09 08", "NT|00-064-R|REJ|0||004||", {}},
    {"XID", kFromTe, "00 81 BF 82 80 00", "TE|00-064-C|XID|1||||", {}},
    {"FRMR", kFromNt, "00 81 87 06 08 02", "NT|00-064-R|FRMR|0||||", {}},
    {"DISC", kFromTe, "00 81 53", "TE|00-064-C|DISC|1||||", {}},
    {"DM", kFromNt, "00 81 1F", "NT|00-064-R|DM|1||||", {}},
};

// The sequence numbers are the control octets shifted right by one: 02 06 of CONNECT ACKNOWLEDGE
// gives N(S) 001 and N(R) 003. The top bit of the reference octet picks the letter, so the
// adapter's 01 reads O00001 and the network's 81 reads D00001 for the same call.
TEST(CallTrace, OutgoingCallOnIFrames) {
    ExpectTrace(kOutgoingCall);
}

// The network offers a call to every terminal on TEI 127; the adapter answers on its own link
// and the network clears the call.
const TracedFrame kIncomingCall[] = {
    {"broadcast SETUP",
     kFromNt,
     "02 FF 03 08 01 05 05 A1 04 03 80 90 A2 18 01 8A 6C 05 21 83 34 35 36 70 03 81 31 32 34 01 40",
     "NT|00-127-C|UI|0|||O00005|SETUP",
     {"0007|A1|01|SENDING COMPLET|", "0008|04|03|BEARER CAPABIL |SPEECH",
      "000D|18|01|CHANNEL ID     |EXCLUSIVE, B2", "0010|6C|05|CALLING NUMBER |456",
      "0017|70|03|CALLED NUMBER  |12", "001C|34|01|SIGNAL         |ALERTING ON PATTERN 0"}},
    {"ALERTING",
     kFromTe,
     "00 81 00 00 08 01 85 01 18 01 8A",
     "TE|00-064-C|I|0|000|000|D00005|ALERTING",
     {"0008|18|01|CHANNEL ID     |EXCLUSIVE, B2"}},
    {"CONNECT", kFromTe, "00 81 02 00 08 01 85 07", "TE|00-064-C|I|0|001|000|D00005|CONNECT", {}},
    {"CONNECT ACKNOWLEDGE",
     kFromNt,
     "02 81 00 04 08 01 05 0F 14 01 0A",
     "NT|00-064-C|I|0|000|002|O00005|CONNECT ACKNOWLEDGE",
     {"0008|14|01|CALL STATE     |ACTIVE"}},
    {"DISCONNECT",
     kFromNt,
     "02 81 02 04 08 01 05 45 08 02 82 91 1E 02 82 88",
     "NT|00-064-C|I|0|001|002|O00005|DISCONNECT",
     {"0008|08|02|CAUSE          |(17) USER BUSY", "000C|1E|02|PROGRESS INDICA|INFO/PATTERN NOW AVAILABLE"}},
    {"RELEASE", kFromTe, "00 81 04 04 08 01 85 4D", "TE|00-064-C|I|0|002|002|D00005|RELEASE", {}},
    {"RELEASE COMPLETE",
     kFromNt,
     "02 81 04 06 08 01 05 5A 08 02 80 90",
     "NT|00-064-C|I|0|002|003|O00005|RELEASE COMPLETE",
     {"0008|08|02|CAUSE          |(16) NORMAL CALL CLEARING"}},
};

// A UI frame has one control octet and no sequence numbers, so the elements of the broadcast SETUP
// start at 0007 instead of 0008. The network chose reference 5 here, hence O on its frames and D
// on the adapter's. The calling number drops two octets (21 83) before its digits, the called
// number only one (81).
TEST(CallTrace, IncomingCallOfferedOnUiFrame) {
    ExpectTrace(kIncomingCall);
}

}  // namespace
