// The state of one user-interface item of a command (a menu item, a tool-bar button, a status
// pane) while the program is asked what it should look like: the ON_UPDATE_COMMAND_UI handler
// of the command sets it enabled, checked or its text. DoUpdate routes the question like the
// command itself; an item whose command nobody handles is disabled.
#pragma once
#include <windows.h>

#include "CCmdTarget.h"

class CWnd;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;          // position in the menu or bar
    HMENU m_pMenu = nullptr;    // the menu of a menu item
    CWnd* m_pOther = nullptr;   // the bar of a button or pane
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE) { SetCheck(bOn ? 1 : 0); }
    virtual void SetText(const char* lpszText);
    // Asks the handler on pTarget's route; disables the item when no handler of the command
    // itself exists either and bDisableIfNoHndler is TRUE.
    void DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    void ContinueRouting() { m_bContinueRouting = TRUE; }
};
