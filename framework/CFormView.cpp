#include "CFormView.h"

#include "AfxGlobals.h"
#include "CCreateContext.h"
#include "CDialog.h"
#include "CDocument.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CFormView::Create(const char*, const char*, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext) {
    LPCDLGTEMPLATEA pTemplate = CDialog::LoadTemplate(m_nIDTemplate);
    if (!pTemplate || m_hWnd || !pParentWnd) return FALSE;
    HookWindowCreate(this);
    HWND hWnd = CreateDialogIndirectParamA(AfxGetResourceHandle(), pTemplate, pParentWnd->m_hWnd,
                                           &CFormView::FormDlgProc, 0);
    UnhookWindowCreate();
    if (!hWnd || hWnd != m_hWnd) return FALSE;
    // The dialog's own creation carries no creation context: the view joins its document here.
    if (pContext && pContext->m_pCurrentDoc && !m_pDocument) pContext->m_pCurrentDoc->AddView(this);
    ::SetWindowLongPtrA(m_hWnd, GWLP_ID, static_cast<LONG_PTR>(nID));
    // The template's size is the area to scroll over.
    RECT dialog;
    ::GetWindowRect(m_hWnd, &dialog);
    SetScrollSizes(MM_TEXT, {dialog.right - dialog.left, dialog.bottom - dialog.top});
    ::SetWindowPos(m_hWnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    if (dwStyle & WS_VISIBLE) ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

INT_PTR CALLBACK CFormView::FormDlgProc(HWND, UINT message, WPARAM, LPARAM) {
    // The controls get their values at the first update; the focus goes where the dialog puts it.
    return message == WM_INITDIALOG;
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
}

void CFormView::OnDraw(CDC*) {}

void CFormView::OnPaint() {
    Default();
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    return ::IsDialogMessageA(m_hWnd, pMsg);
}
