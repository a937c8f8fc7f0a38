/*
 * Runs one adapter's trace session from open to close. OnOpenDocument opens the device and reads
 * the stored configuration; StartTrace switches tracing on and then starts the store's capture;
 * RecordArrived stores each block and tells the views through a hint. OnCloseDocument undoes this
 * in order: capture, log file, device, and then the fate of the log on disk. The document owns
 * both the store and the log file and lends the file to the store, so whoever replaces or drops
 * the file must also update the store's pointer.
 */
#include "FerrinTrcDoc.h"

#include "AfxGlobals.h"
#include "AfxRes.h"
#include "CCmdUI.h"
#include "CFileDialog.h"
#include "CView.h"
#include "CWaitCursor.h"
#include "CPropertySheet.h"
#include "CWinApp.h"
#include "ConfigurePage.h"
#include "ProductPage.h"
#include "StatusFrame.h"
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
    ON_COMMAND(ID_VIEW_CARD_STATUS, OnCardStatus)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CARD_STATUS, OnUpdateCardStatus)
    ON_COMMAND(ID_CARD_STATUS_CLOSED, OnCardStatusClosed)
    ON_COMMAND(ID_VIEW_INFORMATION, OnInformation)
    ON_COMMAND(ID_FILE_SAVE_DIAGNOSTICS, OnSaveDiagnostics)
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
    // The store goes before the log file whose pointer it was lent.
    delete m_pTraceStore;
    delete m_pTraceLogFile;
}

// Null when the application object is not a CViewerShell, which is why the callers test the
// result.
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
        // On a re-open the store was last given the file deleted above, so a failure has to clear
        // that pointer as surely as a success replaces it.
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
    // Without a shell there is nobody to ask, and -1 is no index into the names.
    return pShell != nullptr ? pShell->ChooseAdapter(pNames, nCount) : -1;
}

void CFerrinTrcDoc::SetSessionPathName(const CString& strName) { SetPathName(strName); }

void CFerrinTrcDoc::SetPathName(const char* lpszPathName, BOOL bAddToMRU) {
    if (!m_strOpenedWith.IsEmpty() && m_strOpenedWith == lpszPathName) return;
    CDocument::SetPathName(lpszPathName, bAddToMRU);
}

BOOL CFerrinTrcDoc::OnOpenDocument(const char* lpszPathName) {
    // Set before the device is opened, because SetPathName ignores this text from now on. A name
    // that differs from it, such as one from SetSessionPathName, still goes through.
    m_strOpenedWith = lpszPathName;
    m_bCardStatusShown = FALSE;
    CString strError;
    if (!RegisterAndOpen(strError)) {
        // A failure with an empty text ends the open without a message; ReopenDevice treats it the
        // same way.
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
    ReadConfiguration(nPlatformId == VER_PLATFORM_WIN32_NT);
    return TRUE;
}

// Opens the device again but leaves m_config as OnOpenDocument read it.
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
    // Goes out before the capture starts, so the views get it ahead of the hints for the new
    // trace's records.
    if (m_pTraceStore->GetCount() > 0) UpdateAllViews(nullptr, kHintTraceRestarted, nullptr);
    POSITION pos = GetFirstViewPosition();
    m_pFirstView = pos != nullptr ? GetNextView(pos) : nullptr;
    // Set before StartCapture so that the capture finds its target in place; it is null when the
    // document has no view.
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

// Also called at close, whether or not a trace is running. The result of TraceDisable is not used,
// so the capture is stopped even when switching tracing off fails.
void CFerrinTrcDoc::StopTrace() {
    CWaitCursor wait;
    CString strError;
    TraceDisable(strError);
    m_pTraceStore->StopCapture();
    SetTraceText("TRACE: Stopped reading from log file " + m_pTraceStore->GetLogPath());
}

BOOL CFerrinTrcDoc::RecordArrived(CaptureBlock* pBlock) {
    const int nIndex = m_pTraceStore->AddLiveRecord(pBlock);
    // The index itself travels in the pointer argument and must never be dereferenced. Record 0
    // arrives as a null pointer, so a view has to go by the hint value, not by whether the object
    // is null.
    if (nIndex >= 0)
        UpdateAllViews(nullptr, kHintRecordArrived, reinterpret_cast<CObject*>(static_cast<INT_PTR>(nIndex)));
    // Set even when AddLiveRecord gave a negative index and no view was told, so that a block that
    // was not added is acknowledged too.
    SetEvent(m_pTraceStore->GetAckEvent());
    return TRUE;
}

BOOL CFerrinTrcDoc::AutoUpdate(int nValue) {
    if (nValue == -1) return m_bStatsAutoUpdate;
    m_bStatsAutoUpdate = nValue != 0;
    return TRUE;
}

void CFerrinTrcDoc::OnCloseDocument() {
    // Comes ahead of StopTrace so that a capture waiting for its acknowledgement can go on before
    // it is stopped.
    SetEvent(m_pTraceStore->GetAckEvent());
    StopTrace();
    CString strLogPath;
    BOOL bHadLog = FALSE;
    BOOL bDelete = FALSE;
    if (m_pTraceLogFile != nullptr) {
        bHadLog = TRUE;
        // Path and length have to be taken while the file is open; after Close the CFile no longer
        // provides them.
        strLogPath = m_pTraceLogFile->GetFilePath();
        m_bAskBeforeSave = TRUE;
        // A log no longer than its file header holds no records. It is deleted without asking,
        // unless it was saved before.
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
            // Reached only after the log is closed, since Windows refuses to move or delete a file
            // still held open without delete sharing.
            SaveTraceLog(strLogPath);
        }
    }
    if (m_pStatusFrame) m_pStatusFrame->DestroyWindow();
    // The store goes with the document, after its views (which read it) have gone.
    if (GetChosenAdapter() >= 0) {
        if (CViewerShell* pShell = Shell()) pShell->ReleaseAdapter(GetChosenAdapter());
    }
    // Has to stay last: the base class closes the views and normally deletes the document, so no
    // member may be used after it.
    CDocument::OnCloseDocument();
}

void CFerrinTrcDoc::SaveTraceLog(const char* pszPath) {
    if (m_pTraceStore != nullptr && m_pTraceStore->IsCapturing()) {
        ::MessageBoxA(nullptr, LoadText(IDS_FILE_IN_USE), LoadText(IDS_WARNING), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // From here on the log is kept only if the file dialog is confirmed. An answer other than Yes
    // deletes it, and so does cancelling the dialog.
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
    // Both copies are upper-cased because Windows file names ignore case. Choosing the log's own
    // name then counts as keeping it where it is, and the move itself uses the name as the user
    // typed it.
    strChosen.MakeUpper();
    strCurrent.MakeUpper();
    // MoveFileA does not replace an existing file; in that case the message appears and the log
    // stays under its old name.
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
    // Built from the three check boxes alone, so any other bit in TraceMask is cleared by OK and
    // counts as a change.
    const DWORD nMask = (tracePage.m_bDChannelTrace ? kTraceDChannel : 0) |
                        (tracePage.m_bAsciiTrace ? kTraceAscii : 0) |
                        (tracePage.m_bLayer1Trace ? kTraceLayer1 : 0);
    const BOOL bChanged = nMask != TraceMask;
    // Stored before the question is asked: answering No keeps the new mask but does not restart
    // tracing.
    TraceMask = nMask;
    if (!bChanged ||
        ::MessageBoxA(nullptr, LoadText(IDS_RESTART_TRACE), LoadText(IDS_INFORMATION),
                      MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    CString strError;
    // Only tracing is switched off and on; the store's capture and the log file carry on. If
    // TraceDisable fails, nothing is enabled and no message appears.
    if (TraceDisable(strError) && !TraceEnable(strError)) AfxMessageBox("Could not restart trace.");
}

// The readers' results are not used, since a failed read leaves the defaults in m_config. Only the
// Windows 95/98 reader fills in a board name, so on Windows NT the document is not renamed here.
void CFerrinTrcDoc::ReadConfiguration(BOOL bWindowsNT) {
    if (bWindowsNT)
        ReadConfigurationNT(GetAdapterNumber(), m_config);
    else
        ReadConfiguration95(m_config);
    // The matching adapter's board name names the document.
    if (!m_config.strBoardName.IsEmpty()) SetSessionPathName(m_config.strBoardName);
}

void CFerrinTrcDoc::OnCardStatus() {
    if (m_bCardStatusShown) {
        if (m_pStatusFrame) m_pStatusFrame->DestroyWindow();
        m_bCardStatusShown = FALSE;
        return;
    }
    if (AutoUpdate(-1)) AutoUpdate(FALSE);
    // A hidden window of an earlier command is not used again.
    if (m_pStatusFrame) m_pStatusFrame->DestroyWindow();
    auto* pFrame = new CStatusFrame;
    // A frame whose window failed went with its window.
    if (pFrame->Create(this, "Card Status")) {
        m_pStatusFrame = pFrame;
        pFrame->CenterWindow();
        m_bCardStatusShown = TRUE;
    }
    // Auto-update is off while the windows are exchanged and on afterwards, even when the new
    // window could not be created.
    AutoUpdate(TRUE);
}

void CFerrinTrcDoc::OnUpdateCardStatus(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bCardStatusShown); }

void CFerrinTrcDoc::OnCardStatusClosed() { m_bCardStatusShown = FALSE; }

void CFerrinTrcDoc::OnInformation() {
    CPropertySheet sheet("Adapter Information");
    // Removes the Apply button, as the sheet has nothing to apply.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CConfigurePage configurePage;
    CProductPage productPage;
    // Copied in before DoModal and never copied back, so the sheet cannot alter m_config.
    configurePage.m_strTelephone1 = m_config.strDirectoryNumber1;
    configurePage.m_strSpid1 = m_config.strSpid1;
    configurePage.m_strTelephone2 = m_config.strDirectoryNumber2;
    configurePage.m_strSpid2 = m_config.strSpid2;
    configurePage.m_strSwitchType = m_config.strSwitchName;
    sheet.AddPage(&configurePage);
    sheet.AddPage(&productPage);
    sheet.DoModal();
}

CString CFerrinTrcDoc::BuildDiagnosticsReport() {
    CString strReport = LoadText(IDS_REGISTRY_INFORMATION);
    strReport += "Line 1 SPID: " + m_config.strSpid1 + "\n";
    strReport += "Line 1 Phone: " + m_config.strDirectoryNumber1 + "\n";
    strReport += "Switch Type: " + m_config.strSwitchName + "\n";
    strReport += "Terminal Management: " + m_config.strTerminalManagement + "\n";
    CString strCount;
    strCount.Format("Number of Logical Terminals: %d\n", m_config.nLogicalTerminals);
    strReport += strCount;
    if (m_config.nLogicalTerminals > 1) {
        strReport += "Line 2 SPID: " + m_config.strSpid2 + "\n";
        strReport += "Line 2 Phone: " + m_config.strDirectoryNumber2 + "\n";
    }
    strReport += LoadText(IDS_CARD_INFORMATION);
    // Zeroed so that a text GetLineStatus does not fill in prints as empty after its label.
    char texts[6][kStatusTextSize] = {};
    CString strError;  // not shown: the report carries the texts filled in first
    // The order of the six arguments must match kLabels below: texts[0] is printed as the line
    // status and texts[5] as layer 3 of link 2.
    GetLineStatus(strError, m_config.nLogicalTerminals, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
    static const char* const kLabels[] = {"Line Status: ",          "Receiving Signal: ",
                                          "Layer 2 Link 1 State: ", "Layer 3 Link 1 State: ",
                                          "Layer 2 Link 2 State: ", "Layer 3 Link 2 State: "};
    for (int i = 0; i < 6; ++i) {
        strReport += kLabels[i];
        strReport += texts[i];
        // The last text gets no line break, so the report ends right after it.
        if (i < 5) strReport += "\n";
    }
    return strReport;
}

void CFerrinTrcDoc::OnSaveDiagnostics() {
    CFileDialog dialog(FALSE, "txt", "HalvexDiag.txt", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                       "Diagnostic files (*.txt)|*.txt|All files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK) return;
    const CString strPath = dialog.GetPathName();
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
        AfxMessageBox(LoadText(IDS_FILE_NOT_OPENED1) + strPath + LoadText(IDS_FILE_NOT_OPENED2));
        return;
    }
    // Built only once the file is open, so a path that cannot be opened costs no status query.
    const CString strReport = BuildDiagnosticsReport();
    // Writes exactly the text's length, without a closing zero. CFile does not translate line
    // ends, so each "\n" stays a single byte.
    file.Write(static_cast<const char*>(strReport), static_cast<UINT>(strReport.GetLength()));
    file.Close();
}
