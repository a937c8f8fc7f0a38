#include "CPropertySheet.h"

#include "AfxGlobals.h"
#include "CWinApp.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_WM_CLOSE()
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

namespace {
// The sheet whose window the system is making, for the pre-create callback (which gets no
// context of its own).
CPropertySheet* g_pSheetCreating = nullptr;
DWORD g_dwCreatingStyle = 0;
DWORD g_dwCreatingExStyle = 0;

// The buttons that a modeless sheet that is not a wizard does without.
const int kStandardButtons[] = {IDOK, IDCANCEL, 0x3021 /* Apply now */, IDHELP};

// The styles of the system's own template: a popup with caption, system menu and modal frame.
const DWORD kSystemSheetStyle = static_cast<DWORD>(-1);

// The extended template starts with version 1 and the signature 0xFFFF.
struct DialogTemplateEx {
    WORD dlgVer;
    WORD signature;
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
};
}  // namespace

CPropertySheet::CPropertySheet() {
    Construct(static_cast<const char*>(nullptr));
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
    Construct(nIDCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
    Construct(pszCaption, pParentWnd, iSelectPage);
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
    CString caption;
    AfxLoadString(nIDCaption, caption);
    Construct(static_cast<const char*>(caption), pParentWnd, iSelectPage);
}

void CPropertySheet::Construct(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
    m_psh = {};
    m_psh.dwSize = PROPSHEETHEADERA_V1_SIZE;
    m_psh.dwFlags = PSH_DEFAULT;
    m_psh.nStartPage = iSelectPage;
    m_strCaption = pszCaption;
    m_pParentWnd = pParentWnd;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
    for (int i = 0; i < m_pages.GetSize(); ++i)
        if (m_pages.GetAt(i) == pPage) return i;
    return -1;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    m_pages.Add(pPage);
    if (!m_hWnd) return;
    HPROPSHEETPAGE hPage = CreatePropertySheetPageA(&pPage->m_psp);
    if (!hPage || !SendMessage(PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(hPage))) {
        if (hPage) DestroyPropertySheetPage(hPage);
        m_pages.RemoveAt(m_pages.GetUpperBound());
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
    int nPage = GetPageIndex(pPage);
    if (nPage >= 0) RemovePage(nPage);
}

void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= m_pages.GetSize()) return;
    // The system destroys the page's window with it.
    if (m_hWnd) SendMessage(PSM_REMOVEPAGE, static_cast<WPARAM>(nPage));
    m_pages.RemoveAt(nPage);
}

int CPropertySheet::GetActiveIndex() const {
    if (!m_hWnd) return static_cast<int>(m_psh.nStartPage);
    auto hWndPage = reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND));
    for (int i = 0; i < m_pages.GetSize(); ++i)
        if (hWndPage && GetPage(i)->m_hWnd == hWndPage) return i;
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    int nPage = GetActiveIndex();
    return nPage >= 0 && nPage < m_pages.GetSize() ? GetPage(nPage) : nullptr;
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    if (nPage < 0 || nPage >= m_pages.GetSize()) return FALSE;
    if (!m_hWnd) {
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    return static_cast<BOOL>(SendMessage(PSM_SETCURSEL, static_cast<WPARAM>(nPage)));
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) {
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::SetTitle(const char* lpszText, UINT nStyle) {
    m_strCaption = lpszText;
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
    if (m_hWnd) SendMessage(PSM_SETTITLEA, nStyle, reinterpret_cast<LPARAM>(lpszText));
}

BOOL CPropertySheet::PressButton(int nButton) const {
    if (!m_hWnd) return FALSE;
    SendMessage(PSM_PRESSBUTTON, static_cast<WPARAM>(nButton));
    return TRUE;
}

CTabCtrl* CPropertySheet::GetTabControl() {
    return m_tabCtrl.m_hWnd ? &m_tabCtrl : nullptr;
}

int CALLBACK CPropertySheet::SheetCallback(HWND, UINT message, LPARAM lParam) {
    if (message != PSCB_PRECREATE || !g_pSheetCreating || !lParam) return 0;
    if (g_dwCreatingStyle == kSystemSheetStyle) return 0;
    // The sheet's dialog template (this system gives a DLGTEMPLATE), given to be changed before
    // the window is made: the window gets the styles asked for (a child window, say), keeping the
    // template's font and look.
    auto* pTemplateEx = reinterpret_cast<DialogTemplateEx*>(lParam);
    DWORD* pStyle;
    DWORD* pExStyle;
    if (pTemplateEx->signature == 0xFFFF) {
        pStyle = &pTemplateEx->style;
        pExStyle = &pTemplateEx->exStyle;
    } else {
        auto* pTemplate = reinterpret_cast<DLGTEMPLATE*>(lParam);
        pStyle = &pTemplate->style;
        pExStyle = &pTemplate->dwExtendedStyle;
    }
    *pStyle = g_dwCreatingStyle | (*pStyle & (DS_SETFONT | DS_3DLOOK));
    *pExStyle = g_dwCreatingExStyle;
    return 0;
}

BOOL CPropertySheet::CreateSheet(HWND hWndParent, DWORD dwStyle, DWORD dwExStyle) {
    if (m_hWnd) return FALSE;
    InitCommonControls();
    // The pages as the system's page handles; the sheet destroys them with itself.
    int nPages = m_pages.GetSize();
    HPROPSHEETPAGE* phPages = new HPROPSHEETPAGE[nPages > 0 ? nPages : 1];
    for (int i = 0; i < nPages; ++i) phPages[i] = CreatePropertySheetPageA(&GetPage(i)->m_psp);
    PROPSHEETHEADERA psh = m_psh;
    psh.dwSize = PROPSHEETHEADERA_V1_SIZE;
    psh.dwFlags = (m_psh.dwFlags & ~(PSH_PROPSHEETPAGE | PSH_USECALLBACK)) | PSH_MODELESS | PSH_USECALLBACK;
    psh.hwndParent = hWndParent;
    psh.hInstance = AfxGetResourceHandle();
    psh.pszCaption = m_strCaption;
    psh.nPages = static_cast<UINT>(nPages);
    psh.nStartPage = m_psh.nStartPage < static_cast<UINT>(nPages) ? m_psh.nStartPage : 0;
    psh.phpage = phPages;
    psh.pfnCallback = &CPropertySheet::SheetCallback;

    CPropertySheet* pPreviousSheet = g_pSheetCreating;
    DWORD previousStyle = g_dwCreatingStyle, previousExStyle = g_dwCreatingExStyle;
    g_pSheetCreating = this;
    g_dwCreatingStyle = dwStyle;
    g_dwCreatingExStyle = dwExStyle;
    HookWindowCreate(this);
    auto hWnd = reinterpret_cast<HWND>(PropertySheetA(&psh));
    UnhookWindowCreate();
    g_pSheetCreating = pPreviousSheet;
    g_dwCreatingStyle = previousStyle;
    g_dwCreatingExStyle = previousExStyle;
    delete[] phPages;
    if (!hWnd || hWnd == reinterpret_cast<HWND>(-1)) {
        if (m_hWnd) DestroyWindow();
        return FALSE;
    }
    return hWnd == m_hWnd;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
    m_pParentWnd = pParentWnd;
    m_bModeless = TRUE;
    HWND hWndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    if (!hWndParent && (dwStyle == kSystemSheetStyle || !(dwStyle & WS_CHILD))) {
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd) hWndParent = pMainWnd->m_hWnd;
    }
    return CreateSheet(hWndParent, dwStyle, dwExStyle);
}

INT_PTR CPropertySheet::DoModal() {
    // Without an owner of its own the sheet belongs to the main window.
    HWND hWndOwner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!hWndOwner && pMainWnd) hWndOwner = pMainWnd->m_hWnd;
    m_bModeless = FALSE;
    // The owner is disabled from before the sheet's window is made, as for a modal dialog (which
    // then appears over it).
    bool bOwnerWasEnabled = hWndOwner && ::IsWindowEnabled(hWndOwner);
    if (bOwnerWasEnabled) ::EnableWindow(hWndOwner, FALSE);
    // A sheet that could show none of its pages is of no use.
    if (!CreateSheet(hWndOwner, kSystemSheetStyle, 0) || !SendMessage(PSM_GETCURRENTPAGEHWND)) {
        if (bOwnerWasEnabled) ::EnableWindow(hWndOwner, TRUE);
        if (m_hWnd) DestroyWindow();
        return -1;
    }
    // A modeless sheet in a loop of the sheet's own, so that the pages' PreTranslateMessage runs.
    m_bInModalLoop = true;
    m_bEndModal = false;
    m_nModalResult = IDCANCEL;
    while (!ModalEnded()) {
        MSG msg;
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            // The program is ending: the quit message is for the outer loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!WalkPreTranslateTree(nullptr, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    m_bInModalLoop = false;
    // The system's result: positive after OK or Finish, 0 after Cancel.
    if (!m_bEndModal && m_hWnd && SendMessage(PSM_GETRESULT) > 0)
        m_nModalResult = (m_psh.dwFlags & PSH_WIZARD) ? ID_WIZFINISH : IDOK;
    // The owner comes back before the sheet goes, so that it is activated again.
    if (bOwnerWasEnabled) ::EnableWindow(hWndOwner, TRUE);
    if (m_hWnd) DestroyWindow();
    return m_nModalResult;
}

bool CPropertySheet::ModalEnded() const {
    return m_bEndModal || !m_hWnd || !SendMessage(PSM_GETCURRENTPAGEHWND);
}

void CPropertySheet::EndDialog(int nEndID) {
    if (m_bInModalLoop) {
        m_nModalResult = nEndID;
        m_bEndModal = true;
        PostMessage(WM_NULL);
    } else {
        DestroyWindow();
    }
}

BOOL CPropertySheet::OnInitDialog() {
    m_tabCtrl.Attach(reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL)));
    if (!m_bModeless || (m_psh.dwFlags & PSH_WIZARD)) return TRUE;
    // A modeless sheet ends above its buttons, which it does without.
    RECT rectWnd, rectButton;
    GetWindowRect(&rectWnd);
    HWND hWndOK = ::GetDlgItem(m_hWnd, IDOK);
    if (hWndOK && ::GetWindowRect(hWndOK, &rectButton))
        SetWindowPos(nullptr, 0, 0, rectWnd.right - rectWnd.left, rectButton.top - rectWnd.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (int id : kStandardButtons) {
        HWND hWndButton = ::GetDlgItem(m_hWnd, id);
        if (!hWndButton) continue;
        ::ShowWindow(hWndButton, SW_HIDE);
        ::EnableWindow(hWndButton, FALSE);
    }
    return TRUE;
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            RECT rectBefore;
            GetWindowRect(&rectBefore);
            LRESULT result = CWnd::WindowProc(message, wParam, lParam);
            OnInitDialog();
            PlaceDialogAfterInit(m_hWnd, rectBefore);
            return result;
        }
        case WM_DESTROY:
            m_tabCtrl.Detach();
            break;
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 &&
        (pMsg->wParam == VK_TAB || pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT))
        return static_cast<BOOL>(SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg)));
    // A child sheet is part of its parent's keyboard interface.
    if (GetStyle() & WS_CHILD) return FALSE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    return static_cast<BOOL>(SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg)));
}

LRESULT CPropertySheet::OnCommandHelp(WPARAM wParam, LPARAM lParam) {
    CPropertyPage* pPage = GetActivePage();
    if (!pPage || !pPage->m_hWnd) return FALSE;
    return pPage->SendMessage(WM_COMMANDHELP, wParam, lParam);
}

void CPropertySheet::OnClose() {
    if (m_bModeless)
        DestroyWindow();
    else
        Default();
}

void CPropertySheet::OnSysCommand(UINT nID, LPARAM) {
    if ((nID & 0xFFF0) == SC_CLOSE && m_bModeless) {
        SendMessage(WM_CLOSE);
        return;
    }
    Default();
}
