#include "TraceStore.h"

#include "AfxGlobals.h"
#include "TraceLogFormat.h"
#include "TraceLogReader.h"
#include "TraceRecordFactory.h"
#include "resource.h"

#include <cstdio>
#include <new>

IMPLEMENT_DYNAMIC(CTraceStore, CObject)

namespace {

HANDLE NewManualResetEvent() {
    return CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

// A corrupt record ends the load with its message; the broken ASCII rule is only noted on the
// standard error stream.
void ReportLoadFailure(TraceCheck check) {
    const char* pszText = TraceCheckText(check);
    if (check == TraceCheck::BadAsciiRecord) {
        std::fprintf(stderr, "%s\n", pszText);
        std::fflush(stderr);
        return;
    }
    AfxMessageBox(pszText);
}

}  // namespace

CTraceStore::CTraceStore()
    : m_hAckEvent(NewManualResetEvent()),
      m_hStopEvent(NewManualResetEvent()),
      m_hExitedEvent(NewManualResetEvent()),
      m_pBlock(std::make_unique<CaptureBlock>()),
      m_pRecordBuffer(new (std::nothrow) std::uint8_t[kTraceRecordMaxLength]) {
    if (!m_pRecordBuffer) {
        AfxMessageBox("Unable to allocate memory");
    }
}

CTraceStore::~CTraceStore() {
    StopCapture();
    m_records.clear();
    m_pRecordBuffer.reset();
    m_pBlock.reset();
    CloseHandle(m_hAckEvent);
    CloseHandle(m_hStopEvent);
    CloseHandle(m_hExitedEvent);
}

BOOL CTraceStore::StartCapture() {
    // Without a log there is nothing to follow, and without a buffer nowhere to read to.
    if (m_bCapturing || !m_pLogFile || !m_pRecordBuffer) {
        return FALSE;
    }
    CaptureBlock& block = *m_pBlock;
    block.m_hStopEvent = m_hStopEvent;
    block.m_hExitedEvent = m_hExitedEvent;
    block.m_hAckEvent = m_hAckEvent;
    block.m_hWndTarget = m_hWndTarget;
    block.m_pRecordBuffer = m_pRecordBuffer.get();
    // A new log (the document opened its adapter again) is followed from its start; the resume
    // offset belongs to the log it was taken in.
    if (!m_strLogPath.IsEmpty() && m_strLogPath != m_pLogFile->GetFilePath()) {
        block.m_nResumeOffset = 0;
        block.m_nRecordEnd = 0;
    }
    m_strLogPath = m_pLogFile->GetFilePath();
    block.m_strLogPath = m_strLogPath;
    block.m_bStopRequested.store(false);
    // An acknowledgement given while no capture ran answers nothing of the new one.
    ResetEvent(m_hAckEvent);

    DWORD nThreadId = 0;
    m_hThread = CreateThread(nullptr, 0, CaptureThreadProc, &block, CREATE_SUSPENDED, &nThreadId);
    if (!m_hThread) {
        return FALSE;
    }
    SetThreadPriority(m_hThread, THREAD_PRIORITY_IDLE);
    ResumeThread(m_hThread);
    m_bCapturing = TRUE;
    return TRUE;
}

BOOL CTraceStore::StopCapture() {
    if (!m_bCapturing) {
        return TRUE;
    }
    m_pBlock->m_bStopRequested.store(true);
    SetEvent(m_hAckEvent);  // releases a thread that waits for an answer
    SetEvent(m_hStopEvent);
    if (WaitForSingleObject(m_hExitedEvent, INFINITE) == WAIT_OBJECT_0) {
        m_bCapturing = FALSE;
        WaitForSingleObject(m_hThread, INFINITE);  // it only returns after the exited event
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    ResetEvent(m_hAckEvent);
    ResetEvent(m_hStopEvent);
    ResetEvent(m_hExitedEvent);
    return TRUE;
}

int CTraceStore::AddLiveRecord(CaptureBlock* pBlock) {
    // The thread waits, and leaves the buffer alone, until the in-flight flag is cleared. After
    // a stop the record may still be in flight; it is added here once, and the next capture
    // resumes behind it.
    if (pBlock != m_pBlock.get() || !pBlock->m_bRecordInFlight.load()) {
        return -1;
    }
    const int nIndex = AppendRecord({pBlock->m_pRecordBuffer, kTraceRecordMaxLength});
    pBlock->m_nResumeOffset = pBlock->m_nRecordEnd;
    pBlock->m_bRecordInFlight.store(false);
    return nIndex;
}

BOOL CTraceStore::LoadFile(const char* pszPath) {
    CFile file;
    if (!file.Open(pszPath, CFile::modeRead | CFile::shareExclusive | CFile::typeBinary)) {
        return FALSE;
    }
    // The file is read in large blocks; the records and the record a corrupt log stops at are
    // those of reading it record by record.
    TraceLogReader reader([&file](std::uint8_t* pDest, std::size_t nCount) -> std::size_t {
        return file.Read(pDest, static_cast<UINT>(nCount));
    });
    if (!reader.IsReady()) {
        AfxMessageBox("failed to malloc!");
        return FALSE;
    }
    if (reader.ReadFileHeader() != TraceCheck::Ok) {
        AfxMessageBox(IDS_NOT_A_LOG_FILE);
        return FALSE;
    }
    for (;;) {
        std::span<const std::uint8_t> record;
        const TraceCheck check = reader.ReadRecord(record);
        switch (check) {
            case TraceCheck::HeaderCut:
                return TRUE;  // the end of the log, also inside a record header
            case TraceCheck::Ok:
                AppendRecord(record);
                break;
            default:
                ReportLoadFailure(check);
                return FALSE;
        }
    }
}

int CTraceStore::AppendRecord(std::span<const std::uint8_t> record) {
    std::unique_ptr<CTraceRecord> pRecord = BuildTraceRecord(record);
    if (!pRecord) {
        return -1;
    }
    m_records.push_back(std::move(pRecord));
    return GetCount() - 1;
}

CTraceRecord* CTraceStore::RecordAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount()) {
        return nullptr;
    }
    return m_records[static_cast<std::size_t>(nIndex)].get();
}

UINT CTraceStore::GetHours(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetHours() : 0;
}

UINT CTraceStore::GetMinutes(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetMinutes() : 0;
}

UINT CTraceStore::GetSeconds(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetSeconds() : 0;
}

UINT CTraceStore::GetHundredths(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetHundredths() : 0;
}

UINT CTraceStore::GetB(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetB() : 0;
}

UINT CTraceStore::GetLN(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetLN() : 0;
}

UINT CTraceStore::GetSequence(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetSequence() : 0;
}

CString CTraceStore::GetTypeTag(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetTypeTag() : CString();
}

CString CTraceStore::GetSource(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetSource() : CString();
}

CString CTraceStore::GetAddress(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetAddress() : CString();
}

CString CTraceStore::GetFrameType(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetFrameType() : CString();
}

CString CTraceStore::GetPF(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetPF() : CString();
}

CString CTraceStore::GetNS(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetNS() : CString();
}

CString CTraceStore::GetNR(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetNR() : CString();
}

CString CTraceStore::GetCRV(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetCRV() : CString();
}

CString CTraceStore::GetMessage(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetMessage() : CString();
}

CString CTraceStore::GetL1Event(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetL1Event() : CString();
}

CString CTraceStore::GetL1State(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetL1State() : CString();
}

BOOL CTraceStore::FormatHex(int nIndex, CString& strOut) {
    CTraceRecord* p = RecordAt(nIndex);
    return p ? p->FormatHex(strOut) : FALSE;
}

BOOL CTraceStore::HasLayer3(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->HasLayer3() : FALSE;
}

int CTraceStore::GetIECount(int nIndex) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetIECount() : 0;
}

const CIeRow* CTraceStore::GetIE(int nIndex, int nRow) const {
    const CTraceRecord* p = RecordAt(nIndex);
    return p ? p->GetIE(nRow) : nullptr;
}
