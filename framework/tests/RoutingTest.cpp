// Message routing of dialogs: commands and control notifications through the dialog's message
// map, its base's and the application's; WM_NOTIFY to ON_NOTIFY entries; notifications caused by
// UpdateData held back; timers; the message loop's PreTranslateMessage from a control up to its
// dialog; help through WM_COMMANDHELP.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CDataExchange.h"
#include "CDialog.h"
#include "CTreeCtrl.h"
#include "CWinApp.h"
#include "MessagePump.h"
#include "resource.h"

namespace {
// Shared by all the handlers here and not emptied between tests, so a test clears it just before
// the step it wants to check.
std::vector<std::string> g_log;

class CRouteApp : public CWinApp {
public:
    void OnAppCommand() { g_log.push_back("app"); }
    // Serves two entries of the map. The one for IDC_TEST_BUTTON2 must never be reached from the
    // dialog, whose base handles that button first.
    void OnAppButton() { g_log.push_back("app button"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteApp, CWinApp)
    ON_COMMAND(ID_TEST_APP_COMMAND, OnAppButton)
    ON_COMMAND(ID_TEST_COMMAND, OnAppCommand)
    ON_BN_CLICKED(IDC_TEST_BUTTON2, OnAppButton)
END_MESSAGE_MAP()

class CRouteBaseDialog : public CDialog {
public:
    CRouteBaseDialog() : CDialog(IDD_TEST_CONTROLS) {}
    void OnBaseButton() { g_log.push_back("base button"); }
    void OnBaseButton2() { g_log.push_back("base button 2"); }
    void OnBaseCommand() { g_log.push_back("base command"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteBaseDialog, CDialog)
    ON_BN_CLICKED(IDC_TEST_BUTTON, OnBaseButton)
    ON_BN_CLICKED(IDC_TEST_BUTTON2, OnBaseButton2)
    ON_COMMAND(ID_TEST_COMMAND, OnBaseCommand)
END_MESSAGE_MAP()

class CRouteDialog : public CRouteBaseDialog {
public:
    CTreeCtrl m_tree;
    CString m_strEdit;
    // Becomes the result of the selection notification: TRUE makes the tree keep its old
    // selection.
    BOOL m_bRefuseSelChange = FALSE;
    int m_nEditChanges = 0;
    UINT m_nTimerFired = 0;
    UINT m_nActivations = 0;
    std::vector<UINT> m_helpContexts;

    void OnButton() { g_log.push_back("dialog button"); }
    void OnSelChanging(NMHDR*, LRESULT* pResult) {
        g_log.push_back("selchanging");
        *pResult = m_bRefuseSelChange;
    }
    // The range is a single id, which is enough to show that a range handler is told which control
    // sent the notification.
    void OnTreeRange(UINT nID, NMHDR* pNMHDR, LRESULT*) {
        if (pNMHDR->code == NM_SETFOCUS) g_log.push_back("range " + std::to_string(nID));
    }
    void OnEditChange() { ++m_nEditChanges; }
    void OnTimer(UINT_PTR nIDEvent) { m_nTimerFired = static_cast<UINT>(nIDEvent); }
    void OnActivate(UINT nState, CWnd*, BOOL) {
        if (nState != WA_INACTIVE) ++m_nActivations;
    }
    // Takes the place of the real help call and does not pass it on, so no help window opens
    // during the tests.
    void WinHelp(DWORD_PTR dwData, UINT nCmd) override {
        if (nCmd == HELP_CONTEXT) m_helpContexts.push_back(static_cast<UINT>(dwData));
    }
    // Notes the key and then leaves it to the base class, which does the dialog's keyboard
    // handling; without that call Tab would not move the focus.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN) g_log.push_back("dialog pretranslate");
        return CRouteBaseDialog::PreTranslateMessage(pMsg);
    }

protected:
    // The first exchange, made while the dialog is being created, attaches m_tree to its control.
    // That is why the tests can use m_tree right after Create.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_TEST_TREE, m_tree);
        DDX_Text(pDX, IDC_TEST_EDIT, m_strEdit);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteDialog, CRouteBaseDialog)
    ON_BN_CLICKED(IDC_TEST_BUTTON, OnButton)
    ON_NOTIFY(TVN_SELCHANGINGA, IDC_TEST_TREE, OnSelChanging)
    ON_NOTIFY_RANGE(NM_SETFOCUS, IDC_TEST_TREE, IDC_TEST_TREE, OnTreeRange)
    ON_EN_CHANGE(IDC_TEST_EDIT, OnEditChange)
    ON_WM_TIMER()
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

// A control whose object sees the message loop's messages first.
class CRecordingEdit : public CWnd {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN) g_log.push_back("edit pretranslate");
        // FALSE lets the message go on to the dialog. TRUE would mean it had been dealt with here.
        return FALSE;
    }
};

// One turn of the application's message loop for a message posted to a window.
void RunThroughLoop(CWinApp& app, HWND hWnd, UINT message, WPARAM wParam) {
    ::PostMessageA(hWnd, message, wParam, 0);
    MSG msg;
    // The filter takes out only the message just posted, so others waiting in the queue can't come
    // in between.
    ASSERT_TRUE(PeekMessageA(&msg, hWnd, message, message, PM_REMOVE));
    // TRUE means that someone on the way has used the message, and it must not be dispatched as
    // well.
    if (!app.PreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

struct RouteCase {
    UINT id;
    UINT code;
    bool fromControl;
    const char* handledBy;  // null: nobody
};
static const RouteCase kRouteCases[] = {
    {IDC_TEST_BUTTON, BN_CLICKED, true, "dialog button"},    // the derived map before the base's
    {IDC_TEST_BUTTON2, BN_CLICKED, true, "base button 2"},   // then the base's
    {ID_TEST_COMMAND, CN_COMMAND, false, "base command"},    // a command the dialog handles
    {ID_TEST_APP_COMMAND, CN_COMMAND, false, "app button"},  // one it does not: the application
    {IDC_TEST_CHECK, BN_CLICKED, true, nullptr},             // notifications never reach it
};
}  // namespace

TEST(Routing, GoesFromTheDialogToItsBaseToTheApplication) {
    CRouteApp app;
    CRouteDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    for (const auto& c : kRouteCases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id);
        g_log.clear();
        // The control's handle in lParam is what marks a WM_COMMAND as a notification; commands
        // are sent with null.
        HWND hWndControl = c.fromControl ? ::GetDlgItem(dlg.m_hWnd, static_cast<int>(c.id)) : nullptr;
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, c.code), reinterpret_cast<LPARAM>(hWndControl));
        if (c.handledBy) {
            EXPECT_EQ(g_log, std::vector<std::string>{c.handledBy});
        } else {
            EXPECT_TRUE(g_log.empty());
        }
    }
    // Asked only whether there is a handler, nothing runs.
    g_log.clear();
    // With this structure passed, OnCmdMsg only looks for a handler and fills in the target. For
    // ID_TEST_APP_COMMAND that is the application, since neither dialog map has an entry.
    AFX_CMDHANDLERINFO info = {};
    EXPECT_TRUE(dlg.OnCmdMsg(ID_TEST_APP_COMMAND, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &app);
    EXPECT_FALSE(dlg.OnCmdMsg(4711, CN_COMMAND, nullptr, &info));
    EXPECT_TRUE(g_log.empty());
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(Routing, GivesTheNotificationsOfAControlToItsHandlersWithTheirResult) {
    CRouteDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    HTREEITEM first = dlg.m_tree.InsertItem("first");
    HTREEITEM second = dlg.m_tree.InsertItem("second");
    for (BOOL refuse : {FALSE, TRUE}) {
        SCOPED_TRACE(testing::Message() << "refuse " << refuse);
        dlg.m_bRefuseSelChange = refuse;
        g_log.clear();
        // Picks the item that is not selected, or the first if none is. Selecting the current item
        // again would change nothing and send no notification.
        HTREEITEM target = dlg.m_tree.GetNextItem(nullptr, TVGN_CARET) == first ? second : first;
        HTREEITEM before = dlg.m_tree.GetNextItem(nullptr, TVGN_CARET);
        dlg.m_tree.SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(target));
        EXPECT_EQ(g_log, std::vector<std::string>{"selchanging"});
        EXPECT_EQ(dlg.m_tree.GetNextItem(nullptr, TVGN_CARET), refuse ? before : target);
    }
    g_log.clear();
    dlg.ShowWindow(SW_SHOW);
    dlg.m_tree.SetFocus();
    EXPECT_EQ(g_log, std::vector<std::string>{"range " + std::to_string(IDC_TEST_TREE)});
    dlg.DestroyWindow();
}

TEST(Routing, HoldsBackTheNotificationsThatUpdateDataCauses) {
    CRouteDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    // Creating the dialog fills the edit control as well, so counting starts afresh here.
    dlg.m_nEditChanges = 0;
    dlg.m_strEdit = "from the member";
    dlg.UpdateData(FALSE);
    EXPECT_EQ(dlg.m_nEditChanges, 0);
    // "from the member" has 15 characters: the text did arrive although no change was reported.
    EXPECT_EQ(dlg.GetDlgItem(IDC_TEST_EDIT)->GetWindowTextLength(), 15);
    // Made outside UpdateData, so it must be counted; this shows that the holding back ended with
    // the call.
    SetDlgItemTextA(dlg.m_hWnd, IDC_TEST_EDIT, "typed");  // as the user would
    EXPECT_EQ(dlg.m_nEditChanges, 1);
    dlg.DestroyWindow();
}

TEST(Routing, FiresTimersUntilTheyAreKilled) {
    CRouteDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    EXPECT_EQ(dlg.SetTimer(2002, 10), 2002u);
    // Timer messages arrive only while the queue is being read, so the test has to pump until the
    // handler has run.
    EXPECT_TRUE(support::PumpUntil([&] { return dlg.m_nTimerFired == 2002; }));
    EXPECT_TRUE(dlg.KillTimer(2002));
    // The second call fails because the first has already removed the timer.
    EXPECT_FALSE(dlg.KillTimer(2002));
    dlg.DestroyWindow();
}

TEST(Routing, TellsADialogThatItBecameActive) {
    CRouteDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    dlg.ShowWindow(SW_SHOW);
    ::SetActiveWindow(dlg.m_hWnd);
    // At least one, not exactly one, because showing the window may already have activated it.
    EXPECT_GE(dlg.m_nActivations, 1u);
    dlg.DestroyWindow();
}

TEST(Routing, OffersLoopMessagesToTheControlThenItsDialog) {
    CRouteApp app;
    CRouteDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    CRecordingEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(IDC_TEST_EDIT, &dlg));
    dlg.ShowWindow(SW_SHOW);
    // A program that another test starts on the same display may take the activation, and with
    // it the focus, at any moment; a run that lost it says nothing and is made again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        ::SetActiveWindow(dlg.m_hWnd);
        edit.SetFocus();
        g_log.clear();
        RunThroughLoop(app, edit.m_hWnd, WM_KEYDOWN, VK_TAB);
        if (::GetActiveWindow() == dlg.m_hWnd && ::GetFocus() != nullptr) break;
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"edit pretranslate", "dialog pretranslate"}));
    // The modeless dialog's keyboard interface moved the focus on.
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg.m_hWnd, IDC_TEST_EDIT2));
    dlg.DestroyWindow();
}

TEST(Routing, AsksTheMainWindowForTheHelpOfItsTemplate) {
    CRouteApp app;
    CRouteDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    // OnHelp turns to the application's main window, so the dialog has to take that place first.
    app.m_pMainWnd = &dlg;
    app.OnHelp();
    // The help context is worked out from the template: the base value for resources plus the
    // dialog's id.
    EXPECT_EQ(dlg.m_helpContexts, std::vector<UINT>{HID_BASE_RESOURCE + IDD_TEST_CONTROLS});
    // A context of the caller's own goes unchanged.
    dlg.SendMessage(WM_COMMANDHELP, 0, 0x1234);
    EXPECT_EQ(dlg.m_helpContexts.back(), 0x1234u);
    dlg.DestroyWindow();
}

TEST(Routing, ModelessCreateReportsAMissingTemplate) {
    CDialog dlg;
    EXPECT_FALSE(dlg.Create(4711));
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}
