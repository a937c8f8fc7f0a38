// Arbitrary D-channel frames through Decode: the first input byte is the record's direction
// byte, the rest the frame. The frame is decoded as the store builds its record, and the raw
// input is also handed to every record class as if it were a whole file record, with whatever
// frame length it claims.
#include "AscRecord.h"
#include "DchRecord.h"
#include "FuzzChecks.h"
#include "L1Record.h"
#include "TraceLogFormat.h"
#include "TraceRecordFactory.h"

#include <cstdint>
#include <vector>

namespace {

void PutLe32(std::vector<std::uint8_t>& bytes, std::size_t nOffset, std::uint32_t nValue) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[nOffset + i] = static_cast<std::uint8_t>(nValue >> (8 * i));
    }
}

// The file record of a D-channel frame of at most 280 octets.
std::vector<std::uint8_t> DchRecord(std::uint8_t direction, std::span<const std::uint8_t> frame) {
    std::vector<std::uint8_t> record(kTraceFrameOffset);
    record[4] = kTraceDChannelRecord;
    record[kTraceDirectionOffset] = direction;
    PutLe32(record, kTraceFrameLengthOffset, static_cast<std::uint32_t>(frame.size()));
    record.insert(record.end(), frame.begin(), frame.end());
    record.resize(record.size() + 4);
    const auto nLength = static_cast<std::uint32_t>(record.size());
    PutLe32(record, 0, nLength);
    PutLe32(record, nLength - 4, nLength);
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
    const std::span<const std::uint8_t> input(pData, nSize);
    if (!input.empty()) {
        const auto frame = input.subspan(1).first(std::min<std::size_t>(nSize - 1, kTraceMaxFrameLength));
        auto pRecord = BuildTraceRecord(DchRecord(input[0], frame));
        if (pRecord == nullptr) {
            std::abort();  // every frame of up to 280 octets makes a record
        }
        CheckDecodedRecord(*pRecord, frame.size());
    }

    const std::size_t nClaimed = nSize > kTraceFrameOffset ? nSize - kTraceFrameOffset : 0;
    CDchRecord dch(static_cast<std::uint32_t>(nClaimed));
    dch.AppendPayload(input.subspan(std::min(nSize, kTraceFrameOffset)));
    dch.Decode(input, kTraceDecodeFlags);
    CheckDecodedRecord(dch, nClaimed);

    CL1Record layer1;
    layer1.Decode(input, kTraceDecodeFlags);
    CAscRecord text(static_cast<std::uint32_t>(nSize));
    text.AppendPayload(input);
    text.Decode(input, kTraceDecodeFlags);
    CheckDecodedRecord(text, nSize);
    return 0;
}
