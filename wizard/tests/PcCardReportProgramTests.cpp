// The configuration report of Solwen.exe on a prepared PC Card U machine with its modem on COM2
// and two location profiles, compared line by line with a report written out by hand.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "RegistrySandbox.h"
#include "ReportRun.h"
#include "TempFolder.h"

using wizard_test::ReadReport;
using wizard_test::ReportRun;

namespace {

const char kNetKey[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
// Ends in a backslash, so a location's name is appended to it directly.
const char kProfiles[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000\\Profiles\\";

// Stores the number as four REG_BINARY bytes, lowest byte first, so 1 becomes 01 00 00 00. A
// missing key is created on the way; false comes back when either the key or the value could not
// be written.
bool WriteBinary4(const std::string& key, const char* name, DWORD value) {
    HKEY handle = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The result is kept until the handle is closed, so a failed write closes it too.
    LONG result = RegSetValueExA(handle, name, 0, REG_BINARY, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

// Two locations: "Home" with one terminal, "Office" (the current one) with two.
void PrepareMachine() {
    const std::string home = std::string(kProfiles) + "Home\\Line0";
    const std::string office = std::string(kProfiles) + "Office\\Line0";
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, kNetKey, "CurrentProfile", "Office"));
    ASSERT_TRUE(support::WriteDword(HKEY_LOCAL_MACHINE, home.c_str(), "SwitchStyle", 5));
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, (home + "\\Channel0").c_str(), "Phone", "2065550100"));
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, (home + "\\Channel0").c_str(), "SPID", "20655501000101"));
    ASSERT_TRUE(WriteBinary4(home + "\\Channel0", "Properties", 0));
    // Home's second channel gets "Properties" 1 and no number, which leaves Home with one
    // terminal; both Office channels get 0 and a number and SPID of their own.
    ASSERT_TRUE(WriteBinary4(home + "\\Channel1", "Properties", 1));
    ASSERT_TRUE(support::WriteDword(HKEY_LOCAL_MACHINE, office.c_str(), "SwitchStyle", 5));
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, (office + "\\Channel0").c_str(), "Phone", "4255551234"));
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, (office + "\\Channel0").c_str(), "SPID", "42555512340101"));
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, (office + "\\Channel1").c_str(), "Phone", "4255555678"));
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, (office + "\\Channel1").c_str(), "SPID", "42555556780101"));
    ASSERT_TRUE(WriteBinary4(office + "\\Channel0", "Properties", 0));
    ASSERT_TRUE(WriteBinary4(office + "\\Channel1", "Properties", 0));
}

}  // namespace

TEST(PcCardReportProgram, TheWholeReportOfAPcCardWithTwoLocations) {
    // The registry must be complete before Start, because the report shows the state the program
    // finds there.
    PrepareMachine();
    support::TempFolder folder;
    ReportRun run;
    ASSERT_TRUE(run.Start());
    HWND save = run.PressCtrlD();
    ASSERT_NE(nullptr, save);
    ASSERT_TRUE(run.SaveAs(save, folder.File("config.txt")));
    // Starts as false, so the check below passes only if ReadReport sets it.
    bool crlf = false;
    const std::string report = ReadReport(folder.File("config.txt"), crlf);
    EXPECT_TRUE(crlf) << "every line ends in CR LF";
    wizard_test::ExpectReport("ondo-u-report.txt", report);
    EXPECT_TRUE(run.Boxes().Seen().empty());
    ASSERT_TRUE(run.Close());
}

TEST(PcCardReportProgram, AfterTheReportTheInstallWizardIsBackOnItsLocationPage) {
    support::TempFolder folder;
    ReportRun run;
    ASSERT_TRUE(run.Start("0000"));
    // Checked before the report as well, so that the same check afterwards proves a return to this
    // page.
    ASSERT_TRUE(run.FirstPageIsActive());
    HWND save = run.PressCtrlD();
    ASSERT_NE(nullptr, save);
    ASSERT_TRUE(run.SaveAs(save, folder.File("config.txt")));
    EXPECT_TRUE(run.FirstPageIsActive());
    // The location name is a control of the page, not of the sheet, and GetDlgItem looks at direct
    // children only, so the sheet is first asked for its current page.
    HWND page = reinterpret_cast<HWND>(SendMessageA(run.Sheet(), PSM_GETCURRENTPAGEHWND, 0, 0));
    EXPECT_NE(nullptr, GetDlgItem(page, 1226)) << "the location name";
    // The location page offers Next alone.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(run.Sheet(), 0x3023))) << "Back";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(run.Sheet(), 0x3024))) << "Next";
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(run.Sheet(), 0x3025))) << "Finish";
    // Both answers are given before Close, which brings up the boxes, and in the order in which
    // the boxes come.
    run.Boxes().Answer(IDYES);  // cancel the installation
    run.Boxes().Answer(IDOK);   // the restart it asks for
    EXPECT_TRUE(run.Close());
}
