// The capture thread that follows a growing trace log, and the block it shares with the record
// store. The thread reads one record at a time into the store's record buffer, posts
// WM_TRACE_RECORD_ARRIVED with the block to the target window and waits until the user-interface
// thread has added the record (CTraceStore::AddLiveRecord) and set the acknowledgement event.
#pragma once
#include <windows.h>

#include "CFile.h"
#include "CString.h"
#include "CaptureReader.h"

#include <atomic>
#include <cstdint>

// Posted to the target window for every record read: wParam the CaptureBlock, lParam 0.
constexpr UINT WM_TRACE_RECORD_ARRIVED = WM_USER + 1;

// The cursor part (record buffer, payload, resume offset, record end) is what the portable
// ReadNextRecord fills.
struct CaptureBlock : CaptureCursor {
    // Copies of the store's events and target window, taken when a capture starts.
    HANDLE m_hStopEvent = nullptr;
    HANDLE m_hExitedEvent = nullptr;
    HANDLE m_hAckEvent = nullptr;
    HWND m_hWndTarget = nullptr;
    CString m_strLogPath;
    // TRUE from the post of a record until AddLiveRecord took it. Only this flag says that a
    // record was added: an acknowledgement left from a stopped capture merely wakes the thread.
    std::atomic<bool> m_bRecordInFlight{false};
    // Set together with the stop event: the thread looks here before every pass, which costs no
    // call into the system (the event is what it blocks on while a record waits).
    std::atomic<bool> m_bStopRequested{false};
};

// One pass of the capture thread over the open log (ReadNextRecord of CaptureReader.h through
// the file's reads and position).
CapturePass ReadNextRecord(CFile& file, CaptureBlock& block);

// The capture thread (parameter: the CaptureBlock). Runs until the stop event is set, then sets
// the exited event; the log is closed before.
DWORD WINAPI CaptureThreadProc(LPVOID pParam);
