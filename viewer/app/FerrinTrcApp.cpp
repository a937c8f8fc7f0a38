/*
 * Starts the viewer, opens documents through its templates and serves device documents as their
 * shell. InitInstance gives way to a running copy, or else registers the frame's window class,
 * adds the templates and creates the main frame, in that order. The open commands go straight to a
 * template kept in a member, so the command, not the file's extension, decides the document type.
 * ExitInstance undoes the class registration.
 */
#include "FerrinTrcApp.h"

#include "AboutDlg.h"
#include "CFileDialog.h"
#include "DeviceDocument.h"
#include "FerrinLogDoc.h"
#include "FerrinTrcListView.h"
#include "MainFrame.h"
#include "ChildFrame.h"
#include "SelectAdapterDlg.h"
#include "TraceChildFrame.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CFerrinTrcApp, CWinApp)
    ON_COMMAND(ID_FILE_OPEN, OnOpenDevice)
    ON_COMMAND(ID_FILE_OPEN_LOG_NODOC, OnOpenLogFile)
    ON_COMMAND(ID_FILE_OPEN_LOG, OnOpenLogFile)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
END_MESSAGE_MAP()

CFerrinTrcApp theApp;

BOOL CFerrinTrcApp::s_bClassRegistered = FALSE;

CFerrinTrcApp::CFerrinTrcApp() = default;

BOOL CFerrinTrcApp::ActivatePreviousCopy() {
    // The main frame's class name identifies a running copy, so this must run before this process
    // creates its own frame, or it would find itself.
    HWND hWndPrevious = FindWindowA(AFX_WNDMDIFRAME, nullptr);
    if (!hWndPrevious) return FALSE;
    if (IsIconic(hWndPrevious)) ShowWindow(hWndPrevious, SW_RESTORE);
    // If the other copy has a dialog open, that popup comes forward rather than the frame behind
    // it.
    SetForegroundWindow(GetLastActivePopup(hWndPrevious));
    return TRUE;
}

BOOL CFerrinTrcApp::InitInstance() {
    if (ActivatePreviousCopy()) return FALSE;

    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hIcon = LoadIcon(IDR_MAINFRAME);
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = AFX_WNDMDIFRAME;
    // CMainFrame names this class in PreCreateWindow, so LoadFrame below needs it registered. On
    // failure the flag stays FALSE and ExitInstance leaves the class alone.
    if (!RegisterClassA(&wc)) return FALSE;
    s_bClassRegistered = TRUE;

    Enable3dControlsStatic();
    LoadStdProfileSettings(4);

    // The device document's templates come first: Open Device uses the first one.
    if (CRuntimeClass* pDeviceClass = DeviceDocumentClass()) {
        m_pTraceTemplate = new CMultiDocTemplate(IDR_LUMARO_DEVICE, pDeviceClass, RUNTIME_CLASS(CTraceChildFrame),
                                                 RUNTIME_CLASS(CFerrinTrcListView));
        AddDocTemplate(m_pTraceTemplate);
        // Uses the same document class as the trace template but another frame and view, so the
        // statistics window can be opened on an existing device document.
        if (CRuntimeClass* pFormClass = StatisticsFormClass()) {
            m_pStatsTemplate =
                new CMultiDocTemplate(IDR_LUMARO_DEVICE, pDeviceClass, RUNTIME_CLASS(CChildFrame), pFormClass);
            AddDocTemplate(m_pStatsTemplate);
        }
    }
    m_pLogTemplate = new CMultiDocTemplate(IDR_LOG_DOCUMENT, RUNTIME_CLASS(CFerrinLogDoc),
                                           RUNTIME_CLASS(CTraceChildFrame), RUNTIME_CLASS(CFerrinTrcListView));
    AddDocTemplate(m_pLogTemplate);

    auto* pMainFrame = new CMainFrame;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
    m_pMainWnd = pMainFrame;
    pMainFrame->ShowWindow(SW_SHOWNORMAL);
    pMainFrame->UpdateWindow();
    return TRUE;
}

BOOL CFerrinTrcApp::IsIdleMessage(MSG* pMsg) {
    return pMsg->message != WM_TRACE_RECORD_ARRIVED && CWinApp::IsIdleMessage(pMsg);
}

int CFerrinTrcApp::ExitInstance() {
    // Clearing the registration lets InitInstance run again in the same process, as the live trace
    // tests do: RegisterClassA fails for a name still registered.
    if (s_bClassRegistered) {
        UnregisterClassA(AFX_WNDMDIFRAME, AfxGetInstanceHandle());
        s_bClassRegistered = FALSE;
    }
    return CWinApp::ExitInstance();
}

void CFerrinTrcApp::OnOpenDevice() {
    // The template is null when DeviceDocumentClass gave no class.
    if (!m_pTraceTemplate) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return;
    }
    // The path is a fixed string resource; the user picks no file here.
    CString path;
    AfxLoadString(IDS_DEVICE_PATH, path);
    m_pTraceTemplate->OpenDocumentFile(path, TRUE);
}

void CFerrinTrcApp::OnOpenLogFile() {
    CFileDialog dialog(TRUE, "log", "trace.log", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                       "Log files (*.log)|*.log|All files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK) return;
    m_pLogTemplate->OpenDocumentFile(dialog.GetPathName(), TRUE);
}

void CFerrinTrcApp::OnAppAbout() {
    CAboutDlg dialog;
    dialog.DoModal();
}

int CFerrinTrcApp::ChooseAdapter(const CString* pNames, int nCount) {
    CSelectAdapterDlg dialog(pNames, nCount, m_pMainWnd);
    // The result is an adapter slot, not a row of the list; -1 means cancelled.
    return dialog.DoModal() == IDOK ? dialog.GetChosenIndex() : -1;
}

void CFerrinTrcApp::ReleaseAdapter(int nIndex) {
    // Slots 0 to 7 are valid; the -1 of a cancelled choice is ignored.
    if (nIndex >= 0 && nIndex < kAdapterSlots) m_nInUse[nIndex] = 0;
}

void CFerrinTrcApp::SetStatusText(const char* pszText) {
    // The cast gives null while there is no main frame, and the text is then dropped.
    if (auto* pMainFrame = dynamic_cast<CMainFrame*>(m_pMainWnd)) pMainFrame->SetStatusText(pszText);
}
