/*
 * Runs a status-bar control from a list of panes, each with an id, style, width and text. The
 * window must be created before SetIndicators, which measures the texts with the control's own
 * font. UpdateParts turns widths into edges whenever the panes or the bar's size change, and
 * SetPaneText keeps the stored text and the control in step. On each update pass OnUpdateCmdUI
 * offers the indicator panes to their command handlers through one CStatusCmdUI, whose answers
 * come back as pane texts.
 */
#include "CStatusBar.h"

#include <commctrl.h>

#include "AfxGlobals.h"
#include "CCmdUI.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {
// An indicator pane's state as its command's handler sets it.
class CStatusCmdUI : public CCmdUI {
public:
    // Being enabled means showing the id's string, being disabled an empty pane.
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        auto* pBar = static_cast<CStatusBar*>(m_pOther);
        CString text;
        if (bOn) AfxLoadString(m_nID, text);
        CString current;
        pBar->GetPaneText(static_cast<int>(m_nIndex), current);
        // Updates recur often, so an unchanged text is not sent again and the pane is not redrawn
        // for nothing.
        if (current != text) pBar->SetPaneText(static_cast<int>(m_nIndex), text);
    }
    void SetCheck(int) override {}
    void SetText(const char* lpszText) override {
        static_cast<CStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), lpszText);
    }
};

// Room around a pane's text.
const int kPaneMargin = 8;
}  // namespace

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    m_dwStyle = dwStyle & CBRS_ALL;
    DWORD style = (dwStyle & WS_VISIBLE) | WS_CHILD | CCS_BOTTOM | SBARS_SIZEGRIP;
    return CreateEx(0, STATUSCLASSNAMEA, nullptr, style, 0, 0, 0, 0, pParentWnd->m_hWnd,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)));
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    m_panes.clear();
    HDC hdc = ::GetDC(m_hWnd);
    HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane = {lpIDArray[i], SBPS_NORMAL, 0, CString()};
        if (pane.nID == ID_SEPARATOR) {
            // Only a separator in first place stretches; one further along has width 0 and takes
            // just the margin.
            pane.nStyle = i == 0 ? SBPS_STRETCH | SBPS_NOBORDERS : SBPS_NORMAL;
        } else {
            // An indicator is as wide as its string.
            AfxLoadString(pane.nID, pane.strText);
            SIZE size = {0, 0};
            ::GetTextExtentPoint32A(hdc, pane.strText, pane.strText.GetLength(), &size);
            pane.cxWidth = size.cx;
        }
        m_panes.push_back(pane);
    }
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(m_hWnd, hdc);
    // The control needs its parts before it can take their texts.
    UpdateParts();
    for (int i = 0; i < GetCount(); ++i) SetPaneText(i, m_panes[static_cast<size_t>(i)].strText);
    if (!m_panes.empty() && m_panes[0].nID == ID_SEPARATOR) {
        CString idle;
        AfxLoadString(AFX_IDS_IDLEMESSAGE, idle);
        SetPaneText(0, idle);
    }
    return TRUE;
}

UINT CStatusBar::GetItemID(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].nID : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<size_t>(i)].nID == nIDFind) return i;
    return -1;
}

// An index outside the list makes at() throw, whereas SetPaneInfo ignores it.
void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    const Pane& pane = m_panes.at(static_cast<size_t>(nIndex));
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxWidth;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxWidth = cxWidth;
    UpdateParts();
    // The border type travels with the text, so a changed style shows only when the text is sent
    // again.
    SetPaneText(nIndex, pane.strText);
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* lpszNewText, BOOL bUpdate) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    pane.strText = lpszNewText;
    // The drawing type shares the message's first parameter with the pane index, in the bits above
    // the low byte. No borders wins over pop-out when both are set.
    UINT type = (pane.nStyle & SBPS_NOBORDERS) ? SBT_NOBORDERS : (pane.nStyle & SBPS_POPOUT) ? SBT_POPOUT : 0;
    // The pane's own copy goes to the control: the text given may have been the pane's old one,
    // which the assignment has just freed.
    SendMessage(SB_SETTEXTA, static_cast<WPARAM>(nIndex) | type,
                reinterpret_cast<LPARAM>(static_cast<const char*>(pane.strText)));
    // Paints at once, so a message shows even if the program is busy and handles no paint messages
    // for a while.
    if (bUpdate) UpdateWindow();
    return TRUE;
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const {
    rString = nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].strText : CString();
}

void CStatusBar::UpdateParts() {
    if (m_panes.empty() || !m_hWnd) return;
    RECT client;
    GetClientRect(&client);
    int fixed = 0;
    for (const Pane& pane : m_panes)
        if (!(pane.nStyle & SBPS_STRETCH)) fixed += pane.cxWidth + kPaneMargin;
    // Leave room for the size grip at the right end.
    int grip = ::GetSystemMetrics(SM_CXVSCROLL);
    // With a client width of 400, a grip of 17 and indicators 30 and 40 wide, the fixed panes take
    // 38 + 48 = 86 and 297 is left. The edges are then 297, 335 and -1 for the last.
    int stretch = client.right - grip - fixed;
    std::vector<int> edges;
    int right = 0;
    for (const Pane& pane : m_panes) {
        // In a window too narrow for the fixed panes the stretching pane shrinks to 0, so the
        // edges never run backwards.
        right += (pane.nStyle & SBPS_STRETCH) ? (stretch > 0 ? stretch : 0) : pane.cxWidth + kPaneMargin;
        edges.push_back(right);
    }
    edges.back() = -1;  // the last pane runs to the end
    SendMessage(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void CStatusBar::PlaceInside(RECT& rect) {
    CControlBar::PlaceInside(rect);
    // The parts are worked out from the client area, so this has to follow the placing.
    UpdateParts();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
    CStatusCmdUI state;
    state.m_pOther = this;
    for (int i = 0; i < GetCount(); ++i) {
        UINT nID = m_panes[static_cast<size_t>(i)].nID;
        // A separator stands for no command and keeps the text it was given.
        if (nID == ID_SEPARATOR) continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = nID;
        state.DoUpdate(pTarget, FALSE);
    }
}
