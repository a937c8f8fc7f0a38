#include "HalvexBriCfgDlg.h"

#include "AfxGlobals.h"
#include "AfxRes.h"
#include "BRIDiagnosticsPage.h"
#include "BriAdapter.h"
#include "BriLineConfig.h"
#include "BriPageNode.h"
#include "CDataExchange.h"
#include "CWaitCursor.h"
#include "ConfigReport.h"
#include "HalvexBriCfgApp.h"
#include "LineStatus.h"
#include "StringText.h"
#include "SwitchTypeMap.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CHalvexBriCfgDlg, CDialog)

BEGIN_MESSAGE_MAP(CHalvexBriCfgDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_ACTIVATE()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_HOTKEY, OnHotKey)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_MESSAGE(WM_LINE_MODIFIED, OnModifiedNotice)
    ON_BN_CLICKED(IDC_APPLY_NOW, OnApplyNow)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdateButton)
    ON_NOTIFY(TVN_ITEMEXPANDINGA, IDC_TREE, OnItemExpanding)
    ON_NOTIFY(TVN_SELCHANGINGA, IDC_TREE, OnSelChanging)
    ON_NOTIFY(TVN_SELCHANGEDA, IDC_TREE, OnSelChanged)
END_MESSAGE_MAP()

namespace {
constexpr UINT_PTR kStatusTimer = 2002;
constexpr UINT kStatusPeriodMs = 15000;
constexpr int kReportHotKey = 1;
constexpr int kTreeImageWidth = 15;
// State images in a tree view count from one, as zero means no image.
constexpr int kAdapterStateImage = 1;
constexpr int kLineStateImage = 2;

// The line-status picture of each line summary; any other value shows the question mark.
struct SummaryPicture {
    int summary;
    UINT bitmap;
};
const SummaryPicture kStatusPictures[] = {
    {LineSummaryInactive, IDB_STATUS_STOP},
    {LineSummaryActive, IDB_STATUS_YIELD},
    {LineSummaryLayer3, IDB_STATUS_GO},
    {LineSummaryUnknown, IDB_STATUS_UNKNOWN},
    {LineSummaryLost, IDB_STATUS_STOP},
};

UINT StatusPicture(int summary) {
    for (const auto& entry : kStatusPictures)
        if (entry.summary == summary) return entry.bitmap;
    // A summary missing from the table falls back to the question mark; a lost driver shares the
    // stop picture with an inactive line.
    return IDB_STATUS_UNKNOWN;
}

CBriAdapter* FirstAdapter() {
    auto& adapters = WizardApp().m_adapters;
    return adapters.GetSize() > 0 ? adapters.GetAt(0) : nullptr;
}

// Null covers both no adapter and an adapter without lines, so callers need one check before they
// use the line.
CBriLineConfig* FirstLine() {
    CBriAdapter* adapter = FirstAdapter();
    return adapter && adapter->m_lines.GetSize() > 0 ? adapter->GetLine(0) : nullptr;
}

PageGroup GroupOf(LPARAM value) { return PageGroup::FromValue(static_cast<uint32_t>(value)); }
}  // namespace

CHalvexBriCfgDlg::CHalvexBriCfgDlg() : CDialog(IDD_CONFIG_DIALOG, nullptr), m_sheet("", nullptr, 0) {
    m_imageList.Create(IDB_TREE_STATES, kTreeImageWidth, 0, CLR_NONE);
}

CHalvexBriCfgDlg::~CHalvexBriCfgDlg() {
    delete m_lineItems;
    // The static control only displays the bitmap; the dialog owns it and frees the last one here.
    if (m_statusPicture) DeleteObject(m_statusPicture);
}

BOOL CHalvexBriCfgDlg::Create(CWnd* pParentWnd) { return CDialog::Create(IDD_CONFIG_DIALOG, pParentWnd); }

void CHalvexBriCfgDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE, m_tree);
}

int CHalvexBriCfgDlg::OnCreate(LPCREATESTRUCTA) {
    if (Default() == -1) return -1;
    CHalvexBriCfgApp& app = WizardApp();
    // One list per adapter is made now, because FillTree indexes the outer vector directly. The
    // adapter list must therefore not grow between creation and filling.
    m_lineItems = new std::vector<std::vector<HTREEITEM>>(app.m_adapters.GetSize());
    // The wizard style has to be in the header before CreateInDialog builds the sheet from it.
    if (app.m_installMode) m_sheet.m_psh.dwFlags |= PSH_WIZARD;
    CPageHost::SetCurrent(this);
    // The sheet is made with the first adapter's device page; the first selection in the tree
    // puts the line's pages in its place.
    if (CBriAdapter* adapter = FirstAdapter()) {
        if (adapter->m_deviceNode) {
            m_sheet.AddPage(adapter->m_deviceNode->GetPage());
        } else if (CBriLineConfig* line = FirstLine(); line && !line->m_pageNodes.empty()) {
            // Without a device page the sheet starts on the line's first page.
            m_sheet.AddPage(line->m_pageNodes.front()->GetPage());
        }
    }
    // Returning -1 makes Windows abandon the creation, so Create fails and StartWizard leaves
    // through ExitWizard.
    return m_sheet.CreateInDialog(this) ? 0 : -1;
}

BOOL CHalvexBriCfgDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    CHalvexBriCfgApp& app = WizardApp();
    CBriAdapter* first = FirstAdapter();
    if (first) SetWindowText(StringText(first->GetTitleId()));

    if (!app.m_installMode) {
        RefreshLineStatus();
        // Setup polls the line every 15 seconds; install mode starts no timer.
        m_timerId = SetTimer(kStatusTimer, kStatusPeriodMs, nullptr);
    }
    ::RegisterHotKey(m_hWnd, kReportHotKey, MOD_CONTROL, 'D');

    // Both rectangles are moved to client coordinates, but the resizing below uses only their
    // widths and heights, which the move does not change.
    RECT treeRect;
    m_tree.GetWindowRect(&treeRect);
    ScreenToClient(&treeRect);
    RECT dialogRect;
    GetWindowRect(&dialogRect);
    ScreenToClient(&dialogRect);

    GetDlgItem(IDC_APPLY_NOW)->ShowWindow(SW_HIDE);
    if (app.m_installMode) {
        static const int kSetupOnly[] = {IDOK, IDCANCEL, IDC_NT_DIAGNOSTICS, ID_HELP, IDC_LINE_STATUS,
                                         IDC_APPLY_NOW, IDC_LINE_STATUS_LABEL, IDC_UPDATE};
        for (int id : kSetupOnly) GetDlgItem(id)->ShowWindow(SW_HIDE);
        m_tree.ShowWindow(SW_HIDE);
        // The window shrinks by the width of the hidden tree: a dialog 600 wide with a tree of 200
        // becomes 400, at the same height.
        SetWindowPos(nullptr, 0, 0, (dialogRect.right - dialogRect.left) - (treeRect.right - treeRect.left),
                     dialogRect.bottom - dialogRect.top,
                     SWP_NOMOVE | SWP_NOZORDER);
        m_sheet.SetFocus();
    } else {
        GetDlgItem(IDC_NT_DIAGNOSTICS)->ShowWindow(SW_HIDE);
        PlaceSheet();
    }

    m_tree.SetImageList(&m_imageList, TVSIL_STATE);
    FillTree();

    // The running viewer has the last word on this button, whatever the filling of the tree did to
    // it.
    if (app.m_viewerRunning) GetDlgItem(IDC_APPLY_NOW)->ShowWindow(SW_HIDE);
    return TRUE;
}

// Adds one root for each adapter and its lines below it, and records the item handles. GetLine is
// called for every counted line, so the adapters must already hold as many lines as GetLineCount
// reports.
void CHalvexBriCfgDlg::FillTree() {
    CHalvexBriCfgApp& app = WizardApp();
    for (uint16_t i = 0; i < app.m_adapters.GetSize(); ++i) {
        CBriAdapter* adapter = app.m_adapters.GetAt(i);
        TVINSERTSTRUCTA root = {};
        root.hParent = TVI_ROOT;
        root.hInsertAfter = TVI_LAST;
        root.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_STATE | TVIF_PARAM;
        root.item.pszText = const_cast<char*>(static_cast<const char*>(adapter->m_displayName));
        root.item.cChildren = adapter->GetLineCount();
        root.item.state = TVIS_EXPANDED | INDEXTOSTATEIMAGEMASK(kAdapterStateImage);
        root.item.stateMask = TVIS_EXPANDED | TVIS_STATEIMAGEMASK;
        root.item.lParam = PageGroup::Make(0, 0, i, PageGroup::kAdapterItem).Value();
        HTREEITEM rootItem = m_tree.InsertItem(&root);
        m_adapterItems.push_back(rootItem);
        // This first selection has no old item, so OnSelChanged ignores it and the sheet keeps the
        // page it was created with.
        if (i == 0) m_tree.SelectItem(rootItem);

        for (uint16_t j = 0; j < adapter->GetLineCount(); ++j) {
            TVINSERTSTRUCTA line = {};
            line.hParent = rootItem;
            line.hInsertAfter = TVI_LAST;
            line.item.mask = TVIF_TEXT | TVIF_CHILDREN | TVIF_STATE | TVIF_PARAM;
            line.item.pszText = const_cast<char*>("");
            line.item.state = TVIS_EXPANDED | INDEXTOSTATEIMAGEMASK(kLineStateImage);
            line.item.stateMask = TVIS_EXPANDED | TVIS_STATEIMAGEMASK;
            HTREEITEM lineItem = m_tree.InsertItem(&line);
            (*m_lineItems)[i].push_back(lineItem);
            // The item was inserted with an empty text and a zero lParam. BuildTree gets it before
            // it is selected, because OnSelChanged reads the item's lParam to find the pages.
            adapter->GetLine(j)->BuildTree(m_tree, lineItem);
            if (j == 0) m_tree.SelectItem(lineItem);
        }
    }
}

// Puts the sheet against the tree's right edge: a tree ending at client x 200 gives a left of 200.
// In install mode the tree is hidden and the sheet starts at 0. Its size is left alone.
void CHalvexBriCfgDlg::PlaceSheet() {
    if (!m_sheet.m_hWnd) return;
    int left = 0;
    if (!WizardApp().m_installMode && m_tree.m_hWnd) {
        RECT treeRect;
        m_tree.GetWindowRect(&treeRect);
        ScreenToClient(&treeRect);
        left = treeRect.right;
    }
    m_sheet.SetWindowPos(nullptr, left, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CHalvexBriCfgDlg::OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* view = reinterpret_cast<NMTREEVIEWA*>(pNMHDR);
    // An adapter's item stays expanded.
    *pResult = (view->action & TVE_COLLAPSE) && GroupOf(view->itemNew.lParam).IsAdapterItem() ? 1 : 0;
}

// A nonzero result keeps the old selection, so a page that refuses to be left holds the tree on
// its item. The first selection has no page to leave and is let through.
void CHalvexBriCfgDlg::OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* view = reinterpret_cast<NMTREEVIEWA*>(pNMHDR);
    *pResult = view->itemOld.hItem && !LeaveActivePage() ? 1 : 0;
}

void CHalvexBriCfgDlg::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* view = reinterpret_cast<NMTREEVIEWA*>(pNMHDR);
    *pResult = 0;
    if (!view->itemOld.hItem) return;
    const PageGroup group = GroupOf(view->itemNew.lParam);
    CBriAdapter* adapter = WizardApp().GetAdapterOfGroup(group);
    // A value that names no adapter leaves the shown pages in place.
    if (!adapter) return;
    std::vector<CPropertyPage*> pages;
    adapter->GetPages(group, pages);
    // A sheet without a page cannot be shown; an item without pages keeps the ones shown.
    if (!pages.empty()) m_sheet.ReplacePages(pages);
    // A user moving by arrow keys gets the focus back in the tree, so the next key press moves the
    // selection again.
    if (view->action == TVC_BYKEYBOARD) m_tree.SetFocus();
}

BOOL CHalvexBriCfgDlg::LeaveActivePage() {
    CPropertyPage* page = m_sheet.m_hWnd ? m_sheet.GetActivePage() : nullptr;
    // Without a sheet or an active page there is nothing to validate, which counts as leave
    // granted.
    return page ? page->OnKillActive() : TRUE;
}

BOOL CHalvexBriCfgDlg::PreTranslateMessage(MSG* pMsg) {
    if (HandleTabKey(pMsg, this)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

// Finds the tab stop at which the focus would leave the window. Forwards it takes the first stop
// and steps back once, which wraps round to the last; backwards it takes the last stop and steps
// on to the first.
HWND CHalvexBriCfgDlg::GetTabLimit(HWND hWnd, BOOL bBackwards) {
    HWND first = ::GetNextDlgTabItem(hWnd, nullptr, bBackwards);
    return ::GetNextDlgTabItem(hWnd, first, !bBackwards);
}

namespace {
// A window that the Tab key stops at: a visible, enabled tab stop.
bool IsTabStop(HWND hWnd) {
    return hWnd && ::IsWindowVisible(hWnd) && ::IsWindowEnabled(hWnd) &&
           (::GetWindowLongA(hWnd, GWL_STYLE) & WS_TABSTOP);
}

// The focus to a control as the Tab key gives it: an edit's whole text selected.
void FocusTabStop(HWND hWnd) {
    ::SetFocus(hWnd);
    if (::SendMessageA(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) ::SendMessageA(hWnd, EM_SETSEL, 0, -1);
}
}  // namespace

CHalvexBriCfgDlg::TabStretch CHalvexBriCfgDlg::GetTabStretch(int nStretch) {
    TabStretch stretch;
    auto add = [&stretch](HWND hWnd) {
        if (!stretch.first) stretch.first = hWnd;
        stretch.last = hWnd;
    };
    CTabCtrl* tabs = m_sheet.m_hWnd ? m_sheet.GetTabControl() : nullptr;
    HWND tabWindow = tabs ? tabs->m_hWnd : nullptr;
    switch (nStretch) {
        case kTreeAndButtons:
            // The dialog's own tab stops, then the wizard's buttons (Back, Next, Finish, Cancel,
            // Help), which stand in the place of the dialog's in install mode.
            for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
                if (child != m_sheet.m_hWnd && IsTabStop(child)) add(child);
            if (m_sheet.m_hWnd) {
                for (HWND child = ::GetWindow(m_sheet.m_hWnd, GW_CHILD); child;
                     child = ::GetWindow(child, GW_HWNDNEXT)) {
                    const bool isPage = (::GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0;
                    if (child != tabWindow && !isPage && IsTabStop(child)) add(child);
                }
            }
            break;
        case kSheetTabs:
            if (IsTabStop(tabWindow)) add(tabWindow);
            break;
        case kActivePage:
            if (CPropertyPage* page = m_sheet.m_hWnd ? m_sheet.GetActivePage() : nullptr) {
                HWND first = GetTabLimit(page->m_hWnd, TRUE);
                HWND last = GetTabLimit(page->m_hWnd, FALSE);
                if (IsTabStop(first) && IsTabStop(last) && ::IsChild(page->m_hWnd, first) &&
                    ::IsChild(page->m_hWnd, last)) {
                    stretch.first = first;
                    stretch.last = last;
                }
            }
            break;
        default:
            break;
    }
    return stretch;
}

BOOL CHalvexBriCfgDlg::HandleTabKey(MSG* pMsg, CWnd* pWnd) {
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_TAB) return FALSE;
    const BOOL backwards = GetKeyState(VK_SHIFT) < 0;
    // The stretch of the order whose end this window's key may be at.
    int from;
    if (pWnd->IsKindOf(RUNTIME_CLASS(CPropertyPage))) {
        CPropertyPage* active = m_sheet.m_hWnd ? m_sheet.GetActivePage() : nullptr;
        if (!active || active->m_hWnd != pWnd->m_hWnd) return FALSE;
        from = kActivePage;
    } else if (pWnd->IsKindOf(RUNTIME_CLASS(CPropertySheet))) {
        // Ctrl+Tab keeps paging through the sheet.
        if (GetKeyState(VK_CONTROL) < 0) return FALSE;
        from = kSheetTabs;
    } else if (pWnd == this) {
        from = kTreeAndButtons;
    } else {
        return FALSE;
    }
    const TabStretch here = GetTabStretch(from);
    HWND limit = backwards ? here.first : here.last;
    if (!limit || ::GetFocus() != limit) return FALSE;

    // On to the next stretch that has a tab stop, passing over those without (the wizard's
    // hidden tab control); backwards from the sheet's tabs the focus goes to the tree.
    HWND target = from == kSheetTabs && backwards ? GetTabStretch(kTreeAndButtons).first : nullptr;
    for (int step = 1; !target && step <= kTabStretches; ++step) {
        const int next = (from + (backwards ? kTabStretches - step : step)) % kTabStretches;
        const TabStretch stretch = GetTabStretch(next);
        target = backwards ? stretch.last : stretch.first;
    }
    if (!target) return TRUE;
    // A push button of the dialog that had the focus showed itself as the default one; leaving
    // the dialog's own controls gives the default back to the dialog's default button.
    if (from == kTreeAndButtons && ::GetParent(limit) == m_hWnd) SetDefID(LOWORD(GetDefID()));
    FocusTabStop(target);
    return TRUE;
}

void CHalvexBriCfgDlg::OnOK() {
    CHalvexBriCfgApp& app = WizardApp();
    // The OK button is hidden during installation, but Enter can still send its command; it is
    // treated as Cancel.
    if (app.m_installMode) {
        app.Cancel();
        return;
    }
    if (LeaveActivePage()) {
        CBriAdapter* first = FirstAdapter();
        if (first && first->IsModified()) {
            // When a restart is needed anyway the user is only told so. Otherwise yes applies the
            // settings now, while no just skips ApplyNow: Finish still writes a modified adapter.
            if (first->NeedsRestart()) {
                MessageBoxA(m_hWnd, StringText(IDS_RESTART_TO_ACTIVATE), "", MB_OK | MB_ICONEXCLAMATION);
            } else if (MessageBoxA(m_hWnd, StringText(IDS_NOT_APPLIED), StringText(IDS_WARNING),
                                   MB_YESNO | MB_ICONQUESTION) == IDYES) {
                ApplyNow();
            }
        }
    }
    app.Finish();
}

void CHalvexBriCfgDlg::OnCancel() { WizardApp().Cancel(); }
void CHalvexBriCfgDlg::OnClose() { WizardApp().Cancel(); }

void CHalvexBriCfgDlg::OnApplyNow() { ApplyNow(); }

// Saves the first line's settings and, where possible, sends them to the adapter at once. Two
// cases save without sending and mark a restart as pending: a change between European and other
// switch types, and a call in progress. Declining a question returns before anything is sent or
// written.
void CHalvexBriCfgDlg::ApplyNow() {
    CWaitCursor wait;
    CHalvexBriCfgApp& app = WizardApp();
    CBriAdapter* adapter = FirstAdapter();
    CBriLineConfig* line = FirstLine();
    if (!adapter || !line) return;
    // Leaving the page lets it store its edited fields before the line's values are read below.
    LeaveActivePage();

    bool send = true;
    if (!app.m_installMode) {
        // The stored style stands for what is in use and the other for what was chosen. Only a
        // change of group matters here; two different European types go on to the call check.
        if (line->m_switchTable->IsEuropean(line->m_storedSwitchStyle) !=
            line->m_switchTable->IsEuropean(line->m_switchStyle)) {
            if (MessageBoxA(m_hWnd, StringText(IDS_NO_DYNAMIC_CHANGE), StringText(IDS_WARNING),
                            MB_OKCANCEL | MB_ICONSTOP) == IDCANCEL)
                return;
            line->m_modified = 1;
            line->m_restartPending = 1;
            send = false;
        } else {
            // The count in use decides which calls to ask about, so the stored one is passed and
            // not the edited one.
            switch (adapter->GetCallStatus(line->m_storedTerminalCount)) {
            case CallsActive:
                if (MessageBoxA(m_hWnd, StringText(IDS_CALL_ACTIVE), StringText(IDS_WARNING), MB_YESNO | MB_ICONSTOP) ==
                    IDNO)
                    return;
                line->m_restartPending = 1;
                line->m_modified = 1;
                send = false;
                break;
            case CallsUnknown:
                if (MessageBoxA(m_hWnd, StringText(IDS_CONNECTION_MAY_BE_ACTIVE), StringText(IDS_WARNING),
                                MB_YESNO | MB_ICONEXCLAMATION) == IDNO)
                    return;
                // With the call state unknown, yes still sends the settings, unlike an active
                // call, where yes only saves them for the restart.
                break;
            default:
                break;
            }
        }
    }

    if (send) {
        if (adapter->ApplyConfig(line->m_terminalCount, line->m_switchStyle, line->m_spid[0], line->m_dn[0],
                                 line->m_subAddress[0], line->m_spid[1], line->m_dn[1], line->m_subAddress[1])) {
            // An accepted configuration is checked by reading the status again. If the driver is
            // lost, the periodic polling stops as well.
            if (RefreshLineStatus() == LineSummaryLost) {
                MessageBoxA(m_hWnd, "Configuration attempt failed.", "Warning", MB_OK | MB_ICONSTOP);
                KillTimer(m_timerId);
            } else {
                MessageBoxA(m_hWnd, "New configuration has been applied.", "Information", MB_OK | MB_ICONINFORMATION);
            }
            line->m_modified = 0;
        } else {
            MessageBoxA(m_hWnd, "Configuration attempt failed", app.m_pszAppName, MB_OK);
        }
    }

    // The settings are written whether they were sent, put off until a restart or refused by the
    // adapter.
    adapter->WriteAll();
    line->Write();
    // What was saved can no longer be cancelled, so only Close remains until OnModifiedNotice
    // restores the buttons.
    GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
    SetDlgItemText(IDOK, "Close");
}

void CHalvexBriCfgDlg::Finish() { WizardApp().Finish(); }

int CHalvexBriCfgDlg::RefreshLineStatus() {
    CBriAdapter* adapter = FirstAdapter();
    CBriLineConfig* line = FirstLine();
    // Without a line there is nothing to query, and the result is the unknown summary.
    if (!adapter || !line) return LineSummaryUnknown;
    CString errorText, scratch;
    // Only the summary is used: the error text is dropped and the details are declined with null
    // pointers.
    return adapter->GetLineSummary(errorText, line->m_terminalCount, line->m_switchStyle, &scratch, nullptr,
                                   nullptr, nullptr, nullptr, nullptr);
}

void CHalvexBriCfgDlg::SetStatusPicture(int summary) {
    SetDlgItemText(IDC_LINE_STATUS_LABEL, "Line Status");
    if (summary == LineSummaryLost) MessageBoxA(m_hWnd, StringText(IDS_DRIVER_LOST), "", MB_OK | MB_ICONSTOP);
    HBITMAP picture = LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(StatusPicture(summary)));
    SendDlgItemMessageA(m_hWnd, IDC_LINE_STATUS, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
    // The old bitmap is deleted only after the control has the new one, so the control does not
    // paint from a deleted handle.
    if (m_statusPicture) DeleteObject(m_statusPicture);
    m_statusPicture = picture;
    UpdateWindow();
}

void CHalvexBriCfgDlg::ShowLineStatus(int nCmdShow) {
    for (int id : {IDC_LINE_STATUS_LABEL, IDC_LINE_STATUS})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(nCmdShow);
}

void CHalvexBriCfgDlg::ShowApplyNow(int nCmdShow) {
    // While the viewer runs, a request to show the button is turned into hiding it.
    if (WizardApp().m_viewerRunning) nCmdShow = SW_HIDE;
    if (CWnd* button = GetDlgItem(IDC_APPLY_NOW)) button->ShowWindow(nCmdShow);
}

void CHalvexBriCfgDlg::ShowUpdate(int nCmdShow) {
    if (CWnd* button = GetDlgItem(IDC_UPDATE)) button->ShowWindow(nCmdShow);
}

void CHalvexBriCfgDlg::OnUpdateButton() {
    CWaitCursor wait;
    // The Update button shows only with the Diagnostics page.
    if (auto* page = dynamic_cast<CBRIDiagnosticsPage*>(m_sheet.GetActivePage())) page->RefreshStatus();
}

// Undoes the Close state that ApplyNow leaves: once a line reports a new change, Cancel has a
// meaning again.
LRESULT CHalvexBriCfgDlg::OnModifiedNotice(WPARAM, LPARAM) {
    GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
    SetDlgItemText(IDOK, "OK");
    return 0;
}

// The hot key is released while the report is written, because its dialogs keep handling messages
// and a second Ctrl+D would start another report inside the first.
LRESULT CHalvexBriCfgDlg::OnHotKey(WPARAM, LPARAM) {
    ::UnregisterHotKey(m_hWnd, kReportHotKey);
    if (CConfigReport* report = WizardApp().m_pReport) report->WriteConfigReport(this);
    ::RegisterHotKey(m_hWnd, kReportHotKey, MOD_CONTROL, 'D');
    return 0;
}

void CHalvexBriCfgDlg::WriteDialogReport(CPropertyPage* pPage, std::ostream& report, int indent) {
    if (CConfigReport* writer = WizardApp().m_pReport) writer->WriteDialogReport(pPage, report, indent);
}

LRESULT CHalvexBriCfgDlg::OnCommandHelp(WPARAM wParam, LPARAM lParam) {
    // Help requests go to the sheet, or are answered with 0 when there is none.
    return m_sheet.m_hWnd ? m_sheet.SendMessage(WM_COMMANDHELP, wParam, lParam) : 0;
}

void CHalvexBriCfgDlg::OnActivate(UINT nState, CWnd*, BOOL) {
    if (nState != WA_INACTIVE) SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CHalvexBriCfgDlg::OnTimer(UINT_PTR) {
    RefreshLineStatus();
    Default();
}

void CHalvexBriCfgDlg::OnDestroy() {
    ::UnregisterHotKey(m_hWnd, kReportHotKey);
    WinHelp(0, HELP_QUIT);
    // The page host is cleared only if it still names this dialog, so a host set since then is
    // kept and no pointer to this one remains.
    if (CPageHost::Current() == this) CPageHost::SetCurrent(nullptr);
    Default();
}
