// The setup dialog and the install wizard of a PCI S/T adapter in the test's own process, over
// the machine's registry and the simulated driver: which of the dialog's and the wizard's buttons
// each page shows, Apply now's questions and what each answer sends and writes, OK's question,
// the status poll's period, the install face's size, the tree's keyboard focus, the sheet
// rebuilt when its page count crosses five, the adapter search and the driver session's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BRIProductInfoPage.h"
#include "BriAdapter.h"
#include "BriLineConfig.h"
#include "BriPageNode.h"
#include "HalvexBriCfgApp.h"
#include "HalvexBriCfgDlg.h"
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "RegistryCheck.h"
#include "SimDriver.h"
#include "TempFolder.h"
#include "TevDriver.h"
#include "TevWire.h"

namespace wizard_test {
namespace {

const char kNet[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
constexpr UINT_PTR kStatusTimer = 2002;
constexpr int kTree = 1008, kApplyNow = 1191, kUpdate = 1193, kStatusLabel = 1198, kStatusPicture = 1179,
              kNtDiagnostics = 1138, kHelp = 57670;
constexpr int kWizardBack = 0x3023, kWizardNext = 0x3024, kWizardFinish = 0x3025;

std::string Registry(const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kNet, 0, KEY_READ, &key) != ERROR_SUCCESS) return "(no key)";
    char text[256] = "";
    DWORD size = sizeof text - 1;
    const LONG error = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    return error == ERROR_SUCCESS ? text : "(none)";
}

bool Shown(HWND window) {
    return window && (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE);
}

class SetupDialogTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(sim.IsOpen()) << "the driver zavuderez is not running";
        programTimeout = TevRequestTimeout();
        TevSetRequestTimeout(300);
    }
    void TearDown() override {
        Close();
        TevSetRequestTimeout(programTimeout);
        WizardApp().m_viewerRunning = 0;
        WizardApp().m_installMode = 0;
    }

    // The adapter made and loaded as start-up makes it, then the dialog's window; the driver's
    // log and rules start empty after the dialog's first poll.
    void Open(int installMode = 0, int viewerRunning = 0) {
        CHalvexBriCfgApp& app = WizardApp();
        app.m_platformId = VER_PLATFORM_WIN32_WINDOWS;
        app.m_installMode = installMode;
        app.m_viewerRunning = viewerRunning;
        ASSERT_EQ(0u, sim.Reset());
        ASSERT_TRUE(app.CreateAdapter("CORVANTA - PCI 1 ST", "0000"));
        ASSERT_EQ(0, app.m_adapters.GetAt(0)->Load());
        dialog = new CHalvexBriCfgDlg;
        app.m_pConfigDlg = dialog;
        ASSERT_TRUE(dialog->Create(CWnd::GetDesktopWindow()));
        app.m_pMainWnd = dialog;
        support::PumpPending();
        ASSERT_EQ(0u, sim.Reset());
    }
    // What the exit procedure does, also when it has already run.
    void Close() {
        CHalvexBriCfgApp& app = WizardApp();
        if (dialog) {
            if (dialog->m_hWnd) dialog->DestroyWindow();
            delete dialog;
            dialog = nullptr;
        }
        app.m_pConfigDlg = nullptr;
        app.m_pMainWnd = nullptr;
        for (int i = 0; i < app.m_adapters.GetSize(); ++i) delete app.m_adapters.GetAt(i);
        app.m_adapters.RemoveAll();
        MSG quit;
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    CBriLineConfig* Line() const { return WizardApp().m_adapters.GetAt(0)->GetLine(0); }
    HWND Item(int id) const { return ::GetDlgItem(dialog->m_hWnd, id); }
    HWND Page() const { return dialog->m_sheet.GetActivePage()->m_hWnd; }
    HWND SheetItem(int id) const { return ::GetDlgItem(dialog->m_sheet.m_hWnd, id); }
    std::string Text(int id) const {
        char text[64] = "";
        ::GetDlgItemTextA(dialog->m_hWnd, id, text, sizeof text);
        return text;
    }
    // A button of the dialog clicked; its handler runs before this returns.
    void Press(int id) {
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
    }
    // Terminal 1's number typed into the Configure page, part by part.
    void EditNumber(const char* area, const char* exchange, const char* number) {
        ::SetDlgItemTextA(Page(), 1001, area);
        ::SetDlgItemTextA(Page(), 1002, exchange);
        ::SetDlgItemTextA(Page(), 1003, number);
    }
    bool Sent(uint32_t opcode) {
        auto sent = sim.SentOpcodes();
        return std::find(sent.begin(), sent.end(), opcode) != sent.end();
    }
    // The status timer exists (stopping it tells); it is set again as it was.
    bool Polling() {
        if (!::KillTimer(dialog->m_hWnd, kStatusTimer)) return false;
        ::SetTimer(dialog->m_hWnd, kStatusTimer, 15000, nullptr);
        return true;
    }
    HTREEITEM Selected() const { return dialog->m_tree.GetSelectedItem(); }
    void SelectAdapterItem() { dialog->m_tree.SelectItem(dialog->m_adapterItems.at(0)); }
    void SelectLineItem() { dialog->m_tree.SelectItem((*dialog->m_lineItems).at(0).at(0)); }

    SimDriver sim;
    support::MessageBoxResponder boxes;
    CHalvexBriCfgDlg* dialog = nullptr;
    DWORD programTimeout = 0;
};

// What the dialog's own controls and the wizard's buttons show in one state of the dialog.
struct ButtonState {
    const char* state;
    std::function<void(SetupDialogTest&)> reach;
    bool applyNow, update, lineStatus;
    const char* okText;  // null: button 1 is hidden with Cancel, Help and the tree (install mode)
    bool cancelEnabled;
};

// The wizard's buttons: Back enabled, Next shown and enabled, Finish shown and enabled; and
// the buttons last asked of the sheet (PSM_SETWIZBUTTONS).
struct WizardButtons {
    bool back, next, finish;
    LPARAM asked;
};

// Records the button requests sent to any property sheet of the test's thread.
class WizardRequests {
public:
    WizardRequests() {
        s_asked.clear();
        m_hook = SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId());
    }
    ~WizardRequests() { UnhookWindowsHookEx(m_hook); }
    static void Clear() { s_asked.clear(); }
    static LPARAM Last() { return s_asked.empty() ? -1 : s_asked.back(); }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && sent->message == PSM_SETWIZBUTTONS) s_asked.push_back(sent->lParam);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline std::vector<LPARAM> s_asked;
    HHOOK m_hook = nullptr;
};

class ButtonTableTest : public SetupDialogTest {
public:
    void ShowPage(int index) { ASSERT_TRUE(dialog->m_sheet.SetActivePage(index)); }
    void Expect(const ButtonState& s) {
        SCOPED_TRACE(s.state);
        EXPECT_EQ(s.applyNow, Shown(Item(kApplyNow)));
        EXPECT_EQ(s.update, Shown(Item(kUpdate)));
        EXPECT_EQ(s.lineStatus, Shown(Item(kStatusLabel)));
        EXPECT_EQ(s.lineStatus, Shown(Item(kStatusPicture)));
        EXPECT_FALSE(Shown(Item(kNtDiagnostics)));
        const bool setup = s.okText != nullptr;
        for (int id : {IDOK, IDCANCEL, kHelp, kTree}) EXPECT_EQ(setup, Shown(Item(id))) << id;
        if (setup) {
            EXPECT_EQ(s.okText, Text(IDOK));
            EXPECT_EQ(s.cancelEnabled, ::IsWindowEnabled(Item(IDCANCEL)) != FALSE);
        }
    }
    void ExpectWizard(const char* state, WizardButtons w) {
        SCOPED_TRACE(state);
        EXPECT_EQ(w.back, ::IsWindowEnabled(SheetItem(kWizardBack)) != FALSE);
        EXPECT_EQ(w.next, Shown(SheetItem(kWizardNext)) && ::IsWindowEnabled(SheetItem(kWizardNext)));
        EXPECT_EQ(w.finish, Shown(SheetItem(kWizardFinish)) && ::IsWindowEnabled(SheetItem(kWizardFinish)));
        EXPECT_EQ(w.asked, WizardRequests::Last());
    }
};

TEST_F(ButtonTableTest, EachPageShowsItsButtons) {
    using T = SetupDialogTest;
    const auto page = [](int index) {
        return [index](T& t) { static_cast<ButtonTableTest&>(t).ShowPage(index); };
    };
    const ButtonState kSetup[] = {
        {"the line's Configure page", [](T&) {}, true, false, true, "&OK", true},
        {"Diagnostics", page(1), false, true, false, "&OK", true},
        {"Product Information", page(2), false, false, true, "&OK", true},
        {"the adapter's device page", [](T& t) { t.SelectAdapterItem(); }, false, false, true, "&OK", true},
        {"the line's Configure page again", [](T& t) { t.SelectLineItem(); }, true, false, true, "&OK", true},
        {"after Apply now",
         [](T& t) {
             t.boxes.Answer(IDOK);
             t.EditNumber("206", "555", "1234");
             t.Press(kApplyNow);
         },
         true, false, true, "Close", false},
        {"after the next edit", [](T& t) { ::SetDlgItemTextA(t.Page(), 1003, "1235"); }, true, false, true,
         "OK", true},
    };
    Open();
    for (const auto& s : kSetup) {
        s.reach(*this);
        Expect(s);
    }
    Close();

    // While the diagnostics viewer runs, Apply now stays hidden whichever page asks for it.
    const ButtonState kViewer[] = {
        {"viewer: Configure", [](T&) {}, false, false, true, "&OK", true},
        {"viewer: Diagnostics", page(1), false, true, false, "&OK", true},
        {"viewer: device page", [](T& t) { t.SelectAdapterItem(); }, false, false, true, "&OK", true},
        {"viewer: Configure again", [](T& t) { t.SelectLineItem(); }, false, false, true, "&OK", true},
    };
    Open(0, 1);
    for (const auto& s : kViewer) {
        s.reach(*this);
        Expect(s);
    }
    Close();

    // Install mode: only the wizard; the switch page offers Next, the phone-number page Back and
    // Finish, the device page Next alone, keeping the line status hidden.
    Open(1, 0);
    const ButtonState kInstall[] = {
        {"install: switch type", [](T&) {}, false, false, false, nullptr, false},
        {"install: phone numbers", page(1), false, false, false, nullptr, false},
        {"install: switch type again", page(0), false, false, false, nullptr, false},
        // Other buttons first, so that the device page's own request shows.
        {"install: device page",
         [](T& t) {
             ::SendMessageA(t.dialog->m_sheet.m_hWnd, PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_FINISH);
             t.SelectAdapterItem();
         },
         false, false, false, nullptr, false},
        {"install: the line's pages again", [](T& t) { t.SelectLineItem(); }, false, false, false, nullptr,
         false},
    };
    const WizardButtons kWizard[] = {{false, true, false, PSWIZB_NEXT},
                                     {true, false, true, PSWIZB_BACK | PSWIZB_FINISH},
                                     {false, true, false, PSWIZB_NEXT},
                                     {false, true, false, PSWIZB_NEXT},
                                     {false, true, false, PSWIZB_NEXT}};
    WizardRequests requests;
    dialog->m_sheet.SetActivePage(0);  // the first page's activation, seen
    for (size_t i = 0; i < std::size(kInstall); ++i) {
        if (i > 0) WizardRequests::Clear();
        kInstall[i].reach(*this);
        Expect(kInstall[i]);
        ExpectWizard(kInstall[i].state, kWizard[i]);
    }
}

TEST_F(SetupDialogTest, InstallModeShrinksByTheTreeAndPutsTheSheetAtTheLeft) {
    Open();
    RECT setup, tree, sheet;
    GetWindowRect(dialog->m_hWnd, &setup);
    GetWindowRect(Item(kTree), &tree);
    GetWindowRect(dialog->m_sheet.m_hWnd, &sheet);
    // The tree as the template places it, x 1 and width 81 dialog units; the sheet at its right.
    RECT treeUnits = {1, 4, 81, 190};  // x, y, width, height, each mapped on its own
    MapDialogRect(dialog->m_hWnd, &treeUnits);
    EXPECT_EQ(treeUnits.right, tree.right - tree.left);
    POINT sheetAt = {sheet.left, sheet.top};
    ScreenToClient(dialog->m_hWnd, &sheetAt);
    EXPECT_EQ(treeUnits.left + treeUnits.right, sheetAt.x);
    EXPECT_EQ(0, sheetAt.y);
    Close();

    Open(1, 0);
    RECT install;
    GetWindowRect(dialog->m_hWnd, &install);
    EXPECT_EQ((setup.right - setup.left) - (tree.right - tree.left), install.right - install.left);
    EXPECT_EQ(setup.bottom - setup.top, install.bottom - install.top);
    GetWindowRect(dialog->m_sheet.m_hWnd, &sheet);
    sheetAt = {sheet.left, sheet.top};
    ScreenToClient(dialog->m_hWnd, &sheetAt);
    EXPECT_EQ(0, sheetAt.x);
    EXPECT_EQ(0, sheetAt.y);
}

// One Apply now in setup mode after terminal 1's number was changed, the switch type kept.
struct ApplyCase {
    const char* what;
    std::function<void(SetupDialogTest&)> arrange;  // the driver's state and rules, after the edit
    const char* question;                           // null: none asked
    UINT questionIcon;
    int answer;
    bool sent;         // the new configuration reached the adapter
    bool written;      // the registry holds the new number
    bool closed;       // Cancel disabled, button 1 reads "Close"
    const char* told;  // the last box, null: none after the question
    const char* toldCaption;
    UINT toldIcon;
    bool polling;  // the status timer still runs
    int modified, restartPending;
};

const char kCallActive[] =
    "A call is active. The changes may not be applied to the device.  Would you like to activate these "
    "changes "
    "next time Windows is started ?";
const char kMaybeActive[] = "A connection may be active.  Do you want to continue ? ";
const char kApplied[] = "New configuration has been applied.";

void CallOnLink(SimDriver& sim, uint32_t link) {
    ASSERT_EQ(0u, sim.SetLine(ZAV_SIM_ANY, 3, 1, 6));  // layer 3 is up
    ASSERT_EQ(0u, sim.SetCall(link, 1, 1));
}

class ApplyNowTest : public SetupDialogTest {
public:
    SimDriver& Sim() { return sim; }
    // The adapter takes the apply; the line's status question after it is never answered.
    void LoseTheDriverAfterTheApply() {
        TevSetRequestTimeout(2000);
        ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_RECEIVE, TevOpLineEnable, ZAV_ACT_HOLD, 500, 1));
        watcher = std::thread([] {
            SimDriver other;
            const DWORD start = GetTickCount();
            while (GetTickCount() - start < 10000) {
                auto sent = other.SentOpcodes();
                if (std::find(sent.begin(), sent.end(), static_cast<uint32_t>(TevOpLineEnable)) !=
                    sent.end()) {
                    other.AddRule(ZAV_REQ_RECEIVE, TevOpLineGetStatus, ZAV_ACT_NEVER, 0, 1);
                    return;
                }
                Sleep(5);  // waits for the apply's last message, a condition
            }
        });
    }
    ~ApplyNowTest() override {
        if (watcher.joinable()) watcher.join();
    }
    std::thread watcher;
};

TEST_F(ApplyNowTest, EachAnswerSendsAndWritesAsItMust) {
    using T = SetupDialogTest;
    const auto call = [](uint32_t link) {
        return [link](T& t) { CallOnLink(static_cast<ApplyNowTest&>(t).Sim(), link); };
    };
    const ApplyCase kCases[] = {
        {"no call", [](T&) {}, nullptr, 0, 0, true, true, true, kApplied, "Information", MB_ICONASTERISK,
         true, 0, 0},
        {"call active, No", call(1), kCallActive, MB_ICONHAND, IDNO, false, false, false, nullptr, nullptr, 0,
         true, 1, 0},
        {"call active, Yes", call(1), kCallActive, MB_ICONHAND, IDYES, false, true, true, nullptr, nullptr, 0,
         true, 1, 1},
        {"call state unknown, No",
         [](T& t) {
             ASSERT_EQ(0u, static_cast<ApplyNowTest&>(t).Sim().AddRule(ZAV_REQ_SEND, TevOpCallGetStatus,
                                                                       ZAV_ACT_REPLY_STATUS, 7, 1));
         },
         kMaybeActive, MB_ICONEXCLAMATION, IDNO, false, false, false, nullptr, nullptr, 0, true, 1, 0},
        {"call state unknown, Yes",
         [](T& t) {
             ASSERT_EQ(0u, static_cast<ApplyNowTest&>(t).Sim().AddRule(ZAV_REQ_SEND, TevOpCallGetStatus,
                                                                       ZAV_ACT_REPLY_STATUS, 7, 1));
         },
         kMaybeActive, MB_ICONEXCLAMATION, IDYES, true, true, true, kApplied, "Information", MB_ICONASTERISK,
         true, 0, 0},
        {"the adapter refuses the apply",
         [](T& t) {
             ASSERT_EQ(0u, static_cast<ApplyNowTest&>(t).Sim().AddRule(ZAV_REQ_SEND, TevOpLineDisable,
                                                                       ZAV_ACT_REPLY_STATUS, 1, 1));
         },
         nullptr, 0, 0, false, true, true, "Configuration attempt failed", "wizard_setup_dialog_tests", 0,
         true, 1, 0},
        {"the driver is lost after the apply",
         [](T& t) { static_cast<ApplyNowTest&>(t).LoseTheDriverAfterTheApply(); }, nullptr, 0, 0, true, true,
         true, "Configuration attempt failed.", "Warning", MB_ICONHAND, false, 0, 0},
    };
    int n = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string number = "12" + std::to_string(10 + n++);
        Open();
        EditNumber("206", "555", number.c_str());
        c.arrange(*this);
        if (c.question) boxes.Answer(c.answer);
        // The time-out's box and the lost driver's box come before the apply's own.
        if (!c.polling) {
            boxes.Answer(IDOK);
            boxes.Answer(IDOK);
        }
        if (c.told) boxes.Answer(IDOK);
        const size_t before = boxes.Seen().size();
        Press(kApplyNow);
        if (watcher.joinable()) watcher.join();
        ASSERT_EQ(0u, boxes.Pending());
        std::vector<support::MessageBoxSeen> seen(boxes.Seen().begin() + static_cast<long>(before),
                                                  boxes.Seen().end());
        if (c.question) {
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(c.question, seen.front().text);
            EXPECT_EQ("Warning", seen.front().caption);
            EXPECT_EQ(c.questionIcon, seen.front().icon);
            EXPECT_EQ((std::vector<int>{IDYES, IDNO}), seen.front().buttons);
        }
        if (c.told) {
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(c.told, seen.back().text);
            EXPECT_EQ(c.toldCaption, seen.back().caption);
            EXPECT_EQ(c.toldIcon, seen.back().icon);
            EXPECT_EQ(std::vector<int>{IDOK}, seen.back().buttons);
        }
        if (!c.polling) {
            EXPECT_EQ("Communication with the driver has been lost.", seen.at(1).text);
        }
        EXPECT_EQ(size_t{c.question ? 1u : 0u} + (c.told ? 1u : 0u) + (c.polling ? 0u : 2u), seen.size());
        EXPECT_EQ(c.sent, Sent(TevOpLineSetConfig));
        EXPECT_EQ(c.written, Registry("Line0.LTerm0.DN") == "206555" + number);
        EXPECT_EQ(c.closed ? "Close" : "OK", Text(IDOK));
        EXPECT_EQ(!c.closed, ::IsWindowEnabled(Item(IDCANCEL)) != FALSE);
        EXPECT_EQ(c.polling, Polling());
        EXPECT_EQ(c.modified, Line()->m_modified);
        EXPECT_EQ(c.restartPending, Line()->m_restartPending);
        Close();
        TevSetRequestTimeout(300);
    }
}

TEST_F(ApplyNowTest, TheCallQuestionAsksAboutTheStoredTerminals) {
    // Stored with two terminals, now switched to one: a call on terminal 2 still counts.
    PutValues(HKEY_LOCAL_MACHINE, kNet, {Sz("Line0.LogicalTerminals", "2")});
    Open();
    ASSERT_EQ(2, Line()->m_terminalCount);
    HWND second = ::GetDlgItem(Page(), 1010);
    SendMessageA(second, BM_CLICK, 0, 0);
    CallOnLink(sim, 2);
    boxes.Answer(IDNO);
    Press(kApplyNow);
    ASSERT_EQ(1u, boxes.Seen().size());
    EXPECT_EQ(kCallActive, boxes.Seen()[0].text);
    EXPECT_EQ(1, Line()->m_terminalCount);
    EXPECT_FALSE(Sent(TevOpLineSetConfig));
}

TEST_F(SetupDialogTest, OkAsksToApplyAndYesApplies) {
    const char kNotApplied[] =
        "You have not applied the selected configuration to the device.\n\nIf you choose not to apply now, "
        "Windows "
        "must be restarted\nto activate the configuration.\n\nDo you wish to do so now ?";
    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        Open();
        const std::string number = answer == IDYES ? "2001" : "2002";
        EditNumber("206", "555", number.c_str());
        boxes.Answer(answer);
        if (answer == IDYES) boxes.Answer(IDOK);
        const size_t before = boxes.Seen().size();
        Press(IDOK);
        ASSERT_EQ(0u, boxes.Pending());
        ASSERT_LT(before, boxes.Seen().size());
        const auto& question = boxes.Seen()[before];
        EXPECT_EQ(kNotApplied, question.text);
        EXPECT_EQ("Warning", question.caption);
        EXPECT_EQ(static_cast<UINT>(MB_ICONQUESTION), question.icon);
        EXPECT_EQ((std::vector<int>{IDYES, IDNO}), question.buttons);
        EXPECT_EQ(answer == IDYES, Sent(TevOpLineSetConfig));
        if (answer == IDYES) {
            EXPECT_EQ(kApplied, boxes.Seen().back().text);
        }
        // Finish writes either way and ends the wizard.
        EXPECT_EQ("206555" + number, Registry("Line0.LTerm0.DN"));
        EXPECT_EQ(nullptr, dialog->m_hWnd);
        EXPECT_EQ(0, WizardApp().m_adapters.GetSize());
        Close();
    }
}

TEST_F(SetupDialogTest, TheStatusIsPolledEveryFifteenSeconds) {
    Open();
    const DWORD start = GetTickCount();
    const auto polled = [this] { return Sent(TevOpLineGetStatus); };
    EXPECT_FALSE(support::PumpUntil(polled, 6000)) << "no poll within 6 s";
    ASSERT_TRUE(support::PumpUntil(polled, 20000)) << "a poll after about 15 s";
    const DWORD elapsed = GetTickCount() - start;
    EXPECT_GE(elapsed, 14000u);
    EXPECT_LE(elapsed, 18000u);
}

TEST_F(SetupDialogTest, AKeyboardSelectionGivesTheTreeTheFocusAgain) {
    Open();
    HWND combo = ::GetDlgItem(Page(), 1008);
    ::SetFocus(combo);
    ASSERT_EQ(combo, ::GetFocus());
    // Up from the line's item to the adapter's: its device page replaces the line's pages.
    ::SendMessageA(Item(kTree), WM_KEYDOWN, VK_UP, 0);
    ASSERT_EQ(dialog->m_adapterItems.at(0), Selected());
    EXPECT_EQ(1, dialog->m_sheet.GetPageCount());
    EXPECT_EQ(Item(kTree), ::GetFocus());
}

TEST_F(SetupDialogTest, TheSheetIsMadeAgainOnlyWhenItsPageCountCrossesFive) {
    Open();
    std::vector<std::unique_ptr<CBRIProductInfoPage>> own;
    for (int i = 0; i < 6; ++i) own.push_back(std::make_unique<CBRIProductInfoPage>());
    const auto first = [&](size_t count) {
        std::vector<CPropertyPage*> pages;
        for (size_t i = 0; i < count; ++i) pages.push_back(own[i].get());
        return pages;
    };
    std::vector<CPropertyPage*> linePages;
    Line()->CollectPages(Line()->m_pageGroups.at(0), linePages);
    const struct {
        std::vector<CPropertyPage*> pages;
        bool rebuilt;
    } kSteps[] = {
        {first(5), false},   // 3 to 5
        {first(6), true},    // 5 to 6
        {first(6), false},   // 6 to 6
        {first(5), true},    // 6 to 5
        {linePages, false},  // 5 to 3
    };
    RECT tree;
    GetWindowRect(Item(kTree), &tree);
    MapWindowPoints(nullptr, dialog->m_hWnd, reinterpret_cast<POINT*>(&tree), 2);
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.pages.size());
        HWND before = dialog->m_sheet.m_hWnd;
        dialog->m_sheet.ReplacePages(step.pages);
        EXPECT_EQ(step.rebuilt, !::IsWindow(before));
        ASSERT_TRUE(::IsWindow(dialog->m_sheet.m_hWnd));
        EXPECT_EQ(static_cast<int>(step.pages.size()), dialog->m_sheet.GetPageCount());
        EXPECT_EQ(step.pages[0], dialog->m_sheet.GetActivePage());
        RECT sheet;
        GetWindowRect(dialog->m_sheet.m_hWnd, &sheet);
        MapWindowPoints(nullptr, dialog->m_hWnd, reinterpret_cast<POINT*>(&sheet), 2);
        EXPECT_EQ(tree.right, sheet.left);
        EXPECT_EQ(0, sheet.top);
        EXPECT_EQ(dialog->m_hWnd, ::GetParent(dialog->m_sheet.m_hWnd));
    }
}

TEST_F(SetupDialogTest, TheExitClosesTheAdaptersDriverSession) {
    Open();
    EXPECT_EQ(1u, sim.Status().sessions);
    Press(IDCANCEL);  // nothing changed: no question
    EXPECT_EQ(0, WizardApp().m_adapters.GetSize());
    EXPECT_EQ(0u, sim.Status().sessions);
    EXPECT_EQ(0u, sim.Status().openAdapters);
}

TEST_F(SetupDialogTest, TheSearchForAdaptersEndsAtAKeyThatCannotBeOpened) {
    // 0001A, listed between another maker's 0001 and 0002, is a link to a key that does not
    // exist: it is listed but does not open. The adapter of 0002 behind it is not looked at.
    const std::wstring link = L"System\\CurrentControlSet\\Services\\Class\\Net\\0001A";
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExW(HKEY_LOCAL_MACHINE, link.c_str(), 0, nullptr, REG_OPTION_CREATE_LINK,
                              KEY_ALL_ACCESS | KEY_CREATE_LINK, nullptr, &key, nullptr));
    const std::wstring target = L"\\Registry\\Machine\\Software\\NoSuchKey";
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(key, L"SymbolicLinkValue", 0, REG_LINK,
                                            reinterpret_cast<const BYTE*>(target.c_str()),
                                            static_cast<DWORD>(target.size() * sizeof(wchar_t))));
    RegCloseKey(key);
    HKEY opened = nullptr;
    ASSERT_NE(ERROR_SUCCESS, RegOpenKeyExW(HKEY_LOCAL_MACHINE, link.c_str(), 0, KEY_READ, &opened));
    const std::string second = "System\\CurrentControlSet\\Services\\Class\\Net\\0002";
    PutValues(HKEY_LOCAL_MACHINE, second,
              {Sz("BoardName", "CORVANTA - PCI 1 U"), Sz("TevNetInstance", "0000")});
    PutValues(HKEY_LOCAL_MACHINE, second + "\\TAPI", {});
    ASSERT_EQ((std::vector<std::string>{"0000", "0001", "0001A", "0002"}),
              SubKeys("System\\CurrentControlSet\\Services\\Class\\Net"));

    // The start-up writes its animation file into the current folder: one of the test's own.
    support::TempFolder folder;
    char before[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof before, before);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    CHalvexBriCfgApp& app = WizardApp();
    app.m_platformId = VER_PLATFORM_WIN32_WINDOWS;
    dialog = new CHalvexBriCfgDlg;
    app.m_pConfigDlg = dialog;
    char empty[] = "";
    char* arguments[] = {empty};
    char* result = nullptr;
    ASSERT_TRUE(HalvexEntry(1, arguments, &result));
    ASSERT_EQ(1, app.m_adapters.GetSize());
    EXPECT_STREQ("[0] Corvanta PCI 1 S/T", app.m_adapters.GetAt(0)->m_displayName);
    EXPECT_EQ(1u, dialog->m_adapterItems.size());
    app.ExitWizard();  // its animation file goes too
    EXPECT_TRUE(SetCurrentDirectoryA(before));
}

}  // namespace
}  // namespace wizard_test
