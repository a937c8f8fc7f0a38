#include "FerrinTrcDoc.h"

#include "AfxGlobals.h"
#include "AfxRes.h"
#include "CCmdUI.h"
#include "CFileDialog.h"
#include "CView.h"
#include "CWaitCursor.h"
#include "CPropertySheet.h"
#include "CWinApp.h"
#include "NewTraceLog.h"
#include "PlatformId.h"
#include "TraceLogFormat.h"
#include "TraceOptionsPage.h"
#include "ViewOptionsPage.h"
#include "ViewerShell.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CFerrinTrcDoc, CDocument)

BEGIN_MESSAGE_MAP(CFerrinTrcDoc, CDocument)
    ON_COMMAND(ID_TRACE_START, StartTrace)
    ON_UPDATE_COMMAND_UI(ID_TRACE_START, OnUpdateStartTrace)
    ON_COMMAND(ID_TRACE_STOP, StopTrace)
    ON_UPDATE_COMMAND_UI(ID_TRACE_STOP, OnUpdateStopTrace)
    ON_COMMAND(ID_FILE_OPEN, ReopenDevice)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateReopenDevice)
    ON_COMMAND(ID_VIEW_OPTIONS, OnOptions)
END_MESSAGE_MAP()

namespace {

const char kLogFilter[] = "Log files (*.log)|*.log|All files (*.*)|*.*||";

CString LoadText(UINT nId) {
    CString strText;
    AfxLoadString(nId, strText);
    return strText;
}

void DeleteLog(const char* pszPath) {
    if (!DeleteFileA(pszPath)) AfxMessageBox("Error removing file");
}

}  // namespace

CFerrinTrcDoc::CFerrinTrcDoc() : m_pTraceStore(new CTraceStore) {}

CFerrinTrcDoc::~CFerrinTrcDoc() {
    delete m_pTraceStore;
    delete m_pTraceLogFile;
}

CViewerShell* CFerrinTrcDoc::Shell() const { return dynamic_cast<CViewerShell*>(AfxGetApp()); }

void CFerrinTrcDoc::SetTraceText(const CString& strText) const {
    if (CViewerShell* pShell = Shell()) pShell->SetStatusText(strText);
}

BOOL CFerrinTrcDoc::CreateTraceLog() {
    // The earlier log (a re-open) is closed and stays on disk as it was.
    delete m_pTraceLogFile;
    m_pTraceLogFile = new CFile;
    if (!CreateTraceLogFile(*m_pTraceLogFile)) {
        delete m_pTraceLogFile;
        m_pTraceLogFile = nullptr;
        m_pTraceStore->SetLogFile(nullptr);
        return FALSE;
    }
    m_pTraceStore->SetLogFile(m_pTraceLogFile);
    return TRUE;
}

HANDLE CFerrinTrcDoc::GetTraceLogHandle() const {
    return m_pTraceLogFile != nullptr ? m_pTraceLogFile->m_hFile : INVALID_HANDLE_VALUE;
}

int CFerrinTrcDoc::ChooseAdapter(const CString* pNames, int nCount) {
    CViewerShell* pShell = Shell();
    return pShell != nullptr ? pShell->ChooseAdapter(pNames, nCount) : -1;
}

void CFerrinTrcDoc::SetSessionPathName(const CString& strName) { SetPathName(strName); }

void CFerrinTrcDoc::SetPathName(const char* lpszPathName, BOOL bAddToMRU) {
    if (!m_strOpenedWith.IsEmpty() && m_strOpenedWith == lpszPathName) return;
    CDocument::SetPathName(lpszPathName, bAddToMRU);
}

BOOL CFerrinTrcDoc::OnOpenDocument(const char* lpszPathName) {
    m_strOpenedWith = lpszPathName;
    m_bCardStatusShown = FALSE;
    CString strError;
    if (!RegisterAndOpen(strError)) {
        if (!strError.IsEmpty()) AfxMessageBox(strError);
        return FALSE;
    }
    DWORD nPlatformId = 0;
    if (!GetPlatformId(nPlatformId)) {
        AfxMessageBox("FATAL - Cannot determine Platform Version");
        return FALSE;
    }
    if (nPlatformId != VER_PLATFORM_WIN32_WINDOWS && nPlatformId != VER_PLATFORM_WIN32_NT) {
        AfxMessageBox("FATAL - Unsupported Platform Version");
        return FALSE;
    }
    return TRUE;
}

void CFerrinTrcDoc::ReopenDevice() {
    if (IsOpen()) return;
    CString strError;
    if (!RegisterAndOpen(strError) && !strError.IsEmpty()) AfxMessageBox(strError);
}

void CFerrinTrcDoc::OnUpdateReopenDevice(CCmdUI* pCmdUI) { pCmdUI->Enable(!IsOpen()); }

void CFerrinTrcDoc::OnUpdateStartTrace(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_pTraceStore->IsCapturing());
}

void CFerrinTrcDoc::OnUpdateStopTrace(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pTraceStore->IsCapturing());
}

void CFerrinTrcDoc::StartTrace() {
    if (m_pTraceStore->GetCount() > 0) UpdateAllViews(nullptr, kHintTraceRestarted, nullptr);
    POSITION pos = GetFirstViewPosition();
    m_pFirstView = pos != nullptr ? GetNextView(pos) : nullptr;
    m_pTraceStore->SetTargetWindow(m_pFirstView != nullptr ? m_pFirstView->GetSafeHwnd() : nullptr);
    CString strError;
    if (!TraceEnable(strError)) {
        AfxMessageBox("Could not start trace.");
        return;
    }
    // Without a trace log there is nothing to follow: tracing is switched off again.
    if (!m_pTraceStore->StartCapture()) {
        TraceDisable(strError);
        AfxMessageBox("Could not start trace.");
        return;
    }
    SetTraceText("TRACE: Reading from " + m_pTraceStore->GetLogPath());
}

void CFerrinTrcDoc::StopTrace() {
    CWaitCursor wait;
    CString strError;
    TraceDisable(strError);
    m_pTraceStore->StopCapture();
    SetTraceText("TRACE: Stopped reading from log file " + m_pTraceStore->GetLogPath());
}

BOOL CFerrinTrcDoc::RecordArrived(CaptureBlock* pBlock) {
    const int nIndex = m_pTraceStore->AddLiveRecord(pBlock);
    if (nIndex >= 0)
        UpdateAllViews(nullptr, kHintRecordArrived, reinterpret_cast<CObject*>(static_cast<INT_PTR>(nIndex)));
    SetEvent(m_pTraceStore->GetAckEvent());
    return TRUE;
}

BOOL CFerrinTrcDoc::AutoUpdate(int nValue) {
    if (nValue == -1) return m_bStatsAutoUpdate;
    m_bStatsAutoUpdate = nValue != 0;
    return TRUE;
}

void CFerrinTrcDoc::OnCloseDocument() {
    SetEvent(m_pTraceStore->GetAckEvent());
    StopTrace();
    CString strLogPath;
    BOOL bHadLog = FALSE;
    BOOL bDelete = FALSE;
    if (m_pTraceLogFile != nullptr) {
        bHadLog = TRUE;
        strLogPath = m_pTraceLogFile->GetFilePath();
        m_bAskBeforeSave = TRUE;
        bDelete = !m_bSaved && m_pTraceLogFile->GetLength() == kTraceFileHeaderSize;
        m_pTraceLogFile->Close();
        delete m_pTraceLogFile;
        m_pTraceLogFile = nullptr;
        m_pTraceStore->SetLogFile(nullptr);
    }
    CString strError;
    CloseDevice(strError);
    if (bHadLog) {
        if (bDelete) {
            DeleteLog(strLogPath);
        } else {
            SaveTraceLog(strLogPath);
        }
    }
    // The store goes with the document, after its views (which read it) have gone.
    if (GetChosenAdapter() >= 0) {
        if (CViewerShell* pShell = Shell()) pShell->ReleaseAdapter(GetChosenAdapter());
    }
    CDocument::OnCloseDocument();
}

void CFerrinTrcDoc::SaveTraceLog(const char* pszPath) {
    if (m_pTraceStore != nullptr && m_pTraceStore->IsCapturing()) {
        ::MessageBoxA(nullptr, LoadText(IDS_FILE_IN_USE), LoadText(IDS_WARNING), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (m_bAskBeforeSave && AfxMessageBox(IDS_SAVE_TRACE_LOG, MB_YESNO) != IDYES) {
        DeleteLog(pszPath);
        return;
    }
    CFileDialog dialog(FALSE, "log", pszPath, OFN_PATHMUSTEXIST, kLogFilter);
    if (dialog.DoModal() != IDOK) {
        DeleteLog(pszPath);
        return;
    }
    CString strChosen = dialog.GetPathName();
    CString strCurrent = pszPath;
    strChosen.MakeUpper();
    strCurrent.MakeUpper();
    if (strChosen != strCurrent && !MoveFileA(pszPath, dialog.GetPathName()))
        AfxMessageBox("Error saving file");
    m_bSaved = TRUE;
}

void CFerrinTrcDoc::OnOptions() {
    CPropertySheet sheet("");
    CTraceOptionsPage tracePage;
    CViewOptionsPage viewPage;
    tracePage.m_bAsciiTrace = (TraceMask & kTraceAscii) != 0;
    tracePage.m_bDChannelTrace = (TraceMask & kTraceDChannel) != 0;
    tracePage.m_bLayer1Trace = (TraceMask & kTraceLayer1) != 0;
    viewPage.m_bKeepAddedItemVisible = m_bKeepAddedItemVisible;
    sheet.AddPage(&tracePage);
    sheet.AddPage(&viewPage);
    if (sheet.DoModal() != IDOK) return;

    m_bKeepAddedItemVisible = viewPage.m_bKeepAddedItemVisible;
    const DWORD nMask = (tracePage.m_bDChannelTrace ? kTraceDChannel : 0) |
                        (tracePage.m_bAsciiTrace ? kTraceAscii : 0) |
                        (tracePage.m_bLayer1Trace ? kTraceLayer1 : 0);
    const BOOL bChanged = nMask != TraceMask;
    TraceMask = nMask;
    if (!bChanged ||
        ::MessageBoxA(nullptr, LoadText(IDS_RESTART_TRACE), LoadText(IDS_INFORMATION),
                      MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    CString strError;
    if (TraceDisable(strError) && !TraceEnable(strError)) AfxMessageBox("Could not restart trace.");
}
