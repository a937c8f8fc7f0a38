// Arbitrary bytes as a trace log: read whole as the loader reads a saved log, and pass by pass
// as the capture thread follows a growing one. Every record either reader accepts must build
// and decode.
#include "FuzzChecks.h"
#include "TraceLogFormat.h"
#include "TraceRecordFactory.h"

#include <cstdint>
#include <cstdlib>

namespace {

void ShowRecord(std::span<const std::uint8_t> record) {
    auto pRecord = BuildTraceRecord(record);
    if (pRecord == nullptr) {
        std::abort();  // an accepted record that does not build
    }
    CheckDecodedRecord(*pRecord, pRecord->GetPayloadLength());
}

// The capture thread's passes over a file that does not grow: it ends where a record is not
// complete yet.
void FollowLikeTheCaptureThread(std::span<const std::uint8_t> file) {
    std::size_t nPosition = std::min(file.size(), kTraceFileHeaderSize);
    for (;;) {
        const std::span<const std::uint8_t> rest = file.subspan(nPosition);
        const TraceCheck headerCheck = CheckTraceRecordHeader(rest);
        if (headerCheck == TraceCheck::HeaderCut) {
            return;
        }
        if (headerCheck != TraceCheck::Ok) {
            nPosition += kTraceRecordHeaderSize;  // the next pass starts behind the header
            continue;
        }
        const TraceCheck check = CheckTraceRecord(rest);
        if (check == TraceCheck::BodyCut) {
            return;
        }
        if (check == TraceCheck::Ok) {
            ShowRecord(rest);
        }
        nPosition += ReadTraceRecordHeader(rest).nLength;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
    const std::span<const std::uint8_t> file(pData, nSize);
    ScanTraceLog(file, ShowRecord);
    FollowLikeTheCaptureThread(file);
    return 0;
}
