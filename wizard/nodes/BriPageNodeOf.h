// The machinery that every page node shares, over its page class: the node loads the page's
// members from its line before each activation and saves them when the page may be left, marks
// the line modified when the user edits a field, and lets the setup dialog's Tab navigation see
// the page's keystrokes first. A node class derives from CBriPageNodeOf<its page, its line> and
// gives the load and save steps.
#pragma once
#include "BriPageNode.h"
#include "PageHost.h"

template <class PAGE, class LINE>
class CBriPageNodeOf : public CBriPageNode, public PAGE {
public:
    CBriPageNodeOf(const char* name, LINE* pLine) : CBriPageNode(name), m_pLine(pLine) {}

    CPropertyPage* GetPage() override { return this; }
    void WriteReport(std::ostream& report, int indent) override {
        if (CPageHost* host = CPageHost::Current()) host->WriteDialogReport(this, report, indent);
    }
    void Load() override {
        LoadPage();
        if (this->m_hWnd) this->UpdateData(FALSE);
    }

    BOOL OnSetActive() override {
        LoadPage();
        BOOL shown = PAGE::OnSetActive();
        if (shown) this->UpdateData(FALSE);
        return shown;
    }
    BOOL OnKillActive() override {
        BOOL left = PAGE::OnKillActive();
        if (left) {
            SavePage();
        } else if (HWND focus = ::GetFocus()) {
            // The sheet gives the focus back once the refused change is over.
            ::PostMessageA(::GetParent(this->m_hWnd), WM_PAGE_REFUSED, reinterpret_cast<WPARAM>(focus), 0);
        }
        return left;
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        if (!pHandlerInfo) OnControlChange(nID, nCode);
        return PAGE::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        CPageHost* host = CPageHost::Current();
        if (host && host->HandleTabKey(pMsg, this)) return TRUE;
        return PAGE::PreTranslateMessage(pMsg);
    }
    // Finishing and cancelling go through the sheet and the dialog.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    // The node's load step (line into page members) and save step (page members into line).
    virtual void LoadPage() {}
    virtual void SavePage() {}

    void OnControlChange(UINT nID, int nCode) {
        // The PC Card's location box: the page goes into the profile that is being left first.
        if (nID == kLocationBox && (nCode == CBN_SELCHANGE || nCode == CBN_EDITCHANGE)) SavePage();
        if (CBriPageNode::IsUserChange(this->m_hWnd, nID, nCode)) m_pLine->SetModified();
        if (nCode == 0 && nID == ID_NODE_RELOAD) Load();
        if (nCode == 0 && nID == ID_NODE_RESET_RELOAD) {
            ResetSecondTerminal();
            Load();
        }
    }

    static constexpr UINT kLocationBox = 1012;
    LINE* m_pLine;
};
