/*
 * Judges the bytes of a trace log, cuts payloads out of records and builds the header of a new
 * log. CheckTraceRecord tests the header fields, the bytes available, the trailer and the type's
 * rule in that order, because the later steps take their offsets from values the earlier ones have
 * bounded. ScanTraceLog repeats this over a log in memory, stepping on by the record length. The
 * functions share no mutable state.
 */
#include "TraceLogFormat.h"

#include "CodeText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const CodeTextEntry kCheckTexts[] = {
    {static_cast<int>(TraceCheck::NotALogFile), "This file is not a valid log file."},
    {static_cast<int>(TraceCheck::UnknownType), "Unknown Data Record Type"},
    {static_cast<int>(TraceCheck::BadLength), "Unuseable Data Record length"},
    {static_cast<int>(TraceCheck::BodyCut), "Could not read data portion of record!"},
    {static_cast<int>(TraceCheck::TrailerMismatch), "Inconsistent record contents!"},
    {static_cast<int>(TraceCheck::BadAsciiRecord), "Inconsistent ASCII Record!"},
    {static_cast<int>(TraceCheck::BadHexRecord), "Inconsistent Hex Record!"},
    {static_cast<int>(TraceCheck::BadDChannelRecord), "Inconsistent D-Channel Record!"},
    {static_cast<int>(TraceCheck::BadLayer1Record), "Inconsistent Layer1 Record!"},
};

// Whether L equals n plus the fixed bytes of the record, counted without 32-bit wrap-around.
bool LengthIs(std::uint32_t nLength, std::uint32_t nPayload, std::uint32_t nFixed) {
    // In 32 bits, n = 0xFFFFFFFC plus 24 would wrap to 20 and match a record of L = 20; the 64-bit
    // sum is 4294967316 and does not.
    return static_cast<std::uint64_t>(nPayload) + nFixed == nLength;
}

// Expects the record cut to exactly L bytes with L at least 20, as CheckTraceRecord passes it, so
// the text length at 16-19 can be read. An ASCII record with n = 5 needs L = 29; n = 0 with L = 24
// is valid and has an empty payload.
TraceCheck CheckTypeRule(std::span<const std::uint8_t> record, const TraceRecordHeader& header) {
    const std::uint32_t nLength = header.nLength;
    switch (header.nType) {
        case kTraceAsciiRecord:
        case kTraceHexRecord: {
            const bool bGood =
                LengthIs(nLength, ReadLe32(record, kTraceTextLengthOffset), kTraceTextOverhead);
            if (bGood) {
                return TraceCheck::Ok;
            }
            return header.nType == kTraceAsciiRecord ? TraceCheck::BadAsciiRecord : TraceCheck::BadHexRecord;
        }
        case kTraceDChannelRecord: {
            // n lies at 20-23, so a record shorter than 28 bytes cannot hold a frame length.
            if (nLength < kTraceFrameOverhead) {
                return TraceCheck::BadDChannelRecord;
            }
            const std::uint32_t nFrame = ReadLe32(record, kTraceFrameLengthOffset);
            // The longest frame, 280 bytes, gives L = 308. The cap refuses n = 300 even when L is
            // the matching 328.
            const bool bGood =
                nFrame <= kTraceMaxFrameLength && LengthIs(nLength, nFrame, kTraceFrameOverhead);
            return bGood ? TraceCheck::Ok : TraceCheck::BadDChannelRecord;
        }
        case kTraceLayer1Record:
            return nLength == kTraceLayer1Length ? TraceCheck::Ok : TraceCheck::BadLayer1Record;
        default:
            // The header check has already refused type 0 and types above 9, so only the valid
            // types without a rule arrive here.
            return TraceCheck::Skipped;
    }
}

}  // namespace

const char* TraceCheckText(TraceCheck check) {
    return CodeText(kCheckTexts, static_cast<int>(check));
}

std::uint16_t ReadLe16(std::span<const std::uint8_t> bytes, std::size_t nOffset) {
    // The size is tested first because size() - 2 would wrap on a shorter span; comparing with
    // that difference also avoids overflow in nOffset + 2.
    if (bytes.size() >= 2 && nOffset <= bytes.size() - 2) {
        const std::uint8_t* p = bytes.data() + nOffset;
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::uint16_t nValue = 0;
    // Goes from the high byte down, so a missing byte leaves zero in its own place: a lone 0x34 at
    // nOffset reads as 0x0034.
    for (std::size_t i = 2; i-- > 0;) {
        const std::size_t k = nOffset + i;
        nValue = static_cast<std::uint16_t>((nValue << 8) | (k < bytes.size() ? bytes[k] : 0));
    }
    return nValue;
}

std::uint32_t ReadLe32(std::span<const std::uint8_t> bytes, std::size_t nOffset) {
    if (bytes.size() >= 4 && nOffset <= bytes.size() - 4) {
        const std::uint8_t* p = bytes.data() + nOffset;
        // The top byte is made unsigned before the shift, as 0x80 or more shifted by 24 does not
        // fit a signed int. Bytes 14 05 00 00 give 0x0514, which is 1300.
        return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    std::uint32_t nValue = 0;
    for (std::size_t i = 4; i-- > 0;) {
        const std::size_t k = nOffset + i;
        nValue = (nValue << 8) | (k < bytes.size() ? bytes[k] : 0u);
    }
    return nValue;
}

// The initialisers must follow the order in which the struct declares its fields. Bytes 14 and 15
// of the header are not kept, and fields beyond a short input become zero.
TraceRecordHeader ReadTraceRecordHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= kTraceRecordHeaderSize) {
        const std::uint8_t* p = bytes.data();
        return TraceRecordHeader{ReadLe32(bytes, 0), ReadLe16(bytes, 4), ReadLe16(bytes, 6), p[8], p[9],
                                 p[10],              p[11],              p[12],              p[13]};
    }
    auto byteAt = [&](std::size_t k) -> std::uint8_t { return k < bytes.size() ? bytes[k] : 0; };
    return TraceRecordHeader{ReadLe32(bytes, 0), ReadLe16(bytes, 4), ReadLe16(bytes, 6), byteAt(8), byteAt(9),
                             byteAt(10),         byteAt(11),         byteAt(12),         byteAt(13)};
}

// The size test must come before memcmp, which would otherwise read past a short input. Just the
// 28 signature bytes count, not the date, the time or the closing values.
TraceCheck CheckTraceFileHeader(std::span<const std::uint8_t> bytes) {
    const bool bSigned = bytes.size() >= kTraceSignatureSize &&
                         std::memcmp(bytes.data(), kTraceSignature, kTraceSignatureSize) == 0;
    return bSigned ? TraceCheck::Ok : TraceCheck::NotALogFile;
}

namespace {

// The header's own checks, of the header of a record that holds at least its 16 bytes.
TraceCheck CheckHeaderFields(const TraceRecordHeader& header) {
    if (header.nType == 0 || header.nType > kTraceMaxRecordType) {
        return TraceCheck::UnknownType;
    }
    // The minimum of 20 is the 16 header bytes plus the 4-byte trailer. It keeps L - 4 at 16 or
    // more and makes a walk by L move forward.
    if (header.nLength < kTraceRecordMinLength || header.nLength > kTraceRecordMaxLength) {
        return TraceCheck::BadLength;
    }
    return TraceCheck::Ok;
}

}  // namespace

TraceCheck CheckTraceRecordHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kTraceRecordHeaderSize) {
        return TraceCheck::HeaderCut;
    }
    return CheckHeaderFields(ReadTraceRecordHeader(bytes));
}

TraceCheck CheckTraceRecord(std::span<const std::uint8_t> record) {
    if (record.size() < kTraceRecordHeaderSize) {
        return TraceCheck::HeaderCut;
    }
    const TraceRecordHeader header = ReadTraceRecordHeader(record);
    const TraceCheck headerCheck = CheckHeaderFields(header);
    if (headerCheck != TraceCheck::Ok) {
        return headerCheck;
    }
    if (record.size() < header.nLength) {
        return TraceCheck::BodyCut;
    }
    // With the span cut to L bytes the trailer is its last four, at 25-28 when L is 29. Types that
    // are passed over need a matching trailer too.
    record = record.first(header.nLength);
    if (ReadLe32(record, header.nLength - 4) != header.nLength) {
        return TraceCheck::TrailerMismatch;
    }
    return CheckTypeRule(record, header);
}

// An empty span comes back for a refused record, for a skipped one and for a valid one with n = 0.
std::span<const std::uint8_t> TraceRecordPayload(std::span<const std::uint8_t> record) {
    if (CheckTraceRecord(record) != TraceCheck::Ok) {
        return {};
    }
    return CheckedTraceRecordPayload(record);
}

// Makes no check itself: the subspans fit only because L has been found equal to n + 24 or n + 28.
// The default case serves Layer 1 records, whose four bytes at 16-19 end where the trailer begins.
std::span<const std::uint8_t> CheckedTraceRecordPayload(std::span<const std::uint8_t> record) {
    switch (ReadTraceRecordHeader(record).nType) {
        case kTraceAsciiRecord:
        case kTraceHexRecord:
            return record.subspan(kTraceTextOffset, ReadLe32(record, kTraceTextLengthOffset));
        case kTraceDChannelRecord:
            return record.subspan(kTraceFrameOffset, ReadLe32(record, kTraceFrameLengthOffset));
        default:
            return record.subspan(kTraceLayer1EventOffset, kTraceLayer1PayloadLength);
    }
}

// Records ahead of a refused one have already gone to onRecord when the check is returned. The
// spans point into file, so they last no longer than its bytes.
TraceCheck ScanTraceLog(std::span<const std::uint8_t> file,
                        const std::function<void(std::span<const std::uint8_t>)>& onRecord) {
    // The minimum keeps first and subspan within files shorter than 52 bytes; such a file with a
    // full signature scans as a log without records.
    const TraceCheck headerCheck =
        CheckTraceFileHeader(file.first(std::min(file.size(), kTraceFileHeaderSize)));
    if (headerCheck != TraceCheck::Ok) {
        return headerCheck;
    }
    std::span<const std::uint8_t> rest = file.subspan(std::min(file.size(), kTraceFileHeaderSize));
    for (;;) {
        const TraceCheck check = CheckTraceRecord(rest);
        if (check == TraceCheck::HeaderCut) {
            return TraceCheck::Ok;  // the end of the log, also inside a record header
        }
        if (check != TraceCheck::Ok && check != TraceCheck::Skipped) {
            return check;
        }
        // The check has found L to be at least 20 and no more than rest holds, so the loop
        // advances and subspan stays in range.
        const std::uint32_t nLength = ReadTraceRecordHeader(rest).nLength;
        if (check == TraceCheck::Ok) {
            onRecord(rest.first(nLength));
        }
        rest = rest.subspan(nLength);
    }
}

std::array<std::uint8_t, kTraceFileHeaderSize> BuildTraceFileHeader(const TraceLogTime& time) {
    std::array<std::uint8_t, kTraceFileHeaderSize> header{};
    // The text takes bytes 0-46; snprintf bounds it, should a field ever be out of range.
    char szText[kTraceFileHeaderSize + 1] = {};
    std::snprintf(szText, sizeof szText, "%s%.2d/%.2d/%.2d %.2d:%.2d:%.2d\n\x1A", kTraceSignature, time.nDay,
                  time.nMonth, time.nYear % 100, time.nHour, time.nMinute, time.nSecond);
    // 28 signature characters, 17 of date and time, the line feed and 0x1A make 47. Byte 47 keeps
    // its initial zero, and the two 16-bit values follow at 48 and 50, low byte first.
    constexpr std::size_t kTextSize = 47;
    std::memcpy(header.data(), szText, std::min(std::strlen(szText), kTextSize));
    header[48] = 0x00;
    header[49] = 0x01;  // 16-bit 0x0100
    header[50] = 0x03;  // 16-bit 3
    return header;
}
