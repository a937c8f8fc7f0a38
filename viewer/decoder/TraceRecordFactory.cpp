/*
 * Turns the bytes of one file record into a decoded object of the class for its type, or a null
 * pointer when CheckTraceRecord does not find it Ok, skipped types included.
 */
#include "TraceRecordFactory.h"

#include "AscRecord.h"
#include "DchRecord.h"
#include "HexRecord.h"
#include "L1Record.h"
#include "TraceLogFormat.h"

#include <algorithm>

std::unique_ptr<CTraceRecord> BuildTraceRecord(std::span<const std::uint8_t> record) {
    if (CheckTraceRecord(record) != TraceCheck::Ok) {
        return nullptr;
    }
    const TraceRecordHeader header = ReadTraceRecordHeader(record);
    record = record.first(header.nLength);
    const std::span<const std::uint8_t> payload = CheckedTraceRecordPayload(record);
    const auto nPayload = static_cast<std::uint32_t>(payload.size());

    std::unique_ptr<CTraceRecord> pRecord;
    switch (header.nType) {
        case kTraceAsciiRecord:
            pRecord = std::make_unique<CAscRecord>(nPayload);
            break;
        case kTraceHexRecord:
            pRecord = std::make_unique<CHexRecord>(nPayload);
            break;
        case kTraceDChannelRecord:
            pRecord = std::make_unique<CDchRecord>(nPayload);
            break;
        // Only Layer 1 is left here, since the check returns Ok for no type but 1, 2, 3 and 7.
        default:
            pRecord = std::make_unique<CL1Record>();
            break;
    }
    // The payload goes in before Decode, because text decoding reads the object's own copy.
    pRecord->AppendPayload(payload);
    pRecord->Decode(record, kTraceDecodeFlags);
    TraceRecordPrefix prefix{};
    // The shortest record that passes has 24 bytes, so the prefix is always there to copy.
    std::copy_n(record.begin(), prefix.size(), prefix.begin());
    pRecord->SetHeader(prefix);
    return pRecord;
}
