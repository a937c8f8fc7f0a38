// Solwen.exe on a fresh PCI S/T machine for each case: started as the user or the installation
// starts it, driven through its windows, its boxes answered, and what it left in the registry,
// on disk and in the simulated driver checked.
#include <gtest/gtest.h>

#include "MessagePump.h"
#include "SimDriver.h"
#include "WizardRun.h"

using namespace wizard_test;

namespace {
// Begins with a backslash because it is appended to the system folder's path.
const char kMssolwenLog[] = "\\mssolwen.log";
constexpr uint32_t kLineGetStatus = 0x8800;  // the driver message that asks for the line's status
const char kNoAdapterText[] = "Please use the Microsoft ISDN Configuration Utility (MSSOLWEN.EXE)";

// The program's temporary animation file, which must be gone after a normal end and must not be
// left when no dialog was shown.
std::string AnimationFile() { return support::ProgramFolder() + "\\GlobeTmp.avi"; }
// Any failure to read the attributes counts as not there, and a folder counts as existing.
bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The one box that sent the user to the system's utility; the program then ends.
void ExpectSentToTheUtility(WizardRun& run) {
    // The caller must queue the box's answer before starting the program, or this wait runs out. A
    // failed ASSERT leaves just this helper, so the caller's own checks still run.
    ASSERT_TRUE(run.WaitForExit());
    ASSERT_EQ(1u, run.Boxes().Seen().size());
    const auto& box = run.Boxes().Seen()[0];
    EXPECT_EQ(kNoAdapterText, box.text);
    EXPECT_EQ("Information", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONASTERISK), box.icon);
    EXPECT_EQ(std::vector<int>{IDOK}, box.buttons);
    EXPECT_FALSE(FileExists(AnimationFile()));
}

// A top-level window of the viewer's frame class, as a running viewer has.
class ViewerWindow {
public:
    // The window belongs to the test process, so the program can find it only by looking across
    // the desktop. It must exist before the program starts, as the warning comes up during start.
    ViewerWindow() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "AfxMDIFrame40d";
        // The result is not checked: registering the class again in one process fails, but the
        // class is still there for CreateWindowA.
        RegisterClassA(&wc);
        m_window = CreateWindowA("AfxMDIFrame40d", "Lumaro", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                 wc.hInstance, nullptr);
    }
    ~ViewerWindow() { DestroyWindow(m_window); }
    bool Exists() const { return m_window != nullptr; }

private:
    HWND m_window = nullptr;
};
}  // namespace

TEST(SetupMode, ShowsTheAdapterTreeAndTheLinePages) {
    WizardRun run;
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.WaitForDialog());
    auto roots = run.Children(nullptr);
    ASSERT_EQ(1u, roots.size());
    EXPECT_EQ("[0] Corvanta PCI 1 S/T", run.ItemText(roots[0]));
    auto lines = run.Children(roots[0]);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("Line 1", run.ItemText(lines[0]));
    EXPECT_EQ((std::vector<std::string>{"Configure", "Diagnostics", "Product Info"}), run.PageTitles());
    // Configure: Apply now and the line status; Diagnostics: Update in Apply now's place.
    EXPECT_TRUE(run.IsShown(1191));
    // Apply now and Update are separate controls, 1191 and 1193, so each check pairs one shown
    // with the other hidden.
    EXPECT_FALSE(run.IsShown(1193));
    EXPECT_TRUE(run.IsShown(1179));
    // Pages count from 0 in the order of the titles, so this is Diagnostics.
    run.ShowPage(1);
    EXPECT_FALSE(run.IsShown(1191));
    EXPECT_TRUE(run.IsShown(1193));
    EXPECT_FALSE(run.IsShown(1138));
    EXPECT_EQ("&OK", run.Text(IDOK));
    EXPECT_TRUE(run.Boxes().Seen().empty());
    run.Press(IDCANCEL);
    EXPECT_TRUE(run.WaitForExit());
    EXPECT_FALSE(FileExists(AnimationFile()));
}

TEST(SetupMode, OkOrCancelWithNothingChangedAsksNothingAndWritesNothing) {
    for (int button : {IDOK, IDCANCEL}) {
        WizardRun run;
        // The tests that look at Result pass true here.
        ASSERT_TRUE(run.Start("", true));
        ASSERT_TRUE(run.WaitForDialog());
        run.Press(button);
        ASSERT_TRUE(run.WaitForExit()) << button;
        EXPECT_TRUE(run.Boxes().Seen().empty()) << button;
        // OK gives "Cancel" too: the result says whether something was changed, not which button
        // was pressed.
        EXPECT_EQ("Cancel", run.Result()) << button;
        // ReadText gives "(none)" for a value that is not there, which differs from one stored
        // empty.
        EXPECT_EQ("(none)", ReadText(kNetKey, "Line0.SwitchStyle")) << button;
    }
}

TEST(SetupMode, ASecondAndAThirdCopyEndAtOnceWhileTheFirstRuns) {
    WizardRun first;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(first.WaitForDialog());
    // Two copies are needed because the second could take the first one's mark away as it ends;
    // the third would then start as if it were alone.
    for (int copy = 2; copy <= 3; ++copy) {
        WizardRun another(false);
        ASSERT_TRUE(another.Start("", true));
        EXPECT_TRUE(another.WaitForExit()) << copy;
        EXPECT_EQ("(none)", another.Result()) << "HalvexEntry is never called";
        EXPECT_TRUE(first.IsRunning());
        // This global atom marks a running copy. It has to outlive the copies that gave up and go
        // when the first one ends, as the last check shows.
        EXPECT_NE(0, GlobalFindAtomA("HalvexConfigWiz"));
    }
    EXPECT_TRUE(first.Boxes().Seen().empty()) << "the copies showed nothing";
    first.Press(IDCANCEL);
    ASSERT_TRUE(first.WaitForExit());
    EXPECT_EQ(0, GlobalFindAtomA("HalvexConfigWiz"));
}

TEST(SetupMode, WhileTheViewerRunsItWarnsAndNeverShowsApplyNow) {
    ViewerWindow viewer;
    ASSERT_TRUE(viewer.Exists());
    WizardRun run;
    // Queued before Start because the box comes up before the dialog does.
    run.Boxes().Answer(IDOK);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.WaitForDialog());
    ASSERT_EQ(1u, run.Boxes().Seen().size());
    const auto& box = run.Boxes().Seen()[0];
    EXPECT_EQ("Applying a new configuration while another program\nuses the  card  could cause a system "
              "failure.\n\nThe Apply Now button will be unavailable \nuntill the conflict is resolved.\n",
              box.text);
    EXPECT_EQ("Warning", box.caption);
    EXPECT_EQ(0u, box.icon);
    EXPECT_EQ(std::vector<int>{IDOK}, box.buttons);
    // Changing pages shows and hides the buttons anew, so the ban has to hold on each page and not
    // just on the first.
    for (int page = 0; page < run.PageCount(); ++page) {
        run.ShowPage(page);
        EXPECT_FALSE(run.IsShown(1191)) << page;
    }
    run.Press(IDCANCEL);
    EXPECT_TRUE(run.WaitForExit());
}

TEST(SetupMode, WithoutAnAdapterOfTheFamilyItSendsTheUserToTheUtility) {
    // The family word counts only in capitals.
    ASSERT_TRUE(SetText(kNetKey, "BoardName", "Corvanta - PCI 1 ST"));
    WizardRun run;
    run.Boxes().Answer(IDOK);
    ASSERT_TRUE(run.Start("", true));
    ExpectSentToTheUtility(run);
    // An empty result, unlike the "(none)" of a second copy, means that HalvexEntry did run but
    // had nothing to report.
    EXPECT_EQ("", run.Result());
}

TEST(InstallMode, AnotherMakersAdapterGoesToTheUtilityWithTheSameCommandLine) {
    const std::string log = support::SystemDir() + kMssolwenLog;
    // A log from an earlier run would otherwise pass for this one's.
    DeleteFileA(log.c_str());
    WizardRun run;
    ASSERT_TRUE(run.Start("0001", true));
    ASSERT_TRUE(run.WaitForExit());
    std::string started = FileText(log);
    // Keeps the first line alone; without a line break, find_first_of gives npos and the whole
    // text stays.
    started = started.substr(0, started.find_first_of("\r\n"));
    EXPECT_EQ("0001", started);
    EXPECT_TRUE(run.Boxes().Seen().empty());
    EXPECT_EQ("", run.Result());
}

TEST(InstallMode, CancelAsksAndGoesOnWhenTheAnswerIsNo) {
    WizardRun run;
    ASSERT_TRUE(run.Start("0000", true));
    ASSERT_TRUE(run.WaitForDialog());
    // The wizard alone: no tree, none of the setup dialog's buttons.
    for (int id : {1008, IDOK, IDCANCEL, 1191, 1193, 1179, 1198, 57670}) EXPECT_FALSE(run.IsShown(id)) << id;
    // This is the wizard's own Cancel button; the dialog around it has a button with the same
    // number, which was just checked to be hidden.
    HWND cancel = GetDlgItem(run.Sheet(), IDCANCEL);
    ASSERT_NE(nullptr, cancel);
    for (int answer : {IDNO, IDYES}) {
        run.Boxes().Answer(answer);
        // The exit enters the telephony provider, which the machine lacks: a restart is asked for.
        if (answer == IDYES) run.Boxes().Answer(IDOK);
        // Posted rather than sent, as a sent click would not return until the box it opens is
        // closed.
        PostMessageA(cancel, BM_CLICK, 0, 0);
        // An empty queue shows that the box was answered. After No the wizard is still up, so the
        // second click finds its button.
        ASSERT_TRUE(support::PumpUntil([&] { return run.Boxes().Pending() == 0; }, 10000));
    }
    ASSERT_TRUE(run.WaitForExit());
    ASSERT_EQ(3u, run.Boxes().Seen().size());
    EXPECT_EQ("Please restart Windows to complete the installation.", run.Boxes().Seen()[2].text);
    // Leaves out the third box, the restart notice, which has a different text and buttons.
    for (const auto& box : std::vector<support::MessageBoxSeen>(run.Boxes().Seen().begin(), run.Boxes().Seen().begin() + 2)) {
        EXPECT_EQ("The Corvanta Device has not been configured.\nDo you wish to CANCEL?", box.text);
        EXPECT_EQ("Warning", box.caption);
        EXPECT_EQ((std::vector<int>{IDYES, IDNO}), box.buttons);
    }
    EXPECT_EQ("Cancel", run.Result());
    EXPECT_EQ("(none)", ReadText(kNetKey, "Line0.SwitchStyle"));
}

namespace {
// The user's edit on the Configure page: a switch type from the list, terminal 1's full number,
// terminal 2 switched off.
void EditConfigurePage(WizardRun& run, const char* switchName, const char* number) {
    HWND page = run.ActivePage();
    ASSERT_TRUE(run.PickComboItem(page, 1008, switchName));
    SendDlgItemMessageA(page, 1220, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(number));
    HWND second = GetDlgItem(page, 1010);
    if (SendMessageA(second, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        SendMessageA(second, BM_SETCHECK, BST_UNCHECKED, 0);
        // BM_SETCHECK sends no BN_CLICKED, so the page is told by hand; without this it would go
        // on counting two terminals.
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(1010, BN_CLICKED), reinterpret_cast<LPARAM>(second));
    }
}
}  // namespace

TEST(SetupMode, ApplyNowOfAnotherRegionWritesWithoutSendingAndOkFinishes) {
    // Opened before the program starts, so that the program finds the simulated driver from its
    // first call on.
    SimDriver sim;
    ASSERT_TRUE(sim.IsOpen());
    WizardRun run;
    ASSERT_TRUE(run.Start("", true));
    ASSERT_TRUE(run.WaitForDialog());
    // Clears what the start itself may have left in the driver, so a line count of 0 later means
    // that Apply now sent nothing.
    ASSERT_EQ(0u, sim.Reset());
    // The machine's line is stored as National ISDN-1; Euro ISDN needs another firmware image.
    EditConfigurePage(run, "Euro ISDN (ETSI)", "5551234");
    EXPECT_EQ("OK", run.Text(IDOK)) << "an edit tells the dialog";
    run.Boxes().Answer(IDOK);
    run.Press(1191);
    // The button's new text is the sign that Apply now has finished; the registry is not looked at
    // before that.
    ASSERT_TRUE(support::PumpUntil([&] { return run.Text(IDOK) == "Close"; }, 20000));
    ASSERT_EQ(1u, run.Boxes().Seen().size());
    const auto& question = run.Boxes().Seen()[0];
    EXPECT_EQ("This configuration may not be activated dynamically.\nThe machine must be rebooted before this "
              "configuration is activated.\n",
              question.text);
    EXPECT_EQ("Warning", question.caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONHAND), question.icon);
    EXPECT_EQ((std::vector<int>{IDOK, IDCANCEL}), question.buttons);
    // The change is already in the registry, so there is nothing left to cancel.
    EXPECT_FALSE(run.IsEnabled(IDCANCEL));
    EXPECT_EQ(0u, sim.Config().lineCount) << "nothing sent";

    for (const char* key : {kNetKey, kTevKey}) {
        // The edit in registry form: 2 for Euro ISDN, and one terminal because the second was
        // switched off, which also leaves no LTerm1 number.
        EXPECT_EQ("2", ReadText(key, "Line0.SwitchStyle")) << key;
        EXPECT_EQ("1", ReadText(key, "Line0.LogicalTerminals")) << key;
        EXPECT_EQ("5551234", ReadText(key, "Line0.LTerm0.DN")) << key;
        EXPECT_EQ("127", ReadText(key, "Line0.LTerm0.TEI")) << key;
        EXPECT_EQ("(none)", ReadText(key, "Line0.LTerm1.DN")) << key;
    }
    EXPECT_EQ("70431906.bin", ReadText(kTevKey, "FirmwarePath"));

    // OK: the change still waits for a restart, so the user is told; Finish writes it once more.
    run.Boxes().Answer(IDOK);
    run.Press(IDOK);
    ASSERT_TRUE(run.WaitForExit());
    // Seen keeps the boxes from the start of the run, so the restart notice is the second one.
    ASSERT_EQ(2u, run.Boxes().Seen().size());
    EXPECT_EQ("You must restart Windows in order to activate the current configuration.", run.Boxes().Seen()[1].text);
    EXPECT_EQ("", run.Boxes().Seen()[1].caption);
    EXPECT_EQ("OK", run.Result());
    EXPECT_EQ("2", ReadText(kNetKey, "Line0.SwitchStyle"));
}

TEST(SetupMode, TheStatusPictureFollowsTheLine) {
    SimDriver sim;
    ASSERT_TRUE(sim.IsOpen());
    WizardRun run;
    ASSERT_TRUE(run.Start("", true));
    ASSERT_TRUE(run.WaitForDialog());
    // Each step gives the line's simulated state and the picture it must lead to. The last one
    // goes back from layer 3 to layer 1, to show that the picture can fall from go to yield as
    // well as rise.
    const struct {
        uint8_t lineState, layer3, l1;
        UINT picture;
        const char* what;
    } kSteps[] = {
        {0, 0, 0, 143, "layer 1 inactive: stop"},
        {2, 0, 6, 144, "layer 2 active: yield"},
        {3, 1, 6, 145, "layer 3 active: go"},
        {1, 0, 6, 144, "layer 1 active: yield"},
    };
    for (const auto& step : kSteps) {
        ASSERT_EQ(0u, sim.SetLine(ZAV_SIM_ANY, step.lineState, step.layer3, step.l1));
        PostMessageA(run.Dialog(), WM_TIMER, 2002, 0);  // the poll, without its 15 seconds
        EXPECT_EQ(step.picture, run.StatusPicture()) << step.what;
        EXPECT_EQ("Line Status", run.Text(1198));
    }

    // The driver stops answering: after its time-out the stop sign, and then the question mark,
    // as the adapter has no session any more.
    ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_RECEIVE, kLineGetStatus, ZAV_ACT_NEVER, 0, 1));
    // Both boxes come from the single poll below, so both answers are queued before it.
    run.Boxes().Answer(IDOK);
    run.Boxes().Answer(IDOK);
    PostMessageA(run.Dialog(), WM_TIMER, 2002, 0);
    // Waits for the boxes by number and allows enough time for the driver's time-out to run first.
    ASSERT_TRUE(support::PumpUntil([&] { return run.Boxes().Seen().size() == 2; }, 30000));
    // The picture changes once the boxes are gone; a question asked while the second one is up
    // is answered from inside its loop with the picture before.
    UINT shown = 0;
    // The result of the wait is ignored on purpose: the last picture seen is returned, so a failed
    // check names the picture that was there instead of just false.
    const auto pictureBecomes = [&](UINT id) {
        support::PumpUntil([&] { return (shown = run.StatusPicture()) == id; }, 10000);
        return shown;
    };
    EXPECT_EQ(143u, pictureBecomes(143));
    EXPECT_EQ("Communication cannot be established with the device (time out error).", run.Boxes().Seen()[0].text);
    EXPECT_EQ("Communication with the driver has been lost.", run.Boxes().Seen()[1].text);
    EXPECT_EQ("", run.Boxes().Seen()[1].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONHAND), run.Boxes().Seen()[1].icon);
    // The question mark needs another poll, because the failed one still ended with the stop sign.
    PostMessageA(run.Dialog(), WM_TIMER, 2002, 0);
    EXPECT_EQ(175u, pictureBecomes(175));
    run.Press(IDCANCEL);
    EXPECT_TRUE(run.WaitForExit());
}

TEST(InstallMode, FinishAppliesTheNewLineAndEndsWithNothingLeftToWrite) {
    SimDriver sim;
    ASSERT_TRUE(sim.IsOpen());
    // Takes the link away so that the program has to make it; the value is checked again once the
    // dialog is up.
    ASSERT_TRUE(DeleteValue(kNetKey, "TevNetInstance"));
    WizardRun run;
    ASSERT_TRUE(run.Start("0000", true));
    ASSERT_TRUE(run.WaitForDialog());
    ASSERT_EQ(0u, sim.Reset());
    EXPECT_EQ("0000", ReadText(kNetKey, "TevNetInstance")) << "linked to the driver's instance";

    // The switch-type page, then the phone-number page.
    HWND page = run.ActivePage();
    HWND list = GetDlgItem(page, 1164);
    // The -1 makes the search cover the whole list from its top. Selecting by message sends no
    // LBN_SELCHANGE, so the page is told by the next call.
    ASSERT_NE(LB_ERR, SendMessageA(list, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>("Euro ISDN (ETSI)")));
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(1164, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    // The new page is recognised by its window differing from the old one, so the old handle is
    // kept until the wait is over.
    PostMessageA(run.Sheet(), PSM_PRESSBUTTON, PSBTN_NEXT, 0);
    ASSERT_TRUE(support::PumpUntil([&] { return run.ActivePage() != page; }, 10000));
    page = run.ActivePage();
    SendDlgItemMessageA(page, 1220, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("5551234"));
    HWND second = GetDlgItem(page, 1010);
    // As in EditConfigurePage, the click is reported by hand, and just when the box was checked.
    if (SendMessageA(second, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        SendMessageA(second, BM_SETCHECK, BST_UNCHECKED, 0);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(1010, BN_CLICKED), reinterpret_cast<LPARAM>(second));
    }

    // One answer for the notice that the line was applied and one for the restart notice.
    run.Boxes().Answer(IDOK);
    run.Boxes().Answer(IDOK);
    PostMessageA(run.Sheet(), PSM_PRESSBUTTON, PSBTN_FINISH, 0);
    ASSERT_TRUE(run.WaitForExit());
    ASSERT_EQ(2u, run.Boxes().Seen().size());
    EXPECT_EQ("New configuration has been applied.", run.Boxes().Seen()[0].text);
    // The driver needs the European firmware image from its next start on.
    EXPECT_EQ("Please restart Windows to complete the installation.", run.Boxes().Seen()[1].text);
    EXPECT_EQ("Halvex Corvanta Installation", run.Boxes().Seen()[1].caption);
    // Apply now wrote everything and cleared the line's change: Finish had nothing to write.
    EXPECT_EQ("Cancel", run.Result());

    ZavSimConfig config = sim.Config();
    // Unlike Apply now for another region in setup mode, the new line does reach the driver here,
    // with the same style and number as the registry holds.
    EXPECT_EQ(1u, config.lineCount);
    EXPECT_EQ(2u, config.switchStyle);
    EXPECT_STREQ("5551234", config.links[0].directoryNumber);
    for (const char* key : {kNetKey, kTevKey}) {
        EXPECT_EQ("2", ReadText(key, "Line0.SwitchStyle")) << key;
        EXPECT_EQ("1", ReadText(key, "Line0.LogicalTerminals")) << key;
        EXPECT_EQ("5551234", ReadText(key, "Line0.LTerm0.DN")) << key;
    }
    EXPECT_EQ("70431906.bin", ReadText(kTevKey, "FirmwarePath"));
}

TEST(SetupMode, CancelAfterAnEditAsksAndNoKeepsTheDialog) {
    WizardRun run;
    ASSERT_TRUE(run.Start("", true));
    ASSERT_TRUE(run.WaitForDialog());
    EditConfigurePage(run, "German National", "3012345");
    // No has to come first, as Yes ends the program. Two boxes in all show that the second press
    // asked again instead of remembering the first answer.
    for (int answer : {IDNO, IDYES}) {
        run.Boxes().Answer(answer);
        run.Press(IDCANCEL);
        ASSERT_TRUE(support::PumpUntil([&] { return run.Boxes().Pending() == 0; }, 10000));
    }
    ASSERT_TRUE(run.WaitForExit());
    ASSERT_EQ(2u, run.Boxes().Seen().size());
    for (const auto& box : run.Boxes().Seen()) {
        EXPECT_EQ("Your changes will not be saved.  \nDo you wish to cancel ?", box.text);
        EXPECT_EQ("Warning", box.caption);
        EXPECT_EQ((std::vector<int>{IDYES, IDNO}), box.buttons);
    }
    EXPECT_EQ("Cancel", run.Result());
    // The edit stayed on the page and did not reach the registry.
    EXPECT_EQ("(none)", ReadText(kNetKey, "Line0.SwitchStyle"));
}

TEST(Program, ExportsHalvexEntryByNameAndAsOrdinalOne) {
    // Maps the program without running its code or loading the libraries it imports; its export
    // table can be read all the same.
    HMODULE program = LoadLibraryExA((support::SystemDir() + "\\Solwen.exe").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(nullptr, program);
    FARPROC byName = GetProcAddress(program, "HalvexEntry");
    EXPECT_NE(nullptr, byName);
    // An ordinal is passed as a pointer whose high word is zero, which is what MAKEINTRESOURCEA
    // makes. Both lookups must lead to the same address.
    EXPECT_EQ(byName, GetProcAddress(program, MAKEINTRESOURCEA(1)));
    FreeLibrary(program);
}

TEST(SetupMode, TwoAdaptersShowTheSecondsLineAndOkWritesOnlyTheChangedOne) {
    // Number 0001 is left out on purpose: the tree must show "[2]", the key's own number, and not
    // the adapter's position in the list.
    const char kSecondNet[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0002";
    ASSERT_TRUE(SetText(kSecondNet, "BoardName", "CORVANTA - PCI 1 U"));
    ASSERT_TRUE(SetText(kSecondNet, "TevNetInstance", "0000"));
    ASSERT_TRUE(SetText((std::string(kSecondNet) + "\\TAPI").c_str(), "", ""));
    WizardRun run;
    ASSERT_TRUE(run.Start("", true));
    ASSERT_TRUE(run.WaitForDialog());
    auto roots = run.Children(nullptr);
    ASSERT_EQ(2u, roots.size());
    EXPECT_EQ("[0] Corvanta PCI 1 S/T", run.ItemText(roots[0]));
    EXPECT_EQ("[2] Corvanta PCI 1 U", run.ItemText(roots[1]));
    ASSERT_EQ(1u, run.Children(roots[0]).size());
    ASSERT_EQ(1u, run.Children(roots[1]).size());
    // The caret item is the selected one; its handle is compared with the line found under the
    // second adapter.
    auto selected = reinterpret_cast<HTREEITEM>(SendMessageA(run.Tree(), TVM_GETNEXTITEM, TVGN_CARET, 0));
    EXPECT_EQ(run.Children(roots[1])[0], selected) << "the last adapter's line is shown";

    // The shown pages are the second adapter's; OK asks only about the first one.
    EditConfigurePage(run, "German National", "3012345");
    // No answer is queued, so a question here would keep the program from ending and the wait
    // below would fail.
    run.Press(IDOK);
    ASSERT_TRUE(run.WaitForExit());
    EXPECT_TRUE(run.Boxes().Seen().empty());
    EXPECT_EQ("OK", run.Result());
    EXPECT_EQ("4", ReadText(kSecondNet, "Line0.SwitchStyle"));
    EXPECT_EQ("3012345", ReadText(kSecondNet, "Line0.LTerm0.DN"));
    // Writing goes by each adapter's own change, so OK for the second must leave the first without
    // a stored switch style.
    EXPECT_EQ("(none)", ReadText(kNetKey, "Line0.SwitchStyle")) << "the first adapter is not written";
}
