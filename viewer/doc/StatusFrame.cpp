/*
 * Frames the status sheet in a window that fits it. Create stores the document and makes the
 * window, during which OnCreate takes six texts from GetLineStatus, puts them in the pages'
 * members and then creates the sheet as a child. Closing hides both windows and clears the
 * document's shown flag, so the texts stay as first read; destroying clears the document's pointer
 * to the frame.
 */
#include "StatusFrame.h"

#include "AfxGlobals.h"
#include "FerrinTrcDoc.h"
#include "StatusSheet.h"

IMPLEMENT_DYNCREATE(CStatusFrame, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CStatusFrame, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_ACTIVATE()
    ON_MESSAGE(WM_SETFOCUS, OnSetFocus)
END_MESSAGE_MAP()

CStatusFrame::~CStatusFrame() {
    delete m_pSheet;
}

BOOL CStatusFrame::Create(CFerrinTrcDoc* pDoc, const char* pszCaption) {
    // Set first, because WM_CREATE arrives inside the base Create and OnCreate reads it.
    m_pDoc = pDoc;
    RECT empty = {0, 0, 0, 0};
    return CMiniFrameWnd::Create(nullptr, pszCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU, empty, AfxGetMainWnd());
}

int CStatusFrame::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_pSheet = new CStatusSheet;
    // The six texts: either the states or the "Unable to determine ..." texts filled in first.
    char texts[6][kStatusTextSize] = {};
    CString strError;
    if (m_pDoc)
        m_pDoc->GetLineStatus(strError, 2, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
    m_pSheet->m_linePage.m_strLineStatus = texts[0];
    m_pSheet->m_linePage.m_strActivationState = texts[1];
    m_pSheet->m_link1Page.m_strLayer2State = texts[2];
    m_pSheet->m_link1Page.m_strLayer3State = texts[3];
    m_pSheet->m_link2Page.m_strLayer2State = texts[4];
    m_pSheet->m_link2Page.m_strLayer3State = texts[5];
    if (!strError.IsEmpty()) AfxMessageBox(strError);
    if (!m_pSheet->Create(this, WS_CHILD | WS_VISIBLE)) {
        // The null keeps the destructor from deleting the sheet a second time.
        delete m_pSheet;
        m_pSheet = nullptr;
        return -1;
    }
    // The client area holds the sheet exactly.
    RECT rect;
    m_pSheet->GetWindowRect(&rect);
    // A sheet at 50,40 to 350,240 becomes 0,0 to 300,200. Adjusting then makes left and top
    // negative, hence the subtractions for the size.
    OffsetRect(&rect, -rect.left, -rect.top);
    AdjustWindowRectEx(&rect, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top, SWP_NOZORDER | SWP_NOMOVE);
    m_pSheet->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_SHOWWINDOW);
    ShowWindow(SW_SHOW);
    return 0;
}

// The base OnClose is not called, so the window survives.
void CStatusFrame::OnClose() {
    if (m_pSheet) m_pSheet->ShowWindow(SW_HIDE);
    ShowWindow(SW_HIDE);
    if (m_pDoc) m_pDoc->m_bCardStatusShown = FALSE;
}

void CStatusFrame::OnDestroy() {
    if (m_pDoc && m_pDoc->m_pStatusFrame == this) m_pDoc->m_pStatusFrame = nullptr;
    CMiniFrameWnd::OnDestroy();
}

LRESULT CStatusFrame::OnSetFocus(WPARAM, LPARAM) {
    if (m_pSheet && m_pSheet->m_hWnd) m_pSheet->SetFocus();
    return 0;
}

void CStatusFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CMiniFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    // A child window gets no WM_ACTIVATE of its own, so the frame passes it on.
    if (m_pSheet && m_pSheet->m_hWnd)
        m_pSheet->SendMessage(WM_ACTIVATE, MAKEWPARAM(nState, bMinimized),
                              reinterpret_cast<LPARAM>(pWndOther ? pWndOther->m_hWnd : nullptr));
}
