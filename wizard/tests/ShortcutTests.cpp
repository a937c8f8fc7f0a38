// The Start-menu shortcuts as a machine gets them, read back through the shell-link interface.
// Built for a Windows 95 and a Windows 98 machine (MACHINE_WINDOWS).
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "ProgramRun.h"
#include "ShellLinkReader.h"
#include "StartMenuShortcuts.h"
#include "TempFolder.h"

using wizard_test::LinkSeen;
using wizard_test::ReadLink;

namespace {

// ExpectLinks walks this list, so a link whose name is not in it goes unchecked, even if a test
// expects it.
const char* const kLinkFiles[] = {"Halvex Corvanta PCI Wizard.lnk", "Halvex Corvanta Ondo Series Wizard.lnk",
                                  "Halvex BRI Diagnostics.lnk", "Halvex Uninstall.lnk"};

struct Expected {
    const char* file;
    std::string target;
    const char* description;
};

// Checks both ways: a listed link with an entry in expected must load with that target and
// description, and one without an entry must not exist. A link that fails to load ends this
// function, leaving the later names unchecked.
void ExpectLinks(const std::string& folder, const std::vector<Expected>& expected) {
    for (const char* file : kLinkFiles) {
        const Expected* want = nullptr;
        for (const auto& e : expected)
            if (std::string(e.file) == file) want = &e;
        const std::string path = folder + "\\" + file;
        if (!want) {
            EXPECT_FALSE(support::FileExists(path)) << file << " is not made";
            continue;
        }
        LinkSeen seen = ReadLink(path);
        ASSERT_TRUE(seen.loaded) << file;
        EXPECT_EQ(want->target, seen.target) << file;
        EXPECT_EQ(want->description, seen.description) << file;
    }
}

// The machine's installation left its own links; the folder goes so that only ours are seen.
void RemoveInstalledLinks(const InstallPaths& paths) {
    // Passes at once when there is no folder; otherwise the removal itself has to succeed.
    ASSERT_TRUE(!support::FileExists(std::string(paths.StartMenuFolder())) ||
                support::RemoveFolder(std::string(paths.StartMenuFolder())));
}

bool IsWindows95() { return MACHINE_WINDOWS == 95; }

}  // namespace

// The drive comes from the Windows directory: D:\WIN gives D:\, and the viewer and uninstaller lie
// in Corvanta under that root. The wizard goes by the system directory instead.
TEST(Shortcuts, ThePathsLieOnTheDriveOfWindows) {
    const InstallPaths d = {"D:\\WIN", "D:\\WIN\\SYSTEM"};
    EXPECT_STREQ("D:\\", d.DriveRoot());
    EXPECT_STREQ("D:\\Corvanta\\Lumaro.exe", d.Viewer());
    EXPECT_STREQ("D:\\Corvanta\\Kelvor.exe", d.Uninstaller());
    EXPECT_STREQ("D:\\WIN\\SYSTEM\\Solwen.exe", d.Wizard());
    EXPECT_STREQ("D:\\WIN\\Start Menu\\Programs\\Corvanta", d.StartMenuFolder());
}

// The 5 given to CreateShortcuts selects the PCI wizard's link. The folder was removed just
// before, so the call has to make it too. The Ondo link must be absent, and so must the uninstall
// link unless the build is for Windows 95.
TEST(Shortcuts, APciAdapterGetsTheSetsLinks) {
    const InstallPaths paths = InstallPaths::OfThisSystem();
    ASSERT_EQ(std::string(paths.windowsDir), support::WindowsDir());
    RemoveInstalledLinks(paths);
    CreateShortcuts(paths, 5);
    std::vector<Expected> expected = {
        {"Halvex Corvanta PCI Wizard.lnk", support::SystemDir() + "\\Solwen.exe", "Halvex Corvanta PCI Wizard"},
        {"Halvex BRI Diagnostics.lnk", "C:\\Corvanta\\Lumaro.exe", "Corvanta Diagnostics"},
    };
    if (IsWindows95()) expected.push_back({"Halvex Uninstall.lnk", "C:\\Corvanta\\Kelvor.exe", "Corvanta Uninstall"});
    ExpectLinks(std::string(paths.StartMenuFolder()), expected);
}

TEST(Shortcuts, APcCardGetsItsOwnWizardLinkAndExistingLinksAreReplaced) {
    const InstallPaths paths = InstallPaths::OfThisSystem();
    RemoveInstalledLinks(paths);
    // Made by the test this time, so CreateShortcuts also has to cope with a folder that is
    // already there.
    ASSERT_TRUE(CreateDirectoryA(paths.StartMenuFolder(), nullptr));
    const std::string viewer = std::string(paths.StartMenuFolder()) + "\\Halvex BRI Diagnostics.lnk";
    // Plain text under a link's name: if CreateShortcuts left it in place, ReadLink could not load
    // it and ExpectLinks would fail.
    ASSERT_TRUE(support::WriteFile(viewer, "not a link"));
    CreateShortcuts(paths, 1);
    std::vector<Expected> expected = {
        {"Halvex Corvanta Ondo Series Wizard.lnk", support::SystemDir() + "\\Solwen.exe",
         "Halvex Corvanta Ondo Series Wizard"},
        {"Halvex BRI Diagnostics.lnk", "C:\\Corvanta\\Lumaro.exe", "Corvanta Diagnostics"},
    };
    if (IsWindows95()) expected.push_back({"Halvex Uninstall.lnk", "C:\\Corvanta\\Kelvor.exe", "Corvanta Uninstall"});
    ExpectLinks(std::string(paths.StartMenuFolder()), expected);
}

TEST(Shortcuts, WindowsOnDriveD) {
    // The machine's empty drive D: holds a Windows directory of the test's.
    ASSERT_TRUE(CreateDirectoryA("D:\\WIN", nullptr));
    // CreateDirectoryA makes only the last part of a path, so each level is made in turn. The
    // Corvanta folder below Programs is left for CreateShortcuts.
    ASSERT_TRUE(CreateDirectoryA("D:\\WIN\\Start Menu", nullptr));
    ASSERT_TRUE(CreateDirectoryA("D:\\WIN\\Start Menu\\Programs", nullptr));
    const InstallPaths d = {"D:\\WIN", "D:\\WIN\\SYSTEM"};
    CreateShortcuts(d, 5);
    // The test puts no programs at these targets; the links are compared by the path they store.
    std::vector<Expected> expected = {
        {"Halvex Corvanta PCI Wizard.lnk", "D:\\WIN\\SYSTEM\\Solwen.exe", "Halvex Corvanta PCI Wizard"},
        {"Halvex BRI Diagnostics.lnk", "D:\\Corvanta\\Lumaro.exe", "Corvanta Diagnostics"},
    };
    if (IsWindows95()) expected.push_back({"Halvex Uninstall.lnk", "D:\\Corvanta\\Kelvor.exe", "Corvanta Uninstall"});
    ExpectLinks("D:\\WIN\\Start Menu\\Programs\\Corvanta", expected);
}

TEST(Shortcuts, AFolderThatCannotBeMadeSkipsTheLinksSilently) {
    // The Start menu's parent folder does not exist: no folder, no link, no complaint.
    support::TempFolder windows;
    // The temporary folder exists but NOWIN in it is not made, so the shortcut folder lacks its
    // parents NOWIN, Start Menu and Programs.
    const InstallPaths paths = {windows.File("NOWIN").c_str(), windows.File("NOWIN\\SYSTEM").c_str()};
    CreateShortcuts(paths, 5);
    EXPECT_FALSE(support::FileExists(std::string(paths.StartMenuFolder())));
}

TEST(Shortcuts, AComponentSystemAlreadyUpOnTheThreadEndsTheLinks) {
    // The thread's component system initialised before: the wizard's own initialisation answers
    // S_FALSE (the same model) or RPC_E_CHANGED_MODE (another), and no link is made.
    const DWORD kModels[] = {COINIT_APARTMENTTHREADED, COINIT_MULTITHREADED};
    const InstallPaths paths = InstallPaths::OfThisSystem();
    for (DWORD model : kModels) {
        RemoveInstalledLinks(paths);
        HRESULT up = E_FAIL;
        // A thread of its own, so that what the wizard leaves initialised goes with it.
        std::thread([&] {
            up = CoInitializeEx(nullptr, model);
            CreateShortcuts(paths, 5);
            CoUninitialize();
        }).join();
        ASSERT_EQ(S_OK, up) << model;
        EXPECT_TRUE(support::FileExists(std::string(paths.StartMenuFolder()))) << "the folder is made first";
        ExpectLinks(std::string(paths.StartMenuFolder()), {});
    }
}
