// The child property sheet of the setup dialog: the pages of the selected tree item, or in
// install mode the install wizard's pages. It passes the pages' requests on to the dialog, gives
// Cancel to the application and takes part in the dialog's Tab-key navigation.
#pragma once
#include <vector>

#include "CPropertySheet.h"

// Posted to the sheet by a page that refused to be left: wParam the control to focus again.
constexpr UINT WM_SHEET_REFOCUS = WM_USER + 1000;

class CMyPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CMyPropertySheet)

public:
    CMyPropertySheet(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Shows these pages in place of the current ones; the window is made again only when the
    // count crosses from at most five pages to more, or back.
    void ReplacePages(const std::vector<CPropertyPage*>& pages);

    // The dialog's buttons and line status, for the pages.
    void ShowApplyNow(int nCmdShow);
    void ShowLineStatus(int nCmdShow);
    void ShowUpdate(int nCmdShow);
    void ApplyNow();

    // The sheet as a child of the dialog, at the right of the dialog's tree.
    BOOL CreateInDialog(CWnd* pDialog);

protected:
    LRESULT OnRefocus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
