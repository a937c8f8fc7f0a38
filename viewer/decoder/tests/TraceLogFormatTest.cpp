// The checks of the trace log format that the loader and the capture thread share, the walk
// over a whole saved log and the reading of one in blocks, the header of a new log and the
// building of records.
#include "DchRecord.h"
#include "TraceLogFormat.h"
#include "TraceLogReader.h"
#include "TraceRecordFactory.h"
#include "TraceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Stores nValue least significant byte first whatever the host's byte order, so 5001 (0x1389)
// becomes 89 13 00 00. The four bytes from nOffset on must already exist, because the vector is
// indexed and does not grow.
void PutLe32(Bytes& bytes, std::size_t nOffset, std::uint32_t nValue) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[nOffset + i] = static_cast<std::uint8_t>(nValue >> (8 * i));
    }
}

// A record of type nType and length nLength whose trailer repeats nTrailer, zeros between.
Bytes RawRecord(unsigned nType, std::uint32_t nLength, std::uint32_t nTrailer) {
    // nLength sizes the buffer as well as filling the length field, so it must be at least 6 for
    // the two type bytes to fit. A record that claims length 0 has to be put together by hand.
    Bytes record(nLength);
    PutLe32(record, 0, nLength);
    record[4] = static_cast<std::uint8_t>(nType);
    record[5] = static_cast<std::uint8_t>(nType >> 8);
    // The trailer takes the last four bytes, 20 to 23 in a record of 24. An nTrailer that differs
    // from nLength spoils a record while its header stays valid.
    PutLe32(record, nLength - 4, nTrailer);
    return record;
}

Bytes RawRecord(unsigned nType, std::uint32_t nLength) {
    return RawRecord(nType, nLength, nLength);
}

// A record of type 1, 2 or 3 of length nLength whose n field says nPayload.
Bytes RecordClaiming(unsigned nType, std::uint32_t nLength, std::uint32_t nPayload) {
    Bytes record = RawRecord(nType, nLength);
    // The n field is written over a finished record, so it must end before the last four bytes;
    // otherwise it would overwrite the trailer and the record would fail on that instead. Cases
    // too short for an n field use RawRecord.
    PutLe32(record, nType == kTraceDChannelRecord ? kTraceFrameLengthOffset : kTraceTextLengthOffset,
            nPayload);
    return record;
}

// The fixed time, day before month, makes each call return the same bytes, so logs built
// separately can be compared and cut at known offsets.
Bytes LogHeader() {
    const auto header = BuildTraceFileHeader(TraceLogTime{5, 3, 1998, 7, 8, 9});
    return Bytes(header.begin(), header.end());
}

// Records follow the header and each other without padding, since the length of one record is what
// leads the walk to the next. An empty list gives the bare header.
Bytes LogOf(std::initializer_list<Bytes> records) {
    Bytes file = LogHeader();
    for (const Bytes& record : records) {
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

struct Scan {
    TraceCheck result;
    std::vector<std::string> types;  // type tag of each record built from what the scan handed over
};

Scan ScanLog(const Bytes& file) {
    Scan scan{};
    scan.result = ScanTraceLog(file, [&](std::span<const std::uint8_t> record) {
        // A null result is noted as "not built" instead of being dropped, so a record that the
        // scan should have skipped shows up when the types are compared.
        auto pRecord = BuildTraceRecord(record);
        scan.types.push_back(pRecord ? std::string(pRecord->GetTypeTag()) : "not built");
    });
    return scan;
}

}  // namespace

TEST(TraceFileHeader, NewLogHeaderBytes) {
    const Bytes header = LogHeader();
    // The slices below reach up to byte 52, so a wrong size has to end the test here. The sum is
    // 28 bytes of signature, 17 of date and time, a line feed and 0x1A, which makes 47, and then 5
    // value bytes.
    ASSERT_EQ(header.size(), 52u);
    const std::string strText(header.begin(), header.begin() + 47);
    EXPECT_EQ(strText, "Halvex Co Binary Trace File 05/03/98 07:08:09\n\x1A");
    EXPECT_EQ(Bytes(header.begin() + 47, header.end()), Hex("00 00 01 03 00"));
    // The year keeps two digits, so 2000 must come out as 00. The stamp fills bytes 28 to 44.
    const auto y2k = BuildTraceFileHeader(TraceLogTime{31, 12, 2000, 23, 59, 58});
    EXPECT_EQ(std::string(y2k.begin() + 28, y2k.begin() + 45), "31/12/00 23:59:58");
}

struct FileHeaderCase {
    const char* pszName;
    Bytes bytes;
    TraceCheck check;
};

TEST(TraceFileHeader, OnlyTheSignatureCounts) {
    const std::string strSignature = kTraceSignature;
    Bytes otherStamp = LogHeader();
    // Overwrites bytes 28 to 51, which is everything behind the signature.
    std::memset(otherStamp.data() + 28, 'x', 24);
    const FileHeaderCase cases[] = {
        {"a new log's header", LogHeader(), TraceCheck::Ok},
        {"date, time and values ignored", otherStamp, TraceCheck::Ok},
        {"the signature alone", Bytes(strSignature.begin(), strSignature.end()), TraceCheck::Ok},
        {"27 bytes of it", Bytes(strSignature.begin(), strSignature.end() - 1), TraceCheck::NotALogFile},
        {"without the trailing blank", Hex("48 61 6C 76 65 78"), TraceCheck::NotALogFile},
        {"empty file", Bytes(), TraceCheck::NotALogFile},
        {"another file", Bytes(52, 'M'), TraceCheck::NotALogFile},
    };
    for (const FileHeaderCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CheckTraceFileHeader(c.bytes), c.check);
    }
    Bytes lowerCase = LogHeader();
    // The signature is compared with case, so one changed letter is enough to refuse the file.
    lowerCase[0] = 'h';
    EXPECT_EQ(CheckTraceFileHeader(lowerCase), TraceCheck::NotALogFile);
}

struct RecordCase {
    const char* pszName;
    Bytes record;
    TraceCheck check;
};

// Every rule of the failure table, on both sides of its limit, in the order the readers test.
TEST(TraceRecordCheck, FailureTable) {
    // The length field still says 24 while only 23 bytes are present. The header stays whole, so
    // the missing byte counts as a cut body and not as a cut header.
    Bytes cutBody = RawRecord(kTraceLayer1Record, 24);
    cutBody.pop_back();
    // The low type byte stays 7, so a check that read only that byte would take this for a Layer 1
    // record.
    Bytes wideType = RawRecord(kTraceLayer1Record, 24);
    wideType[5] = 0x01;  // type 0x107
    // The type must be a known one, because the type is judged before the length and a 0 there
    // would hide the length failure.
    Bytes zeroLength(24);
    zeroLength[4] = kTraceAsciiRecord;
    // A record that breaks several rules reports the first one tested: type 0 with length 6000 and
    // trailer 0 is an unknown type. Lengths from 20 to 5000 pass the general check, and the rules
    // of each type come after the trailer. ASCII needs n + 24 equal to L. The D-channel pair 281
    // and 309 satisfies n + 28 = L, so only the limit of 280 can refuse it. The huge n would be
    // -232 as a signed number and slip under both D-channel limits, so it has to be compared as
    // unsigned.
    const RecordCase cases[] = {
        {"15 header bytes", Bytes(15, 0), TraceCheck::HeaderCut},
        {"type 0", RawRecord(0, 24), TraceCheck::UnknownType},
        {"type 10", RawRecord(10, 24), TraceCheck::UnknownType},
        {"type above 255", wideType, TraceCheck::UnknownType},
        {"type before length", RawRecord(0, 6000, 0), TraceCheck::UnknownType},
        {"length 19", RawRecord(kTraceLayer1Record, 19), TraceCheck::BadLength},
        {"length 5001", RawRecord(kTraceAsciiRecord, 5001), TraceCheck::BadLength},
        {"length 0", zeroLength, TraceCheck::BadLength},
        {"body cut", cutBody, TraceCheck::BodyCut},
        {"trailer differs", RawRecord(kTraceLayer1Record, 24, 25), TraceCheck::TrailerMismatch},
        {"trailer checked before skipping", RawRecord(4, 24, 0), TraceCheck::TrailerMismatch},
        {"ASCII n + 24 = L", RecordClaiming(kTraceAsciiRecord, 30, 6), TraceCheck::Ok},
        {"ASCII n + 24 < L", RecordClaiming(kTraceAsciiRecord, 30, 5), TraceCheck::BadAsciiRecord},
        {"ASCII in 20 bytes", RawRecord(kTraceAsciiRecord, 20), TraceCheck::BadAsciiRecord},
        {"hex n + 24 = L", RecordClaiming(kTraceHexRecord, 24, 0), TraceCheck::Ok},
        {"hex n + 24 > L", RecordClaiming(kTraceHexRecord, 24, 1), TraceCheck::BadHexRecord},
        {"hex of 5000 bytes", RecordClaiming(kTraceHexRecord, 5000, 4976), TraceCheck::Ok},
        {"D-channel n = 280", RecordClaiming(kTraceDChannelRecord, 308, 280), TraceCheck::Ok},
        {"D-channel n = 281", RecordClaiming(kTraceDChannelRecord, 309, 281), TraceCheck::BadDChannelRecord},
        {"D-channel n + 28 > L", RecordClaiming(kTraceDChannelRecord, 40, 13), TraceCheck::BadDChannelRecord},
        {"D-channel empty frame", RecordClaiming(kTraceDChannelRecord, 28, 0), TraceCheck::Ok},
        {"D-channel too short for n", RawRecord(kTraceDChannelRecord, 24), TraceCheck::BadDChannelRecord},
        {"D-channel n huge", RecordClaiming(kTraceDChannelRecord, 308, 0xFFFFFF18),
         TraceCheck::BadDChannelRecord},
        {"Layer 1 of 24", RawRecord(kTraceLayer1Record, 24), TraceCheck::Ok},
        {"Layer 1 of 20", RawRecord(kTraceLayer1Record, 20), TraceCheck::BadLayer1Record},
        {"Layer 1 of 28", RawRecord(kTraceLayer1Record, 28), TraceCheck::BadLayer1Record},
        {"type 4", RawRecord(4, 20), TraceCheck::Skipped},
        {"type 5", RawRecord(5, 5000), TraceCheck::Skipped},
        {"type 6", RawRecord(6, 100), TraceCheck::Skipped},
        {"type 8", RawRecord(8, 24), TraceCheck::Skipped},
        {"type 9", RawRecord(9, 24), TraceCheck::Skipped},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CheckTraceRecord(c.record), c.check);
    }
}

TEST(TraceRecordCheck, HeaderBytesAloneDecideTypeAndLength) {
    // The capture thread judges the 16 header bytes before it reads the rest.
    auto headerOf = [](const Bytes& record) { return Bytes(record.begin(), record.begin() + 16); };
    EXPECT_EQ(CheckTraceRecordHeader(headerOf(RawRecord(0, 24))), TraceCheck::UnknownType);
    // The length limits also hold for types that are skipped later, because their length still
    // decides how far a reader moves on.
    EXPECT_EQ(CheckTraceRecordHeader(headerOf(RawRecord(9, 19))), TraceCheck::BadLength);
    // Ok here means only that the body may be read. The whole record of type 7 and length 20 still
    // fails as BadLayer1Record.
    EXPECT_EQ(CheckTraceRecordHeader(headerOf(RawRecord(7, 20))), TraceCheck::Ok);
    EXPECT_EQ(CheckTraceRecordHeader(headerOf(RawRecord(7, 5000))), TraceCheck::Ok);
    EXPECT_EQ(CheckTraceRecordHeader(headerOf(RawRecord(1, 5001))), TraceCheck::BadLength);
}

TEST(TraceRecordCheck, BytesBehindTheRecordAreNotItsOwn) {
    // A reader's 5000-byte buffer holding a short record and stale bytes behind it.
    Bytes buffer = Layer1FileRecord(14, 6);
    // The trailer must be looked up through the record's own length field. Taken from the end of
    // the buffer it would be EE EE EE EE and never match.
    buffer.resize(kTraceRecordMaxLength, 0xEE);
    EXPECT_EQ(CheckTraceRecord(buffer), TraceCheck::Ok);
    auto pRecord = BuildTraceRecord(buffer);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->GetMessage(), "Layer 1 Activated ; Activated (F7) state");
}

TEST(TraceRecordCheck, HalfWrittenRecordIsIncompleteUntilWhole) {
    const Bytes record = DchFileRecord(kFromTe, Hex("00 81 7F"));
    // Each shorter prefix is tried, from no bytes to all but one. The first 16 bytes hold the
    // header, so 15 bytes give HeaderCut and 16 give BodyCut, and no prefix is mistaken for a
    // corrupt record.
    for (std::size_t n = 0; n < record.size(); ++n) {
        const TraceCheck check = CheckTraceRecord(std::span(record).first(n));
        EXPECT_EQ(check, n < 16 ? TraceCheck::HeaderCut : TraceCheck::BodyCut) << n << " bytes";
    }
    EXPECT_EQ(CheckTraceRecord(record), TraceCheck::Ok);
}

TEST(TraceRecordCheck, LoaderTexts) {
    const std::pair<TraceCheck, const char*> texts[] = {
        {TraceCheck::NotALogFile, "This file is not a valid log file."},
        {TraceCheck::UnknownType, "Unknown Data Record Type"},
        {TraceCheck::BadLength, "Unuseable Data Record length"},
        {TraceCheck::BodyCut, "Could not read data portion of record!"},
        {TraceCheck::TrailerMismatch, "Inconsistent record contents!"},
        {TraceCheck::BadAsciiRecord, "Inconsistent ASCII Record!"},
        {TraceCheck::BadHexRecord, "Inconsistent Hex Record!"},
        {TraceCheck::BadDChannelRecord, "Inconsistent D-Channel Record!"},
        {TraceCheck::BadLayer1Record, "Inconsistent Layer1 Record!"},
    };
    for (const auto& [check, pszText] : texts) {
        ASSERT_NE(TraceCheckText(check), nullptr);
        EXPECT_STREQ(TraceCheckText(check), pszText);
    }
    // These three have no message because none of them is a failure to show: a good record, one
    // passed over, and the end of the log. Callers have to expect null for them.
    EXPECT_EQ(TraceCheckText(TraceCheck::Ok), nullptr);
    EXPECT_EQ(TraceCheckText(TraceCheck::Skipped), nullptr);
    EXPECT_EQ(TraceCheckText(TraceCheck::HeaderCut), nullptr);
}

TEST(TraceRecordPayload, WhereEachTypeKeepsIt) {
    auto payloadOf = [](const Bytes& record) {
        const auto payload = TraceRecordPayload(record);
        return Bytes(payload.begin(), payload.end());
    };
    EXPECT_EQ(payloadOf(TextFileRecord(kTraceAsciiRecord, Hex("41 42"))), Hex("41 42"));
    EXPECT_EQ(payloadOf(TextFileRecord(kTraceHexRecord, Hex("00 FF"))), Hex("00 FF"));
    EXPECT_EQ(payloadOf(DchFileRecord(kFromNt, Hex("00 81 73"))), Hex("00 81 73"));
    EXPECT_EQ(payloadOf(Layer1FileRecord(3, 4)), Hex("03 04 00 00"));
    // A valid record of a skipped type and a Layer 1 record with a wrong trailer both give an
    // empty payload, so emptiness alone does not tell which of the two it was.
    EXPECT_EQ(payloadOf(RawRecord(4, 24)), Bytes());
    EXPECT_EQ(payloadOf(RawRecord(7, 24, 0)), Bytes());
}

TEST(BuildTraceRecord, OneSubclassPerShownType) {
    auto pDch = BuildTraceRecord(DchFileRecord(kFromNt, Hex("00 81 73")));
    ASSERT_NE(pDch, nullptr);
    EXPECT_EQ(pDch->GetTypeTag(), "DCH");
    EXPECT_EQ(pDch->GetPayloadLength(), 3u);
    EXPECT_EQ(pDch->GetFrameType(), "UA");
    EXPECT_EQ(pDch->GetSequence(), 7u);
    EXPECT_EQ(BuildTraceRecord(TextFileRecord(2, Hex("41")))->GetTypeTag(), "HEX");
    // Null stands for a skipped type, a failed check and empty input alike, so callers must test
    // the pointer before using the record.
    EXPECT_EQ(BuildTraceRecord(RawRecord(4, 24)), nullptr);
    EXPECT_EQ(BuildTraceRecord(RawRecord(7, 24, 0)), nullptr);
    EXPECT_EQ(BuildTraceRecord(Bytes()), nullptr);
}

// The expected result is that of the walk, which reports a record header cut at the end as Ok. The
// types list what was delivered before the stop, so it can be filled even when the result is a
// failure.
struct WholeLogCase {
    const char* pszName;
    Bytes file;
    TraceCheck result;
    std::vector<std::string> types;
};

// Whole logs, good and corrupt, with the check that ends the walk over them and the records
// handed over before it.
std::vector<WholeLogCase> WholeLogCases() {
    const Bytes asc = TextFileRecord(kTraceAsciiRecord, Hex("41 42 00"));
    const Bytes dch = DchFileRecord(kFromTe, Hex("00 81 7F"));
    const Bytes l1 = Layer1FileRecord(14, 6);
    const Bytes type4 = RawRecord(4, 40);
    Bytes headerCut = LogOf({asc, dch});
    // Fifteen bytes are one short of a record header, so the walk takes this as the end of the log
    // and keeps both earlier records.
    headerCut.insert(headerCut.end(), l1.begin(), l1.begin() + 15);
    Bytes bodyCut = LogOf({asc});
    // Only the last byte is missing. The header is whole and promises more than the file holds,
    // which makes this a failure and not an end.
    bodyCut.insert(bodyCut.end(), dch.begin(), dch.end() - 1);
    const Bytes header = LogHeader();

    // A file that ends inside the 52-byte header, at 28 or 51 bytes, is an empty log as long as
    // the signature is whole. In the trailer case a good record follows the bad one, yet "L1" is
    // expected once, because the walk does not resume after a failure.
    return {
        {"header only: an empty log", header, TraceCheck::Ok, {}},
        {"28 bytes with the signature", Bytes(header.begin(), header.begin() + 28), TraceCheck::Ok, {}},
        {"51 bytes with the signature", Bytes(header.begin(), header.begin() + 51), TraceCheck::Ok, {}},
        {"27 bytes", Bytes(header.begin(), header.begin() + 27), TraceCheck::NotALogFile, {}},
        {"records of every shown type", LogOf({asc, dch, l1}), TraceCheck::Ok, {"ASC", "DCH", "L1"}},
        {"type 4 skipped, the rest arrives", LogOf({dch, type4, l1}), TraceCheck::Ok, {"DCH", "L1"}},
        {"cut record header at the end", headerCut, TraceCheck::Ok, {"ASC", "DCH"}},
        {"cut record body", bodyCut, TraceCheck::BodyCut, {"ASC"}},
        {"unknown type", LogOf({l1, RawRecord(10, 24)}), TraceCheck::UnknownType, {"L1"}},
        {"bad length", LogOf({RawRecord(7, 5001)}), TraceCheck::BadLength, {}},
        {"trailer", LogOf({l1, RawRecord(7, 24, 0), l1}), TraceCheck::TrailerMismatch, {"L1"}},
        {"ASCII rule", LogOf({RecordClaiming(1, 30, 5), l1}), TraceCheck::BadAsciiRecord, {}},
        {"hex rule", LogOf({RecordClaiming(2, 30, 7)}), TraceCheck::BadHexRecord, {}},
        {"D-channel rule", LogOf({RecordClaiming(3, 309, 281)}), TraceCheck::BadDChannelRecord, {}},
        {"Layer 1 rule", LogOf({RawRecord(7, 28)}), TraceCheck::BadLayer1Record, {}},
    };
}

TEST(ScanTraceLog, WholeLogs) {
    for (const WholeLogCase& c : WholeLogCases()) {
        SCOPED_TRACE(c.pszName);
        const Scan scan = ScanLog(c.file);
        // The result alone would not reveal a lost or repeated record, so the delivered types are
        // compared as well.
        EXPECT_EQ(scan.result, c.result);
        EXPECT_EQ(scan.types, c.types);
    }
}

// The reader over a file that hands out at most nChunk bytes a read.
struct ChunkedFile {
    // Held by reference, so the file must outlive the reader that draws on it.
    const Bytes& file;
    std::size_t nChunk;
    std::size_t nPosition = 0;
    std::size_t operator()(std::uint8_t* pDest, std::size_t nCount) {
        // The smallest of the three limits wins: the request, the chunk and what is left. At the
        // end of the file that is 0, which is how the reader learns that nothing more will come.
        // nPosition never passes the file size, so the subtraction cannot wrap.
        const std::size_t n = std::min({nCount, nChunk, file.size() - nPosition});
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(nPosition), n, pDest);
        nPosition += n;
        return n;
    }
};

// What the loader sees through the reader: the records' bytes and the check that ends the load
// (HeaderCut, the end of the log, reported as Ok like the walk's).
struct ReaderResult {
    TraceCheck result;
    std::vector<Bytes> records;
};

ReaderResult ReadThrough(const Bytes& file, std::size_t nChunk, std::size_t nBlock) {
    ChunkedFile source{file, nChunk};
    // std::ref makes the reads advance this source, whose nPosition carries the place in the file
    // from one read to the next.
    TraceLogReader reader(std::ref(source), nBlock);
    // The file header has to be read before the first record. If it is refused, the loop is not
    // entered and the result has no records.
    ReaderResult result{reader.ReadFileHeader(), {}};
    while (result.result == TraceCheck::Ok) {
        std::span<const std::uint8_t> record;
        // Skipped would end this loop like a failure, so the log with a type 4 record in the
        // middle passes only if ReadRecord steps over such records by itself.
        const TraceCheck check = reader.ReadRecord(record);
        if (check != TraceCheck::Ok) {
            result.result = check == TraceCheck::HeaderCut ? TraceCheck::Ok : check;
            break;
        }
        // The bytes are copied before the next ReadRecord, so the comparison does not depend on
        // how long the span stays valid.
        result.records.emplace_back(record.begin(), record.end());
    }
    return result;
}

// Gives the walk's outcome in the same shape as ReadThrough, so that the two can be compared field
// by field.
ReaderResult ScanThrough(const Bytes& file) {
    ReaderResult result{};
    result.result = ScanTraceLog(
        file, [&](std::span<const std::uint8_t> record) { result.records.emplace_back(record.begin(), record.end()); });
    return result;
}

// Reading in blocks gives the records and the stopping check of the walk over the whole file,
// however the reads fall: a byte at a time, across record boundaries, records that straddle the
// end of a block (the long log spans many blocks of the smallest size).
TEST(TraceLogReader, ReadsWhatTheWholeFileWalkReads) {
    std::vector<WholeLogCase> cases = WholeLogCases();
    std::vector<Bytes> manyRecords;
    // The lengths vary so that record boundaries fall at shifting places in the blocks. D-channel
    // frames stay at 279 bytes or less, under the limit of 280, and the text payloads alone add up
    // to 233 * 349 = 81317 bytes.
    for (int i = 0; i < 700; ++i) {
        manyRecords.push_back(i % 3 == 0   ? DchFileRecord(kFromNt, Bytes(static_cast<std::size_t>(i % 280), 0x08))
                              : i % 3 == 1 ? TextFileRecord(kTraceAsciiRecord, Bytes(static_cast<std::size_t>(i), 'a'))
                                           : Layer1FileRecord(static_cast<std::uint8_t>(i % 16), 3));
    }
    Bytes longLog = LogHeader();
    for (const Bytes& record : manyRecords) {
        longLog.insert(longLog.end(), record.begin(), record.end());
    }
    // The types stay empty because this test compares the records' bytes with those of the walk
    // and does not look at types.
    cases.push_back({"a long log", longLog, TraceCheck::Ok, {}});
    Bytes longCorrupt = longLog;
    longCorrupt.insert(longCorrupt.end(), {0x18, 0, 0, 0, 7, 0});  // a cut Layer 1 record
    // Six bytes plus ten zeros make exactly the 16 of a record header that claims 24 bytes. With
    // one byte fewer the log would count as ended and the result would be Ok.
    longCorrupt.resize(longCorrupt.size() + 10);
    cases.push_back({"a long log cut at its end", longCorrupt, TraceCheck::BodyCut, {}});

    for (const WholeLogCase& c : cases) {
        const ReaderResult expected = ScanThrough(c.file);
        EXPECT_EQ(expected.result, c.result) << c.pszName;
        // The read sizes are a single byte, exactly one record header, one byte less than the
        // longest record, and more than the file holds, so that one read can take everything.
        for (const std::size_t nChunk : {std::size_t{1}, std::size_t{16}, std::size_t{4999}, c.file.size() + 1}) {
            for (const std::size_t nBlock : {std::size_t{0}, TraceLogReader::kDefaultBlockSize}) {
                SCOPED_TRACE(std::string(c.pszName) + ", reads of " + std::to_string(nChunk) + ", block " +
                             std::to_string(nBlock));
                const ReaderResult actual = ReadThrough(c.file, nChunk, nBlock);
                EXPECT_EQ(actual.result, expected.result);
                EXPECT_EQ(actual.records, expected.records);
            }
        }
    }
}
