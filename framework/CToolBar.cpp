/*
 * Wraps the Windows tool-bar control and keeps its buttons in step with the program's commands.
 * Create makes the control; an image size other than the default has to be set with SetSizes
 * before LoadBitmap counts and adds the images, which SetButtons then hands out in order. The
 * buttons live in the control alone, so the queries ask it by message. OnUpdateCmdUI runs each
 * button's command through a CToolCmdUI, whose setters send the outcome back to the button.
 * OnToolTipNotify answers for tips and prompts according to the style bits that Create kept.
 */
#include "CToolBar.h"

#include <commctrl.h>

#include <vector>

#include "AfxGlobals.h"
#include "CCmdUI.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_MESSAGE(WM_NOTIFY, OnToolTipNotify)
END_MESSAGE_MAP()

namespace {
// A button's state as its command's handler sets it.
class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        m_pOther->SendMessage(TB_ENABLEBUTTON, m_nID, MAKELPARAM(bOn ? TRUE : FALSE, 0));
    }
    // The control knows just pressed or not, so the undetermined value 2 shows as pressed, like 1.
    void SetCheck(int nCheck) override {
        m_pOther->SendMessage(TB_CHECKBUTTON, m_nID, MAKELPARAM(nCheck ? TRUE : FALSE, 0));
    }
    void SetText(const char*) override {}
};
}  // namespace

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    // The CBRS_ bits mean nothing to the control; they are kept because OnToolTipNotify tests
    // CBRS_FLYBY later.
    m_dwStyle = dwStyle & CBRS_ALL;
    DWORD style = (dwStyle & (WS_VISIBLE | WS_CHILD)) | WS_CHILD | CCS_TOP | TBSTYLE_WRAPABLE;
    // CBRS_FLYBY alone also needs the tip window, since its notifications are what drive the
    // status-bar prompts.
    if (dwStyle & (CBRS_TOOLTIPS | CBRS_FLYBY)) style |= TBSTYLE_TOOLTIPS;
    if (!CreateEx(0, TOOLBARCLASSNAMEA, nullptr, style, 0, 0, 0, 0, pParentWnd->m_hWnd,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID))))
        return FALSE;
    // Tells the control which TBBUTTON layout the program uses; it has to come before any bitmap
    // or button is added.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    m_sizeImage = sizeImage;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(sizeButton.cx, sizeButton.cy));
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    // The images' light and dark greys become the system's button colours.
    HBITMAP hBitmap = CreateMappedBitmap(AfxGetResourceHandle(), nIDResource, 0, nullptr, 0);
    if (!hBitmap) return FALSE;
    BITMAP info;
    GetObjectA(hBitmap, sizeof info, &info);
    // Whole images only: a bitmap 160 pixels wide with 16-pixel images gives 10. A width of zero
    // gives 0 instead of a division by zero.
    m_nImages = m_sizeImage.cx > 0 ? info.bmWidth / m_sizeImage.cx : 0;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(m_sizeImage.cx, m_sizeImage.cy));
    TBADDBITMAP add = {nullptr, reinterpret_cast<UINT_PTR>(hBitmap)};
    // The result is the index of the first new image, so 0 is a success and only -1 a failure.
    // With a null instance in the structure, its second field is taken as a bitmap handle.
    return SendMessage(TB_ADDBITMAP, static_cast<WPARAM>(m_nImages), reinterpret_cast<LPARAM>(&add)) != -1;
}

// Replaces all buttons. Separators use up no image: for the ids {A, ID_SEPARATOR, B}, A gets image
// 0 and B image 1, so the bitmap must hold its images in button order without gaps.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    while (SendMessage(TB_BUTTONCOUNT) > 0) SendMessage(TB_DELETEBUTTON, 0);
    std::vector<TBBUTTON> buttons(static_cast<size_t>(nIDCount));
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        TBBUTTON& b = buttons[static_cast<size_t>(i)];
        b = {};
        b.idCommand = static_cast<int>(lpIDArray[i]);
        if (lpIDArray[i] == ID_SEPARATOR) {
            b.fsStyle = TBSTYLE_SEP;
        } else {
            b.iBitmap = image++;
            b.fsStyle = TBSTYLE_BUTTON;
            b.fsState = TBSTATE_ENABLED;
        }
    }
    BOOL added = static_cast<BOOL>(
        SendMessage(TB_ADDBUTTONSA, static_cast<WPARAM>(nIDCount), reinterpret_cast<LPARAM>(buttons.data())));
    SendMessage(TB_AUTOSIZE);
    return added;
}

int CToolBar::GetCount() const {
    return static_cast<int>(SendMessage(TB_BUTTONCOUNT));
}

// A separator is recognised by its style, not by its command id; an index the control does not
// know gives 0.
UINT CToolBar::GetItemID(int nIndex) const {
    TBBUTTON button = {};
    if (!SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&button))) return 0;
    return (button.fsStyle & TBSTYLE_SEP) ? ID_SEPARATOR : static_cast<UINT>(button.idCommand);
}

int CToolBar::CommandToIndex(UINT nIDFind) const {
    return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, nIDFind));
}

UINT CToolBar::GetButtonState(UINT nID) const {
    LRESULT state = SendMessage(TB_GETSTATE, nID);
    return state == -1 ? 0 : static_cast<UINT>(state);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CToolCmdUI state;
    state.m_pOther = this;
    int count = GetCount();
    for (int i = 0; i < count; ++i) {
        UINT nID = GetItemID(i);
        if (nID == ID_SEPARATOR) continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

LRESULT CToolBar::OnToolTipNotify(WPARAM wParam, LPARAM lParam) {
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    CFrameWnd* pFrame = GetParentFrame();
    if (pHeader->code == TTN_GETDISPINFOA || pHeader->code == TTN_GETDISPINFOW) {
        // A command's string is "prompt\ntip".
        UINT nID = static_cast<UINT>(pHeader->idFrom);
        CString text;
        AfxLoadString(nID, text);
        // For "Open a file\nOpen" the newline is at 11 and the tip is "Open" from 12 on. A string
        // without a newline gives an empty tip.
        int newline = text.Find('\n');
        CString tip = newline >= 0 ? text.Mid(newline + 1) : CString();
        // The tip window asks in ANSI or in Unicode, and each form has its own structure and text
        // buffer.
        if (pHeader->code == TTN_GETDISPINFOA) {
            auto* pInfo = reinterpret_cast<NMTTDISPINFOA*>(lParam);
            lstrcpynA(pInfo->szText, tip, sizeof pInfo->szText);
            pInfo->lpszText = pInfo->szText;
        } else {
            auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(lParam);
            int count = sizeof pInfo->szText / sizeof pInfo->szText[0];
            // A tip too long for the buffer makes the conversion fail, and the text is then empty.
            if (!MultiByteToWideChar(CP_ACP, 0, tip, -1, pInfo->szText, count)) pInfo->szText[0] = 0;
            pInfo->szText[count - 1] = 0;
            pInfo->lpszText = pInfo->szText;
        }
        if ((m_dwStyle & CBRS_FLYBY) && pFrame) pFrame->SetMessageText(nID);
        return 0;
    }
    // When the tip goes away, its prompt in the status bar gives way to the idle message.
    if (pHeader->code == TTN_POP && (m_dwStyle & CBRS_FLYBY) && pFrame) {
        pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
        return 0;
    }
    return DefWindowProc(WM_NOTIFY, wParam, lParam);
}
