// Uninstall.exe on a fresh PCI S/T machine for each case: the buttons pressed through window
// messages, its boxes answered, and what it left in the registry and on disk checked.
#include <gtest/gtest.h>

#include <algorithm>

#include "MessagePump.h"
#include "ProgramRun.h"
#include "StatusRecorder.h"
#include "TempFolder.h"
#include "UninstallRun.h"

using namespace uninstall_test;
using support::FileExists;

namespace {
const char kNetKey[] = "System\\CurrentControlSet\\Services\\Class\\Net";
const char kNetInstance[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
const char kOtherNet[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0001";
const char kOtherModem[] = "System\\CurrentControlSet\\Services\\Class\\Modem\\0001";
const char kMfDevice[] = "Enum\\MF\\HALVEXPCI_DEV0";
const char kMfInstance[] = "Enum\\MF\\HALVEXPCI_DEV0\\PCI&VEN_1A5C&DEV_0431&BUS_00&DEV_0B&FUNC_00";
const char kOtherMf[] = "Enum\\MF\\ORVALISDUO_DEV0\\PCI&VEN_2B17&DEV_0101&BUS_00&DEV_0C&FUNC_00";
const char kPciDevice[] = "Enum\\PCI\\VEN_1A5C&DEV_0431";
const char kOtherPciDevice[] = "Enum\\PCI\\VEN_2B17&DEV_0101";

std::string WininitFile() {
    return support::WindowsDir() + "\\WININIT.INI";
}
std::string InProgramFolder(const char* name) {
    return support::ProgramFolder() + "\\" + name;
}

// Nothing of the set was removed.
void ExpectInstalled() {
    EXPECT_TRUE(KeyExists(kNetInstance));
    EXPECT_TRUE(KeyExists(kTevKey));
    EXPECT_TRUE(KeyExists(kMfInstance));
    EXPECT_TRUE(KeyExists(kPciDevice));
    for (const auto& file : InstalledFiles("pci")) EXPECT_TRUE(FileExists(file)) << file;
    EXPECT_TRUE(FileExists(support::SystemDir() + "\\mssolwen.exe"));
    EXPECT_TRUE(FileExists(support::SystemDir() + "\\Solwen.exe"));
}

// Presses Yes and waits for the end of the procedure.
void RunToTheEnd(UninstallRun& run) {
    run.Press(1002);
    ASSERT_TRUE(run.WaitUntilOkShown());
}

void PressOkAndExpectTheEnd(UninstallRun& run) {
    run.Press(IDOK);
    DWORD exitCode = 99;
    ASSERT_TRUE(run.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
}

// A fatal box: stop icon, OK, the application's name as its caption; the process ends with 0.
void ExpectFatalBox(UninstallRun& run, const char* text) {
    DWORD exitCode = 99;
    ASSERT_TRUE(run.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
    ASSERT_EQ(run.Boxes().Seen().size(), 1u);
    const auto& box = run.Boxes().Seen()[0];
    EXPECT_EQ(box.caption, "Uninstall");
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, static_cast<UINT>(MB_ICONHAND));
    EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
}

struct UninstallProgram : testing::Test {
    void SetUp() override { CompleteProgramFiles(); }
};
}  // namespace

TEST_F(UninstallProgram, StartsWithThePrompt) {
    UninstallRun run;
    ASSERT_TRUE(run.Start());
    EXPECT_TRUE(run.IsShown(1002));
    EXPECT_TRUE(run.IsShown(IDCANCEL));
    EXPECT_TRUE(run.IsShown(1001));
    EXPECT_FALSE(run.IsShown(IDOK));
    EXPECT_FALSE(run.IsShown(1003));
    EXPECT_EQ(run.Text(1001),
              "This will permanently remove the Halvex Device,                 do you want to continue?");
    EXPECT_EQ(run.Text(1002), "Yes");
    EXPECT_EQ(run.Text(IDCANCEL), "No");
    // The two blanks reach the status line at the first exchange after the prompt.
    EXPECT_EQ(run.Text(1000), "");
    EXPECT_NE(GetWindowLongA(run.Dialog(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    run.Press(IDCANCEL);
    DWORD exitCode = 99;
    ASSERT_TRUE(run.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
}

TEST_F(UninstallProgram, NoLeavesEverythingInstalled) {
    UninstallRun run;
    ASSERT_TRUE(run.Start());
    run.Press(IDCANCEL);
    DWORD exitCode = 99;
    ASSERT_TRUE(run.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
    ExpectInstalled();
    EXPECT_TRUE(run.Boxes().Seen().empty());
}

TEST_F(UninstallProgram, YesRemovesTheSetAndKeepsOtherMakersEntries) {
    // Run from outside the program folder, so that everything in it can go.
    UninstallRun run;
    ASSERT_TRUE(run.Start(support::BuiltFile("Uninstall.exe")));
    const std::string mssolwen = support::SystemDir() + "\\mssolwen.exe";
    std::string utility;
    ASSERT_TRUE(support::ReadFile(mssolwen, utility));
    RunToTheEnd(run);

    EXPECT_EQ(run.Text(1000), "Halvex Uninstall Complete!");
    EXPECT_EQ(run.ProgressPosition(), 100);
    EXPECT_TRUE(run.IsShown(1003));
    EXPECT_FALSE(run.IsShown(1002));
    EXPECT_FALSE(run.IsShown(IDCANCEL));
    EXPECT_FALSE(run.IsShown(1001));

    // Registry: the tool took the PCI device; the four stages the rest, with their subkeys.
    EXPECT_FALSE(KeyExists(kPciDevice));
    EXPECT_FALSE(KeyExists(kMfInstance));
    EXPECT_TRUE(KeyExists(kMfDevice));  // the device key stays
    EXPECT_FALSE(KeyExists(kNetInstance));
    EXPECT_TRUE(KeyExists(kNetKey));
    EXPECT_FALSE(KeyExists(kTevKey));
    EXPECT_TRUE(KeyExists(kClassKey));
    EXPECT_TRUE(KeyExists(kOtherNet));
    EXPECT_TRUE(KeyExists(kOtherModem));
    EXPECT_TRUE(KeyExists(kOtherMf));
    EXPECT_TRUE(KeyExists(kOtherPciDevice));
    EXPECT_TRUE(KeyExists("System\\CurrentControlSet\\Services\\zavuderez"));

    // Files: every row, the folders, and the system's utility under its own name again.
    for (const auto& file : InstalledFiles("pci")) EXPECT_FALSE(FileExists(file)) << file;
    EXPECT_FALSE(FileExists(support::ProgramFolder()));
    EXPECT_FALSE(FileExists(StartMenuFolder()));
    EXPECT_FALSE(FileExists(mssolwen));
    std::string renamed;
    ASSERT_TRUE(support::ReadFile(support::SystemDir() + "\\solwen.exe", renamed));
    EXPECT_EQ(renamed, utility);
    EXPECT_TRUE(FileLines(WininitFile()).empty());
    EXPECT_TRUE(run.Boxes().Seen().empty());
    PressOkAndExpectTheEnd(run);
}

// The status line and the progress bar state by state, as the user sees them, for an adapter
// whose description names neither bus nor INF copy: rows 1 and 2 show "Deleting: " alone, every
// other row its shown name; one step before the first row, none after "solwen.hx", and the bar
// full after the 25th of 27 steps.
TEST_F(UninstallProgram, StatusLineAndProgressRowByRow) {
    ASSERT_TRUE(SetText("System\\CurrentControlSet\\Services\\Class\\TEV\\0000", "DriverDesc",
                        "Halvex Corvanta ISDN"));
    // Each row's shown name and the bar's position after it.
    const struct { const char* name; int position; } rows[] = {
        {"", 8},
        {"", 12},
        {"tevcvondo.inf", 16},
        {"mfcvondo.inf", 20},
        {"netcvondo.inf", 24},
        {"mdmcvondo.inf", 28},
        {"tevcvpci.inf", 32},
        {"mfcvpci.inf", 36},
        {"netcvpci.inf", 40},
        {"Lumaro.exe", 44},
        {"Lumaro.dll", 48},
        {"Kelvor.exe", 52},
        {"Uninstall.exe", 56},
        {"Purgel.exe", 60},
        {"Corvanta", 64},
        {"Halvex Corvanta Ondo Series Wizard.lnk", 68},
        {"Halvex Corvanta PCI Wizard.lnk", 72},
        {"Halvex BRI Diagnostics.lnk", 76},
        {"Halvex Uninstall.lnk", 80},
        {"Start Menu\\Programs\\Corvanta", 84},
        {"zavuderez.vxd", 88},
        {"halvexcbri.sys", 92},
        {"TevInst.dll", 96},
        {"hxcvpci.dll", 100},
        {"dazavuroduzo.hlp", 100},
        {"solwen.exe", 100},
        {"solwen.hx", 100},
    };
    // Before the rows: the bar shown at 0, the two blanks of the prompt's status, the first step.
    std::vector<Shown> expected = {{"", 0}, {"  ", 0}, {"  ", 4}};
    for (const auto& row : rows) {
        const std::string text = std::string("Deleting: ") + row.name;
        if (expected.back().text != text) expected.push_back({text, expected.back().position});
        if (expected.back().position != row.position) expected.push_back({text, row.position});
    }
    expected.push_back({"Halvex Uninstall Complete!", 100});

    StatusRecorder recorder;
    UninstallRun run;
    ASSERT_TRUE(run.Start(support::BuiltFile("Uninstall.exe")));
    ASSERT_TRUE(recorder.Watch(run.Dialog()));
    run.Press(1002);
    ASSERT_TRUE(support::PumpUntil(
        [&] { return !recorder.Seen().empty() && recorder.Seen().back().text == "Halvex Uninstall Complete!"; },
        60000));
    const std::vector<Shown>& seen = recorder.Seen();
    for (size_t i = 0; i < std::max(seen.size(), expected.size()); ++i) {
        const Shown none = {"(nothing)", -1};
        const Shown& got = i < seen.size() ? seen[i] : none;
        const Shown& want = i < expected.size() ? expected[i] : none;
        EXPECT_EQ(want.text, got.text) << "state " << i;
        EXPECT_EQ(want.position, got.position) << "state " << i << ", " << want.text;
    }
    PressOkAndExpectTheEnd(run);
}

// Runs the installed program (from the program folder, which keeps Uninstall.exe in use) with
// an earlier line in WININIT.INI, Kelvor.exe held open without delete sharing when asked; what
// WININIT.INI holds afterwards.
static std::vector<std::string> RunFromTheProgramFolder(bool holdKelvor) {
    EXPECT_TRUE(support::WriteFile(WininitFile(), "[Rename]\r\nNUL=C:\\earlier.tmp\r\n"));
    HANDLE kelvor = INVALID_HANDLE_VALUE;
    if (holdKelvor) {
        kelvor = CreateFileA(InProgramFolder("Kelvor.exe").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, 0, nullptr);
        EXPECT_NE(kelvor, INVALID_HANDLE_VALUE);
    }
    UninstallRun run;
    EXPECT_TRUE(run.Start());
    RunToTheEnd(run);
    EXPECT_EQ(run.Text(1000), "Halvex Uninstall Complete!");
    EXPECT_TRUE(FileExists(InProgramFolder("Uninstall.exe")));
    EXPECT_FALSE(FileExists(InProgramFolder("Lumaro.exe")));
    EXPECT_EQ(FileExists(InProgramFolder("Kelvor.exe")), holdKelvor);
    if (kelvor != INVALID_HANDLE_VALUE) CloseHandle(kelvor);
    PressOkAndExpectTheEnd(run);
    return FileLines(WininitFile());
}

TEST_F(UninstallProgram, SchedulesTheProgramFolderWhileTheProgramRunsFromIt) {
    std::vector<std::string> expected = {"[Rename]", "NUL=C:\\earlier.tmp", "NUL=C:\\Corvanta"};
    EXPECT_EQ(RunFromTheProgramFolder(false), expected);
}

TEST_F(UninstallProgram, SchedulesKelvorAndTheProgramFolderWhenBothAreInUse) {
    std::vector<std::string> expected = {"[Rename]", "NUL=C:\\earlier.tmp", "NUL=C:\\Corvanta\\Kelvor.exe",
                                         "NUL=C:\\Corvanta"};
    EXPECT_EQ(RunFromTheProgramFolder(true), expected);
}

struct ExitCase {
    DWORD exitCode;
    const char* status;
};
const ExitCase kExitCases[] = {
    {0xFFFFFFFF, "ERROR: Uninstall Failed"},
    {5, "Halvex Uninstall Complete!"},
};

TEST_F(UninstallProgram, RemovesNothingWhenTheToolDidNotSucceed) {
    for (const auto& c : kExitCases) {
        SCOPED_TRACE(testing::Message() << "exit code " << static_cast<int>(c.exitCode));
        ASSERT_TRUE(SetDword(kPurgelKey, "ExitCode", c.exitCode));
        UninstallRun run;
        ASSERT_TRUE(run.Start());
        RunToTheEnd(run);
        EXPECT_EQ(run.Text(1000), c.status);
        EXPECT_FALSE(run.IsShown(1003));
        EXPECT_FALSE(run.IsShown(1002));
        EXPECT_FALSE(run.IsShown(IDCANCEL));
        EXPECT_FALSE(run.IsShown(1001));
        ExpectInstalled();
        PressOkAndExpectTheEnd(run);
    }
}

TEST_F(UninstallProgram, StartsTheToolFromTheWorkingDirectoryWhenTheProgramFolderHasNone) {
    support::TempFolder work;
    ASSERT_TRUE(CopyFileA(InProgramFolder("Purgel.exe").c_str(), work.File("Purgel.exe").c_str(), FALSE));
    ASSERT_TRUE(DeleteFileA(InProgramFolder("Purgel.exe").c_str()));
    UninstallRun run;
    ASSERT_TRUE(run.Start(support::BuiltFile("Uninstall.exe"), work.Path().c_str()));
    RunToTheEnd(run);
    EXPECT_EQ(run.Text(1000), "Halvex Uninstall Complete!");
    EXPECT_FALSE(KeyExists(kPciDevice));  // the tool ran
    EXPECT_FALSE(KeyExists(kNetInstance));
    EXPECT_FALSE(FileExists(support::ProgramFolder()));
    EXPECT_TRUE(FileExists(work.File("Purgel.exe")));
    PressOkAndExpectTheEnd(run);
}

TEST_F(UninstallProgram, EndsWhenTheToolIsNowhere) {
    support::TempFolder work;
    ASSERT_TRUE(DeleteFileA(InProgramFolder("Purgel.exe").c_str()));
    UninstallRun run;
    run.Boxes().Answer(IDOK);
    ASSERT_TRUE(run.Start("", work.Path().c_str()));
    run.Press(1002);
    ExpectFatalBox(run, "Couldn't find Purgel.exe!");
    EXPECT_TRUE(KeyExists(kNetInstance));
    EXPECT_TRUE(KeyExists(kTevKey));
}

TEST_F(UninstallProgram, EndsWhenTheToolCannotBeStarted) {
    // Present but not a program; the working directory has no tool, so a retry by the bare name
    // would end with the not-found text instead.
    support::TempFolder work;
    ASSERT_TRUE(support::WriteFile(InProgramFolder("Purgel.exe"), "not a program"));
    UninstallRun run;
    run.Boxes().Answer(IDOK);
    ASSERT_TRUE(run.Start(support::BuiltFile("Uninstall.exe"), work.Path().c_str()));
    run.Press(1002);
    ExpectFatalBox(run, "Couldn't start the Uninstall!");
    EXPECT_TRUE(KeyExists(kNetInstance));
    EXPECT_TRUE(KeyExists(kPciDevice));
}

// Instances of the family next to each other: each is examined, also the one that moves into the
// place of an instance just deleted.
TEST_F(UninstallProgram, DeletesEveryFamilyNetInstanceAlsoWhenTheyFollowEachOther) {
    const char* family[] = {"System\\CurrentControlSet\\Services\\Class\\Net\\0002",
                            "System\\CurrentControlSet\\Services\\Class\\Net\\0003"};
    for (const char* key : family) ASSERT_TRUE(SetText(key, "DriverDesc", "Halvex Corvanta PCI 2 S/T"));
    // What the wizard keeps below an instance goes with it.
    for (const char* channel : {"\\TAPI\\Line0\\Channel0", "\\TAPI\\Line0\\Channel1"})
        ASSERT_TRUE(SetText((std::string(family[0]) + channel).c_str(), "Phone", "5551111"));
    UninstallRun run;
    ASSERT_TRUE(run.Start(support::BuiltFile("Uninstall.exe")));
    RunToTheEnd(run);
    EXPECT_EQ(run.Text(1000), "Halvex Uninstall Complete!");
    EXPECT_FALSE(KeyExists(kNetInstance));
    for (const char* key : family) EXPECT_FALSE(KeyExists(key)) << key;
    EXPECT_TRUE(KeyExists(kOtherNet));
    PressOkAndExpectTheEnd(run);
}

TEST_F(UninstallProgram, DeletesTheTevKeyAtAFamilyInstanceBehindAnotherMakers) {
    const char kFirst[] = "System\\CurrentControlSet\\Services\\Class\\TEV\\0000";
    const char kSecond[] = "System\\CurrentControlSet\\Services\\Class\\TEV\\0001";
    ASSERT_TRUE(SetText(kFirst, "DriverDesc", "Orvalis Duo ISDN"));
    ASSERT_TRUE(SetText(kSecond, "DriverDesc", "Halvex Corvanta PCI 1 S/T"));
    UninstallRun run;
    ASSERT_TRUE(run.Start(support::BuiltFile("Uninstall.exe")));
    RunToTheEnd(run);
    EXPECT_EQ(run.Text(1000), "Halvex Uninstall Complete!");
    EXPECT_FALSE(KeyExists(kTevKey));
    EXPECT_TRUE(KeyExists(kClassKey));
    EXPECT_TRUE(KeyExists(kOtherNet));
    PressOkAndExpectTheEnd(run);
}

TEST_F(UninstallProgram, EndsWhenNoAdapterIsInstalled) {
    // No driver class key; a driver class key without instances.
    for (bool keepEmptyKey : {false, true}) {
        SCOPED_TRACE(keepEmptyKey ? "empty TEV key" : "no TEV key");
        ASSERT_TRUE(!KeyExists(kTevKey) || DeleteKey(kTevKey));
        if (keepEmptyKey) {
            ASSERT_TRUE(SetText(kTevKey, "Unrelated", "value"));
        }
        UninstallRun run;
        run.Boxes().Answer(IDOK);
        ASSERT_TRUE(run.Start());
        run.Press(1002);
        ExpectFatalBox(run, "No Halvex Devices Installed!");
        EXPECT_TRUE(KeyExists(kNetInstance));
        EXPECT_TRUE(KeyExists(kPciDevice));  // the tool did not run
        EXPECT_TRUE(FileExists(InProgramFolder("Kelvor.exe")));
    }
}

TEST_F(UninstallProgram, AnOndoDescriptionWithoutALineKeepsTheInfCopyButNoFirmware) {
    ASSERT_TRUE(SetText("System\\CurrentControlSet\\Services\\Class\\TEV\\0000", "DriverDesc",
                        "Halvex Corvanta Ondo Series ISDN"));
    const std::string infCopy = support::WindowsDir() + "\\inf\\Halvex InternationalMFCVONDO.INF";
    const std::string infOther = support::WindowsDir() + "\\inf\\other\\Halvex InternationalMFCVONDO.INF";
    ASSERT_TRUE(support::WriteFile(infCopy, "x"));
    ASSERT_TRUE(support::WriteFile(infOther, "x"));
    UninstallRun run;
    ASSERT_TRUE(run.Start(support::BuiltFile("Uninstall.exe")));
    RunToTheEnd(run);
    EXPECT_EQ(run.Text(1000), "Halvex Uninstall Complete!");
    EXPECT_EQ(run.ProgressPosition(), 100);
    EXPECT_FALSE(FileExists(infCopy));
    EXPECT_FALSE(FileExists(infOther));
    // The PCI copy is not this adapter's name; no firmware block runs.
    EXPECT_TRUE(FileExists(support::WindowsDir() + "\\inf\\Halvex InternationalTEVCVPCI.INF"));
    for (const char* image : {"70431906.bin", "70431907.bin", "CV-PCI-U.bin"})
        EXPECT_TRUE(FileExists(support::SystemDir() + "\\" + image)) << image;
    EXPECT_FALSE(FileExists(support::SystemDir() + "\\hxcvpci.dll"));
    EXPECT_FALSE(KeyExists(kTevKey));
    PressOkAndExpectTheEnd(run);
}

TEST_F(UninstallProgram, ShowsTheAboutBoxFromTheSystemMenu) {
    UninstallRun run;
    ASSERT_TRUE(run.Start());
    PostMessageA(run.Dialog(), WM_SYSCOMMAND, 0x0010, 0);
    HWND about = support::WaitForWindow(run.ProcessId(), "#32770", "About Uninstall");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(GetWindow(about, GW_OWNER), run.Dialog());
    std::vector<std::string> texts;
    for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[128] = "";
        GetWindowTextA(child, text, sizeof text);
        if (*text) texts.push_back(text);
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Halvex Uninstall Utility 1.0"), texts.end());
    PostMessageA(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(support::PumpUntil([about] { return !IsWindow(about); }, 10000));
    // Back at the prompt, which still works.
    EXPECT_TRUE(run.IsShown(1002));
    run.Press(IDCANCEL);
    DWORD exitCode = 99;
    ASSERT_TRUE(run.WaitForExit(exitCode));
    ExpectInstalled();
}
