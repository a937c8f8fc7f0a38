// The records of one document's trace: read whole from a saved log (LoadFile), or arriving one by
// one from a capture thread that follows the document's growing log (StartCapture, AddLiveRecord,
// StopCapture). Records are only appended, so an index names the same record for the store's
// life. The views read everything through the per-index accessors, which give a neutral value
// for an index out of range. Everything here runs on the user-interface thread.
#pragma once
#include <windows.h>

#include "CFile.h"
#include "CObject.h"
#include "CString.h"
#include "CaptureBlock.h"
#include "IeRow.h"
#include "TraceRecord.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CTraceStore : public CObject {
    DECLARE_DYNAMIC(CTraceStore)
public:
    CTraceStore();
    ~CTraceStore() override;  // stops a capture; the log file stays its document's

    // The window that receives WM_TRACE_RECORD_ARRIVED (the document's first view).
    void SetTargetWindow(HWND hWnd) { m_hWndTarget = hWnd; }
    // The document's open trace log, which the capture follows; not owned.
    void SetLogFile(CFile* pFile) { m_pLogFile = pFile; }
    CFile* GetLogFile() const { return m_pLogFile; }

    // The log's full path as taken by the last StartCapture; empty without a log file.
    CString GetLogPath() const { return m_strLogPath; }
    BOOL IsCapturing() const { return m_bCapturing; }
    int GetCount() const { return static_cast<int>(m_records.size()); }

    // Starts the capture thread at the resume offset of the previous capture. FALSE, and no
    // capture, when the store has no log file or no record buffer, or the thread cannot start.
    BOOL StartCapture();
    // Stops the capture thread and waits until it has ended; nothing when no capture runs.
    BOOL StopCapture();
    // Adds the record that the capture thread holds for pBlock and returns its index; -1 when
    // the block holds no record waiting to be added (a message answered already).
    int AddLiveRecord(CaptureBlock* pBlock);
    // Reads a saved log whole; TRUE when it was read to its end. A corrupt record is reported
    // (a message box, or the standard error stream) and ends the load with FALSE.
    BOOL LoadFile(const char* pszPath);

    // Set by the document after each AddLiveRecord, and before it stops a capture.
    HANDLE GetAckEvent() const { return m_hAckEvent; }

    UINT GetHours(int nIndex) const;
    UINT GetMinutes(int nIndex) const;
    UINT GetSeconds(int nIndex) const;
    UINT GetHundredths(int nIndex) const;
    UINT GetB(int nIndex) const;
    UINT GetLN(int nIndex) const;
    UINT GetSequence(int nIndex) const;
    CString GetTypeTag(int nIndex) const;
    CString GetSource(int nIndex) const;
    CString GetAddress(int nIndex) const;
    CString GetFrameType(int nIndex) const;
    CString GetPF(int nIndex) const;
    CString GetNS(int nIndex) const;
    CString GetNR(int nIndex) const;
    CString GetCRV(int nIndex) const;
    CString GetMessage(int nIndex) const;
    CString GetL1Event(int nIndex) const;
    CString GetL1State(int nIndex) const;
    // Out of range: strOut is left as it is and the result is FALSE.
    BOOL FormatHex(int nIndex, CString& strOut);
    BOOL HasLayer3(int nIndex) const;
    int GetIECount(int nIndex) const;
    // Element row nRow of record nIndex, or nullptr.
    const CIeRow* GetIE(int nIndex, int nRow) const;

private:
    CTraceRecord* RecordAt(int nIndex) const;
    // Builds the record of a checked file record and appends it; its index, or -1.
    int AppendRecord(std::span<const std::uint8_t> record);

    HWND m_hWndTarget = nullptr;
    HANDLE m_hAckEvent;
    HANDLE m_hStopEvent;
    HANDLE m_hExitedEvent;
    std::unique_ptr<CaptureBlock> m_pBlock;
    std::unique_ptr<std::uint8_t[]> m_pRecordBuffer;
    CFile* m_pLogFile = nullptr;
    CString m_strLogPath;
    BOOL m_bCapturing = FALSE;
    std::vector<std::unique_ptr<CTraceRecord>> m_records;
    HANDLE m_hThread = nullptr;
};
