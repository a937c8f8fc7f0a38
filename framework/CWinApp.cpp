#include "CWinApp.h"

#include "CWnd.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp* CWinApp::s_pApp = nullptr;

namespace {
// The Ctl3d entry points that an application uses, looked up by name.
using Ctl3dFunction = BOOL(WINAPI*)(HINSTANCE);
Ctl3dFunction Ctl3dEntry(HMODULE hCtl3d, const char* name) {
    return reinterpret_cast<Ctl3dFunction>(reinterpret_cast<void*>(GetProcAddress(hCtl3d, name)));
}
}  // namespace

CWinApp::CWinApp(const char* lpszAppName) : m_hInstance(GetModuleHandleA(nullptr)) {
    s_pApp = this;
    char path[MAX_PATH] = "";
    DWORD length = GetModuleFileNameA(m_hInstance, path, sizeof path);
    CString modulePath(path, length < sizeof path ? static_cast<int>(length) : 0);
    int slash = modulePath.ReverseFind('\\');
    CString fileName = modulePath.Mid(slash + 1);
    int dot = fileName.ReverseFind('.');
    m_strExeName = dot >= 0 ? fileName.Left(dot) : fileName;
    int pathDot = modulePath.ReverseFind('.');
    m_strHelpFilePath = (pathDot > slash ? modulePath.Left(pathDot) : modulePath) + ".HLP";
    if (lpszAppName)
        m_strAppName = lpszAppName;
    else if (!AfxLoadString(AFX_IDS_APP_TITLE, m_strAppName))
        m_strAppName = m_strExeName;
    m_pszAppName = m_strAppName;
    m_pszExeName = m_strExeName;
    m_pszHelpFilePath = m_strHelpFilePath;
}

CWinApp::~CWinApp() {
    if (m_hCtl3d) {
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
        for (LONG lIdleCount = 0; !PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE);)
            if (!OnIdle(lIdleCount++)) break;
        BOOL got = GetMessageA(&m_msgCur, nullptr, 0, 0);
        if (got == 0 || got == -1) break;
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

BOOL CWinApp::OnIdle(LONG) {
    CWnd::DeleteTempMap();
    return FALSE;
}

int CWinApp::ExitInstance() {
    return static_cast<int>(m_msgCur.wParam);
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

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, char* lpCmdLine, int nCmdShow) {
    CWinApp* pApp = AfxGetApp();
    if (!pApp) return -1;
    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    if (!pApp->InitInstance()) {
        if (pApp->m_pMainWnd) pApp->m_pMainWnd->DestroyWindow();
        return pApp->ExitInstance();
    }
    return pApp->Run();
}

// The program entry of every program built on the framework; this file is linked with the
// program's application class.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
