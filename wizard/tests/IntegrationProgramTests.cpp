// Solwen.exe on a fresh PCI S/T Windows 95 machine for each case: what a start and an exit leave
// in the Start menu, in telephon.ini and in the install library's log.
#include <gtest/gtest.h>

#include <string>

#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "ProgramRun.h"
#include "ShellLinkReader.h"
#include "TempFolder.h"

using wizard_test::ReadLink;

namespace {

std::string StartMenuFolder() { return support::WindowsDir() + "\\Start Menu\\Programs\\Corvanta"; }
std::string TelephonyIni() { return support::WindowsDir() + "\\telephon.ini"; }
std::string InstallLog() { return support::SystemDir() + "\\TevInst.log"; }

std::string Provider(const char* key) {
    char text[256] = {};
    GetPrivateProfileStringA("Providers", key, "(none)", text, sizeof text, TelephonyIni().c_str());
    return text;
}

// Starts the wizard with the command line, waits for its dialog, closes it and waits for the end.
void RunAndClose(support::MessageBoxResponder& boxes, const std::string& arguments) {
    ASSERT_TRUE(boxes.WatchChildren());
    support::ProgramRun program;
    ASSERT_TRUE(program.Start(support::SystemDir() + "\\Solwen.exe", arguments));
    HWND dialog = support::WaitForWindow(program.Id(), "#32770", nullptr, 20000);
    ASSERT_NE(nullptr, dialog);
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    DWORD exitCode = 99;
    ASSERT_TRUE(program.WaitForExit(30000, exitCode));
}

struct IntegrationProgram : testing::Test {
    void SetUp() override {
        // The installation's own links go, so that what the wizard makes is seen.
        ASSERT_TRUE(support::RemoveFolder(StartMenuFolder()));
        DeleteFileA(InstallLog().c_str());
        ASSERT_EQ("1", Provider("NumProviders"));
    }
};

}  // namespace

TEST_F(IntegrationProgram, ASetupStartMakesTheLinksAndItsExitRegistersTheProvider) {
    support::MessageBoxResponder boxes;
    RunAndClose(boxes, "");
    EXPECT_TRUE(boxes.Seen().empty()) << "setup mode asks for no restart";
    const struct {
        const char* file;
        std::string target;
        const char* description;
    } links[] = {
        {"Halvex Corvanta PCI Wizard.lnk", support::SystemDir() + "\\Solwen.exe", "Halvex Corvanta PCI Wizard"},
        {"Halvex BRI Diagnostics.lnk", "C:\\Corvanta\\Lumaro.exe", "Corvanta Diagnostics"},
        {"Halvex Uninstall.lnk", "C:\\Corvanta\\Kelvor.exe", "Corvanta Uninstall"},
    };
    for (const auto& link : links) {
        auto seen = ReadLink(StartMenuFolder() + "\\" + link.file);
        ASSERT_TRUE(seen.loaded) << link.file;
        EXPECT_EQ(link.target, seen.target) << link.file;
        EXPECT_EQ(link.description, seen.description) << link.file;
    }
    EXPECT_EQ("2", Provider("NumProviders"));
    EXPECT_EQ("wan.tsp", Provider("ProviderFilename1"));
    EXPECT_EQ("2", Provider("ProviderID1"));
    EXPECT_EQ("3", Provider("NextProviderID"));
    EXPECT_FALSE(support::FileExists(InstallLog())) << "the install library is for install mode only";
}

TEST_F(IntegrationProgram, AnInstallExitCallsTheInstallLibraryAndAsksForARestart) {
    support::MessageBoxResponder boxes;
    boxes.Answer(IDYES);  // "Do you wish to CANCEL?"
    boxes.Answer(IDOK);   // the restart that the new provider needs
    RunAndClose(boxes, "0000");
    ASSERT_EQ(2u, boxes.Seen().size());
    EXPECT_EQ("Please restart Windows to complete the installation.", boxes.Seen()[1].text);
    EXPECT_EQ("Halvex Corvanta Installation", boxes.Seen()[1].caption);
    std::string log;
    ASSERT_TRUE(support::ReadFile(InstallLog(), log));
    EXPECT_EQ("0000\r\n", log);
    EXPECT_EQ("wan.tsp", Provider("ProviderFilename1"));
}
