#include "BriPageNode.h"

#include <cstring>

namespace {
// Which notifications of which control classes count as an edit of the line.
struct ChangeRule {
    int code;
    const char* className;
    bool anyControl;  // false: only the buttons of kChangeButtons
};
const ChangeRule kChangeRules[] = {
    {BN_CLICKED, "Button", false},  // second terminal, New..., Remove
    {1, "ListBox", true},           // LBN_SELCHANGE
    {1, "ComboBox", true},          // CBN_SELCHANGE
    {CBN_EDITCHANGE, "ComboBox", true},
    {EN_CHANGE, "Edit", true},
};
const UINT kChangeButtons[] = {1010, 1013, 1014};

bool IsMenuCommand(UINT nID, int nCode) {
    return (nCode == 0 || nCode == -1) && nID >= 0x8000 && nID <= 0xEFFF;
}
}  // namespace

BOOL CBriPageNode::IsUserChange(HWND hPage, UINT nID, int nCode) {
    if (IsMenuCommand(nID, nCode)) return FALSE;
    HWND control = ::GetDlgItem(hPage, static_cast<int>(nID));
    if (!control) return FALSE;
    char className[32] = {};
    if (::GetClassNameA(control, className, sizeof className) == 0) return FALSE;
    for (const ChangeRule& rule : kChangeRules) {
        if (rule.code != nCode || strcmp(rule.className, className) != 0) continue;
        if (rule.anyControl) return TRUE;
        for (UINT button : kChangeButtons)
            if (button == nID) return TRUE;
    }
    return FALSE;
}
