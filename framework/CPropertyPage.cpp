/*
 * Connects a page object to the window that the property sheet makes for it. Construct fills the
 * description with the template, the dialog procedure and the object's address; PageDlgProc uses
 * that address to attach the object at WM_INITDIALOG. From then on the sheet's notifications reach
 * OnNotify, which calls the matching virtual member and turns its answer into the result code the
 * sheet expects.
 */
#include "CPropertyPage.h"

#include "AfxGlobals.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() {
    Construct(0, 0);
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) {
    Construct(nIDTemplate, nIDCaption);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption) {
    m_nIDTemplate = nIDTemplate;
    m_nIDHelp = nIDTemplate;
    m_psp = {};
    // The size tells the system which fields are there; the V1 size covers only the structure's
    // first version.
    m_psp.dwSize = PROPSHEETPAGEA_V1_SIZE;
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = AfxGetResourceHandle();
    m_psp.pszTemplate = MAKEINTRESOURCEA(nIDTemplate);
    m_psp.pfnDlgProc = &CPropertyPage::PageDlgProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    if (nIDCaption != 0 && AfxLoadString(nIDCaption, m_strCaption)) {
        // Points into m_strCaption's buffer, so the string must stay unchanged until the system
        // has read the description.
        m_psp.pszTitle = m_strCaption;
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

INT_PTR CALLBACK CPropertyPage::PageDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    // Only the attaching is done here; FALSE leaves other messages to the dialog's default
    // handling.
    if (message != WM_INITDIALOG) return FALSE;
    // The system hands the page its description; the object is in its lParam.
    auto* pPage = reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
    if (!pPage->SubclassWindow(hWnd)) return TRUE;
    // Set again for each new window, as one object can serve several windows in turn.
    pPage->m_bFirstSetActive = TRUE;
    return pPage->OnInitDialog();
}

void CPropertyPage::SetModified(BOOL bChanged) {
    CWnd* pSheet = GetSheetWindow();
    if (pSheet) pSheet->SendMessage(bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd));
}

BOOL CPropertyPage::OnSetActive() {
    // An UpdateData on the first activation would overwrite what OnInitDialog has just put into
    // the controls.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() {
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel() {
    return TRUE;
}

LRESULT CPropertyPage::OnWizardBack() {
    return 0;
}

LRESULT CPropertyPage::OnWizardNext() {
    return 0;
}

BOOL CPropertyPage::OnWizardFinish() {
    return TRUE;
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The message map goes first: a notification handled there does not reach the virtual members
    // below.
    if (CDialog::OnNotify(wParam, lParam, pResult)) return TRUE;
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // Only the sheet's own notifications are the page's business.
    HWND hWnd = m_hWnd;
    if (pNMHDR->hwndFrom != ::GetParent(hWnd) && pNMHDR->hwndFrom != hWnd) return FALSE;
    // A handler may end the program's windows and objects (a wizard's Finish): past the switch,
    // nothing of this object is used.
    switch (pNMHDR->code) {
        // Zero accepts the activation and -1 refuses it.
        case PSN_SETACTIVE:
            *pResult = OnSetActive() ? 0 : -1;
            break;
        // The sheet reads nonzero as a refusal, so the answer is inverted: TRUE from OnKillActive
        // becomes 0 and the page may be left.
        case PSN_KILLACTIVE:
            *pResult = !OnKillActive();
            break;
        case PSN_APPLY:
            *pResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
            break;
        case PSN_RESET:
            OnReset();
            break;
        case PSN_QUERYCANCEL:
            *pResult = !OnQueryCancel();
            break;
        case PSN_WIZBACK:
            *pResult = OnWizardBack();
            break;
        case PSN_WIZNEXT:
            *pResult = OnWizardNext();
            break;
        // Inverted as well: FALSE from OnWizardFinish becomes 1, which keeps the wizard open.
        case PSN_WIZFINISH:
            *pResult = !OnWizardFinish();
            break;
        case PSN_HELP:
            SendMessage(WM_COMMAND, ID_HELP);
            break;
        default:
            return FALSE;
    }
    // A dialog's answer to a notification is its message result, too.
    if (::IsWindow(hWnd)) ::SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, *pResult);
    return TRUE;
}
