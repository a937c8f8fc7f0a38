// The capture thread that follows a growing trace log, and the block it shares with the record
// store. The thread reads one record at a time into the store's record buffer, posts
// WM_TRACE_RECORD_ARRIVED with the block to the target window and waits until the user-interface
// thread has added the record (CTraceStore::AddLiveRecord) and set the acknowledgement event.
#pragma once
#include <windows.h>

#include "CFile.h"
#include "CString.h"

#include <atomic>
#include <cstdint>

// Posted to the target window for every record read: wParam the CaptureBlock, lParam 0.
constexpr UINT WM_TRACE_RECORD_ARRIVED = WM_USER + 1;

struct CaptureBlock {
    // Copies of the store's events and target window, taken when a capture starts.
    HANDLE m_hStopEvent = nullptr;
    HANDLE m_hExitedEvent = nullptr;
    HANDLE m_hAckEvent = nullptr;
    HWND m_hWndTarget = nullptr;
    CString m_strLogPath;
    std::uint8_t* m_pRecordBuffer = nullptr;   // the store's, kTraceRecordMaxLength bytes
    const std::uint8_t* m_pPayload = nullptr;  // the payload of the record in the buffer
    // Where the next capture starts reading: the start of the record being read or waiting to be
    // added, and behind it once it has been added. Kept across stop and start.
    DWORD m_nResumeOffset = 0;
    DWORD m_nRecordEnd = 0;  // the offset behind the record in the buffer
    // TRUE from the post of a record until AddLiveRecord took it. Only this flag says that a
    // record was added: an acknowledgement left from a stopped capture merely wakes the thread.
    std::atomic<bool> m_bRecordInFlight{false};
    // Set together with the stop event: the thread looks here before every pass, which costs no
    // call into the system (the event is what it blocks on while a record waits).
    std::atomic<bool> m_bStopRequested{false};
};

// What one pass over the log found at the file's position.
enum class CapturePass {
    NotYet,      // the header or the record is not complete; the position is back at its start
    PassedOver,  // a record (or 16 bytes of a bad record header) that is not shown; the position is behind it
    Record,      // a record to show is in the buffer; the position is behind it
};

// One pass of the capture thread: notes the position as the resume offset, reads the file header
// when at 0, then one record into the block's buffer, judged by the format checks that the
// loader uses. Nothing behind the record's length is read.
CapturePass ReadNextRecord(CFile& file, CaptureBlock& block);

// The capture thread (parameter: the CaptureBlock). Runs until the stop event is set, then sets
// the exited event; the log is closed before.
DWORD WINAPI CaptureThreadProc(LPVOID pParam);
