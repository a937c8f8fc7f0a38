/*
 * Exercises the test helpers against the real system: registry writes, message boxes, a child
 * process, a thread timer and files on disk. Several tests put a helper in an inner block and
 * check after its end what its destructor has left. The tests share no helper objects; the sandbox
 * tests use a common key name, and the timer test reports through a global flag.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "ProgramRun.h"
#include "RegistrySandbox.h"
#include "TempFolder.h"

using namespace support;

namespace {
// Has to be absent from the real registry, since the first test looks for it there once its
// sandbox has ended.
const char kProbeKey[] = "Software\\LumaroSandboxProbe";
}

TEST(RegistrySandbox, WritesLandOnlyInTheSandbox) {
    {
        RegistrySandbox sandbox;
        ASSERT_TRUE(sandbox.IsActive());
        ASSERT_TRUE(WriteString(HKEY_LOCAL_MACHINE, kProbeKey, "Value", "inside"));
        std::string value;
        EXPECT_TRUE(ReadString(HKEY_LOCAL_MACHINE, kProbeKey, "Value", value));
        EXPECT_EQ(value, "inside");
        // The write went through HKEY_LOCAL_MACHINE, so this looks past the redirection to show
        // that the real key was not created.
        EXPECT_FALSE(KeyExists(sandbox.RealMachine(), kProbeKey));
        // What the machine has installed is not there unless a test copies it in.
        EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\Class\\Net"));
    }
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kProbeKey));
    // A second sandbox must start without the key written in the first, or tests would depend on
    // their order.
    RegistrySandbox next;
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kProbeKey));
}

TEST(RegistrySandbox, CopiesWhatTheMachineHasInstalled) {
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.CopyFromMachine("System\\CurrentControlSet\\Services\\Class\\Net"));
    std::string board;
    ASSERT_TRUE(ReadString(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\Class\\Net\\0000",
                           "BoardName", board));
    // Compares just the first eight characters, case included; a shorter name counts as different
    // and is printed.
    EXPECT_EQ(board.compare(0, 8, "CORVANTA"), 0) << board;
}

// The flags go to MessageBoxA; the other fields are the button to press and what the record must
// hold, with icon 0 for a box without one.
struct BoxCase { UINT flags; int answer; UINT icon; std::vector<int> buttons; };
static const BoxCase kBoxCases[] = {
    {MB_OK | MB_ICONHAND, IDOK, MB_ICONHAND, {IDOK}},
    {MB_YESNO | MB_ICONQUESTION, IDNO, MB_ICONQUESTION, {IDYES, IDNO}},
    {MB_OKCANCEL | MB_ICONEXCLAMATION, IDCANCEL, MB_ICONEXCLAMATION, {IDOK, IDCANCEL}},
    {MB_YESNOCANCEL | MB_ICONASTERISK, IDYES, MB_ICONASTERISK, {IDYES, IDNO, IDCANCEL}},
    {MB_RETRYCANCEL, IDRETRY, 0, {IDRETRY, IDCANCEL}},
};

TEST(MessageBoxResponder, AnswersAndRecordsBoxesOfTheTestThread) {
    for (const auto& c : kBoxCases) {
        SCOPED_TRACE(testing::Message() << "flags " << std::hex << c.flags);
        MessageBoxResponder boxes;
        boxes.Answer(c.answer);
        EXPECT_EQ(MessageBoxA(nullptr, "The text", "The caption", c.flags), c.answer);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_EQ(boxes.Seen()[0].caption, "The caption");
        EXPECT_EQ(boxes.Seen()[0].text, "The text");
        EXPECT_EQ(boxes.Seen()[0].icon, c.icon);
        // Both lists are sorted as copies, so the order in which the buttons were recorded does
        // not matter: IDYES, IDNO, IDCANCEL (6, 7, 2) becomes 2, 6, 7.
        auto buttons = boxes.Seen()[0].buttons;
        std::sort(buttons.begin(), buttons.end());
        auto expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(buttons, expected);
    }
}

TEST(MessageBoxResponder, FailsTheTestOnABoxNobodyExpected) {
    // Passes when the block yields exactly one nonfatal failure containing this text. The inner
    // EXPECT_EQ must therefore hold: with no answer set, the Yes/No box still has to be closed
    // with IDNO.
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxResponder boxes;
            EXPECT_EQ(MessageBoxA(nullptr, "Surprise", "Caption", MB_YESNO), IDNO);
        },
        "unexpected message box \"Caption\": \"Surprise\"");
}

TEST(ProgramRun, ReportsTheExitCode) {
    ProgramRun program;
    ASSERT_TRUE(program.Start(BuiltFile("support_showbox.exe"), "--exit 7"));
    DWORD exitCode = 0;
    ASSERT_TRUE(program.WaitForExit(20000, exitCode));
    EXPECT_EQ(exitCode, 7u);
    ProgramRun missing;
    EXPECT_FALSE(missing.Start(BuiltFile("no-such-program.exe")));
}

// A TIMERPROC has no parameter for the caller's own data, so the result is passed through a
// global.
bool g_timerFired = false;
void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) { g_timerFired = true; }

TEST(MessagePump, WaitsForAConditionWithinItsLimit) {
    // A thread timer's callback runs only when its message is dispatched.
    UINT_PTR timer = SetTimer(nullptr, 0, 20, OnTimer);
    ASSERT_NE(timer, 0u);
    EXPECT_TRUE(PumpUntil([] { return g_timerFired; }, 5000));
    KillTimer(nullptr, timer);
    DWORD start = GetTickCount();
    // A condition that stays false shows that the wait gives up, and not before its 100 ms are
    // over.
    EXPECT_FALSE(PumpUntil([] { return false; }, 100));
    EXPECT_GE(GetTickCount() - start, 100u);
}

TEST(TempFolder, IsRemovedWithItsContents) {
    // Copied out because the folder object is gone when the path is checked.
    std::string path;
    {
        TempFolder folder;
        path = folder.Path();
        // A file inside a subfolder makes the removal recurse, as Windows removes only empty
        // directories.
        ASSERT_TRUE(CreateDirectoryA(folder.File("sub").c_str(), nullptr));
        ASSERT_TRUE(WriteFile(folder.File("sub\\file.txt"), "bytes"));
        std::string back;
        ASSERT_TRUE(ReadFile(folder.File("sub\\file.txt"), back));
        EXPECT_EQ(back, "bytes");
    }
    EXPECT_FALSE(FileExists(path));
}
