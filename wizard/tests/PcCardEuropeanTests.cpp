// The setup dialog on a PC Card S/T machine without the card's modem: a location with the
// European switch type through the New-location wizard, and what the product page shows when no
// port answers.
#include <gtest/gtest.h>

#include "BriLineSettings.h"
#include "MessagePump.h"
#include "PcCardDialogFixture.h"
#include "WizardScript.h"
#include "res/resource.h"

using namespace wizard_test;

namespace {
// Nothing but the board name differs from the PC Card U machine, and that is enough to change the
// default switch type and the modem's answer.
class PcCardStSetup : public PcCardDialogTest {
protected:
    const char* BoardName() const override { return "CORVANTA - ONDO ST"; }
};

// False for a missing control too. A control on a hidden page also counts as not visible, so the
// page asked about must be the active one.
bool Shown(HWND page, int id) { return IsWindowVisible(GetDlgItem(page, id)) != FALSE; }
}  // namespace

TEST_F(PcCardStSetup, AEuropeanLocationKeepsWholeNumbersAndSubAddresses) {
    // Both flags start with the value that fails, so the test cannot pass if the numbers page was
    // not reached.
    bool fullNumberShown = false;
    bool partsShown = true;
    WizardScript script({
        [](HWND sheet, HWND page) {
            WizardScript::Type(page, IDC_LOCATION_NAME, "Berlin");
            WizardScript::Press(sheet, PSBTN_NEXT);
        },
        [](HWND sheet, HWND) { WizardScript::Press(sheet, PSBTN_NEXT); },
        [&](HWND sheet, HWND page) {
            fullNumberShown = Shown(page, IDC_FULL_NUMBER1) && Shown(page, IDC_SUBADDRESS_LABEL1);
            partsShown = Shown(page, IDC_PH_AREA1) || Shown(page, IDC_SPID_LABEL1);
            // The whole number goes into one box and is not split into area, exchange and number.
            WizardScript::Type(page, IDC_FULL_NUMBER1, "0301234567");
            // With this switch type the SPID box takes the sub-address; the checks below find 12
            // in m_subAddress and an empty m_spid.
            WizardScript::Type(page, IDC_PH_SPID1, "12");
            WizardScript::Press(sheet, PSBTN_NEXT);
        },
        [](HWND sheet, HWND page) {
            // Clears the checked box, so the new profile is still unapplied when OK is pressed and
            // OK asks its question.
            WizardScript::Click(page, IDC_COMMIT_APPLY_NOW);
            WizardScript::Press(sheet, PSBTN_FINISH);
        },
    });
    Click(IDC_NEW_LOCATION);
    ASSERT_TRUE(script.Completed());
    EXPECT_TRUE(fullNumberShown);
    EXPECT_FALSE(partsShown);
    const CBriLineSettings* berlin = Line()->FindProfile("Berlin");
    ASSERT_NE(nullptr, berlin);
    EXPECT_STREQ("0301234567", berlin->m_dn[0]);
    EXPECT_STREQ("12", berlin->m_subAddress[0]);
    EXPECT_STREQ("", berlin->m_spid[0]);
    // The switch page was passed with a plain Next, so 2 is the type this board offers by itself.
    EXPECT_EQ(2, berlin->m_switchStyle);
    EXPECT_EQ(1, berlin->m_terminalCount);
    // The Configure page shows the whole number and the sub-address.
    EXPECT_TRUE(Shown(PageWindow(), IDC_FULL_NUMBER1));
    EXPECT_FALSE(Shown(PageWindow(), IDC_CFG_AREA1));
    EXPECT_EQ("0301234567", Field(IDC_FULL_NUMBER1));
    EXPECT_EQ("12", Field(IDC_CFG_SPID1));

    PressOk(true);
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Berlin\\Line0", {Dword("SwitchStyle", 2)});
    // The SPID is written as an empty text and not left out. Properties 0 marks the terminal as in
    // use.
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Berlin\\Line0\\Channel0",
                      {Sz("SPID", ""), Dword("TEI", 127), Sz("Phone", "0301234567"), Sz("SubAddress", "12"),
                       Binary4("Properties", 0)});
    EXPECT_EQ("Berlin", TextValue(kNet, "CurrentProfile"));
}

TEST_F(PcCardStSetup, WithoutTheModemTheProductPageSaysSo) {
    dialog->m_sheet.SetActivePage(2);
    support::PumpPending();
    auto page = reinterpret_cast<HWND>(SendMessageA(dialog->m_sheet.m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
    char text[128] = "";
    GetDlgItemTextA(page, IDC_INFO_FIRMWARE, text, sizeof text);
    // The page puts this text in the place where the part number stands when the modem answers.
    EXPECT_STREQ("Unable to obtain firmware version", text);
}
