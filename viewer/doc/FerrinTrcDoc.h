// The device document: one opened adapter with its status-library session, its trace log and
// record store, and the commands that start and stop the trace. Closing it decides whether the
// trace log stays, moves to a new name or is deleted.
#pragma once
#include <windows.h>

#include "AdapterConfiguration.h"
#include "CDocument.h"
#include "CFile.h"
#include "CaptureBlock.h"
#include "StatusLibrarySession.h"
#include "TraceStore.h"

class CCmdUI;
class CStatusFrame;
class CView;
class CViewerShell;

// View hints of the device document: a start while the store already holds records, and each
// record arrived (the hint object is its index).
constexpr LPARAM kHintTraceRestarted = 0x200;
constexpr LPARAM kHintRecordArrived = 0x800;

class CFerrinTrcDoc : public CDocument, public CStatusLibrarySession {
    DECLARE_DYNCREATE(CFerrinTrcDoc)
public:
    CFerrinTrcDoc();
    ~CFerrinTrcDoc() override;

    BOOL OnOpenDocument(const char* lpszPathName) override;
    void OnCloseDocument() override;
    // The framework names an opened document after the text it was opened with; a device
    // document keeps the adapter's name that its open gave it.
    void SetPathName(const char* lpszPathName, BOOL bAddToMRU = TRUE) override;

    void StartTrace();
    void StopTrace();
    void ReopenDevice();
    // The Options sheet: trace mask and the list's scrolling; a changed mask may restart tracing.
    void OnOptions();
    void OnUpdateStartTrace(CCmdUI* pCmdUI);
    void OnUpdateStopTrace(CCmdUI* pCmdUI);
    void OnUpdateReopenDevice(CCmdUI* pCmdUI);
    // Card Status: shows a new Card Status window, or destroys the one shown.
    void OnCardStatus();
    void OnUpdateCardStatus(CCmdUI* pCmdUI);
    void OnCardStatusClosed();
    // The modal "Adapter Information" sheet of the stored configuration and component versions.
    void OnInformation();
    // Save Diagnostics: the report into a text file the user names.
    void OnSaveDiagnostics();
    // The diagnostics report: the stored configuration and the line's and links' states now.
    CString BuildDiagnosticsReport();
    // Line 0's stored configuration (Windows NT: the driver service's parameters).
    void ReadConfiguration(BOOL bWindowsNT);

    // The capture thread's record: added to the store, announced to the views, acknowledged.
    BOOL RecordArrived(CaptureBlock* pBlock);
    // -1 reads the statistics auto-update flag; any other value sets it to value != 0 (TRUE).
    BOOL AutoUpdate(int nValue);
    // The fate of the trace log at close: kept, renamed or deleted, as the user answers.
    void SaveTraceLog(const char* pszPath);

    CTraceStore* GetTraceStore() const { return m_pTraceStore; }
    BOOL GetKeepAddedItemVisible() const { return m_bKeepAddedItemVisible; }

    BOOL m_bCardStatusShown = FALSE;
    BOOL m_bKeepAddedItemVisible = FALSE;
    CTraceStore* m_pTraceStore;
    CView* m_pFirstView = nullptr;
    CFile* m_pTraceLogFile = nullptr;
    BOOL m_bSaved = FALSE;
    // Line 0's stored configuration, read at open.
    AdapterConfiguration m_config;
    BOOL m_bStatsAutoUpdate = FALSE;
    BOOL m_bAskBeforeSave = TRUE;
    CStatusFrame* m_pStatusFrame = nullptr;

protected:
    // A new trace log in the current directory, given to the store; it replaces an earlier one,
    // which stays on disk as it was.
    BOOL CreateTraceLog() override;
    HANDLE GetTraceLogHandle() const override;
    int ChooseAdapter(const CString* pNames, int nCount) override;
    void SetSessionPathName(const CString& strName) override;

private:
    CViewerShell* Shell() const;
    CString m_strOpenedWith;  // what OnOpenDocument was given (the Open Device command's text)
    void SetTraceText(const CString& strText) const;

    DECLARE_MESSAGE_MAP()
};
