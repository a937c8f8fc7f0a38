// The setup dialog of Solwen.exe on a fresh PCI S/T machine, driven as the user drives it: the
// Tab key between the tree and buttons, the child sheet and the page; help for the shown page;
// activation; the focus handed back after a refused page change; and button 1 reading "Close"
// after an apply until the next edit.
#include <gtest/gtest.h>

#include "HelpRecorder.h"
#include "MessagePump.h"
#include "SimDriver.h"
#include "WizardRun.h"

using namespace wizard_test;

namespace {
constexpr UINT kHelpTopicBase = 0x20000;  // a dialog template's help topic: this plus its id
constexpr int kConfigureCombo = 1008;     // the Configure page's first and last tab stops
constexpr int kConfigureLastField = 1010;  // with one terminal, terminal 2's fields are off
constexpr int kArea1 = 1001;

HWND TabControl(const WizardRun& run) {
    return reinterpret_cast<HWND>(SendMessageA(run.Sheet(), PSM_GETTABCONTROL, 0, 0));
}

int ActivePageIndex(const WizardRun& run) {
    return static_cast<int>(SendMessageA(TabControl(run), TCM_GETCURSEL, 0, 0));
}

// Whether `upper` lies above `lower` in the Z order of the top-level windows.
bool IsAbove(HWND upper, HWND lower) {
    for (HWND window = GetWindow(upper, GW_HWNDNEXT); window; window = GetWindow(window, GW_HWNDNEXT))
        if (window == lower) return true;
    return false;
}

// Where the focus goes with one key; false when it stayed put for the time limit.
bool FocusMovesTo(WizardRun& run, HWND expected, bool shift, bool ctrl) {
    run.PressTab(shift, ctrl);
    return support::PumpUntil([&] { return run.Focus() == expected; }, 5000);
}
}  // namespace

TEST(SetupDialog, TabRunsFromTreeAndButtonsThroughTheSheetIntoThePageAndBack) {
    WizardRun run;
    ASSERT_TRUE(run.Start("", true));
    ASSERT_TRUE(run.WaitForDialog());
    HWND dialog = run.Dialog();
    HWND page = run.ActivePage();
    HWND combo = GetDlgItem(page, kConfigureCombo);
    HWND tabs = TabControl(run);
    ASSERT_TRUE(support::PumpUntil([&] { return run.Focus() == combo; })) << "the dialog starts in the page";

    HWND last = GetDlgItem(page, kConfigureLastField);
    const struct {
        bool shift;
        HWND to;
        const char* what;
    } kSteps[] = {
        {true, tabs, "Shift+Tab at the page's first control: the sheet's tabs"},
        {true, run.Tree(), "Shift+Tab at the sheet's tabs: the tree"},
        {true, last, "Shift+Tab at the tree: the page's last control"},
        {false, run.Tree(), "Tab at the page's last control: back to the dialog, at its first control"},
        {false, GetDlgItem(dialog, IDOK), "Tab in the dialog's own controls: as they stand"},
        {false, GetDlgItem(dialog, IDCANCEL), "Cancel"},
        {false, GetDlgItem(dialog, 1191), "Apply now"},
        {false, GetDlgItem(dialog, 57670), "Help, the dialog's last"},
        {false, tabs, "Tab at the dialog's last control: the sheet's tabs"},
        {false, combo, "Tab at the sheet's tabs: the page's first control"},
        {false, GetDlgItem(page, 1231), "Tab in the page: as its controls stand"},
        {true, combo, "Shift+Tab in the page: as its controls stand"},
    };
    auto kind = [&](int id) { return GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE) & BS_TYPEMASK; };
    for (const auto& step : kSteps) {
        EXPECT_TRUE(FocusMovesTo(run, step.to, step.shift, false)) << step.what;
        if (step.to != tabs || step.shift) continue;
        // Once the focus has left the dialog's buttons, OK is the default button again, not Help.
        EXPECT_EQ(BS_DEFPUSHBUTTON, kind(IDOK)) << step.what;
        EXPECT_EQ(BS_PUSHBUTTON, kind(57670)) << step.what;
    }

    // Ctrl+Tab on the sheet's tabs keeps paging through the sheet, in both directions.
    ASSERT_TRUE(FocusMovesTo(run, tabs, true, false));
    run.PressTab(false, true);
    EXPECT_TRUE(support::PumpUntil([&] { return ActivePageIndex(run) == 1; })) << "Ctrl+Tab: the next page";
    run.PressTab(true, true);
    EXPECT_TRUE(support::PumpUntil([&] { return ActivePageIndex(run) == 0; })) << "Ctrl+Shift+Tab: back";
    EXPECT_TRUE(run.Boxes().Seen().empty());
    run.Press(IDCANCEL);
    EXPECT_TRUE(run.WaitForExit());
}

TEST(SetupDialog, HelpAsksForTheShownPagesTopicInTheSystemsHelpFile) {
    HelpRecorder help;
    ASSERT_TRUE(help.Exists());
    WizardRun run;
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.WaitForDialog());
    const std::string file = support::SystemDir() + "\\dazavuroduzo.hlp";
    const struct {
        int page;
        UINT templateId;
    } kPages[] = {{0, 138}, {1, 175}, {2, 174}};  // Configure, Diagnostics, Product Info
    size_t asked = 0;
    for (const auto& c : kPages) {
        run.ShowPage(c.page);
        run.Press(57670);
        ASSERT_TRUE(support::PumpUntil([&] { return help.From(run.Dialog()).size() == asked + 1; })) << c.page;
        const HelpRequest request = help.From(run.Dialog())[asked++];
        EXPECT_EQ(static_cast<UINT>(HELP_CONTEXT), request.command) << c.page;
        EXPECT_EQ(kHelpTopicBase + c.templateId, request.data) << c.page;
        EXPECT_STRCASEEQ(file.c_str(), request.file.c_str()) << c.page;
    }
    // A help request with a topic of its own reaches the page unchanged.
    PostMessageA(run.Dialog(), 0x0365 /* WM_COMMANDHELP */, 0, 0x1234);
    ASSERT_TRUE(support::PumpUntil([&] { return help.From(run.Dialog()).size() == asked + 1; }));
    EXPECT_EQ(0x1234u, help.From(run.Dialog())[asked++].data);

    // Closing the dialog closes the help it asked for.
    const HWND dialog = run.Dialog();
    run.Press(IDCANCEL);
    ASSERT_TRUE(run.WaitForExit());
    support::PumpPending();
    ASSERT_EQ(asked + 1, help.From(dialog).size());
    EXPECT_EQ(static_cast<UINT>(HELP_QUIT), help.From(dialog).back().command);
    EXPECT_TRUE(run.Boxes().Seen().empty());
}

TEST(SetupDialog, BecomingActiveBringsItToTheTopWithoutStayingOnTop) {
    WizardRun run;
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.WaitForDialog());
    RECT place;
    GetWindowRect(run.Dialog(), &place);
    HWND cover = CreateWindowA("Static", "cover", WS_POPUP | WS_VISIBLE, place.left, place.top, 100, 100, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, cover);
    SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_TRUE(IsAbove(cover, run.Dialog()));

    SendMessageA(run.Dialog(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_TRUE(IsAbove(cover, run.Dialog())) << "becoming inactive changes nothing";
    for (WPARAM state : {WA_ACTIVE, WA_CLICKACTIVE}) {
        SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SendMessageA(run.Dialog(), WM_ACTIVATE, state, 0);
        EXPECT_TRUE(IsAbove(run.Dialog(), cover)) << state;
        EXPECT_EQ(0, GetWindowLongA(run.Dialog(), GWL_EXSTYLE) & WS_EX_TOPMOST) << state;
    }
    DestroyWindow(cover);
    run.Press(IDCANCEL);
    EXPECT_TRUE(run.WaitForExit());
}

TEST(SetupDialog, ARefusedTreeChangeKeepsTheSelectionAndHandsTheFocusBack) {
    WizardRun run;
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.WaitForDialog());
    HWND page = run.ActivePage();
    HWND area = GetDlgItem(page, kArea1);
    const auto line = reinterpret_cast<HTREEITEM>(SendMessageA(run.Tree(), TVM_GETNEXTITEM, TVGN_CARET, 0));
    // The handed-back focus on its own: the sheet gives it to the named control.
    PostMessageA(run.Sheet(), WM_USER + 1000, reinterpret_cast<WPARAM>(area), 0);
    EXPECT_TRUE(support::PumpUntil([&] { return run.Focus() == area; }));
    PostMessageA(run.Sheet(), WM_USER + 1000, reinterpret_cast<WPARAM>(GetDlgItem(page, kConfigureCombo)), 0);
    ASSERT_TRUE(support::PumpUntil([&] { return run.Focus() == GetDlgItem(page, kConfigureCombo); }));

    // An area code longer than its three digits (typing stops at three; a text set at once does
    // not): the number check of the edit tells at once, and the page refuses to be left for the
    // adapter's item.
    run.Boxes().Answer(IDOK);
    SendMessageA(area, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("20655"));
    run.Boxes().Answer(IDOK);
    PostMessageA(run.Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(run.Children(nullptr)[0]));
    ASSERT_TRUE(support::PumpUntil([&] { return run.Boxes().Pending() == 0 && run.Focus() == area; }));
    ASSERT_EQ(2u, run.Boxes().Seen().size());
    for (const auto& box : run.Boxes().Seen()) EXPECT_EQ("Please enter no more than 3 characters.", box.text);
    EXPECT_EQ(line, reinterpret_cast<HTREEITEM>(SendMessageA(run.Tree(), TVM_GETNEXTITEM, TVGN_CARET, 0)));
    EXPECT_EQ(page, run.ActivePage());
    EXPECT_EQ(3, run.PageCount());
    run.Boxes().Answer(IDYES);
    run.Press(IDCANCEL);
    EXPECT_TRUE(run.WaitForExit());
}

TEST(SetupDialog, AfterAnApplyOkReadsCloseUntilTheNextEdit) {
    SimDriver sim;
    ASSERT_TRUE(sim.IsOpen());
    WizardRun run;
    ASSERT_TRUE(run.Start("", true));
    ASSERT_TRUE(run.WaitForDialog());
    ASSERT_EQ(0u, sim.Reset());
    // A new number for terminal 1, the switch type kept: the change goes to the running adapter.
    HWND page = run.ActivePage();
    for (const auto& part : {std::make_pair(1001, "206"), std::make_pair(1002, "555"), std::make_pair(1003, "1234")})
        SendDlgItemMessageA(page, part.first, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(part.second));
    run.Boxes().Answer(IDOK);
    run.Press(1191);
    ASSERT_TRUE(support::PumpUntil([&] { return run.Text(IDOK) == "Close"; }, 20000));
    ASSERT_EQ(1u, run.Boxes().Seen().size());
    EXPECT_EQ("New configuration has been applied.", run.Boxes().Seen()[0].text);
    EXPECT_EQ(1u, sim.Config().lineCount);
    EXPECT_STREQ("2065551234", sim.Config().links[0].directoryNumber);
    EXPECT_FALSE(run.IsEnabled(IDCANCEL));
    EXPECT_EQ("2065551234", ReadText(kNetKey, "Line0.LTerm0.DN"));

    // One digit typed: Cancel is back and button 1 reads "OK" again.
    SendDlgItemMessageA(page, 1003, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1235"));
    EXPECT_EQ("OK", run.Text(IDOK));
    EXPECT_TRUE(run.IsEnabled(IDCANCEL));

    // Another apply, and "Close" ends the program: nothing is left to ask about.
    run.Boxes().Answer(IDOK);
    run.Press(1191);
    ASSERT_TRUE(support::PumpUntil([&] { return run.Text(IDOK) == "Close"; }, 20000));
    EXPECT_STREQ("2065551235", sim.Config().links[0].directoryNumber);
    run.Press(IDOK);
    ASSERT_TRUE(run.WaitForExit());
    EXPECT_EQ(2u, run.Boxes().Seen().size());
    EXPECT_EQ("2065551235", ReadText(kNetKey, "Line0.LTerm0.DN"));
}

// An adapter's item keeps its lines shown whichever way the user asks to collapse it: a double
// click on it, Left arrow or the keypad's minus. The Down arrow after the gesture reaches the line
// only while the line is shown below the adapter.
TEST(SetupDialog, AnAdaptersItemCannotBeCollapsed) {
    WizardRun run;
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.WaitForDialog());
    const HTREEITEM adapter = run.Children(nullptr)[0];
    const HTREEITEM line = run.Children(adapter)[0];
    const HWND tree = run.Tree();
    auto selected = [&] {
        return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    };
    auto key = [&](WPARAM vk) {
        PostMessageA(tree, WM_KEYDOWN, vk, 1);
        PostMessageA(tree, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001));
    };
    const struct {
        const char* what;
        WPARAM vk;  // 0: a double click on the item's text
    } kGestures[] = {{"double click", 0}, {"Left arrow", VK_LEFT}, {"keypad minus", VK_SUBTRACT}};
    for (const auto& gesture : kGestures) {
        if (gesture.vk) {
            run.Select(adapter);
            key(gesture.vk);
        } else {
            const RECT text = run.ItemRect(adapter);
            const LPARAM at = MAKELPARAM((text.left + text.right) / 2, (text.top + text.bottom) / 2);
            for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
                PostMessageA(tree, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
            ASSERT_TRUE(support::PumpUntil([&] { return selected() == adapter; }))
                << "the click selects the adapter";
        }
        key(VK_DOWN);
        EXPECT_TRUE(support::PumpUntil([&] { return selected() == line; })) << gesture.what;
        EXPECT_NE(0u, SendMessageA(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(adapter), TVIS_EXPANDED) &
                          TVIS_EXPANDED)
            << gesture.what;
    }
    EXPECT_TRUE(run.Boxes().Seen().empty());
    run.Press(IDCANCEL);
    EXPECT_TRUE(run.WaitForExit());
}

// The install wizard's order: the page's controls, then the wizard's buttons that are shown and
// enabled, and back to the page; the hidden tab control and the hidden or disabled buttons are
// passed over in both directions.
TEST(InstallWizard, TabRunsThroughThePageAndTheWizardsButtonsBothWays) {
    WizardRun run;
    ASSERT_TRUE(run.Start("0000", true));
    ASSERT_TRUE(run.WaitForDialog());
    HWND sheet = run.Sheet();
    HWND page = run.ActivePage();
    HWND list = GetDlgItem(page, 1164);  // the switch-type page: the list and "Display All ..."
    HWND all = GetDlgItem(page, 1231);
    HWND back = GetDlgItem(sheet, 0x3023), next = GetDlgItem(sheet, 0x3024),
         cancel = GetDlgItem(sheet, IDCANCEL);
    ASSERT_TRUE(support::PumpUntil([&] { return run.Focus() == list; })) << "the wizard starts in the page";
    ASSERT_FALSE(IsWindowEnabled(back)) << "the first page has no Back";

    const struct {
        bool shift;
        HWND to;
        const char* what;
    } kSteps[] = {
        {false, all, "Tab in the page"},
        {false, next, "Tab at the page's last control: Next (Back is disabled, Finish hidden)"},
        {false, cancel, "Cancel"},
        {false, list, "Tab at the last button: the page's first control"},
        {true, cancel, "Shift+Tab at the page's first control: the last button"},
        {true, next, "Shift+Tab among the buttons"},
        {true, all, "Shift+Tab at the first button: the page's last control"},
        {true, list, "Shift+Tab in the page"},
    };
    for (const auto& step : kSteps) EXPECT_TRUE(FocusMovesTo(run, step.to, step.shift, false)) << step.what;

    // On the next page Back is there: the first button after the page and before it.
    SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_NEXT, 0);
    ASSERT_TRUE(support::PumpUntil([&] { return run.ActivePage() != page && IsWindowEnabled(back); }));
    page = run.ActivePage();
    HWND first = GetNextDlgTabItem(page, nullptr, FALSE);
    HWND last = GetNextDlgTabItem(page, first, TRUE);
    ASSERT_TRUE(IsChild(page, first) && IsChild(page, last));
    for (int presses = 0; run.Focus() != last && presses < 20; ++presses) {
        const HWND before = run.Focus();
        run.PressTab(false, false);
        ASSERT_TRUE(support::PumpUntil([&] { return run.Focus() != before; })) << "Tab moves on";
    }
    ASSERT_EQ(last, run.Focus()) << "Tab reaches the page's last control";
    EXPECT_TRUE(FocusMovesTo(run, back, false, false)) << "Tab at the page's last control: Back";
    EXPECT_TRUE(FocusMovesTo(run, last, true, false)) << "Shift+Tab at Back: the page's last control";
    EXPECT_TRUE(run.Boxes().Seen().empty());
    run.Boxes().Answer(IDYES);
    run.Boxes().Answer(IDOK);
    PostMessageA(cancel, BM_CLICK, 0, 0);
    EXPECT_TRUE(run.WaitForExit());
}
