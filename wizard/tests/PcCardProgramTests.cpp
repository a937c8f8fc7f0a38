// Solwen.exe on a fresh PC Card U machine with the card's modem on COM2, for each case: the
// setup dialog with the card's pages and the modem's part number, and the install wizard from
// the location's name to Finish, looked at from outside as a user would.
#include <gtest/gtest.h>

#include "MessagePump.h"
#include "RegistryCheck.h"
#include "WizardRun.h"

using namespace wizard_test;

namespace {
const char kOndoTitle[] = "Halvex Corvanta Ondo(tm) Series Wizard";
const char kProfilesKey[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000\\Profiles";

std::string ItemText(HWND page, int id) {
    char text[256] = "";
    GetDlgItemTextA(page, id, text, sizeof text);
    return text;
}

// Presses a wizard button and waits for the next page.
bool Advance(WizardRun& run, int button) {
    HWND before = run.ActivePage();
    SendMessageA(run.Sheet(), PSM_PRESSBUTTON, button, 0);
    return support::PumpUntil([&] { return run.ActivePage() != before; }, 10000);
}
}  // namespace

TEST(PcCardSetup, ShowsTheCardWithItsLocationAndTheModemsPartNumber) {
    WizardRun run;
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.WaitForDialog(kOndoTitle));
    auto roots = run.Children(nullptr);
    ASSERT_EQ(1u, roots.size());
    EXPECT_EQ("[0] Corvanta Ondo U", run.ItemText(roots[0]));
    ASSERT_EQ(1u, run.Children(roots[0]).size());
    EXPECT_EQ("Line 1", run.ItemText(run.Children(roots[0])[0]));
    EXPECT_EQ((std::vector<std::string>{"Configure", "Diagnostics", "Product Info"}), run.PageTitles());
    EXPECT_EQ("My Office", ItemText(run.ActivePage(), 1012));
    run.ShowPage(2);
    EXPECT_EQ("Part No. 70431-0101 Rev C", ItemText(run.ActivePage(), 1205));
    run.Press(IDCANCEL);
    EXPECT_TRUE(run.WaitForExit());
    EXPECT_TRUE(run.Boxes().Seen().empty());
}

TEST(PcCardInstall, TheLocationNamesTheOneProfileThatFinishStores) {
    WizardRun run;
    ASSERT_TRUE(run.Start("0000", true));
    ASSERT_TRUE(run.WaitForDialog(kOndoTitle));
    EXPECT_EQ((std::vector<std::string>{kOndoTitle, "Halvex Corvanta Ondo Series Wizard",
                                        "Halvex Corvanta Ondo Series Wizard"}),
              run.PageTitles());
    HWND page = run.ActivePage();
    EXPECT_EQ("My Office", ItemText(page, 1226));
    SetDlgItemTextA(page, 1226, "Home");
    ASSERT_TRUE(Advance(run, PSBTN_NEXT));

    page = run.ActivePage();
    HWND list = GetDlgItem(page, 1164);
    ASSERT_NE(LB_ERR, SendMessageA(list, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>("National ISDN-1 (NI-1)")));
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(1164, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    ASSERT_TRUE(Advance(run, PSBTN_NEXT));

    page = run.ActivePage();
    SetDlgItemTextA(page, 1166, "206");
    SetDlgItemTextA(page, 1167, "555");
    SetDlgItemTextA(page, 1168, "1234");
    run.Boxes().Answer(IDOK);  // "New configuration has been applied."
    run.Boxes().Answer(IDOK);  // the restart that the telephony provider's entry asks for
    PostMessageA(run.Sheet(), PSM_PRESSBUTTON, PSBTN_FINISH, 0);
    ASSERT_TRUE(run.WaitForExit());

    EXPECT_EQ(std::vector<std::string>{"Home"}, SubKeys(kProfilesKey));
    EXPECT_EQ("Home", ReadText(kNetKey, "CurrentProfile"));
    const std::string channel0 = std::string(kProfilesKey) + "\\Home\\Line0\\Channel0";
    EXPECT_EQ("2065551234", ReadText(channel0.c_str(), "Phone"));
    EXPECT_EQ("20655512340101", ReadText(channel0.c_str(), "SPID"));
    for (const char* key : {kNetKey, kTevKey}) {
        EXPECT_EQ("5", ReadText(key, "Line0.SwitchStyle")) << key;
        EXPECT_EQ("1", ReadText(key, "Line0.LogicalTerminals")) << key;
        EXPECT_EQ("2065551234", ReadText(key, "Line0.LTerm0.DN")) << key;
    }
}
