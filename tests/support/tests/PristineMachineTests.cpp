// Tests on pristine machines of their own: they may change what is installed, and a system-wide
// message-box hook stays on its own machine.
#include <gtest/gtest.h>

#include "MessageBoxResponder.h"
#include "ProgramRun.h"
#include "RegistrySandbox.h"
#include "TempFolder.h"

using namespace support;

namespace {
// The same body serves both tests below, so each expects to find neither the marker file nor the
// registry value and then leaves both behind. Run one after the other on a single machine, the
// second would fail its EXPECT_FALSE checks.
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

TEST(MessageBoxResponder, AnswersBoxesOfAStartedProgram) {
    MessageBoxResponder boxes;
    ASSERT_TRUE(boxes.WatchChildren());
    // The watch and the answer are in place before the program starts, as its box may appear at
    // any moment after that.
    boxes.Answer(IDRETRY);
    ProgramRun program;
    // 0x15 is MB_RETRYCANCEL (0x5) plus MB_ICONHAND (0x10), which is why IDRETRY is a possible
    // answer and the icon below is the hand.
    ASSERT_TRUE(program.Start(BuiltFile("support_showbox.exe"), "\"Child caption\" \"Child text\" 0x15"));
    DWORD exitCode = 0;
    ASSERT_TRUE(program.WaitForExit(20000, exitCode));
    EXPECT_EQ(exitCode, static_cast<DWORD>(IDRETRY));
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].caption, "Child caption");
    EXPECT_EQ(boxes.Seen()[0].text, "Child text");
    EXPECT_EQ(boxes.Seen()[0].icon, static_cast<UINT>(MB_ICONHAND));
}
