// The configuration report of Solwen.exe on a prepared PCI S/T machine (a machine each case),
// compared line by line with a report written out by hand from its layout, and what Ctrl+D does
// while the wizard is busy.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <regex>
#include <sstream>
#include <vector>

#include "MessagePump.h"
#include "RegistrySandbox.h"
#include "ReportRun.h"
#include "TempFolder.h"

using wizard_test::ReadReport;
using wizard_test::ExpectReport;
using wizard_test::FindControl;
using wizard_test::Lines;
using wizard_test::ReportRun;

namespace {

const char kNetKey[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";

// The machine as the support desk would meet it: a configured line and the maker's driver
// inventory with one driver present and one gone.
void PrepareMachine() {
    const struct {
        const char* key;
        const char* name;
        const char* value;
    } texts[] = {
        {kNetKey, "Line0.SwitchStyle", "2"},
        {kNetKey, "Line0.LogicalTerminals", "2"},
        {kNetKey, "Line0.LTerm0.DN", "5551234"},
        {kNetKey, "Line0.LTerm0.SubAddress", "12"},
        {kNetKey, "Line0.LTerm1.DN", "5555678"},
        {"SOFTWARE\\Morvane\\Zavuderez\\CurrentVersion", "Title", "Corvanta ISDN Driver"},
        {"SOFTWARE\\Morvane\\Zavuderez\\CurrentVersion", "ServiceName", "zavuderez"},
        {"SOFTWARE\\Morvane\\Zmissing\\CurrentVersion", "Title", "Missing driver"},
        {"SOFTWARE\\Morvane\\Zmissing\\CurrentVersion", "ServiceName", "gone"},
        {"System\\CurrentControlSet\\Services\\gone", "ImagePath", "\\SystemRoot\\System32\\drivers\\gone.sys"},
    };
    for (const auto& t : texts) ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, t.key, t.name, t.value)) << t.name;
    ASSERT_TRUE(support::WriteDword(HKEY_LOCAL_MACHINE, kNetKey, "AllSwitchStyles", 1));
}

bool CtrlDIsFree() {
    if (!RegisterHotKey(nullptr, 7, MOD_CONTROL, 'D')) return false;
    UnregisterHotKey(nullptr, 7);
    return true;
}

}  // namespace

TEST(ReportProgram, TheWholeReportOfAPciMachine) {
    PrepareMachine();
    support::TempFolder folder;
    ReportRun run;
    ASSERT_TRUE(run.Start());
    HWND save = run.PressCtrlD();
    ASSERT_NE(nullptr, save);
    EXPECT_EQ("config.txt", wizard_test::TextOf(GetDlgItem(save, 1148) ? GetDlgItem(save, 1148) : GetDlgItem(save, 1152)));
    ASSERT_TRUE(run.SaveAs(save, folder.File("config.txt")));
    bool crlf = false;
    const std::string report = ReadReport(folder.File("config.txt"), crlf);
    EXPECT_TRUE(crlf) << "every line ends in CR LF";
    ExpectReport("pci-st-report.txt", report);
    EXPECT_TRUE(run.Boxes().Seen().empty());
    ASSERT_TRUE(run.Close());
}

TEST(ReportProgram, CtrlDWhileTheSaveDialogIsOpenDoesNothingAndCtrlDIsFreeMeanwhile) {
    support::TempFolder folder;
    ReportRun run;
    ASSERT_TRUE(run.Start());
    EXPECT_FALSE(CtrlDIsFree()) << "the wizard holds Ctrl+D";
    HWND save = run.PressCtrlD();
    ASSERT_NE(nullptr, save);
    EXPECT_TRUE(CtrlDIsFree()) << "no second report can be asked for";
    // Another pop-up of the wizard is open: the hot key's message returns at once, nothing shown.
    DWORD_PTR answer = 0;
    ASSERT_TRUE(SendMessageTimeoutA(run.Dialog(), WM_HOTKEY, 1, MAKELPARAM(MOD_CONTROL, 'D'), SMTO_NORMAL, 10000, &answer));
    EXPECT_EQ(save, support::WaitForWindow(run.ProcessId(), "#32770", "Save As", 0));
    int saveDialogs = 0;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        char title[32] = {};
        DWORD process = 0;
        GetWindowThreadProcessId(w, &process);
        GetWindowTextA(w, title, sizeof title);
        if (process == run.ProcessId() && IsWindowVisible(w) && std::string(title) == "Save As") ++saveDialogs;
    }
    EXPECT_EQ(1, saveDialogs);
    // Cancelled: no file, and the wizard has Ctrl+D again.
    PostMessageA(save, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(support::PumpUntil([&] { return !IsWindow(save); }, 10000));
    ASSERT_TRUE(SendMessageTimeoutA(run.Dialog(), WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer));
    EXPECT_FALSE(CtrlDIsFree());
    EXPECT_FALSE(support::FileExists(folder.File("config.txt")));
    ASSERT_TRUE(run.Close());
}

TEST(ReportProgram, APageThatRefusesToBeLeftEndsTheReportAfterTheHeader) {
    support::TempFolder folder;
    ReportRun run;
    ASSERT_TRUE(run.Start());
    // The Configure page's area code holds more than its 3 characters: it cannot be left.
    HWND area = FindControl(run.Dialog(), 1001, "Edit");
    ASSERT_NE(nullptr, area);
    // The focus in another field (a click there); then the text as it would stand after typing,
    // which the page tells at once, and again when the report tries to leave it.
    HWND spid = FindControl(run.Dialog(), 1007, "Edit");
    ASSERT_NE(nullptr, spid);
    PostMessageA(spid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageA(spid, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    DWORD_PTR answer = 0;
    ASSERT_TRUE(SendMessageTimeoutA(run.Dialog(), WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer));
    run.Boxes().Answer(IDOK);
    SendMessageA(area, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("12345"));
    const size_t boxesBefore = run.Boxes().Seen().size();
    ASSERT_EQ(1u, boxesBefore);
    run.Boxes().Answer(IDOK);
    HWND save = run.PressCtrlD();
    ASSERT_NE(nullptr, save);
    ASSERT_TRUE(run.SaveAs(save, folder.File("config.txt")));
    bool crlf = false;
    const std::vector<std::string> lines = Lines(ReadReport(folder.File("config.txt"), crlf));
    ASSERT_EQ(7u, lines.size()) << "the header alone";
    EXPECT_EQ("                  Halvex Corvanta PCI Adapter Setup", lines[0]);
    EXPECT_EQ("", lines[6]);
    // The page said why (the responder hears of the box from the wizard's side).
    ASSERT_TRUE(support::PumpUntil([&] { return run.Boxes().Seen().size() == boxesBefore + 1; }, 10000));
    EXPECT_EQ("Please enter no more than 3 characters.", run.Boxes().Seen().back().text);
    // The remembered item, the line, is still the selection: the user stays on the page.
    HWND tree = FindControl(run.Dialog(), 1008, "SysTreeView32");
    ASSERT_NE(nullptr, tree);
    auto root = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    auto line = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)));
    EXPECT_EQ(line, reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)));
    run.Boxes().Answer(IDYES);  // the edit marked the line modified: cancel the changes
    ASSERT_TRUE(run.Close());
}

TEST(ReportProgram, AfterTheReportTheFirstPageIsActiveInEitherMode) {
    // The remembered item is the line, the item the report's walk selects last.
    const struct {
        const char* arguments;
        const char* mode;
    } kModes[] = {{"", "setup"}, {"0000", "install"}};
    for (const auto& mode : kModes) {
        support::TempFolder folder;
        ReportRun run;
        ASSERT_TRUE(run.Start(mode.arguments)) << mode.mode;
        ASSERT_TRUE(run.FirstPageIsActive()) << mode.mode;
        HWND save = run.PressCtrlD();
        ASSERT_NE(nullptr, save) << mode.mode;
        ASSERT_TRUE(run.SaveAs(save, folder.File("config.txt"))) << mode.mode;
        EXPECT_TRUE(run.FirstPageIsActive()) << mode.mode;
        if (mode.arguments[0]) {
            // The wizard's first page offers Next alone.
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(run.Sheet(), 0x3023))) << "Back";
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(run.Sheet(), 0x3024))) << "Next";
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(run.Sheet(), 0x3025))) << "Finish";
            run.Boxes().Answer(IDYES);  // cancel the installation
        }
        EXPECT_TRUE(run.Close()) << mode.mode;
    }
}

TEST(ReportProgram, InstallModeReportsTheDeviceAndTheWizardsPages) {
    support::TempFolder folder;
    ReportRun run;
    ASSERT_TRUE(run.Start("0000"));
    HWND save = run.PressCtrlD();
    ASSERT_NE(nullptr, save);
    ASSERT_TRUE(run.SaveAs(save, folder.File("config.txt")));
    bool crlf = false;
    const std::vector<std::string> lines = Lines(ReadReport(folder.File("config.txt"), crlf));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("                  Halvex Corvanta PCI Adapter Setup", lines[0]);
    // The adapter's part: its heading, then one heading per page, the line's install pages by
    // their node names.
    std::vector<std::string> headings;
    for (const std::string& line : lines)
        if (line.rfind("The ", 0) == 0 || line.find(" -- ") != std::string::npos) headings.push_back(line);
    const std::vector<std::string> kHeadings = {
        "The [0] Corvanta PCI 1 S/T adapter has 1 lines.",
        "[0] Corvanta PCI 1 S/T -- Properties",
        "\tLine 1 -- Halvex Corvanta Ondo Series Wizard",
        "\tPhone Numbers -- Halvex Corvanta Ondo Series Wizard",
    };
    EXPECT_EQ(kHeadings, headings);
    EXPECT_TRUE(run.Boxes().Seen().empty());
    // The wizard goes on: Cancel asks its install-mode question, and the exit asks for a restart.
    run.Boxes().Answer(IDYES);
    run.Boxes().Answer(IDOK);
    ASSERT_TRUE(run.Close());
}
