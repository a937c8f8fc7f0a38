#include "AfxGlobals.h"

#include "CWinApp.h"
#include "CWnd.h"

CWinApp* AfxGetApp() {
    return CWinApp::s_pApp;
}

HINSTANCE AfxGetInstanceHandle() {
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->m_hInstance ? pApp->m_hInstance : GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetInstanceHandle();
}

CWnd* AfxGetMainWnd() {
    CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->m_pMainWnd : nullptr;
}

BOOL AfxLoadString(UINT nID, CString& str) {
    // LoadString cuts a string that does not fit; grow until it fits with room to spare.
    for (int size = 256;; size *= 2) {
        char* buffer = str.GetBuffer(size);
        int length = LoadStringA(AfxGetResourceHandle(), nID, buffer, size + 1);
        if (length < size) {
            str.ReleaseBuffer(length);
            return length > 0;
        }
        str.ReleaseBuffer(0);
    }
}

int AfxMessageBox(const char* lpszText, UINT nType, UINT nIDHelp) {
    CWinApp* pApp = AfxGetApp();
    if (pApp) return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return MessageBoxA(nullptr, lpszText, nullptr, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString text;
    AfxLoadString(nIDPrompt, text);
    if (nIDHelp == static_cast<UINT>(-1)) nIDHelp = nIDPrompt;
    return AfxMessageBox(text, nType, nIDHelp);
}
