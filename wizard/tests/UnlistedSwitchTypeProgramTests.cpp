// Solwen.exe on a PCI machine in a European time zone whose line holds no switch type: the line
// keeps its North American default, which the Configure page's list of European types lacks, so
// nothing is selected there. The page shows the one field set that OK stores, by the line's own
// type, and what the user types there is what is stored. Built for the S/T and the U machine.
#include <gtest/gtest.h>

#include "MessagePump.h"
#include "WizardRun.h"

using namespace wizard_test;

namespace {

// The fields of each switch group: the number parts with their separators and the SPID labels,
// and the whole numbers with the sub-address labels.
const int kNorthAmericanFields[] = {1001, 1187, 1002, 1188, 1003, 1186, 1004, 1189, 1005, 1190, 1006, 1176};
const int kEuropeanFields[] = {1220, 1221, 1222, 1223};
// Terminal 2's fields of the North American group, which follow the second-terminal check box.
const int kSecondTerminalFields[] = {1175, 1004, 1189, 1005, 1190, 1006, 1176, 1009};

// Typed into the field, character by character, as the user types.
void Type(HWND edit, const char* text) {
    SendMessageA(edit, EM_SETSEL, 0x7FFF, 0x7FFF);
    for (const char* c = text; *c; ++c) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 1);
}

}  // namespace

TEST(UnlistedSwitchType, TheConfigurePageShowsAndStoresTheFieldsOfTheLinesOwnType) {
    for (const char* key : {kNetKey, kTevKey}) {
        DeleteValue(key, "Line0.SwitchStyle");
        ASSERT_EQ("(none)", ReadText(key, "Line0.SwitchStyle")) << key;
    }
    WizardRun run;
    ASSERT_TRUE(run.Start("", true));
    ASSERT_TRUE(run.WaitForDialog());
    HWND page = run.ActivePage();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(CB_ERR, SendDlgItemMessageA(page, 1008, CB_GETCURSEL, 0, 0)) << "the line's type is not listed";

    for (int id : kNorthAmericanFields) EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, id))) << id;
    for (int id : kEuropeanFields) EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, id))) << id;
    ASSERT_EQ(BST_UNCHECKED, SendDlgItemMessageA(page, 1010, BM_GETCHECK, 0, 0)) << "one logical terminal";
    for (int id : kSecondTerminalFields) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, id))) << id;

    // Terminal 1 in the fields the user sees.
    Type(GetDlgItem(page, 1001), "206");
    Type(GetDlgItem(page, 1002), "555");
    Type(GetDlgItem(page, 1003), "1234");
    Type(GetDlgItem(page, 1007), "20655512340101");
    EXPECT_EQ("OK", run.Text(IDOK)) << "an edit tells the dialog";

    run.Boxes().Answer(IDNO);  // not applied: No leaves the running adapter alone
    run.Press(IDOK);
    ASSERT_TRUE(run.WaitForExit());
    EXPECT_EQ("OK", run.Result());
    for (const char* key : {kNetKey, kTevKey}) {
        EXPECT_EQ("5", ReadText(key, "Line0.SwitchStyle")) << key << ": National ISDN-1 stays";
        EXPECT_EQ("1", ReadText(key, "Line0.LogicalTerminals")) << key;
        EXPECT_EQ("2065551234", ReadText(key, "Line0.LTerm0.DN")) << key;
        EXPECT_EQ("20655512340101", ReadText(key, "Line0.LTerm0.SPID")) << key;
        EXPECT_EQ("", ReadText(key, "Line0.LTerm0.SubAddress")) << key;
    }
}
