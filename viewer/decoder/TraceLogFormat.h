#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

// The trace log file: a 52-byte header, then records one after another. Both readers of a log,
// the loader of saved logs and the capture thread that follows a growing one, judge what they
// read with the checks below, so that they accept and refuse the same records.
//
// A record (all numbers little-endian): bytes 0-15 the record header, then its body by type,
// ending in a 32-bit trailer that repeats the record length L.
//   type 1 ASCII, 2 hex: n at 16, n payload bytes at 20; L = n + 24.
//   type 3 D-channel:    direction bits at 17, n at 20 (at most 280), n frame bytes at 24; L = n + 28.
//   type 7 Layer 1:      event code at 16, state code at 17; L = 24.
// Types 4, 5, 6, 8 and 9 are valid records that the viewer passes over.

constexpr std::size_t kTraceFileHeaderSize = 52;
constexpr std::size_t kTraceSignatureSize = 28;
inline constexpr char kTraceSignature[] = "Halvex Co Binary Trace File ";

constexpr std::size_t kTraceRecordHeaderSize = 16;
constexpr std::uint32_t kTraceRecordMinLength = 20;
constexpr std::uint32_t kTraceRecordMaxLength = 5000;  // also the size of a reader's record buffer
constexpr std::uint32_t kTraceMaxFrameLength = 280;

constexpr unsigned kTraceAsciiRecord = 1;
constexpr unsigned kTraceHexRecord = 2;
constexpr unsigned kTraceDChannelRecord = 3;
constexpr unsigned kTraceLayer1Record = 7;
constexpr unsigned kTraceMaxRecordType = 9;

constexpr std::size_t kTraceTextLengthOffset = 16;
constexpr std::size_t kTraceTextOffset = 20;
constexpr std::size_t kTraceDirectionOffset = 17;
constexpr std::size_t kTraceFrameLengthOffset = 20;
constexpr std::size_t kTraceFrameOffset = 24;
constexpr std::size_t kTraceLayer1EventOffset = 16;
constexpr std::size_t kTraceLayer1StateOffset = 17;
constexpr std::size_t kTraceLayer1PayloadLength = 4;  // the bytes from the event code on
constexpr std::uint32_t kTraceTextOverhead = 24;      // L - n of ASCII and hex records
constexpr std::uint32_t kTraceFrameOverhead = 28;     // L - n of D-channel records
constexpr std::uint32_t kTraceLayer1Length = 24;

// The fields of a record header.
struct TraceRecordHeader {
    std::uint32_t nLength;
    std::uint16_t nType;
    std::uint16_t nSequence;
    std::uint8_t nHours;
    std::uint8_t nMinutes;
    std::uint8_t nSeconds;
    std::uint8_t nHundredths;
    std::uint8_t nB;
    std::uint8_t nLN;
};

// What a reader makes of the bytes it has read.
enum class TraceCheck {
    Ok,                 // a record to decode and show
    Skipped,            // a valid record of a type the viewer does not show (4, 5, 6, 8, 9)
    NotALogFile,        // no signature at the start of the file
    HeaderCut,          // fewer than 16 bytes of a record header: a saved log ends here; during
                        // capture the record is not written yet
    UnknownType,        // record type 0 or above 9
    BadLength,          // record length outside 20-5000
    BodyCut,            // fewer bytes than the record length
    TrailerMismatch,    // the trailer differs from the record length
    BadAsciiRecord,     // L is not n + 24
    BadHexRecord,       // L is not n + 24
    BadDChannelRecord,  // L is not n + 28, or n is above 280
    BadLayer1Record,    // L is not 24
};

// The loader's message for a check that ends a load; nullptr for Ok, Skipped and HeaderCut.
// NotALogFile is the viewer's string 135; BadAsciiRecord goes to the standard error stream.
const char* TraceCheckText(TraceCheck check);

// Little-endian numbers at nOffset; bytes that `bytes` does not hold read as zero.
std::uint16_t ReadLe16(std::span<const std::uint8_t> bytes, std::size_t nOffset);
std::uint32_t ReadLe32(std::span<const std::uint8_t> bytes, std::size_t nOffset);

// The header of a record from its first 16 bytes, which `bytes` must hold.
TraceRecordHeader ReadTraceRecordHeader(std::span<const std::uint8_t> bytes);

// Judges the bytes read from the start of a file (up to 52): Ok when they begin with the
// signature, else NotALogFile.
TraceCheck CheckTraceFileHeader(std::span<const std::uint8_t> bytes);

// Judges the first bytes read of a record: HeaderCut, UnknownType, BadLength or Ok.
TraceCheck CheckTraceRecordHeader(std::span<const std::uint8_t> bytes);

// Judges a whole record: the header checks, then BodyCut when `record` holds fewer than L bytes,
// then the trailer and the rule of the record's type. Bytes behind the first L are not read.
TraceCheck CheckTraceRecord(std::span<const std::uint8_t> record);

// The payload of a record that passed CheckTraceRecord: the text or hex bytes, the LAPD frame,
// or the four bytes from a Layer 1 record's event code.
std::span<const std::uint8_t> TraceRecordPayload(std::span<const std::uint8_t> record);
// The same of a record that CheckTraceRecord has found Ok.
std::span<const std::uint8_t> CheckedTraceRecordPayload(std::span<const std::uint8_t> record);

// Walks a whole log held in memory the way the loader walks the file, handing each record to
// show (its L bytes) to onRecord. Returns Ok when the log was read to its end, else the check
// that ended it.
TraceCheck ScanTraceLog(std::span<const std::uint8_t> file,
                        const std::function<void(std::span<const std::uint8_t>)>& onRecord);

// Local date and time of a log's creation.
struct TraceLogTime {
    int nDay;    // 1-31
    int nMonth;  // 1-12
    int nYear;   // e.g. 1998; written modulo 100
    int nHour;   // 0-23
    int nMinute;
    int nSecond;
};

// The 52 header bytes of a new log: the signature with date and time as text, a line feed and a
// Ctrl-Z, then a zero byte and the 16-bit values 0x0100 and 3.
std::array<std::uint8_t, kTraceFileHeaderSize> BuildTraceFileHeader(const TraceLogTime& time);
