// The animation window of the wizard's pages: a framework object over the system's MCI window
// (MCIWndCreate), attached while the system makes it. The MCI window class's own procedure is
// kept in one slot for all its windows; destroying the window closes its MCI device.
#pragma once
#include "CWnd.h"

class CMciWnd : public CWnd {
    DECLARE_DYNAMIC(CMciWnd)

public:
    CMciWnd() = default;

    // An MCI window child of pParent with the given style, opening lpszFile (empty: no device).
    BOOL Create(CWnd* pParent, DWORD dwStyle, const char* lpszFile);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    WNDPROC* GetSuperWndProcAddr() override;

public:
    int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    void OnDestroy();
    // The MCI window draws its own items: these go to its procedure, not to child controls.
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
    int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);

protected:
    DECLARE_MESSAGE_MAP()

private:
    static WNDPROC s_pfnSuper;
};
