// Solwen.exe on a fresh PCI S/T machine for each case: started as the user or the installation
// starts it, driven through its windows, its boxes answered, and what it left in the registry,
// on disk and in the simulated driver checked.
#include <gtest/gtest.h>

#include "MessagePump.h"
#include "SimDriver.h"
#include "WizardRun.h"

using namespace wizard_test;

namespace {
const char kMssolwenLog[] = "\\mssolwen.log";
const char kNoAdapterText[] = "Please use the Microsoft ISDN Configuration Utility (MSSOLWEN.EXE)";

std::string AnimationFile() { return support::ProgramFolder() + "\\GlobeTmp.avi"; }
bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The one box that sent the user to the system's utility; the program then ends.
void ExpectSentToTheUtility(WizardRun& run) {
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
    ViewerWindow() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "AfxMDIFrame40d";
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
    EXPECT_FALSE(run.IsShown(1193));
    EXPECT_TRUE(run.IsShown(1179));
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
        ASSERT_TRUE(run.Start("", true));
        ASSERT_TRUE(run.WaitForDialog());
        run.Press(button);
        ASSERT_TRUE(run.WaitForExit()) << button;
        EXPECT_TRUE(run.Boxes().Seen().empty()) << button;
        EXPECT_EQ("Cancel", run.Result()) << button;
        EXPECT_EQ("(none)", ReadText(kNetKey, "Line0.SwitchStyle")) << button;
    }
}

TEST(SetupMode, ASecondAndAThirdCopyEndAtOnceWhileTheFirstRuns) {
    WizardRun first;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(first.WaitForDialog());
    for (int copy = 2; copy <= 3; ++copy) {
        WizardRun another(false);
        ASSERT_TRUE(another.Start("", true));
        EXPECT_TRUE(another.WaitForExit()) << copy;
        EXPECT_EQ("(none)", another.Result()) << "HalvexEntry is never called";
        EXPECT_TRUE(first.IsRunning());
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
    EXPECT_EQ("", run.Result());
}

TEST(InstallMode, AnotherMakersAdapterGoesToTheUtilityWithTheSameCommandLine) {
    const std::string log = support::SystemDir() + kMssolwenLog;
    DeleteFileA(log.c_str());
    WizardRun run;
    ASSERT_TRUE(run.Start("0001", true));
    ASSERT_TRUE(run.WaitForExit());
    std::string started = FileText(log);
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
    HWND cancel = GetDlgItem(run.Sheet(), IDCANCEL);
    ASSERT_NE(nullptr, cancel);
    for (int answer : {IDNO, IDYES}) {
        run.Boxes().Answer(answer);
        PostMessageA(cancel, BM_CLICK, 0, 0);
        ASSERT_TRUE(support::PumpUntil([&] { return run.Boxes().Pending() == 0; }, 10000));
    }
    ASSERT_TRUE(run.WaitForExit());
    ASSERT_EQ(2u, run.Boxes().Seen().size());
    for (const auto& box : run.Boxes().Seen()) {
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
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(1010, BN_CLICKED), reinterpret_cast<LPARAM>(second));
    }
}
}  // namespace

TEST(SetupMode, ApplyNowOfAnotherRegionWritesWithoutSendingAndOkFinishes) {
    SimDriver sim;
    ASSERT_TRUE(sim.IsOpen());
    WizardRun run;
    ASSERT_TRUE(run.Start("", true));
    ASSERT_TRUE(run.WaitForDialog());
    ASSERT_EQ(0u, sim.Reset());
    // The machine's line is stored as National ISDN-1; Euro ISDN needs another firmware image.
    EditConfigurePage(run, "Euro ISDN (ETSI)", "5551234");
    EXPECT_EQ("OK", run.Text(IDOK)) << "an edit tells the dialog";
    run.Boxes().Answer(IDOK);
    run.Press(1191);
    ASSERT_TRUE(support::PumpUntil([&] { return run.Text(IDOK) == "Close"; }, 20000));
    ASSERT_EQ(1u, run.Boxes().Seen().size());
    const auto& question = run.Boxes().Seen()[0];
    EXPECT_EQ("This configuration may not be activated dynamically.\nThe machine must be rebooted before this "
              "configuration is activated.\n",
              question.text);
    EXPECT_EQ("Warning", question.caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONHAND), question.icon);
    EXPECT_EQ((std::vector<int>{IDOK, IDCANCEL}), question.buttons);
    EXPECT_FALSE(run.IsEnabled(IDCANCEL));
    EXPECT_EQ(0u, sim.Config().lineCount) << "nothing sent";

    for (const char* key : {kNetKey, kTevKey}) {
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
    ASSERT_EQ(2u, run.Boxes().Seen().size());
    EXPECT_EQ("You must restart Windows in order to activate the current configuration.", run.Boxes().Seen()[1].text);
    EXPECT_EQ("", run.Boxes().Seen()[1].caption);
    EXPECT_EQ("OK", run.Result());
    EXPECT_EQ("2", ReadText(kNetKey, "Line0.SwitchStyle"));
}
