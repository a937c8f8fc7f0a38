#include "CaptureReader.h"

#include "TraceLogFormat.h"

#include <array>
#include <span>

CapturePass ReadNextRecord(CaptureSource& source, CaptureCursor& cursor) {
    const std::uint32_t nStart = source.GetPosition();
    cursor.m_nResumeOffset = nStart;
    if (nStart == 0) {
        // The file header; what it says does not matter here.
        std::array<std::uint8_t, kTraceFileHeaderSize> header{};
        if (source.Read(header.data(), header.size()) < header.size()) {
            source.SeekTo(0);
            return CapturePass::NotYet;
        }
    }
    std::uint8_t* pBuffer = cursor.m_pRecordBuffer;
    if (source.Read(pBuffer, kTraceRecordHeaderSize) < kTraceRecordHeaderSize) {
        source.SeekTo(nStart);
        return CapturePass::NotYet;  // the library has not finished the record
    }
    const std::span<const std::uint8_t> header(pBuffer, kTraceRecordHeaderSize);
    if (CheckTraceRecordHeader(header) != TraceCheck::Ok) {
        return CapturePass::PassedOver;  // the next pass starts behind these 16 bytes
    }
    const std::uint32_t nLength = ReadTraceRecordHeader(header).nLength;
    const std::size_t nBody = nLength - kTraceRecordHeaderSize;
    if (source.Read(pBuffer + kTraceRecordHeaderSize, nBody) < nBody) {
        source.SeekTo(nStart);
        return CapturePass::NotYet;
    }
    const std::span<const std::uint8_t> record(pBuffer, nLength);
    if (CheckTraceRecord(record) != TraceCheck::Ok) {
        return CapturePass::PassedOver;  // a bad record, or one of a type that is not shown
    }
    cursor.m_pPayload = TraceRecordPayload(record).data();
    cursor.m_nRecordEnd = source.GetPosition();
    return CapturePass::Record;
}
