/*
 * Sits between the property pages and the CHalvexBriCfgDlg that is its parent window. Requests
 * from the pages go up through Dialog(), which looks the parent up for each call; under a parent
 * of another class they are dropped. Keyboard messages pass the dialog's Tab handling before the
 * sheet's own. ReplacePages swaps the page set and keeps the window where the tab layout allows
 * it.
 */
#include "MyPropertySheet.h"

#include "HalvexBriCfgApp.h"
#include "HalvexBriCfgDlg.h"

IMPLEMENT_DYNAMIC(CMyPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CMyPropertySheet, CPropertySheet)
    ON_MESSAGE(WM_SHEET_REFOCUS, OnRefocus)
END_MESSAGE_MAP()

namespace {
constexpr DWORD kChildSheetStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// The largest page count of the sheet's smaller layout; one more makes a taller tab row.
constexpr int kSmallLayoutPages = 5;

CHalvexBriCfgDlg* Dialog(CWnd* sheet) {
    CWnd* parent = sheet->GetParent();
    return parent && parent->IsKindOf(RUNTIME_CLASS(CHalvexBriCfgDlg)) ? static_cast<CHalvexBriCfgDlg*>(parent)
                                                                       : nullptr;
}
}  // namespace

CMyPropertySheet::CMyPropertySheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {
    // The flag has to be in m_psh before the window is created, because the layout is taken from
    // it then.
    if (WizardApp().m_installMode) m_psh.dwFlags |= PSH_WIZARD;
}

// A call with a non-null pHandlerInfo only looks for a handler, so it must not start Cancel().
BOOL CMyPropertySheet::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The wizard's Cancel button and Esc end the wizard through the application's question.
    if (nID == IDCANCEL && !pHandlerInfo) {
        WizardApp().Cancel();
        return TRUE;
    }
    return CPropertySheet::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMyPropertySheet::PreTranslateMessage(MSG* pMsg) {
    if (CHalvexBriCfgDlg* dialog = Dialog(this); dialog && dialog->HandleTabKey(pMsg, this)) return TRUE;
    return CPropertySheet::PreTranslateMessage(pMsg);
}

LRESULT CMyPropertySheet::OnRefocus(WPARAM wParam, LPARAM) {
    ::SetFocus(reinterpret_cast<HWND>(wParam));
    return 0;
}

BOOL CMyPropertySheet::CreateInDialog(CWnd* pDialog) {
    return Create(pDialog, kChildSheetStyle, 0);
}

void CMyPropertySheet::ReplacePages(const std::vector<CPropertyPage*>& pages) {
    // Looked up before DestroyWindow, after which the sheet has no parent to ask.
    CHalvexBriCfgDlg* dialog = Dialog(this);
    const int current = GetPageCount();
    const int next = static_cast<int>(pages.size());
    // Going from five pages to six or back rebuilds the window; going from six to eight or from
    // two to five keeps it.
    const bool rebuild = (current > kSmallLayoutPages) != (next > kSmallLayoutPages);
    if (rebuild) DestroyWindow();
    for (int i = current - 1; i >= 0; --i) RemovePage(i);
    for (CPropertyPage* page : pages) AddPage(page);
    // The new pages are added before the window is made, so its tab row is laid out for their
    // count.
    if (rebuild && dialog && CreateInDialog(dialog)) dialog->PlaceSheet();
    SetActivePage(0);
}

void CMyPropertySheet::ShowApplyNow(int nCmdShow) {
    if (CHalvexBriCfgDlg* dialog = Dialog(this)) dialog->ShowApplyNow(nCmdShow);
}
void CMyPropertySheet::ShowLineStatus(int nCmdShow) {
    if (CHalvexBriCfgDlg* dialog = Dialog(this)) dialog->ShowLineStatus(nCmdShow);
}
void CMyPropertySheet::ShowUpdate(int nCmdShow) {
    if (CHalvexBriCfgDlg* dialog = Dialog(this)) dialog->ShowUpdate(nCmdShow);
}
void CMyPropertySheet::ApplyNow() {
    if (CHalvexBriCfgDlg* dialog = Dialog(this)) dialog->ApplyNow();
}
