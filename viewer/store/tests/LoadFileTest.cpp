// The loader of saved logs: what it accepts, every corrupt file it refuses with the message the
// user sees (or the one text on the standard error stream), and the records as the views read
// them through the store.
#include "StoreTestSupport.h"

#include "CWinApp.h"
#include "MessageBoxResponder.h"
#include "TempFolder.h"
#include "TraceLogFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Changes one byte of an otherwise valid 52-byte header, so a refusal can only come from that
// byte. The value passed must differ from the real first byte, or the file stays valid.
Bytes HeaderWithFirstByte(std::uint8_t first) {
    Bytes header = LogHeader();
    header[0] = first;
    return header;
}

// Given to the application object and compared with the caption of each box, so the test shows
// that the loader's boxes carry the application's name.
const char kAppName[] = "Lumaro";

// Holds what a test with a single store needs. The two table tests make a new store per case
// instead, because loading appends and the records of one case would count in the next.
class LoadFile : public testing::Test {
protected:
    // Loads bytes saved as a file.
    BOOL Load(const Bytes& file) {
        // An EXPECT, since the ASSERT macros return without a value and this function must return
        // a BOOL. A failed write is reported here and the load still runs.
        EXPECT_TRUE(WriteBytes(m_folder.File("saved.log"), file));
        return m_store.LoadFile(m_folder.File("saved.log").c_str());
    }

    CWinApp m_app{kAppName};
    support::TempFolder m_folder;
    support::MessageBoxResponder m_boxes;
    CTraceStore m_store;
};

// The tables below copy this record while they are initialized, so it must stay defined above
// them: constants of one source file are initialized in the order of their definitions.
const Bytes kGoodRecord = TextRecord("first");

// One corrupt file, the message it must cause and the number of records read before the fault,
// which must remain in the store after the refusal.
struct RefusedCase {
    const char* pszName;
    Bytes file;
    const char* pszMessage;  // the box's text; nullptr: the standard error text below instead
    int nRecordsBefore;
};

// A text record spends 24 bytes on header, length field and trailer, so 30 bytes leave 6 and a
// claim of 7 is refused. A D-channel record spends 28, so 40 bytes leave 12 and a claim of 11 is
// refused. The frame of 281 does fill its record (309 - 28), so that case fails on the frame's
// size alone. The good record in front shows that a later fault does not undo what was loaded.
const RefusedCase kRefusedCases[] = {
    {"empty file", {}, "This file is not a valid log file.", 0},
    {"27 bytes of the signature", Signature(27), "This file is not a valid log file.", 0},
    {"another beginning", HeaderWithFirstByte('h'), "This file is not a valid log file.", 0},
    {"record type 0", LogOf({kGoodRecord, RawRecord(0, 24)}), "Unknown Data Record Type", 1},
    {"record type 10", LogOf({kGoodRecord, RawRecord(10, 24)}), "Unknown Data Record Type", 1},
    {"length 19", LogOf({kGoodRecord, RawRecord(4, 19)}), "Unuseable Data Record length", 1},
    {"length 5001", LogOf({kGoodRecord, RawRecord(4, 5001)}), "Unuseable Data Record length", 1},
    {"body cut at the end", LogOf({kGoodRecord, Bytes(kGoodRecord.begin(), kGoodRecord.end() - 1)}),
     "Could not read data portion of record!", 1},
    {"trailer differs", LogOf({kGoodRecord, WithTrailer(kGoodRecord, 99)}), "Inconsistent record contents!",
     1},
    {"hex rule", LogOf({kGoodRecord, RecordClaiming(2, 30, 7)}), "Inconsistent Hex Record!", 1},
    {"D-channel rule", LogOf({kGoodRecord, RecordClaiming(3, 40, 11)}), "Inconsistent D-Channel Record!", 1},
    {"D-channel frame of 281", LogOf({kGoodRecord, RecordClaiming(3, 309, 281)}),
     "Inconsistent D-Channel Record!", 1},
    {"D-channel record too short for n", LogOf({kGoodRecord, RawRecord(3, 24)}),
     "Inconsistent D-Channel Record!", 1},
    {"Layer 1 of 28 bytes", LogOf({kGoodRecord, RawRecord(7, 28)}), "Inconsistent Layer1 Record!", 1},
    {"ASCII rule", LogOf({kGoodRecord, RecordClaiming(1, 30, 7)}), nullptr, 1},
};

TEST_F(LoadFile, RefusesEveryCorruptFileWithItsMessage) {
    for (const RefusedCase& c : kRefusedCases) {
        SCOPED_TRACE(c.pszName);
        CTraceStore store;
        // The responder keeps the boxes of earlier cases, so a case is judged by the increase.
        const std::size_t nBoxesBefore = m_boxes.Seen().size();
        // The answer is set up before the load, which cannot return while its box is open. The
        // ASCII case sets up none, as it must show no box.
        if (c.pszMessage) m_boxes.Answer(IDOK);
        ASSERT_TRUE(WriteBytes(m_folder.File("saved.log"), c.file));
        // Made after the file is written and read before the checks, so the text covers the load.
        // Opening truncates stderr.txt, so nothing of an earlier case remains.
        StderrCapture errors(m_folder.File("stderr.txt"));
        EXPECT_FALSE(store.LoadFile(m_folder.File("saved.log").c_str()));
        const std::string strErrors = errors.Text();
        EXPECT_EQ(store.GetCount(), c.nRecordsBefore);
        if (c.pszMessage) {
            // Fatal on a mismatch, because back() below needs at least one box.
            ASSERT_EQ(m_boxes.Seen().size(), nBoxesBefore + 1);
            const support::MessageBoxSeen& box = m_boxes.Seen().back();
            EXPECT_EQ(box.text, c.pszMessage);
            EXPECT_EQ(box.caption, kAppName);
            EXPECT_EQ(box.icon, static_cast<UINT>(MB_ICONEXCLAMATION));
            EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
            EXPECT_EQ(strErrors, "");
        } else {
            EXPECT_EQ(m_boxes.Seen().size(), nBoxesBefore);
            EXPECT_EQ(strErrors, "Inconsistent ASCII Record!\n");
        }
        // The loader has closed the file again.
        EXPECT_TRUE(DeleteFileA(m_folder.File("saved.log").c_str()));
    }
}

struct AcceptedCase {
    const char* pszName;
    Bytes file;
    std::vector<std::string> tags;  // type tag of each record loaded
};

// The near side of the limits in the table above: 28 signature bytes are enough where 27 are not,
// and a file header cut after 51 of 52 bytes or a record header cut after 15 of 16 counts as the
// end of the log. The longest records fit exactly: 5000 - 24 = 4976 text bytes and 308 - 28 = 280
// frame bytes. Skipped types stand between loaded ones, so a skip of the wrong size would upset
// the records behind it.
const AcceptedCase kAcceptedCases[] = {
    {"header only", LogHeader(), {}},
    {"28 bytes of the signature", Signature(28), {}},
    {"51 bytes of the header", Signature(51), {}},
    {"record header cut at the end", Concat({LogOf({kGoodRecord}), Bytes(15, 0x30)}), {"ASC"}},
    {"length 20 of a skipped type", LogOf({RawRecord(4, 20), kGoodRecord}), {"ASC"}},
    {"length 5000", LogOf({RecordClaiming(1, 5000, 4976)}), {"ASC"}},
    {"D-channel frame of 280", LogOf({RecordClaiming(3, 308, 280)}), {"DCH"}},
    {"types 4, 5, 6, 8 and 9 skipped",
     LogOf({RawRecord(4, 24), kGoodRecord, RawRecord(5, 30), RawRecord(6, 20), Layer1FileRecord(14, 6),
            RawRecord(8, 100), RawRecord(9, 5000), TextFileRecord(2, Hex("01 02"))}),
     {"ASC", "L1", "HEX"}},
};

TEST_F(LoadFile, AcceptsLogsReadToTheirEnd) {
    for (const AcceptedCase& c : kAcceptedCases) {
        SCOPED_TRACE(c.pszName);
        CTraceStore store;
        ASSERT_TRUE(WriteBytes(m_folder.File("saved.log"), c.file));
        EXPECT_TRUE(store.LoadFile(m_folder.File("saved.log").c_str()));
        // Comparing the collected tags checks number, order and type at once; a skipped record
        // that was loaded after all would show as an extra tag.
        std::vector<std::string> tags;
        for (int i = 0; i < store.GetCount(); ++i) tags.push_back(Text(store.GetTypeTag(i)));
        EXPECT_EQ(tags, c.tags);
        EXPECT_EQ(Text(store.GetLogPath()), "");  // a loaded log is no capture's
    }
}

// Covers a missing file and one in use. The holder admits readers, so the second load fails only
// because the loader wants the file to itself; the holder must stay open until that load has
// returned.
TEST_F(LoadFile, FailsSilentlyWhenTheFileCannotBeOpenedExclusively) {
    EXPECT_FALSE(m_store.LoadFile(m_folder.File("absent.log").c_str()));
    ASSERT_TRUE(WriteBytes(m_folder.File("busy.log"), LogOf({kGoodRecord})));
    // Held as a capturing document holds its log: written, others may read.
    CFile holder;
    ASSERT_TRUE(holder.Open(m_folder.File("busy.log").c_str(), CFile::modeWrite | CFile::shareDenyWrite));
    EXPECT_FALSE(m_store.LoadFile(m_folder.File("busy.log").c_str()));
    EXPECT_EQ(m_store.GetCount(), 0);
    EXPECT_TRUE(m_boxes.Seen().empty());
}

// An outgoing SETUP with two information elements, as the adapter traces it.
const char kSetupFrame[] = "00 81 00 00 08 01 01 05 04 03 80 90 A2 18 01 83";

TEST_F(LoadFile, RecordsReachTheViewsThroughTheAccessors) {
    ASSERT_TRUE(Load(
        LogOf({DchFileRecord(kFromTe, Hex(kSetupFrame)), Layer1FileRecord(14, 6), TextRecord("AB\tC")})));
    ASSERT_EQ(m_store.GetCount(), 3);

    EXPECT_EQ(Text(m_store.GetTypeTag(0)), "DCH");
    EXPECT_EQ(Text(m_store.GetSource(0)), "TE");
    EXPECT_EQ(Text(m_store.GetAddress(0)), "00-064-C");
    EXPECT_EQ(Text(m_store.GetFrameType(0)), "I");
    EXPECT_EQ(Text(m_store.GetPF(0)), "0");
    EXPECT_EQ(Text(m_store.GetNS(0)), "000");
    EXPECT_EQ(Text(m_store.GetNR(0)), "000");
    EXPECT_EQ(Text(m_store.GetCRV(0)), "O00001");
    EXPECT_EQ(Text(m_store.GetMessage(0)), "SETUP");
    EXPECT_TRUE(m_store.HasLayer3(0));
    ASSERT_EQ(m_store.GetIECount(0), 2);
    // Rows count from 0, so two elements have rows 0 and 1, and row 2 gives nullptr. The ASSERT
    // ends the test before the next line could dereference a null row.
    ASSERT_NE(m_store.GetIE(0, 1), nullptr);
    EXPECT_EQ(Text(m_store.GetIE(0, 1)->m_strName), "CHANNEL ID     ");
    EXPECT_EQ(m_store.GetIE(0, 2), nullptr);
    // The header fields of the file record (12:34:56.78, B 2, LN 3, sequence 7).
    EXPECT_EQ(m_store.GetHours(0), 12u);
    EXPECT_EQ(m_store.GetMinutes(0), 34u);
    EXPECT_EQ(m_store.GetSeconds(0), 56u);
    EXPECT_EQ(m_store.GetHundredths(0), 78u);
    EXPECT_EQ(m_store.GetB(0), 2u);
    EXPECT_EQ(m_store.GetLN(0), 3u);
    EXPECT_EQ(m_store.GetSequence(0), 7u);

    EXPECT_EQ(Text(m_store.GetTypeTag(1)), "L1");
    EXPECT_EQ(Text(m_store.GetL1Event(1)), "Layer 1 Activated");
    EXPECT_EQ(Text(m_store.GetL1State(1)), "Activated (F7) state");
    EXPECT_FALSE(m_store.HasLayer3(1));
    // A Layer 1 record's four payload bytes are its own bytes 16-19: event, state, two unread.
    CString strHex;
    EXPECT_TRUE(m_store.FormatHex(1, strHex));
    // The 20 characters are the offset (6), two blanks and four bytes of three characters each; 0E
    // and 06 are the event 14 and the state 6 given to Layer1FileRecord above.
    EXPECT_EQ(Text(strHex).substr(0, 20), "0x0000  0E 06 00 00 ");

    EXPECT_EQ(Text(m_store.GetTypeTag(2)), "ASC");
    // The tab has become four spaces and a line feed closes the text, so the message is not the
    // raw payload.
    EXPECT_EQ(Text(m_store.GetMessage(2)), "AB    C\n");
}

TEST_F(LoadFile, AnIndexOutOfRangeGivesTheNeutralValues) {
    ASSERT_TRUE(Load(LogOf({DchFileRecord(kFromTe, Hex(kSetupFrame))})));
    // With one record loaded, 0 is the sole valid index: -1 lies just below it, 1 equals the count
    // and 1000 is far beyond.
    for (int nIndex : {-1, 1, 1000}) {
        SCOPED_TRACE(nIndex);
        EXPECT_EQ(m_store.GetHours(nIndex) + m_store.GetMinutes(nIndex) + m_store.GetSeconds(nIndex) +
                      m_store.GetHundredths(nIndex) + m_store.GetB(nIndex) + m_store.GetLN(nIndex) +
                      m_store.GetSequence(nIndex),
                  0u);
        // The joined text is empty only if all eleven parts are, so one comparison covers these
        // accessors.
        const std::string strTexts = Text(m_store.GetTypeTag(nIndex)) + Text(m_store.GetSource(nIndex)) +
                                     Text(m_store.GetAddress(nIndex)) + Text(m_store.GetFrameType(nIndex)) +
                                     Text(m_store.GetPF(nIndex)) + Text(m_store.GetNS(nIndex)) +
                                     Text(m_store.GetNR(nIndex)) + Text(m_store.GetCRV(nIndex)) +
                                     Text(m_store.GetMessage(nIndex)) + Text(m_store.GetL1Event(nIndex)) +
                                     Text(m_store.GetL1State(nIndex));
        EXPECT_EQ(strTexts, "");
        // Starts with a text so that clearing the string would be noticed as well as filling it.
        CString strHex("untouched");
        EXPECT_FALSE(m_store.FormatHex(nIndex, strHex));
        EXPECT_EQ(Text(strHex), "untouched");
        EXPECT_FALSE(m_store.HasLayer3(nIndex));
        EXPECT_EQ(m_store.GetIECount(nIndex), 0);
        EXPECT_EQ(m_store.GetIE(nIndex, 0), nullptr);
    }
}

}  // namespace
