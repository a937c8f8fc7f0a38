// The configuration report's parts that read the machine: a page's controls off the screen and
// the header with the driver inventory (registry sandbox).
#include <gtest/gtest.h>
#include <windows.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "DialogReport.h"
#include "ProgramRun.h"
#include "RegistrySandbox.h"
#include "ReportHeader.h"

namespace {

// TRUE for WM_INITDIALOG lets the system set the default focus; zero leaves other messages to the
// default handling.
INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // The blank line that closes a report block counts as an element, but nothing is added after
    // the last line end. The line counts below rely on this.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(DialogReport, EveryKindOfControlAsThePageShowsIt) {
    HWND page = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(500), nullptr, PageProc, 0);
    ASSERT_NE(nullptr, page);
    SetDlgItemTextA(page, 101, "5551234");
    SendDlgItemMessageA(page, 103, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Euro ISDN (ETSI)"));
    // Adding a string does not select it; the selection makes it the combo box's current value.
    SendDlgItemMessageA(page, 103, CB_SETCURSEL, 0, 0);
    CheckDlgButton(page, 108, BST_CHECKED);
    CheckDlgButton(page, 109, BST_CHECKED);
    SetDlgItemTextA(page, 112, "x");

    std::ostringstream report;
    WriteDialogReport(page, report, 2);
    DestroyWindow(page);
    // Labels end at column 34, so values start after 36 characters: 18 blanks, "Directory Number"
    // (16) and ": ". Texts are cut to 32 characters with "~" as the last; a group's name is cut to
    // 26, as " group" takes the other 6. The tab before the rule comes from level 2.
    EXPECT_EQ("Line 1\n"
              "\t-----------------------------------\n"
              "                  Terminal 1 group\n"
              "                  Directory Number: 5551234\n"
              "                              SPID: 'Parameter not set'\n"
              "                       Switch Type: Euro ISDN (ETSI)\n"
              "  Location and dialling pro~ group\n"
              "   Use the second logical terminal: Unchecked\n"
              "         Manual check box, checked: Checked\n"
              "                             First: Checked\n"
              "  A label of forty characters, no~: x\n"
              "\n",
              report.str());
}

TEST(DialogReport, TheRuleOfAFirstLevelPageIsNotIndented) {
    HWND page = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(500), nullptr, PageProc, 0);
    ASSERT_NE(nullptr, page);
    std::ostringstream report;
    WriteDialogReport(page, report, 1);
    // Destroyed before the assertion, which would leave the test early and the window behind.
    DestroyWindow(page);
    ASSERT_GE(Lines(report.str()).size(), 2u);
    // The same 35 hyphens as on the level 2 page, without the tab in front.
    EXPECT_EQ(std::string(35, '-'), Lines(report.str())[1]);
}

namespace {

const char kInventory[] = "SOFTWARE\\Morvane";

// Right-aligns a label to 36 columns: "Date: " has 6 characters and gets 30 blanks. A label longer
// than 36 would make the unsigned subtraction wrap to a huge count.
std::string Field36(const std::string& label) { return std::string(36 - label.size(), ' ') + label; }

struct ReportHeaderTest : testing::Test {
    support::RegistrySandbox sandbox;
    // A fatal failure here keeps the test body from running, so nothing is written to
    // HKEY_LOCAL_MACHINE without an active sandbox.
    void SetUp() override { ASSERT_TRUE(sandbox.IsActive()); }
    // Produces a fresh header at each call, so a test must write its registry values before
    // calling it.
    std::vector<std::string> Header() {
        std::ostringstream report;
        WriteReportHeader(report, "Halvex Corvanta PCI Configuration");
        return Lines(report.str());
    }
};

}  // namespace

TEST_F(ReportHeaderTest, TheMachineWithoutAnInventory) {
    const std::vector<std::string> lines = Header();
    // Title, rule, date, user, machine, Windows version and a blank line. Asserted, because the
    // indexes below depend on it.
    ASSERT_EQ(7u, lines.size());
    // 33 characters: centred in 16 + 35 columns.
    EXPECT_EQ(std::string(18, ' ') + "Halvex Corvanta PCI Configuration", lines[0]);
    EXPECT_EQ(std::string(70, '-'), lines[1]);
    // The time of the run is not known exactly, so the form is matched; regex_match takes in the
    // whole line, which also rules out trailing text.
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(Field36("Date: ") + R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d)")))
        << lines[2];
    char user[256] = {};
    DWORD size = sizeof user;
    GetUserNameA(user, &size);
    EXPECT_EQ(Field36("User Name: ") + user, lines[3]);
    char machine[256] = {};
    // GetUserNameA has overwritten `size` with the name's length; GetComputerNameA needs the
    // buffer size again.
    size = sizeof machine;
    GetComputerNameA(machine, &size);
    EXPECT_EQ(Field36("Machine Name: ") + machine, lines[4]);
    // Windows 95 as the machine reports it: 4.0, its build number and its service-pack text.
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    // \xAE is the registered sign as a single byte in the Windows code page, so the padding counts
    // it as one column; as two UTF-8 bytes it would shift the label. With no service pack the line
    // ends in a blank.
    EXPECT_EQ(Field36("Windows\xAE NT Version: ") + "4.0 Build " + std::to_string(version.dwBuildNumber) + " " +
                  version.szCSDVersion,
              lines[5]);
    EXPECT_EQ("", lines[6]);
}

TEST_F(ReportHeaderTest, TheDriverInventory) {
    // Two drivers: the adapter driver by its kernel path, which exists, and one whose file is gone.
    const std::string services = "System\\CurrentControlSet\\Services\\";
    // A file without a version resource stands for the driver: the Windows directory's telephon.ini.
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, (services + "zavuderez").c_str(), "ImagePath",
                                     "\\SystemRoot\\telephon.ini"));
    // The other way to write the Windows directory: this prefix and \SystemRoot above must both
    // come out as the real path.
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, (services + "gone").c_str(), "ImagePath",
                                     "%SystemRoot%\\System32\\drivers\\gone.sys"));
    // A product is tied to its file in two steps: ServiceName names the service key, whose
    // ImagePath gives the file.
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Morvane\\Zavuderez\\CurrentVersion", "Title",
                                     "Corvanta ISDN Driver"));
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Morvane\\Zavuderez\\CurrentVersion",
                                     "ServiceName", "zavuderez"));
    // No Title is written for this product, which is why its heading below is a bare tab.
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Morvane\\Zgone\\CurrentVersion",
                                     "ServiceName", "gone"));
    const std::vector<std::string> lines = Header();
    const std::string driver = support::WindowsDir() + "\\telephon.ini";
    WIN32_FILE_ATTRIBUTE_DATA file = {};
    ASSERT_TRUE(GetFileAttributesExA(driver.c_str(), GetFileExInfoStandard, &file));

    // 7 header lines, 2 for the inventory's title and rule, 5 for the found driver (title, path,
    // date, size, blank) and 4 for the missing one (title, path, message, blank): 18, so the last
    // index is 17.
    ASSERT_EQ(7u + 2u + 5u + 4u, lines.size());
    EXPECT_EQ(std::string(22, ' ') + "Halvex Driver Inventory", lines[7]);
    EXPECT_EQ(std::string(70, '-'), lines[8]);
    EXPECT_EQ("\tCorvanta ISDN Driver", lines[9]);
    EXPECT_EQ(Field36("File path: ") + driver, lines[10]);
    // No version resource: no "File version: " line.
    EXPECT_TRUE(std::regex_match(lines[11], std::regex(Field36("Modification date: ") +
                                                       R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d)")))
        << lines[11];
    // The size is read from the file itself, since telephon.ini may differ between machines.
    EXPECT_EQ(Field36("Size: ") + std::to_string(file.nFileSizeLow), lines[12]);
    EXPECT_EQ("", lines[13]);
    EXPECT_EQ("\t", lines[14]) << "a product without a title";
    EXPECT_EQ(Field36("File path: ") + support::WindowsDir() + "\\System32\\drivers\\gone.sys", lines[15]);
    // 36 blanks put the message in the value column, where date and size would stand for a found
    // file.
    EXPECT_EQ(std::string(36, ' ') + "The driver could not be found", lines[16]);
    EXPECT_EQ("", lines[17]);
}

TEST_F(ReportHeaderTest, AFileWithAVersionGetsItsVersionLine) {
    // This test's own file, named by its full path, carries FileVersion "1.2.3.4 test".
    char self[MAX_PATH] = {};
    ASSERT_TRUE(GetModuleFileNameA(nullptr, self, sizeof self));
    // A full path with no system root prefix must appear in the report unchanged.
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\self", "ImagePath", self));
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Morvane\\Self\\CurrentVersion", "ServiceName",
                                     "self"));
    const std::vector<std::string> lines = Header();
    // A lower bound is enough to make the indexes below valid.
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(Field36("File path: ") + self, lines[10]);
    // The version line stands between path and date, so the date moves from index 11 to 12.
    EXPECT_EQ(Field36("File version: ") + "1.2.3.4 test", lines[11]);
    // The first 36 characters are the label; the date behind it is that of the test program and is
    // not checked here.
    EXPECT_EQ(Field36("Modification date: "), lines[12].substr(0, 36));
}
