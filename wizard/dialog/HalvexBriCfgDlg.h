// The wizard's one top-level window, a modeless dialog owned by the desktop. In setup mode: the
// tree of adapters and lines beside the child sheet with the selected item's pages, OK, Cancel,
// Apply now or Update, the first line's status picture (polled every 15 seconds) and Help. In
// install mode: only the child sheet, as a wizard over the line's install pages. It is the
// pages' host.
#pragma once
#include <vector>

#include "CDialog.h"
#include "CImageList.h"
#include "CTreeCtrl.h"
#include "MyPropertySheet.h"
#include "PageHost.h"

class CHalvexBriCfgDlg : public CDialog, public CPageHost {
    DECLARE_DYNCREATE(CHalvexBriCfgDlg)

public:
    CHalvexBriCfgDlg();
    ~CHalvexBriCfgDlg() override;

    // The window, from template 134, with pParentWnd (the desktop) as its parent.
    BOOL Create(CWnd* pParentWnd);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;

    // CPageHost
    void ShowApplyNow(int nCmdShow) override;
    void ShowLineStatus(int nCmdShow) override;
    void ShowUpdate(int nCmdShow) override;
    void ApplyNow() override;
    void Finish() override;
    BOOL HandleTabKey(MSG* pMsg, CWnd* pWnd) override;
    void WriteDialogReport(CPropertyPage* pPage, std::ostream& report, int indent) override;

    // The first adapter's first line's status, shown by the adapter through SetStatusPicture
    // when it changed.
    int RefreshLineStatus();
    void SetStatusPicture(int summary);
    // Puts the sheet at the right of the tree (at the top left in install mode).
    void PlaceSheet();
    // The window's last tab stop going forwards, its first going backwards.
    static HWND GetTabLimit(HWND hWnd, BOOL bBackwards);

    // The Tab order runs through three stretches and round again: the tree and the buttons (the
    // dialog's, or in install mode the wizard's), the sheet's tab control, the active page's
    // controls. Hidden and disabled controls are passed over; a stretch without a tab stop is.
    enum { kTreeAndButtons, kSheetTabs, kActivePage, kTabStretches };
    struct TabStretch {
        HWND first = nullptr;
        HWND last = nullptr;  // both null: no tab stop
    };
    TabStretch GetTabStretch(int nStretch);

    CImageList m_imageList;
    std::vector<HTREEITEM> m_adapterItems;
    std::vector<std::vector<HTREEITEM>>* m_lineItems = nullptr;  // one array per adapter; owned
    CMyPropertySheet m_sheet;
    UINT_PTR m_timerId = 0;
    CTreeCtrl m_tree;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    void OnDestroy();
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnClose();
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnHotKey(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    LRESULT OnModifiedNotice(WPARAM wParam, LPARAM lParam);
    void OnApplyNow();
    void OnUpdateButton();
    void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void FillTree();
    // Whether the sheet's active page lets itself be left (its values then reach the line).
    BOOL LeaveActivePage();

    HBITMAP m_statusPicture = nullptr;  // what 1179 shows; owned
};
