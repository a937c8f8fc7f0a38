#include "CaptureBlock.h"

#include "TraceLogFormat.h"

#include <array>
#include <span>

namespace {

// Waits until the record in flight, if any, has been added by the user-interface thread; FALSE
// when the capture is stopped first. The buffer is not touched before this returns TRUE.
bool AwaitRecordAdded(CaptureBlock& block) {
    const HANDLE events[] = {block.m_hAckEvent, block.m_hStopEvent};
    while (block.m_bRecordInFlight.load()) {
        if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0) {
            return false;
        }
        ResetEvent(block.m_hAckEvent);
    }
    return true;
}

void FollowLog(CFile& file, CaptureBlock& block) {
    // A record of the previous capture whose message is still queued owns the buffer until it
    // has been added; reading resumes behind it then.
    if (!AwaitRecordAdded(block)) {
        return;
    }
    file.Seek(static_cast<LONG>(block.m_nResumeOffset), CFile::begin);
    // No pause between passes: at the end of the file the reads return nothing and the next
    // pass starts at once.
    while (!block.m_bStopRequested.load()) {
        if (ReadNextRecord(file, block) != CapturePass::Record) {
            continue;
        }
        // An acknowledgement left set from before cannot answer this record: only the in-flight
        // flag, cleared by AddLiveRecord, ends the wait below.
        block.m_bRecordInFlight.store(true);
        if (!PostMessageA(block.m_hWndTarget, WM_TRACE_RECORD_ARRIVED, reinterpret_cast<WPARAM>(&block), 0)) {
            // Nobody to tell: read the record again in the next pass.
            block.m_bRecordInFlight.store(false);
            file.Seek(static_cast<LONG>(block.m_nResumeOffset), CFile::begin);
            continue;
        }
        if (!AwaitRecordAdded(block)) {
            return;
        }
    }
}

}  // namespace

CapturePass ReadNextRecord(CFile& file, CaptureBlock& block) {
    const DWORD nStart = file.GetPosition();
    block.m_nResumeOffset = nStart;
    if (nStart == 0) {
        // The file header; what it says does not matter here.
        std::array<std::uint8_t, kTraceFileHeaderSize> header{};
        if (file.Read(header.data(), header.size()) < header.size()) {
            file.SeekToBegin();
            return CapturePass::NotYet;
        }
    }
    std::uint8_t* pBuffer = block.m_pRecordBuffer;
    if (file.Read(pBuffer, kTraceRecordHeaderSize) < kTraceRecordHeaderSize) {
        file.Seek(static_cast<LONG>(nStart), CFile::begin);
        return CapturePass::NotYet;  // the library has not finished the record
    }
    const std::span<const std::uint8_t> header(pBuffer, kTraceRecordHeaderSize);
    if (CheckTraceRecordHeader(header) != TraceCheck::Ok) {
        return CapturePass::PassedOver;  // the next pass starts behind these 16 bytes
    }
    const std::uint32_t nLength = ReadTraceRecordHeader(header).nLength;
    const UINT nBody = nLength - kTraceRecordHeaderSize;
    if (file.Read(pBuffer + kTraceRecordHeaderSize, nBody) < nBody) {
        file.Seek(static_cast<LONG>(nStart), CFile::begin);
        return CapturePass::NotYet;
    }
    const std::span<const std::uint8_t> record(pBuffer, nLength);
    if (CheckTraceRecord(record) != TraceCheck::Ok) {
        return CapturePass::PassedOver;  // a bad record, or one of a type that is not shown
    }
    block.m_pPayload = TraceRecordPayload(record).data();
    block.m_nRecordEnd = file.GetPosition();
    return CapturePass::Record;
}

DWORD WINAPI CaptureThreadProc(LPVOID pParam) {
    CaptureBlock& block = *static_cast<CaptureBlock*>(pParam);
    {
        // The library keeps the log open for writing; ours is a reader of its own.
        CFile file;
        if (file.Open(block.m_strLogPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) {
            FollowLog(file, block);
        } else {
            // Nothing to follow: the thread only waits to be stopped.
            WaitForSingleObject(block.m_hStopEvent, INFINITE);
        }
    }
    // The log is closed first, so that it can be renamed or deleted as soon as the stop returns.
    SetEvent(block.m_hExitedEvent);
    return 0;
}
