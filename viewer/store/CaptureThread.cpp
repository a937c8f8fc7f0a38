#include "CaptureBlock.h"

#include "CaptureFileSource.h"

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

void FollowLog(CaptureSource& source, CaptureBlock& block) {
    // A record of the previous capture whose message is still queued owns the buffer until it
    // has been added; reading resumes behind it then.
    if (!AwaitRecordAdded(block)) {
        return;
    }
    source.SeekTo(block.m_nResumeOffset);
    // No pause between passes: at the end of the file the reads return nothing and the next
    // pass starts at once.
    while (!block.m_bStopRequested.load()) {
        if (ReadNextRecord(source, block) != CapturePass::Record) {
            continue;
        }
        // An acknowledgement left set from before cannot answer this record: only the in-flight
        // flag, cleared by AddLiveRecord, ends the wait below.
        block.m_bRecordInFlight.store(true);
        if (!PostMessageA(block.m_hWndTarget, WM_TRACE_RECORD_ARRIVED, reinterpret_cast<WPARAM>(&block), 0)) {
            // Nobody to tell: read the record again in the next pass.
            block.m_bRecordInFlight.store(false);
            source.SeekTo(block.m_nResumeOffset);
            continue;
        }
        if (!AwaitRecordAdded(block)) {
            return;
        }
    }
}

}  // namespace

CapturePass ReadNextRecord(CFile& file, CaptureBlock& block) {
    CCaptureFileSource source(file);
    return ReadNextRecord(source, block);
}

DWORD WINAPI CaptureThreadProc(LPVOID pParam) {
    CaptureBlock& block = *static_cast<CaptureBlock*>(pParam);
    {
        // The library keeps the log open for writing; ours is a reader of its own.
        CFile file;
        if (file.Open(block.m_strLogPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) {
            CCaptureFileSource source(file);
            FollowLog(source, block);
        } else {
            // Nothing to follow: the thread only waits to be stopped.
            WaitForSingleObject(block.m_hStopEvent, INFINITE);
        }
    }
    // The log is closed first, so that it can be renamed or deleted as soon as the stop returns.
    SetEvent(block.m_hExitedEvent);
    return 0;
}
