// The wizard's start-up in the test's process, where no dialog is made: the European flag from
// the time zone, the platform that has no adapters for the wizard, and an adapter that fails to
// load, each seen through HalvexEntry's result text and the boxes shown.
#include <gtest/gtest.h>

#include <cstdlib>

#include "HalvexBriCfgApp.h"
#include "MessageBoxResponder.h"
#include "TempFolder.h"
#include "TestAdapter.h"

using namespace wizard_test;

namespace {
const char kNoAdapterText[] = "Please use the Microsoft ISDN Configuration Utility (MSSOLWEN.EXE)";

class FailingAdapter : public TestAdapter {
public:
    int Load() override { return 1; }
};

// Runs the start-up as the program's own InitInstance does, with an empty command line.
std::string Start() {
    char empty[] = "";
    char* arguments[] = {empty};
    char* result = nullptr;
    EXPECT_TRUE(HalvexEntry(1, arguments, &result));
    MSG quit;
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);  // the exit procedure's
    return result ? result : "(none)";
}

bool AnimationFileLeft() { return GetFileAttributesA("GlobeTmp.avi") != INVALID_FILE_ATTRIBUTES; }

struct StartTest : ::testing::Test {
    void SetUp() override {
        CHalvexBriCfgApp& app = WizardApp();
        app.m_platformId = VER_PLATFORM_WIN32_NT;  // no adapter is looked for
        app.m_european = 0;
    }
    support::MessageBoxResponder boxes;
};
}  // namespace

TEST_F(StartTest, TheEuropeanFlagCoversUtcToUtcPlusTwo) {
    const struct {
        const char* tz;
        int european;
    } kZones[] = {{"TZ=CET-1", 1},
                  {"TZ=EET-2", 1},
                  {"TZ=GMT0", 1},
                  {"TZ=EST5", 0},
                  {"TZ=MSK-3", 0},
                  // The eastern bound lies at 7600 seconds east of UTC: 2:05 is within, 2:07 not.
                  {"TZ=XXX-2:05", 1},
                  {"TZ=XXX-2:07", 0}};
    for (const auto& zone : kZones) {
        WizardApp().m_european = 0;
        _putenv(zone.tz);
        boxes.Answer(IDOK);
        EXPECT_EQ("", Start()) << zone.tz;
        EXPECT_EQ(zone.european, WizardApp().m_european) << zone.tz;
    }
}

TEST_F(StartTest, WindowsNtGetsTheUtilityMessageAndNoAnimationFileStays) {
    boxes.Answer(IDOK);
    EXPECT_EQ("", Start());
    ASSERT_EQ(1u, boxes.Seen().size());
    EXPECT_EQ(kNoAdapterText, boxes.Seen()[0].text);
    EXPECT_EQ("Information", boxes.Seen()[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONASTERISK), boxes.Seen()[0].icon);
    EXPECT_FALSE(AnimationFileLeft());
    EXPECT_TRUE(WizardApp().m_animationFile == "GlobeTmp.avi");
}

TEST_F(StartTest, AnAdapterThatFailsToLoadEndsTheWizardWithError) {
    WizardApp().m_adapters.Add(new FailingAdapter);
    boxes.Answer(IDOK);
    EXPECT_EQ("Error", Start());
    ASSERT_EQ(1u, boxes.Seen().size());
    EXPECT_EQ("Failure in ReadRegistryParams for arg 0 ()", boxes.Seen()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONHAND), boxes.Seen()[0].icon);
    EXPECT_EQ(0, WizardApp().m_adapters.GetSize()) << "the exit procedure deleted the adapters";
    EXPECT_FALSE(AnimationFileLeft());
}

TEST_F(StartTest, AnAnimationFileThatCannotBeMadeLeavesNoName) {
    // In a current folder of the test's own, a folder of that name stands in the file's way.
    support::TempFolder folder;
    char before[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof before, before);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    ASSERT_TRUE(CreateDirectoryA("GlobeTmp.avi", nullptr));
    boxes.Answer(IDOK);
    EXPECT_EQ("", Start());
    EXPECT_TRUE(WizardApp().m_animationFile.IsEmpty());
    EXPECT_TRUE(SetCurrentDirectoryA(before));
}
