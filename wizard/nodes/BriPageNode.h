// A page node binds one wizard page to the line or adapter that owns it. The page is a part of
// the node (CBriPageNodeOf), so that it lives and dies with it; the line configuration knows only
// this base.
#pragma once
#include <windows.h>

#include <ostream>

#include "CString.h"

class CPropertyPage;

// The notice that a page refused to be left, posted to its sheet: wParam is the control that had
// the focus, which gets it back.
constexpr UINT WM_PAGE_REFUSED = WM_USER + 1000;
// Commands that reload a node's page, and reset its second terminal before that; nothing sends
// them.
constexpr UINT ID_NODE_RELOAD = 1224;
constexpr UINT ID_NODE_RESET_RELOAD = 1225;

class CBriPageNode {
public:
    explicit CBriPageNode(const char* name) : m_name(name) {}
    virtual ~CBriPageNode() = default;
    CBriPageNode(const CBriPageNode&) = delete;
    CBriPageNode& operator=(const CBriPageNode&) = delete;

    virtual void WriteReport(std::ostream& report, int indent) = 0;
    virtual CPropertyPage* GetPage() = 0;
    virtual void Reserved() {}
    // Empties the line's directory numbers and leaves it one logical terminal, in the nodes whose
    // page edits the numbers.
    virtual void ResetSecondTerminal() {}
    // The node's load step, then the page's members into its controls.
    virtual void Load() {}

    const CString& GetName() const { return m_name; }

    // Whether a command or notification of the page's control nID is an edit by the user: a text
    // typed, a list or combo selection, or one of the buttons that change a line.
    static BOOL IsUserChange(HWND hPage, UINT nID, int nCode);

private:
    CString m_name;
};
