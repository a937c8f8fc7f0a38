// Solwen.exe on a PCI S/T machine set to Windows NT, where the wizard configures nothing.
#include <gtest/gtest.h>

#include "WizardRun.h"

using namespace wizard_test;

TEST(WindowsNt, SendsTheUserToTheUtilityAndLeavesNoAnimationFile) {
    WizardRun run;
    run.Boxes().Answer(IDOK);
    ASSERT_TRUE(run.Start("", true));
    ASSERT_TRUE(run.WaitForExit());
    ASSERT_EQ(1u, run.Boxes().Seen().size());
    EXPECT_EQ("Please use the Microsoft ISDN Configuration Utility (MSSOLWEN.EXE)", run.Boxes().Seen()[0].text);
    EXPECT_EQ("Information", run.Boxes().Seen()[0].caption);
    EXPECT_EQ(GetFileAttributesA((support::ProgramFolder() + "\\GlobeTmp.avi").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ("", run.Result());
    EXPECT_EQ("(none)", ReadText(kNetKey, "Line0.SwitchStyle"));
}
