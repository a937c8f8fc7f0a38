/*
 * Answers the program-wide questions of the framework through the one application object,
 * CWinApp::s_pApp, and copes with its absence. Resource lookups go from AfxGetResourceHandle to
 * AfxGetInstanceHandle, so strings come from the same module that owns the window classes. The id
 * form of AfxMessageBox loads its text with AfxLoadString and passes it to the text form.
 */
#include "AfxGlobals.h"

#include "AfxRes.h"
#include "CWinApp.h"
#include "CWnd.h"

CWinApp* AfxGetApp() {
    return CWinApp::s_pApp;
}

HINSTANCE AfxGetInstanceHandle() {
    CWinApp* pApp = AfxGetApp();
    // Before the application has its instance handle, the module handle of the executable stands
    // in for it.
    return pApp && pApp->m_hInstance ? pApp->m_hInstance : GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetInstanceHandle();
}

CWnd* AfxGetMainWnd() {
    CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->m_pMainWnd : nullptr;
}

namespace {
// The framework's own texts, used when the program's string table does not carry them.
struct FrameworkString {
    UINT nID;
    const char* text;
};
const FrameworkString kFrameworkStrings[] = {
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_COMMAND_FAILURE, "Command failed."},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
};
}  // namespace

BOOL AfxLoadString(UINT nID, CString& str) {
    // LoadString cuts a string that does not fit; grow until it fits with room to spare.
    for (int size = 256;; size *= 2) {
        char* buffer = str.GetBuffer(size);
        // The buffer takes size characters and the terminator, so a result of exactly size may
        // have been cut. A 256-character string is therefore read again with 512.
        int length = LoadStringA(AfxGetResourceHandle(), nID, buffer, size + 1);
        if (length < size) {
            str.ReleaseBuffer(length);
            if (length > 0) return TRUE;
            for (const auto& f : kFrameworkStrings)
                if (f.nID == nID) {
                    str = f.text;
                    return TRUE;
                }
            return FALSE;
        }
        str.ReleaseBuffer(0);
    }
}

BOOL AfxRegisterFrameworkClass(const char* lpszClassName, HICON hIcon) {
    WNDCLASSA existing;
    // An existing class is kept as it is, and hIcon is then ignored.
    if (GetClassInfoA(AfxGetInstanceHandle(), lpszClassName, &existing)) return TRUE;
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hIcon = hIcon;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = lpszClassName;
    return RegisterClassA(&wc) != 0;
}

int AfxMessageBox(const char* lpszText, UINT nType, UINT nIDHelp) {
    CWinApp* pApp = AfxGetApp();
    if (pApp) return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return MessageBoxA(nullptr, lpszText, nullptr, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString text;
    AfxLoadString(nIDPrompt, text);
    // The default of -1 makes the prompt's own id the help id, while 0 is passed on unchanged.
    if (nIDHelp == static_cast<UINT>(-1)) nIDHelp = nIDPrompt;
    return AfxMessageBox(text, nType, nIDHelp);
}
