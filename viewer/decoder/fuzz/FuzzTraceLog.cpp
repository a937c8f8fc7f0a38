// Arbitrary bytes as a trace log: walked whole, read in blocks as the loader reads a saved log
// (which must give the walk's records and stopping check), and pass by pass as the capture
// thread follows a growing one. Every record any reader accepts must build and decode.
#include "FuzzChecks.h"
#include "TraceLogFormat.h"
#include "TraceLogReader.h"
#include "TraceRecordFactory.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// The loader's reading in blocks, the reads falling where the file's last byte says, against the
// walk over the whole file.
void ReadLikeTheLoader(std::span<const std::uint8_t> file) {
    std::vector<std::span<const std::uint8_t>> walked;
    const TraceCheck walkCheck =
        ScanTraceLog(file, [&](std::span<const std::uint8_t> record) { walked.push_back(record); });
    const std::size_t nChunk = file.empty() ? 1 : 1 + file.back() * 37u;
    std::size_t nPosition = 0;
    TraceLogReader reader(
        [&](std::uint8_t* pDest, std::size_t nCount) {
            const std::size_t n = std::min({nCount, nChunk, file.size() - nPosition});
            std::memcpy(pDest, file.data() + nPosition, n);
            nPosition += n;
            return n;
        },
        file.size() % 2 == 0 ? 0 : TraceLogReader::kDefaultBlockSize);
    TraceCheck check = reader.ReadFileHeader();
    std::size_t nRecords = 0;
    while (check == TraceCheck::Ok) {
        std::span<const std::uint8_t> record;
        check = reader.ReadRecord(record);
        if (check == TraceCheck::HeaderCut) {
            check = TraceCheck::Ok;
            break;
        }
        if (check != TraceCheck::Ok) {
            break;
        }
        if (nRecords >= walked.size() || record.size() != walked[nRecords].size() ||
            std::memcmp(record.data(), walked[nRecords].data(), record.size()) != 0) {
            std::abort();  // a record the walk does not give at this place
        }
        ++nRecords;
    }
    if (check != walkCheck || nRecords != walked.size()) {
        std::abort();  // another stopping check or record than the walk's
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
    const std::span<const std::uint8_t> file(pData, nSize);
    ScanTraceLog(file, ShowRecord);
    ReadLikeTheLoader(file);
    FollowLikeTheCaptureThread(file);
    return 0;
}
