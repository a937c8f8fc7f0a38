// Arbitrary bytes as a trace log: walked whole, read in blocks as the loader reads a saved log
// (which must give the walk's records and stopping check), and pass by pass by the capture
// thread's own reader as it follows the log written so far. Every record any reader accepts must
// build and decode.
#include "CaptureReader.h"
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

// The log as the capture thread sees it while the library writes it: the first nVisible bytes.
class GrowingLog : public CaptureSource {
public:
    GrowingLog(std::span<const std::uint8_t> file, std::size_t nVisible)
        : m_file(file), m_nVisible(nVisible) {}

    std::size_t Read(std::uint8_t* pDest, std::size_t nCount) override {
        const std::size_t n = std::min(nCount, m_nVisible - m_nPosition);
        std::memcpy(pDest, m_file.data() + m_nPosition, n);
        m_nPosition += n;
        return n;
    }
    std::uint32_t GetPosition() override { return static_cast<std::uint32_t>(m_nPosition); }
    void SeekTo(std::uint32_t nOffset) override {
        if (nOffset > m_nVisible) {
            std::abort();  // a move beyond what was read
        }
        m_nPosition = nOffset;
    }
    bool Grow(std::size_t nStep) {
        if (m_nVisible == m_file.size()) {
            return false;
        }
        m_nVisible = std::min(m_file.size(), m_nVisible + nStep);
        return true;
    }

private:
    std::span<const std::uint8_t> m_file;
    std::size_t m_nVisible;
    std::size_t m_nPosition = 0;
};

struct Pass {
    CapturePass pass;
    std::uint32_t nStart;
    std::uint32_t nEnd;
    bool operator==(const Pass&) const = default;
};

// The capture thread's passes (ReadNextRecord itself) while the file grows by nStep bytes
// whenever a pass finds nothing complete, to the file's end. Checks every pass: the position
// stays within what is written, a cut record leaves it at the record's start, a record handed
// over is the file's bytes at the resume offset, whole, accepted by the format checks, with its
// payload inside the buffer, and it builds and decodes.
std::vector<Pass> FollowLikeTheCaptureThread(std::span<const std::uint8_t> file, std::size_t nVisible,
                                             std::size_t nStep,
                                             std::vector<std::span<const std::uint8_t>>* pRecords) {
    std::vector<std::uint8_t> buffer(kTraceRecordMaxLength);
    CaptureCursor cursor;
    cursor.m_pRecordBuffer = buffer.data();
    GrowingLog log(file, nVisible);
    std::vector<Pass> passes;
    for (;;) {
        const std::uint32_t nBefore = log.GetPosition();
        const CapturePass pass = ReadNextRecord(log, cursor);
        const std::uint32_t nAfter = log.GetPosition();
        if (cursor.m_nResumeOffset != nBefore) {
            std::abort();  // the resume offset is not where the pass began
        }
        if (pass == CapturePass::NotYet) {
            if (nAfter != nBefore) {
                std::abort();  // an incomplete record not read again from its start
            }
            if (!log.Grow(nStep)) {
                return passes;
            }
            continue;
        }
        if (nAfter <= nBefore) {
            std::abort();  // a pass that finds something must move on
        }
        if (pass == CapturePass::Record) {
            const std::size_t nFrom = nBefore == 0 ? kTraceFileHeaderSize : nBefore;
            const std::span<const std::uint8_t> record(buffer.data(), nAfter - nFrom);
            if (cursor.m_nRecordEnd != nAfter || record.size() < kTraceRecordHeaderSize ||
                ReadTraceRecordHeader(record).nLength != record.size() ||
                CheckTraceRecord(record) != TraceCheck::Ok ||
                std::memcmp(record.data(), file.data() + nFrom, record.size()) != 0) {
                std::abort();  // a record handed over that is not whole, not the file's or not sound
            }
            const std::span<const std::uint8_t> payload = TraceRecordPayload(record);
            if (cursor.m_pPayload != payload.data() || payload.data() < record.data() ||
                payload.data() + payload.size() > record.data() + record.size()) {
                std::abort();  // a payload outside the record
            }
            ShowRecord(record);
            if (pRecords != nullptr) {
                pRecords->push_back(file.subspan(nFrom, record.size()));
            }
        }
        passes.push_back({pass, nBefore, nAfter});
    }
}

// Following the finished file and following it while it grows must find the same records and
// pass over the same bytes; the records the loader's walk shows before it stops come first.
void FollowTheGrowingLog(std::span<const std::uint8_t> file) {
    std::vector<std::span<const std::uint8_t>> followed;
    const std::vector<Pass> whole = FollowLikeTheCaptureThread(file, file.size(), 1, &followed);
    const std::size_t nStep = file.empty() ? 1 : 1 + file[0] % 97u;
    const std::size_t nVisible = file.size() < 2 ? 0 : file[1] % 64u;
    if (FollowLikeTheCaptureThread(file, std::min(nVisible, file.size()), nStep, nullptr) != whole) {
        std::abort();  // a growing log read otherwise than the finished one
    }
    std::vector<std::span<const std::uint8_t>> walked;
    ScanTraceLog(file, [&](std::span<const std::uint8_t> record) { walked.push_back(record); });
    if (walked.size() > followed.size()) {
        std::abort();  // a record the loader shows and the capture thread does not
    }
    for (std::size_t i = 0; i < walked.size(); ++i) {
        if (walked[i].data() != followed[i].data() || walked[i].size() != followed[i].size()) {
            std::abort();  // another record than the loader's
        }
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
    FollowTheGrowingLog(file);
    return 0;
}
