// Property sheets over the system's: modal and modeless, normal and wizard mode, the page
// notifications and their answers, pages added and removed while the sheet is shown, a sheet as
// a child window of a dialog, and the message loop's PreTranslateMessage through dialog, sheet
// and page. Modal sheets are scripted from inside their loop, through a message a page posts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CDataExchange.h"
#include "CDialog.h"
#include "CPropertySheet.h"
#include "CWinApp.h"
#include "MessagePump.h"
#include "resource.h"

namespace {
// Runs property sheets in real windows and checks which callbacks come, in what order and with
// what result. The test classes append to the shared g_events, so a test clears it, acts, and
// compares the whole list. DoModal returns only once the sheet has ended, so a modal test hands a
// page an m_script: the page posts WM_RUN_SCRIPT as it initialises, the sheet's loop delivers it,
// and the script must end the sheet or the test hangs. Modeless tests call Create and act on the
// sheet directly.
const UINT WM_RUN_SCRIPT = WM_APP + 11;
// Control ids of the system sheet's buttons, for GetDlgItem. They are not interchangeable with the
// PSBTN_ codes that PressButton takes.
const int kBackButton = 0x3023;
const int kNextButton = 0x3024;
const int kFinishButton = 0x3025;
const int kApplyButton = 0x3021;

// Survives from one test to the next, so it must be cleared before the stretch whose events are
// compared.
std::vector<std::string> g_events;

// A page whose answers are set through its public members, before the sheet is shown or from
// within the script. The tests keep pages on the stack, so their windows have to be gone before
// the test function returns.
class CTestPage : public CPropertyPage {
public:
    CTestPage(const char* name, UINT nIDTemplate, UINT nIDCaption = 0)
        : CPropertyPage(nIDTemplate, nIDCaption), m_name(name) {}

    std::string m_name;
    CString m_strEdit;
    // TRUE makes OnKillActive answer FALSE without reaching the base class.
    BOOL m_bRefuseToLeave = FALSE;
    BOOL m_bRefuseCancel = FALSE;
    BOOL m_bFinish = TRUE;
    // The answer to Next: 0 goes on to the following page, -1 stays, and a page's template id
    // jumps to that page.
    LRESULT m_nextResult = 0;
    DWORD m_wizardButtons = 0;  // asked for on activation
    // Set before the page gets its window, since OnInitDialog looks at it once to decide whether
    // to post.
    std::function<void()> m_script;
    std::vector<UINT> m_helpContexts;

    BOOL OnInitDialog() override {
        g_events.push_back(m_name + " init");
        CPropertyPage::OnInitDialog();
        // Posted, not sent: the script has to run after initialisation and activation are over,
        // when the sheet is in its loop and can turn pages or end.
        if (m_script) PostMessage(WM_RUN_SCRIPT);
        return TRUE;
    }
    BOOL OnSetActive() override {
        g_events.push_back(m_name + " active");
        // Asked for again on each activation, because the buttons belong to the sheet and would
        // otherwise stay as the previous page left them. The cast is unchecked and relies on the
        // page's parent window being the sheet.
        if (m_wizardButtons) static_cast<CPropertySheet*>(GetParent())->SetWizardButtons(m_wizardButtons);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        // Recorded before the answer is formed, so a refused attempt to leave shows up in the
        // events too.
        g_events.push_back(m_name + " leave");
        return !m_bRefuseToLeave && CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override {
        g_events.push_back(m_name + " apply");
        return CPropertyPage::OnApply();
    }
    void OnReset() override { g_events.push_back(m_name + " reset"); }
    BOOL OnQueryCancel() override { return !m_bRefuseCancel; }
    LRESULT OnWizardNext() override {
        g_events.push_back(m_name + " next");
        return m_nextResult;
    }
    LRESULT OnWizardBack() override {
        g_events.push_back(m_name + " back");
        return 0;
    }
    BOOL OnWizardFinish() override {
        g_events.push_back(m_name + " finish");
        return m_bFinish;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN) g_events.push_back(m_name + " pretranslate");
        return CPropertyPage::PreTranslateMessage(pMsg);
    }
    void WinHelp(DWORD_PTR dwData, UINT nCmd) override {
        // Keeps the context number and does not call the base, so no help viewer opens during the
        // tests.
        if (nCmd == HELP_CONTEXT) m_helpContexts.push_back(static_cast<UINT>(dwData));
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_PAGE_EDIT, m_strEdit);
        DDV_MaxChars(pDX, m_strEdit, 20);
    }
    LRESULT OnRunScript(WPARAM, LPARAM) {
        // The script runs from a local copy and the member is emptied first. It therefore runs
        // once even if the message comes again, and clearing the member cannot destroy the
        // function while it is executing.
        auto script = m_script;
        m_script = nullptr;
        if (script) script();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestPage, CPropertyPage)
    ON_MESSAGE(WM_RUN_SCRIPT, OnRunScript)
END_MESSAGE_MAP()

class CTestSheet : public CPropertySheet {
public:
    explicit CTestSheet(CWnd* pParent = nullptr) : CPropertySheet("Framework Test Sheet", pParent) {}
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN) g_events.push_back("sheet pretranslate");
        return CPropertySheet::PreTranslateMessage(pMsg);
    }
};

class CHostDialog : public CDialog {
public:
    CHostDialog() : CDialog(IDD_TEST_HOST) {}
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN) g_events.push_back("dialog pretranslate");
        return CDialog::PreTranslateMessage(pMsg);
    }
};

// The state of a wizard button: shown and enabled.
struct ButtonState {
    bool visible;
    bool enabled;
    bool operator==(const ButtonState& o) const { return visible == o.visible && enabled == o.enabled; }
};
// A button that does not exist reads as hidden and disabled, the same as one that is there but
// neither visible nor enabled. IsWindowVisible also looks at the parents, so the sheet itself must
// be on screen for a button to count as shown.
ButtonState StateOf(const CWnd& sheet, int id) {
    HWND hWnd = ::GetDlgItem(sheet.m_hWnd, id);
    return {hWnd && ::IsWindowVisible(hWnd), hWnd && ::IsWindowEnabled(hWnd)};
}
// Lets a failed EXPECT_EQ print a state as "shown/disabled" and the like instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const ButtonState& s) {
    return os << (s.visible ? "shown" : "hidden") << "/" << (s.enabled ? "enabled" : "disabled");
}

struct EndCase {
    int button;
    INT_PTR result;
    std::vector<std::string> events;  // after the press
};
}  // namespace

// OK asks the active page to leave and then has both pages apply; Cancel resets both and asks no
// page to leave. The page that is not in front takes part as well, since it has been given a
// window by then.
TEST(Sheet, EndsModallyWithTheButtonPressedAfterAskingThePages) {
    const EndCase cases[] = {
        {PSBTN_OK, IDOK, {"one leave", "one apply", "two apply"}},
        {PSBTN_CANCEL, IDCANCEL, {"one reset", "two reset"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button);
        CTestSheet sheet;
        CTestPage one("one", IDD_TEST_PAGE1), two("two", IDD_TEST_PAGE2);
        sheet.AddPage(&one);
        sheet.AddPage(&two);
        std::vector<std::string> before;
        // Captures by reference, which holds because DoModal runs the script before this
        // iteration's locals go away.
        one.m_script = [&] {
            // Both pages get windows once shown.
            EXPECT_TRUE(sheet.SetActivePage(1));
            EXPECT_TRUE(sheet.SetActivePage(&one));
            // Saved before the clearing, so that what happened up to here and what the button
            // causes can be compared separately.
            before = g_events;
            g_events.clear();
            sheet.PressButton(c.button);
        };
        // Drops what the previous case left behind; the first entry has to be this sheet's "one
        // init".
        g_events.clear();
        EXPECT_EQ(sheet.DoModal(), c.result);
        // Opening gives "one init", "one active"; turning to index 1 adds "one leave", "two init",
        // "two active"; turning back adds "two leave", "one active". Page one is not initialised
        // again, because its window was kept.
        EXPECT_EQ(before, (std::vector<std::string>{"one init", "one active", "one leave", "two init",
                                                    "two active", "two leave", "one active"}));
        EXPECT_EQ(g_events, c.events);
        EXPECT_EQ(sheet.m_hWnd, nullptr);
        EXPECT_EQ(one.m_hWnd, nullptr);
        EXPECT_EQ(two.m_hWnd, nullptr);
    }
}

TEST(Sheet, KeepsAPageThatRefusesToBeLeft) {
    CTestSheet sheet;
    CTestPage one("one", IDD_TEST_PAGE1), two("two", IDD_TEST_PAGE2);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    one.m_bRefuseToLeave = TRUE;
    one.m_bRefuseCancel = TRUE;
    one.m_script = [&] {
        // OnKillActive answers FALSE, so the call fails and page two is not even created.
        EXPECT_FALSE(sheet.SetActivePage(1));
        EXPECT_EQ(sheet.GetActivePage(), &one);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        // A click on the other tab is refused the same way.
        NMHDR tabChanging = {sheet.GetTabControl()->m_hWnd, 0, static_cast<UINT>(TCN_SELCHANGING)};
        // Sent by hand as the tab control would send it. For TCN_SELCHANGING a result of TRUE
        // means that the selection must not change.
        EXPECT_TRUE(sheet.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tabChanging)));
        // Nor can the sheet be cancelled while the page says no.
        sheet.PressButton(PSBTN_CANCEL);
        EXPECT_NE(sheet.m_hWnd, nullptr);
        EXPECT_EQ(sheet.GetActivePage(), &one);
        EXPECT_EQ(two.m_hWnd, nullptr);  // never shown
        // EndDialog does not ask the page, which still refuses both leaving and cancelling here;
        // without it the modal loop would go on.
        sheet.EndDialog(IDABORT);
    };
    EXPECT_EQ(sheet.DoModal(), IDABORT);
}

// The button exists only while the sheet is up, so its state is collected inside the script and
// compared after DoModal has returned.
TEST(Sheet, EnablesApplyNowForAModifiedPage) {
    CTestSheet sheet;
    CTestPage one("one", IDD_TEST_PAGE1);
    sheet.AddPage(&one);
    std::vector<bool> applyEnabled;
    one.m_script = [&] {
        applyEnabled.push_back(StateOf(sheet, kApplyButton).enabled);
        one.SetModified(TRUE);
        applyEnabled.push_back(StateOf(sheet, kApplyButton).enabled);
        one.SetModified(FALSE);
        applyEnabled.push_back(StateOf(sheet, kApplyButton).enabled);
        sheet.EndDialog(IDCANCEL);
    };
    sheet.DoModal();
    EXPECT_EQ(applyEnabled, (std::vector<bool>{false, true, false}));
}

TEST(Sheet, WizardGoesFromPageToPageWithTheButtonsThePagesAskFor) {
    CTestSheet sheet;
    // Has to come before DoModal: the system decides between tabs and wizard buttons when it
    // creates the sheet.
    sheet.SetWizardMode();
    CTestPage one("one", IDD_TEST_PAGE1), two("two", IDD_TEST_PAGE2), three("three", IDD_TEST_PAGE3);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    sheet.AddPage(&three);
    // Page three gets no button request, so showing it leaves the buttons as they were.
    one.m_wizardButtons = PSWIZB_NEXT;
    two.m_wizardButtons = PSWIZB_BACK | PSWIZB_FINISH;
    struct Step {
        int press;  // -1: none, just look
        CPropertyPage* activeAfter;
        ButtonState back, next, finish;
        std::vector<std::string> events;
    };
    // "off" is a button shown but greyed. PSWIZB_NEXT alone gives Back off, Next on and Finish
    // hidden; PSWIZB_BACK with PSWIZB_FINISH gives Back on and Finish on in the place of Next.
    const ButtonState on = {true, true}, off = {true, false}, hidden = {false, false};
    // Each step starts from the page where the previous one ended, so their order matters. "one
    // next" precedes "one leave": the page answers the button first and is left only if that
    // answer allows it. Going back brings no second "one init".
    std::vector<Step> steps = {
        {-1, &one, off, on, hidden, {}},
        {PSBTN_NEXT, &two, on, hidden, on, {"one next", "one leave", "two init", "two active"}},
        {PSBTN_BACK, &one, off, on, hidden, {"two back", "two leave", "one active"}},
    };
    one.m_script = [&] {
        for (const auto& step : steps) {
            SCOPED_TRACE(testing::Message() << "step pressing " << step.press);
            // Cleared on the looking step too, which expects no events although the opening of the
            // sheet has just recorded some.
            g_events.clear();
            if (step.press >= 0) sheet.PressButton(step.press);
            EXPECT_EQ(sheet.GetActivePage(), step.activeAfter);
            EXPECT_EQ(StateOf(sheet, kBackButton), step.back);
            EXPECT_EQ(StateOf(sheet, kNextButton), step.next);
            EXPECT_EQ(StateOf(sheet, kFinishButton), step.finish);
            EXPECT_EQ(g_events, step.events);
        }
        // Next answered -1: the wizard stays; Finish answered FALSE: it stays too.
        one.m_nextResult = -1;
        sheet.PressButton(PSBTN_NEXT);
        EXPECT_EQ(sheet.GetActivePage(), &one);
        one.m_nextResult = IDD_TEST_PAGE3;  // a template id goes to that page
        sheet.PressButton(PSBTN_NEXT);
        EXPECT_EQ(sheet.GetActivePage(), &three);
        // Page two asks for Finish when activated, so it is brought to the front before that
        // button is tried.
        sheet.SetActivePage(&two);
        two.m_bFinish = FALSE;
        g_events.clear();
        sheet.PressButton(PSBTN_FINISH);
        // A refused Finish stops at the question: the page is neither left nor applied.
        EXPECT_EQ(g_events, std::vector<std::string>{"two finish"});
        EXPECT_EQ(sheet.GetActivePage(), &two);
        two.m_bFinish = TRUE;
        // Accepted this time, which ends the loop and makes DoModal return ID_WIZFINISH.
        sheet.PressButton(PSBTN_FINISH);
    };
    g_events.clear();
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
}

TEST(Sheet, AddsAndRemovesPagesWhileItIsShown) {
    CTestSheet sheet;
    CTestPage one("one", IDD_TEST_PAGE1), two("two", IDD_TEST_PAGE2),
        three("three", IDD_TEST_PAGE3, IDS_TEST_PAGE3_CAPTION);
    sheet.AddPage(&one);
    // The sheet is modeless from here on, so the test can act on it directly, with no script and
    // no loop.
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 1);
    // With the window already up, a new page must reach both the object's own list and the
    // system's sheet; the page count checks the one and the tab count the other.
    sheet.AddPage(&two);
    sheet.AddPage(&three);
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 3);
    EXPECT_TRUE(sheet.SetActivePage(2));
    EXPECT_EQ(sheet.GetActivePage(), &three);
    // The tab reads the page's caption string in place of its template's.
    char text[64] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    // Bounds what the tab control may write into the buffer, including the terminating null.
    item.cchTextMax = sizeof text;
    sheet.GetTabControl()->SendMessage(TCM_GETITEMA, 2, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "Product Information");
    // All pages out, last to first, and others in: as a tree selection replaces a sheet's pages.
    for (int i = sheet.GetPageCount() - 1; i >= 0; --i) sheet.RemovePage(i);
    EXPECT_EQ(sheet.GetPageCount(), 0);
    // Removing a page destroys its window. Pages one and three had been shown and so had windows
    // to lose; two had not been shown yet.
    EXPECT_EQ(three.m_hWnd, nullptr);
    EXPECT_EQ(one.m_hWnd, nullptr);
    // The same page objects go in again in another order, so a removed page must be fit for a
    // fresh window.
    sheet.AddPage(&two);
    sheet.AddPage(&one);
    EXPECT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(sheet.GetActivePage(), &two);
    EXPECT_NE(two.m_hWnd, nullptr);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
    // Removed by pointer this time, and while another page is in front.
    sheet.RemovePage(&one);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    sheet.DestroyWindow();
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(two.m_hWnd, nullptr);
}

struct ChildCase {
    bool wizard;
    // In the order in which the test probes the ids, as the two lists are compared element by
    // element.
    std::vector<int> buttonsShown;
};

TEST(Sheet, LivesAsAChildWindowOfADialog) {
    const ChildCase cases[] = {
        {false, {}},                                   // the dialog's own buttons serve
        {true, {IDCANCEL, kBackButton, kNextButton}},  // a wizard keeps its buttons
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "wizard " << c.wizard);
        // Declared before the sheet and its pages, so it is destroyed after them.
        CHostDialog host;
        ASSERT_TRUE(host.Create(IDD_TEST_HOST));
        CTestSheet sheet;
        CTestPage one("one", IDD_TEST_PAGE1), two("two", IDD_TEST_PAGE2);
        // Set in the header before Create, because the system reads the flags when it makes the
        // sheet.
        if (c.wizard) sheet.m_psh.dwFlags |= PSH_WIZARD;
        one.m_wizardButtons = c.wizard ? PSWIZB_NEXT : 0;
        sheet.AddPage(&one);
        sheet.AddPage(&two);
        ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0));
        // The mask also holds WS_POPUP and WS_CAPTION, so equality proves that these frame styles
        // are absent and not just that the wanted ones are present.
        EXPECT_EQ(sheet.GetStyle() & (WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_POPUP | WS_CAPTION),
                  static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP));
        // Create was given 0 as extended style, and neither of these bits may be added to it.
        EXPECT_EQ(sheet.GetExStyle() & (WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME), 0u);
        EXPECT_EQ(::GetParent(sheet.m_hWnd), host.m_hWnd);
        RECT tree;
        ::GetWindowRect(::GetDlgItem(host.m_hWnd, IDC_HOST_TREE), &tree);
        // GetWindowRect gives screen coordinates, while a child is placed in its parent's client
        // coordinates. Without the conversion tree.right would be off by the host's position on
        // the screen.
        host.ScreenToClient(&tree);
        sheet.SetWindowPos(nullptr, tree.right, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        std::vector<int> shown;
        // For the wizard this finds Cancel, Back and Next. Back counts although it is disabled,
        // and Finish is missing because page one asks for PSWIZB_NEXT alone.
        for (int id : {IDOK, IDCANCEL, kApplyButton, IDHELP, kBackButton, kNextButton, kFinishButton})
            if (StateOf(sheet, id).visible) shown.push_back(id);
        EXPECT_EQ(shown, c.buttonsShown);
        EXPECT_EQ(sheet.GetActivePage(), &one);
        // Windows destroys children with their parent, so the sheet and page objects must notice
        // the loss of their windows without being called themselves.
        host.DestroyWindow();
        EXPECT_EQ(sheet.m_hWnd, nullptr);
        EXPECT_EQ(one.m_hWnd, nullptr);
    }
}

// The message is aimed at an edit box inside the page, and the offer climbs from there through the
// parent windows until one of them takes it.
TEST(Sheet, OffersLoopMessagesToThePageThenTheSheetThenTheDialog) {
    CWinApp app("Framework Test");
    CHostDialog host;
    ASSERT_TRUE(host.Create(IDD_TEST_HOST));
    CTestSheet sheet;
    CTestPage one("one", IDD_TEST_PAGE1), two("two", IDD_TEST_PAGE2);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0));
    SetForegroundWindow(host.m_hWnd);
    HWND hWndEdit = ::GetDlgItem(one.m_hWnd, IDC_PAGE_EDIT);
    ::SetFocus(hWndEdit);
    struct KeyCase {
        WPARAM key;
        bool control;
        std::vector<std::string> offered;
        CPropertyPage* activeAfter;
    };
    // The order of the cases matters: hWndEdit belongs to page one, and Ctrl+Tab leaves page two
    // in front.
    const KeyCase cases[] = {
        // A plain key goes up to the dialog, whose keyboard interface takes it.
        {'A', false, {"one pretranslate", "sheet pretranslate", "dialog pretranslate"}, &one},
        // Ctrl+Tab turns the page in the sheet and goes no further.
        {VK_TAB,
         true,
         {"one pretranslate", "sheet pretranslate", "one leave", "two init", "two active"},
         &two},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        // The high bit, 0x80, marks a key as held down. A posted WM_KEYDOWN does not change the
        // thread's key state, so Ctrl has to be put there by hand for GetKeyState to report it.
        keys[VK_CONTROL] = c.control ? 0x80 : 0;
        SetKeyboardState(keys);
        ::PostMessageA(hWndEdit, WM_KEYDOWN, c.key, 0);
        MSG msg;
        // Filtered to this window and this one message, so anything else in the queue stays there
        // and cannot add events.
        ASSERT_TRUE(PeekMessageA(&msg, hWndEdit, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
        g_events.clear();
        // What a message loop does: a message that was taken is not dispatched as well.
        if (!app.PreTranslateMessage(&msg)) DispatchMessageA(&msg);
        EXPECT_EQ(g_events, c.offered);
        EXPECT_EQ(sheet.GetActivePage(), c.activeAfter);
    }
    // Releases Ctrl again, as the key state belongs to the thread and would carry over into later
    // tests.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    host.DestroyWindow();
}

TEST(Sheet, ModelessSheetGoesWithItsCloseBox) {
    CTestSheet sheet;
    CTestPage one("one", IDD_TEST_PAGE1);
    sheet.AddPage(&one);
    ASSERT_TRUE(sheet.Create());
    EXPECT_TRUE(sheet.GetStyle() & WS_CAPTION);
    // The command that a click on the close box produces. Being sent, it has been handled
    // completely by the time the handles are checked.
    sheet.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(one.m_hWnd, nullptr);
}

TEST(Sheet, PassesHelpToItsActivePage) {
    CTestSheet sheet;
    CTestPage one("one", IDD_TEST_PAGE1), two("two", IDD_TEST_PAGE2);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    ASSERT_TRUE(sheet.Create());
    sheet.SetActivePage(1);
    // The sheet has to answer nonzero, meaning that the help request was handled.
    EXPECT_TRUE(sheet.SendMessage(WM_COMMANDHELP));
    EXPECT_TRUE(one.m_helpContexts.empty());
    // The context is the base for dialog resources plus the active page's template id, so each
    // page gets a number of its own without setting one.
    EXPECT_EQ(two.m_helpContexts, std::vector<UINT>{HID_BASE_RESOURCE + IDD_TEST_PAGE2});
    sheet.DestroyWindow();
}

TEST(Sheet, ReportsAPageThatCannotBeMade) {
    CTestSheet sheet;
    // There is no dialog template with this id, so the page's window cannot be created.
    CTestPage missing("missing", 4711);
    sheet.AddPage(&missing);
    // No script is needed to end this sheet: DoModal must report the failure with -1 instead of
    // waiting in its loop.
    EXPECT_EQ(sheet.DoModal(), -1);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

// A modal sheet, normal or wizard, appears in the middle of its owner, as a modal dialog does.
TEST(Sheet, AModalSheetAppearsInTheMiddleOfItsOwner) {
    HWND hOwner = CreateWindowExA(0, "Static", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 80, 700, 560,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    CWnd owner;
    owner.Attach(hOwner);
    for (bool wizard : {false, true}) {
        SCOPED_TRACE(wizard ? "wizard" : "normal");
        CTestSheet sheet(&owner);
        if (wizard) sheet.SetWizardMode();
        CTestPage one("one", IDD_TEST_PAGE1);
        sheet.AddPage(&one);
        RECT shown = {};
        one.m_script = [&] {
            sheet.GetWindowRect(&shown);
            sheet.PressButton(PSBTN_CANCEL);
        };
        sheet.DoModal();
        EXPECT_NEAR((shown.left + shown.right) / 2, 450, 1);
        EXPECT_NEAR((shown.top + shown.bottom) / 2, 360, 1);
        EXPECT_TRUE(::IsWindowEnabled(hOwner)) << "the owner is back once the sheet is gone";
    }
    ::DestroyWindow(owner.Detach());
}
