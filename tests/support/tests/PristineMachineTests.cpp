// Tests marked for a pristine machine may change what is installed: neither sees the other's change,
// whichever runs first.
#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "RegistrySandbox.h"
#include "TempFolder.h"

using namespace support;

namespace {
void ChangeTheMachineAfterCheckingItIsPristine() {
    const std::string marker = ProgramFolder() + "\\changed-by-a-test";
    const char key[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
    EXPECT_FALSE(FileExists(marker));
    std::string value;
    EXPECT_FALSE(ReadString(HKEY_LOCAL_MACHINE, key, "ChangedByATest", value));
    ASSERT_TRUE(WriteFile(marker, "x"));
    ASSERT_TRUE(WriteString(HKEY_LOCAL_MACHINE, key, "ChangedByATest", "1"));
}
}  // namespace

TEST(PristineMachine, FirstChange) { ChangeTheMachineAfterCheckingItIsPristine(); }
TEST(PristineMachine, SecondChange) { ChangeTheMachineAfterCheckingItIsPristine(); }
