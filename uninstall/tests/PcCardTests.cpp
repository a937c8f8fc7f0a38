// Uninstall.exe on a fresh PC Card (Ondo U) machine for each case.
#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "UninstallRun.h"

using namespace uninstall_test;
using support::FileExists;

TEST(UninstallPcCard, YesRemovesTheCardWithItsModemAndFirmware) {
    // The later checks name PC Card keys and files, so any other machine state ends the test
    // before the uninstaller starts.
    ASSERT_EQ(ReadText("System\\CurrentControlSet\\Services\\Class\\TEV\\0000", "DriverDesc"),
              "Halvex Corvanta Ondo Series U ISDN V.34")
        << "not a PC Card U machine";
    CompleteProgramFiles();
    // Each file must exist beforehand, or the absence checks after the run would pass without a
    // removal.
    for (const auto& file : InstalledFiles("ondo")) ASSERT_TRUE(FileExists(file)) << file;
    UninstallRun run;
    // Started from outside the program folder: a running Uninstall.exe there would keep that
    // folder from being deleted.
    ASSERT_TRUE(run.Start(support::BuiltFile("Uninstall.exe")));
    run.Press(1002);
    // The OK button appears when the procedure ends, so registry and disk are examined only after
    // this wait.
    ASSERT_TRUE(run.WaitUntilOkShown());
    EXPECT_EQ(run.Text(1000), "Halvex Uninstall Complete!");
    EXPECT_EQ(run.ProgressPosition(), 100);

    EXPECT_FALSE(KeyExists("Enum\\PCMCIA\\HALVEX-CORVANTA_ONDO-6D2A"));  // the tool's part
    EXPECT_FALSE(KeyExists("Enum\\MF\\HALVEXONDO_DEV0\\PCMCIA&HALVEX-CORVANTA_ONDO-6D2A&1"));
    EXPECT_FALSE(KeyExists("Enum\\MF\\HALVEXONDO_DEV1\\PCMCIA&HALVEX-CORVANTA_ONDO-6D2A&1"));
    // Only the instance below the device key is deleted; the device key itself stays.
    EXPECT_TRUE(KeyExists("Enum\\MF\\HALVEXONDO_DEV1"));
    EXPECT_FALSE(KeyExists("System\\CurrentControlSet\\Services\\Class\\Modem\\0000"));
    EXPECT_FALSE(KeyExists("System\\CurrentControlSet\\Services\\Class\\Net\\0000"));
    EXPECT_FALSE(KeyExists(kTevKey));
    EXPECT_TRUE(KeyExists("System\\CurrentControlSet\\Services\\Class\\Modem\\0001"));
    EXPECT_TRUE(KeyExists("System\\CurrentControlSet\\Services\\Class\\Net\\0001"));
    EXPECT_TRUE(KeyExists("Enum\\MF\\ORVALISDUO_DEV1\\PCI&VEN_2B17&DEV_0101&BUS_00&DEV_0C&FUNC_00"));

    for (const auto& file : InstalledFiles("ondo")) EXPECT_FALSE(FileExists(file)) << file;
    EXPECT_FALSE(FileExists(support::ProgramFolder()));
    // The last removal row renames mssolwen.exe back to solwen.exe, so one name must exist and the
    // other be gone.
    EXPECT_TRUE(FileExists(support::SystemDir() + "\\solwen.exe"));
    EXPECT_FALSE(FileExists(support::SystemDir() + "\\mssolwen.exe"));

    run.Press(IDOK);
    // Starts at a value other than the expected 0, so an exit code that was never written cannot
    // pass.
    DWORD exitCode = 99;
    ASSERT_TRUE(run.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
}
