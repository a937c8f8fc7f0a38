/*
 * Holds the application object: start-up, the message loop, document templates, settings and
 * application-wide commands. AfxWinMain fills in the start parameters, calls InitInstance and then
 * Run, which alternates idle work with message dispatch until the quit message, and ends in
 * ExitInstance. The templates added with AddDocTemplate belong to this object, and opening, saving
 * and closing documents all walk that one list. The recent-file list exists only after
 * LoadStdProfileSettings, so its users check for null. Settings go to a private INI file named
 * after the program.
 */
#include "CWinApp.h"

#include <vector>

#include "AfxRes.h"
#include "CCmdUI.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CNewTypeDlg.h"
#include "CRecentFileList.h"
#include "CView.h"
#include "CWnd.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp* CWinApp::s_pApp = nullptr;

namespace {
// The Ctl3d entry points that an application uses, looked up by name.
using Ctl3dFunction = BOOL(WINAPI*)(HINSTANCE);
Ctl3dFunction Ctl3dEntry(HMODULE hCtl3d, const char* name) {
    return reinterpret_cast<Ctl3dFunction>(reinterpret_cast<void*>(GetProcAddress(hCtl3d, name)));
}
}  // namespace

// Derives every name from the program's path. For C:\APP\PROG.EXE the last backslash is at 6 and
// the last dot at 11, giving the name PROG, the help file C:\APP\PROG.HLP and the profile
// PROG.INI.
CWinApp::CWinApp(const char* lpszAppName) : m_hInstance(GetModuleHandleA(nullptr)) {
    s_pApp = this;
    char path[MAX_PATH] = "";
    DWORD length = GetModuleFileNameA(m_hInstance, path, sizeof path);
    // A length equal to the buffer size means the path was cut; it is then dropped and the names
    // derived from it have an empty base.
    CString modulePath(path, length < sizeof path ? static_cast<int>(length) : 0);
    int slash = modulePath.ReverseFind('\\');
    CString fileName = modulePath.Mid(slash + 1);
    int dot = fileName.ReverseFind('.');
    m_strExeName = dot >= 0 ? fileName.Left(dot) : fileName;
    int pathDot = modulePath.ReverseFind('.');
    // A dot before the last backslash belongs to a directory, so the path is then kept whole and
    // only gets the ending added.
    m_strHelpFilePath = (pathDot > slash ? modulePath.Left(pathDot) : modulePath) + ".HLP";
    if (lpszAppName)
        m_strAppName = lpszAppName;
    else if (!AfxLoadString(AFX_IDS_APP_TITLE, m_strAppName))
        m_strAppName = m_strExeName;
    // The name has no directory, so the Windows profile functions look for the file in the Windows
    // directory.
    m_strProfileName = m_strExeName + ".INI";
    // These are taken last, once the strings have their final values.
    m_pszProfileName = m_strProfileName;
    m_pszAppName = m_strAppName;
    m_pszExeName = m_strExeName;
    m_pszHelpFilePath = m_strHelpFilePath;
}

CWinApp::~CWinApp() {
    for (int i = 0; i < m_templateList.GetSize(); ++i) delete static_cast<CDocTemplate*>(m_templateList[i]);
    delete m_pRecentFileList;
    if (m_hCtl3d) {
        // The library has to be told before FreeLibrary, while its code is still loaded.
        if (auto unregister = Ctl3dEntry(m_hCtl3d, "Ctl3dUnregister")) unregister(m_hInstance);
        FreeLibrary(m_hCtl3d);
    }
    if (s_pApp == this) s_pApp = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    // A program that made no main window in InitInstance has nothing to run: it ends at once.
    if (!m_pMainWnd) PostQuitMessage(0);
    for (;;) {
        MSG peek;
        // Peeking leaves the message in the queue. While the queue is empty OnIdle is called with
        // 0, 1, 2 and so on until it returns FALSE; GetMessage then waits without using the
        // processor.
        for (LONG lIdleCount = 0; !PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE);)
            if (!OnIdle(lIdleCount++)) break;
        BOOL got = GetMessageA(&m_msgCur, nullptr, 0, 0);
        // 0 is the quit message and -1 an error; both end the loop, though -1 would count as true
        // in a plain test.
        if (got == 0 || got == -1) break;
        // A message that was translated here, such as an accelerator key, must not be dispatched
        // as well.
        if (!PreTranslateMessage(&m_msgCur)) {
            TranslateMessage(&m_msgCur);
            DispatchMessageA(&m_msgCur);
        }
    }
    return ExitInstance();
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}

BOOL CWinApp::OnIdle(LONG lCount) {
    // First idle time after messages: the main frame's bars and caption catch up.
    if (lCount == 0 && m_pMainWnd && m_pMainWnd->m_hWnd && m_pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        static_cast<CFrameWnd*>(m_pMainWnd)->OnIdleUpdateCmdUI();
    CWnd::DeleteTempMap();
    // No more idle time is wanted, so the loop goes on to wait for a message.
    return FALSE;
}

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    // After the quit message this is the exit code given to PostQuitMessage.
    return static_cast<int>(m_msgCur.wParam);
}

// The template must be allocated with new, as the destructor deletes it.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    pTemplate->LoadTemplate();
    m_templateList.Add(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
    return m_templateList.GetSize() ? reinterpret_cast<POSITION>(static_cast<INT_PTR>(1)) : nullptr;
}

// A position is the index plus 1, because null has to mean the end. With two templates the
// positions are 1, then 2, then null; a position out of range returns null and ends the walk.
CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPosition) const {
    INT_PTR index = reinterpret_cast<INT_PTR>(rPosition) - 1;
    if (index < 0 || index >= m_templateList.GetSize()) {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = index + 1 < m_templateList.GetSize() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return static_cast<CDocTemplate*>(m_templateList[static_cast<int>(index)]);
}

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
    CDocTemplate* pBest = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* pOpenDoc = nullptr;
    for (int i = 0; i < m_templateList.GetSize(); ++i) {
        auto* pTemplate = static_cast<CDocTemplate*>(m_templateList[i]);
        CDocument* pMatch = nullptr;
        CDocTemplate::Confidence match = pTemplate->MatchDocType(lpszFileName, pMatch);
        // Only a better match replaces the current one, so among equals the template added first
        // wins, and one that answers noAttempt is never chosen.
        if (match > bestMatch) {
            bestMatch = match;
            pBest = pTemplate;
            pOpenDoc = pMatch;
        }
        if (match == CDocTemplate::yesAlreadyOpen) break;
    }
    if (pOpenDoc) {
        // Already open: its first view's frame comes to the front.
        POSITION pos = pOpenDoc->GetFirstViewPosition();
        if (CView* pView = pOpenDoc->GetNextView(pos))
            if (CFrameWnd* pFrame = pView->GetParentFrame()) pFrame->ActivateFrame();
        return pOpenDoc;
    }
    return pBest ? pBest->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::AddToRecentFileList(const char* lpszPathName) {
    if (m_pRecentFileList) m_pRecentFileList->Add(lpszPathName);
}

// Stops at the first template that refuses, so later ones are not asked.
BOOL CWinApp::SaveAllModified() {
    for (int i = 0; i < m_templateList.GetSize(); ++i)
        if (!static_cast<CDocTemplate*>(m_templateList[i])->SaveAllModified()) return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    for (int i = 0; i < m_templateList.GetSize(); ++i)
        static_cast<CDocTemplate*>(m_templateList[i])->CloseAllDocuments(bEndSession);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (nMaxMRU == 0) return;
    // The list can't be longer than the range of command ids reserved for its menu items.
    if (nMaxMRU > ID_FILE_MRU_FILE16 - ID_FILE_MRU_FILE1 + 1) nMaxMRU = ID_FILE_MRU_FILE16 - ID_FILE_MRU_FILE1 + 1;
    delete m_pRecentFileList;
    m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, "Recent File List", "File%d", static_cast<int>(nMaxMRU));
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
}

CString CWinApp::GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault) {
    // GetPrivateProfileString cuts a value that does not fit; grow until it fits.
    CString value;
    for (DWORD size = 256;; size *= 2) {
        char* buffer = value.GetBuffer(static_cast<int>(size));
        DWORD length = GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault ? lpszDefault : "", buffer,
                                                size, m_pszProfileName);
        value.ReleaseBuffer(static_cast<int>(length));
        // A cut value returns size - 1. A value of exactly 255 characters looks the same in a
        // buffer of 256, so it is read once more with 512.
        if (length < size - 1) return value;
    }
}

// As Windows defines it, a null value deletes the entry and a null entry deletes the whole
// section.
BOOL CWinApp::WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue) {
    return WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}

UINT CWinApp::GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) {
    return GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue) {
    CString text;
    text.Format("%d", nValue);
    return WriteProfileString(lpszSection, lpszEntry, text);
}

// Counts nested requests: after +1, +1, -1 the count is 1 and the hourglass stays. 0 just sets the
// cursor again.
void CWinApp::DoWaitCursor(int nCode) {
    m_nWaitCursorCount += nCode;
    // Without this a surplus -1 would swallow the next +1, and the arrow would show during that
    // wait.
    if (m_nWaitCursorCount < 0) m_nWaitCursorCount = 0;
    ::SetCursor(::LoadCursorA(nullptr, m_nWaitCursorCount > 0 ? IDC_WAIT : IDC_ARROW));
}

BOOL CWinApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // The recent files' commands, as many as the list has entries.
    if (nCode == CN_COMMAND && m_pRecentFileList && nID >= ID_FILE_MRU_FILE1 &&
        nID < ID_FILE_MRU_FILE1 + static_cast<UINT>(m_pRecentFileList->GetCount())) {
        // With pHandlerInfo the caller only asks whether the command has a handler, so nothing is
        // opened.
        if (!pHandlerInfo) OnOpenRecentFile(nID);
        return TRUE;
    }
    return FALSE;
}

void CWinApp::OnFileNew() {
    // The templates that name a new file; with several the user chooses among them.
    std::vector<CDocTemplate*> templates;
    for (int i = 0; i < m_templateList.GetSize(); ++i) {
        auto* pTemplate = static_cast<CDocTemplate*>(m_templateList[i]);
        CString name;
        if (pTemplate->GetDocString(name, CDocTemplate::fileNewName)) templates.push_back(pTemplate);
    }
    if (templates.empty()) return;
    // A single template needs no dialog; a cancelled dialog creates nothing.
    CDocTemplate* pTemplate = templates[0];
    if (templates.size() > 1) {
        CNewTypeDlg dialog(templates, m_pMainWnd);
        if (dialog.DoModal() != IDOK) return;
        pTemplate = dialog.m_pSelectedTemplate;
    }
    pTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnAppExit() {
    // Sent as a close request, so the main window's own handling of WM_CLOSE decides what follows.
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    // The command ids run in list order: ID_FILE_MRU_FILE1 + 2 is the entry at index 2.
    int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty()) return FALSE;
    // A file that cannot be opened leaves the list.
    if (!OpenDocumentFile(path)) m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (!m_pRecentFileList) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}

int CWinApp::DoMessageBox(const char* lpszPrompt, UINT nType, UINT) {
    // Boxes that ask something or report something carry an icon unless the caller chose one.
    struct DefaultIcon {
        UINT type;
        UINT icon;
    };
    static const DefaultIcon kDefaultIcons[] = {
        {MB_OK, MB_ICONEXCLAMATION},
        {MB_OKCANCEL, MB_ICONEXCLAMATION},
        {MB_YESNO, MB_ICONEXCLAMATION},
        {MB_YESNOCANCEL, MB_ICONEXCLAMATION},
    };
    // MB_YESNO (4) without an icon becomes 0x34 with the exclamation mark. Types not in the table,
    // such as MB_RETRYCANCEL, stay without one.
    if ((nType & MB_ICONMASK) == 0)
        for (const auto& d : kDefaultIcons)
            if ((nType & MB_TYPEMASK) == d.type) nType |= d.icon;
    HWND hWndOwner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    return MessageBoxA(hWndOwner, lpszPrompt, m_pszAppName, nType);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
}

HICON CWinApp::LoadIcon(const char* lpszResourceName) const {
    return ::LoadIconA(AfxGetResourceHandle(), lpszResourceName);
}

// Returns FALSE when the library or one of its entry points is absent. A loaded library stays in
// m_hCtl3d even then, for a later call to reuse and the destructor to free.
BOOL CWinApp::Enable3dControlsStatic() {
    if (!m_hCtl3d) m_hCtl3d = LoadLibraryA("ctl3d32.dll");
    if (!m_hCtl3d) return FALSE;
    auto registerApp = Ctl3dEntry(m_hCtl3d, "Ctl3dRegister");
    auto autoSubclass = Ctl3dEntry(m_hCtl3d, "Ctl3dAutoSubclass");
    if (!registerApp || !autoSubclass || !registerApp(m_hInstance)) return FALSE;
    return autoSubclass(m_hInstance);
}

void CWinApp::OnHelp() {
    if (!m_pMainWnd) return;
    // The window in front (the main window or its last active popup), then its owners, are asked
    // for the help of what they show; without an answer the help file's contents are shown.
    for (HWND hWnd = ::GetLastActivePopup(m_pMainWnd->m_hWnd); hWnd; hWnd = ::GetParent(hWnd))
        if (::SendMessageA(hWnd, WM_COMMANDHELP, 0, 0)) return;
    m_pMainWnd->WinHelp(0, HELP_CONTENTS);
}

// The application object must exist before this runs, normally as a global whose constructor has
// set the pointer; otherwise the result is -1.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE, char* lpCmdLine, int nCmdShow) {
    CWinApp* pApp = AfxGetApp();
    if (!pApp) return -1;
    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    if (!pApp->InitInstance()) {
        // InitInstance may fail after it made the main window, which is then destroyed here
        // because the message loop is never entered.
        if (pApp->m_pMainWnd) pApp->m_pMainWnd->DestroyWindow();
        return pApp->ExitInstance();
    }
    return pApp->Run();
}
