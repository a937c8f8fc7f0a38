/*
 * Gives the derived pages their common behaviour: side picture, looping animation, tool tips,
 * digit checks and access to the sheet's buttons. OnInitDialog makes the tool tip and animation
 * windows, so a derived page has to call it before relying on either. OnSetActive starts the
 * animation, and each mode notification from it then leads back to OnNotifyMode, which plays it
 * again. The bitmaps set by SetPicture are held per control until they are replaced or the page is
 * destroyed.
 */
#include "HalvexPropertyPage.h"

#include <vfw.h>

#include "AfxGlobals.h"
#include "BriAdapter.h"
#include "CEdit.h"
#include "CToolTipCtrl.h"
#include "HalvexBriCfgApp.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CHalvexPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CHalvexPropertyPage, CPropertyPage)
ON_MESSAGE(MCIWNDM_NOTIFYMODE, OnNotifyMode)
END_MESSAGE_MAP()

namespace {
// WS_CHILD | WS_VISIBLE | MCIWNDF_NOERRORDLG | MCIWNDF_NOTIFYMODE | MCIWNDF_NOMENU |
// MCIWNDF_NOPLAYBAR
constexpr DWORD kAnimationStyle = 0x5000410A;
}  // namespace

CHalvexPropertyPage::CHalvexPropertyPage() : m_pToolTip(new CToolTipCtrl) {}

// The tool tip object exists from construction, but its window waits for OnInitDialog, since it
// needs the page's window as parent.
CHalvexPropertyPage::CHalvexPropertyPage(UINT nIDTemplate)
    : CPropertyPage(nIDTemplate, 0), m_pToolTip(new CToolTipCtrl) {}

CHalvexPropertyPage::~CHalvexPropertyPage() {
    delete m_pToolTip;
    m_animation.DestroyWindow();
    // An entry may be null after a failed load; DeleteObject then just returns FALSE.
    for (auto& picture : m_pictures) ::DeleteObject(picture.second);
}

void CHalvexPropertyPage::DoDataExchange(CDataExchange*) {}

BOOL CHalvexPropertyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (!m_pToolTip->m_hWnd) m_pToolTip->Create(this, 0);

    // Every page shows the first adapter's picture, whichever adapter it belongs to.
    CHalvexBriCfgApp& app = WizardApp();
    if (app.m_adapters.GetSize() > 0) {
        CBriAdapter* first = app.m_adapters.GetAt(0);
        m_modelCode = first->GetModelCode();
        m_bitmapId = first->GetSidePicture();
        SetPicture(m_bitmapId, IDC_SIDE_PICTURE);
    }

    // Without the placeholder the rectangle stays all zero, and the animation window gets no size.
    RECT place = {};
    if (HWND hPlace = ::GetDlgItem(m_hWnd, IDC_ANIMATION_PLACE)) {
        ::GetWindowRect(hPlace, &place);
        // GetWindowRect answers in screen coordinates, while a child window is placed in its
        // parent's client coordinates.
        ScreenToClient(&place);
    }
    if (m_animation.Create(this, kAnimationStyle, app.m_animationFile)) {
        m_animation.SetWindowPos(nullptr, place.left, place.top, place.right - place.left,
                                 place.bottom - place.top, SWP_NOZORDER | SWP_NOREDRAW);
    }
    return TRUE;
}

BOOL CHalvexPropertyPage::OnSetActive() {
    BOOL result = CPropertyPage::OnSetActive();
    // The window is missing when its creation failed; the page then works without an animation.
    if (m_animation.m_hWnd) {
        m_animation.SendMessage(MCI_SEEK, 0, MCIWND_START);
        m_animation.SendMessage(MCI_PLAY, 0, 0);
    }
    return result;
}

LRESULT CHalvexPropertyPage::OnNotifyMode(WPARAM wParam, LPARAM) {
    // Only the page that is shown keeps its animation going.
    HWND hSheet = ::GetParent(m_hWnd);
    // Reaching the end is a mode change too, so playing from 0 here makes the loop. The sheet is
    // asked for its current page, and a page that is not shown lets its animation run out.
    if (m_animation.m_hWnd && reinterpret_cast<HWND>(wParam) == m_animation.m_hWnd && hSheet &&
        reinterpret_cast<HWND>(::SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == m_hWnd)
        m_animation.SendMessage(MCIWNDM_PLAYFROM, 0, 0);
    return 0;
}

BOOL CHalvexPropertyPage::PreTranslateMessage(MSG* pMsg) {
    // The tool tip sees the message before the base class, which may consume it.
    if (m_pToolTip && m_pToolTip->m_hWnd) m_pToolTip->RelayEvent(pMsg);
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void CHalvexPropertyPage::SetPicture(UINT nBitmapId, UINT nControlId) {
    // A bitmap that cannot be loaded leaves the picture empty.
    HBITMAP bitmap = ::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nBitmapId));
    ::SendDlgItemMessageA(m_hWnd, static_cast<int>(nControlId), STM_SETIMAGE, IMAGE_BITMAP,
                          reinterpret_cast<LPARAM>(bitmap));
    // The control does not own what it was given: the page frees the picture it replaces.
    auto previous = m_pictures.find(nControlId);
    // The old bitmap is deleted only after the control has received the new one, so the control is
    // not left showing a deleted object.
    if (previous != m_pictures.end()) ::DeleteObject(previous->second);
    m_pictures[nControlId] = bitmap;
    UpdateWindow();
}

int CHalvexPropertyPage::CheckNumericEntry(CString& member, CEdit& edit) {
    // The member still holds the text from before the keystroke, so it is saved before UpdateData
    // overwrites it. If "12" becomes "1x2", the loop stops at i = 1, "12" is put back, the caret
    // goes to position 1 and 1 is returned. An empty field passes with -1.
    CString previous = member;
    UpdateData(TRUE);
    for (int i = 0; i < member.GetLength(); ++i) {
        char c = member[i];
        if (c >= '0' && c <= '9') continue;
        CString text, caption;
        AfxLoadString(IDS_NUMERIC_ENTRY, text);
        AfxLoadString(IDS_ERROR, caption);
        ::MessageBoxA(m_hWnd, text, caption, MB_OK);
        member = previous;
        // This writes all exchanged members to their controls, not just the rejected one, which is
        // harmless as they were read just above.
        UpdateData(FALSE);
        edit.SetFocus();
        edit.SendMessage(EM_SETSEL, static_cast<WPARAM>(i), static_cast<LPARAM>(i));
        edit.SendMessage(EM_SCROLLCARET);
        return i;
    }
    return -1;
}

void CHalvexPropertyPage::CheckNumberPart(CString& member, CEdit& edit, int fullAt, UINT nextId) {
    CheckNumericEntry(member, edit);
    // With fullAt 3, "21" keeps the focus and "212" moves it on. A missing next control leaves the
    // focus where it is.
    if (member.GetLength() >= fullAt)
        if (CWnd* next = GetDlgItem(nextId)) GotoDlgCtrl(next);
}

void CHalvexPropertyPage::AddToolTip(CWnd* pControl, UINT nStringId) {
    m_pToolTip->AddTool(pControl, nStringId);
}

void CHalvexPropertyPage::ActivateToolTips() {
    m_pToolTip->Activate(TRUE);
}

// Ids that the dialog lacks are skipped, so one list can serve pages with different controls.
void CHalvexPropertyPage::ShowControls(const UINT* ids, size_t count, int nCmdShow) const {
    for (size_t i = 0; i < count; ++i)
        if (HWND control = ::GetDlgItem(m_hWnd, static_cast<int>(ids[i]))) ::ShowWindow(control, nCmdShow);
}

void CHalvexPropertyPage::EnableControls(const UINT* ids, size_t count, BOOL bEnable) const {
    for (size_t i = 0; i < count; ++i)
        if (HWND control = ::GetDlgItem(m_hWnd, static_cast<int>(ids[i]))) ::EnableWindow(control, bEnable);
}

void CHalvexPropertyPage::SetSheetButtons(DWORD dwFlags) const {
    // Before the page has a window there is no sheet to ask, and the request is dropped.
    if (HWND sheet = m_hWnd ? ::GetParent(m_hWnd) : nullptr)
        ::SendMessageA(sheet, PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(dwFlags));
}

BOOL CHalvexPropertyPage::ConfirmCancelInstall() const {
    CString question;
    AfxLoadString(IDS_CANCEL_INSTALL, question);
    // Pages return this straight from OnQueryCancel, where FALSE keeps the wizard open.
    return ::MessageBoxA(m_hWnd, question, AfxGetApp()->m_pszAppName, MB_YESNO) == IDYES;
}
