#include "CDialog.h"

#include "AfxGlobals.h"
#include "CWinApp.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
END_MESSAGE_MAP()

CDialog::CDialog() : m_nIDHelp(0), m_pParentWnd(nullptr), m_nIDTemplate(0) {}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd), m_nIDTemplate(nIDTemplate) {}

// The result points into the module's resource data, so callers use it without freeing it.
LPCDLGTEMPLATEA CDialog::LoadTemplate(UINT nIDTemplate) {
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = FindResourceA(hInstance, MAKEINTRESOURCEA(nIDTemplate), RT_DIALOG);
    HGLOBAL hTemplate = hResource ? LoadResource(hInstance, hResource) : nullptr;
    // Dialog templates may hold common controls (progress bars ...).
    if (hTemplate) InitCommonControls();
    return hTemplate ? static_cast<LPCDLGTEMPLATEA>(LockResource(hTemplate)) : nullptr;
}

HWND CDialog::OwnerWindow(CWnd* pParentWnd) const {
    HWND hWndOwner = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    CWnd* pMainWnd = AfxGetMainWnd();
    // A parent object without a window counts as no parent. The main window is left out when it is
    // this dialog, which cannot own itself.
    if (!hWndOwner && pMainWnd && pMainWnd != this) hWndOwner = pMainWnd->m_hWnd;
    return hWndOwner;
}

INT_PTR CDialog::DoModal() {
    LPCDLGTEMPLATEA pTemplate = LoadTemplate(m_nIDTemplate);
    if (!pTemplate) return -1;
    // The hook has to surround the creation call: AfxDlgProc finds the object by its window
    // handle, and WM_INITDIALOG arrives before the call returns.
    HookWindowCreate(this);
    INT_PTR result = DialogBoxIndirectParamA(AfxGetResourceHandle(), pTemplate, OwnerWindow(m_pParentWnd),
                                             &CDialog::AfxDlgProc, reinterpret_cast<LPARAM>(this));
    UnhookWindowCreate();
    return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    // A help id that the constructor set is kept; only 0 takes the template's id.
    if (m_nIDHelp == 0) m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
    LPCDLGTEMPLATEA pTemplate = LoadTemplate(nIDTemplate);
    // An object holds one window at a time, so a second Create fails while the first window
    // exists.
    if (!pTemplate || m_hWnd) return FALSE;
    HookWindowCreate(this);
    HWND hWnd = CreateDialogIndirectParamA(AfxGetResourceHandle(), pTemplate, OwnerWindow(pParentWnd),
                                           &CDialog::AfxDlgProc, reinterpret_cast<LPARAM>(this));
    UnhookWindowCreate();
    // A handle alone is not enough: the window must also be the one attached to this object.
    return hWnd != nullptr && hWnd == m_hWnd;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    // IsDialogMessage dispatches what it handles, so after TRUE the message must not be translated
    // or dispatched again.
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM lParam) {
    if (lParam == 0 && m_nIDHelp != 0) lParam = static_cast<LPARAM>(HID_BASE_RESOURCE + m_nIDHelp);
    if (lParam == 0) return FALSE;
    WinHelp(static_cast<DWORD_PTR>(lParam));
    return TRUE;
}

INT_PTR CALLBACK CDialog::AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    auto* pDialog = dynamic_cast<CDialog*>(FromHandlePermanent(hWnd));
    RECT rectBefore;
    ::GetWindowRect(hWnd, &rectBefore);
    BOOL result = pDialog ? pDialog->OnInitDialog() : TRUE;
    PlaceDialogAfterInit(hWnd, rectBefore);
    return result;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // Plain commands (not system commands) get a last chance in the application's map.
    if (nCode != CN_COMMAND || nID >= 0xF000) return FALSE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDialog::OnOK() {
    // A failed exchange keeps the dialog open, so the user can correct the control that has the
    // focus.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
