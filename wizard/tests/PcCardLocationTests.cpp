// The PC Card's Configure page and its New-location wizard around the location profiles: the tool
// tips, what New... and a location change keep of the page's edits, how a profile's numbers are
// split into the fields, the typed-SPID rule across locations, and the wizard's number page
// (typed values kept across Back and Next, each terminal's numbers checked on Next).
#include <gtest/gtest.h>

#include "BriLineSettings.h"
#include "CToolTipCtrl.h"
#include "HalvexPropertyPage.h"
#include "MessagePump.h"
#include "PcCardDialogFixture.h"
#include "WizardScript.h"
#include "res/resource.h"

using namespace wizard_test;

namespace {

std::string PageText(HWND page, int id) {
    char text[512] = "";
    GetDlgItemTextA(page, id, text, sizeof text);
    return text;
}

// The tip that a page's tool-tip control shows for one of its controls.
std::string ToolTip(HWND page, int id) {
    auto* pPage = static_cast<CHalvexPropertyPage*>(CWnd::FromHandlePermanent(page));
    if (!pPage || !pPage->IsKindOf(RUNTIME_CLASS(CHalvexPropertyPage))) return "(no page)";
    CString tip;
    pPage->m_pToolTip->GetText(tip, CWnd::FromHandle(GetDlgItem(page, id)));
    return static_cast<const char*>(tip);
}

const StoredProfile kHome = {"Home", 5, "2065551234", "20655512340101", nullptr, nullptr};
const StoredProfile kOffice = {"Office", 7, "5551111", "0155511110", "5552222", "0155522220"};
// Seven digits first and ten second, and the other way round; an empty first number.
const StoredProfile kShortLong = {"Short Long", 5, "5551234", "55512340101", "2065554321", "20655543210101"};
const StoredProfile kLongShort = {"Long Short", 5, "3125550000", "31255500000101", "5557777", "55577770101"};
const StoredProfile kNoFirst = {"No First", 5, "", "", nullptr, nullptr};

class PcCardLocations : public PcCardDialogTest {
protected:
    std::vector<StoredProfile> Profiles() const override {
        return {kHome, kOffice, kShortLong, kLongShort, kNoFirst};
    }
    const char* CurrentProfile() const override { return "Home"; }
    // The terminal fields of the Configure page: area, exchange, number, full number for both.
    std::vector<std::string> NumberFields() const {
        std::vector<std::string> fields;
        for (int id : {IDC_CFG_AREA1, IDC_CFG_EXCHANGE1, IDC_CFG_NUMBER1, IDC_FULL_NUMBER1, IDC_CFG_AREA2,
                       IDC_CFG_EXCHANGE2, IDC_CFG_NUMBER2, IDC_FULL_NUMBER2})
            fields.push_back(Field(id));
        return fields;
    }
    // Leaves the Configure page for the Diagnostics page and comes back, as the tree would.
    void Reactivate(const char* currentProfile) {
        dialog->m_sheet.SetActivePage(1);
        support::PumpPending();
        if (currentProfile) Line()->m_currentProfile = currentProfile;
        dialog->m_sheet.SetActivePage(0);
        support::PumpPending();
    }
};

}  // namespace

TEST_F(PcCardLocations, ToolTipsOfTheLocationButtonsAndOfTheApplyBox) {
    EXPECT_EQ("Select the location", ToolTip(PageWindow(), IDC_LOCATION_COMBO));
    EXPECT_EQ("Create a new location profile", ToolTip(PageWindow(), IDC_NEW_LOCATION));
    EXPECT_EQ("Remove the current profile", ToolTip(PageWindow(), IDC_REMOVE_LOCATION));
    std::string applyTip;
    std::vector<WizardScript::Step> steps = NamedOnly("Travel");
    steps.back() = [&](HWND sheet, HWND page) {
        applyTip = ToolTip(page, IDC_COMMIT_APPLY_NOW);
        WizardScript::Press(sheet, PSBTN_CANCEL);
    };
    WizardScript script(steps);
    Click(IDC_NEW_LOCATION);
    ASSERT_TRUE(script.Completed());
    EXPECT_EQ("Activate these settings without restarting.", applyTip);
}

TEST_F(PcCardLocations, NewAndAnotherLocationKeepTheEditsInTheProfileLeft) {
    // New...: the edit of Home's number stays with Home.
    TypeInto(IDC_CFG_NUMBER1, "9999");
    WizardScript script(NamedOnly("Travel"));
    Click(IDC_NEW_LOCATION);
    ASSERT_TRUE(script.Completed());
    ASSERT_EQ("Travel", ChosenLocation());
    ChooseLocation("Home");
    EXPECT_EQ("9999", Field(IDC_CFG_NUMBER1)) << "Home's edit before New...";
    // Another location: the edit of Home's exchange stays with Home.
    TypeInto(IDC_CFG_EXCHANGE1, "777");
    ChooseLocation("Office");
    EXPECT_EQ("555", Field(IDC_CFG_EXCHANGE1));
    ChooseLocation("Home");
    EXPECT_EQ("777", Field(IDC_CFG_EXCHANGE1)) << "Home's edit before Office was chosen";
    EXPECT_EQ("9999", Field(IDC_CFG_NUMBER1));
}

TEST_F(PcCardLocations, AChosenLocationSplitsEachNumberByItsOwnLength) {
    struct Case {
        const char* location;
        std::vector<std::string> fields;  // as NumberFields
    };
    const Case kCases[] = {
        {"Short Long", {"", "555", "1234", "5551234", "206", "555", "4321", "2065554321"}},
        {"Long Short", {"312", "555", "0000", "3125550000", "", "555", "7777", "5557777"}},
        {"Office", {"", "555", "1111", "5551111", "", "555", "2222", "5552222"}},
        // The page's own loading empties the fields of an empty number.
        {"No First", {"", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : kCases) {
        ChooseLocation(c.location);
        EXPECT_EQ(c.fields, NumberFields()) << c.location;
    }
}

TEST_F(PcCardLocations, AnActivationOnAProfileWithoutFirstNumberLeavesTheFields) {
    ChooseLocation("Office");
    Reactivate("No First");
    EXPECT_EQ("No First", ChosenLocation());
    EXPECT_EQ("555", Field(IDC_CFG_EXCHANGE1));
    EXPECT_EQ("1111", Field(IDC_CFG_NUMBER1));
    EXPECT_EQ("5551111", Field(IDC_FULL_NUMBER1));
}

TEST_F(PcCardLocations, ATypedSpidStaysTypedAcrossLocations) {
    TypeInto(IDC_CFG_SPID1, "12345");
    ChooseLocation("Office");
    EXPECT_EQ("0155511110", Field(IDC_CFG_SPID1));
    // Terminal 1's SPID was typed at Home: a new number leaves Office's alone; terminal 2's is
    // composed, from the 5ESS digits and the prefix and suffix still of NI-1 (a location change
    // does not change them).
    TypeInto(IDC_CFG_NUMBER1, "3333");
    TypeInto(IDC_CFG_NUMBER2, "4444");
    EXPECT_EQ("0155511110", Field(IDC_CFG_SPID1));
    EXPECT_EQ("55544440101", Field(IDC_CFG_SPID2));
    // Terminal 2's typed SPID outlives a round trip through Home as well.
    TypeInto(IDC_CFG_SPID2, "777");
    ChooseLocation("Home");
    ChooseLocation("Office");
    TypeInto(IDC_CFG_NUMBER2, "5555");
    EXPECT_EQ("777", Field(IDC_CFG_SPID2));
    EXPECT_EQ("0155511110", Field(IDC_CFG_SPID1));
}

TEST_F(PcCardLocations, TheWizardsNumberPageKeepsTypedValuesAndChecksEachTerminalOnNext) {
    std::vector<std::string> firstShown, afterBackAndNext;
    HWND numbersPage = nullptr;
    std::vector<WizardScript::Step> steps = {
        [](HWND sheet, HWND page) {
            WizardScript::Type(page, IDC_LOCATION_NAME, "Travel");
            WizardScript::Press(sheet, PSBTN_NEXT);
        },
        [](HWND sheet, HWND) { WizardScript::Press(sheet, PSBTN_NEXT); },
        [&](HWND sheet, HWND page) {
            numbersPage = page;
            for (int id : {IDC_PH_AREA1, IDC_PH_EXCHANGE1, IDC_PH_NUMBER1})
                firstShown.push_back(PageText(page, id));
            WizardScript::Type(page, IDC_PH_AREA1, "20");  // one digit short
            WizardScript::Type(page, IDC_PH_EXCHANGE1, "555");
            WizardScript::Type(page, IDC_PH_NUMBER1, "1234");
            boxes.Answer(IDOK);
            WizardScript::Press(sheet, PSBTN_NEXT);
        },
        [&](HWND sheet, HWND page) {
            EXPECT_EQ(numbersPage, page) << "terminal 1 refused";
            WizardScript::Type(page, IDC_PH_AREA1, "206");
            WizardScript::Click(page, IDC_SECOND_TERMINAL);
            WizardScript::Type(page, IDC_PH_AREA2, "31");
            boxes.Answer(IDOK);
            WizardScript::Press(sheet, PSBTN_NEXT);
        },
        [&](HWND sheet, HWND page) {
            EXPECT_EQ(numbersPage, page) << "terminal 2 refused";
            WizardScript::Type(page, IDC_PH_AREA2, "312");
            WizardScript::Press(sheet, PSBTN_BACK);
        },
        [](HWND sheet, HWND) { WizardScript::Press(sheet, PSBTN_NEXT); },
        [&](HWND sheet, HWND page) {
            for (int id : {IDC_PH_AREA1, IDC_PH_EXCHANGE1, IDC_PH_NUMBER1, IDC_PH_AREA2})
                afterBackAndNext.push_back(PageText(page, id));
            WizardScript::Press(sheet, PSBTN_CANCEL);
        },
    };
    WizardScript script(steps);
    Click(IDC_NEW_LOCATION);
    ASSERT_TRUE(script.Completed());
    // The number fields start empty although the new profile is a copy of Home.
    EXPECT_EQ((std::vector<std::string>{"", "", ""}), firstShown);
    EXPECT_EQ((std::vector<std::string>{"206", "555", "1234", "312"}), afterBackAndNext);
    ASSERT_EQ(2u, boxes.Seen().size());
    const char* kCaptions[] = {"Logical Terminal #1", "Logical Terminal #2"};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(kCaptions[i], boxes.Seen()[i].caption);
        EXPECT_EQ("Phone number is incomplete", boxes.Seen()[i].text);
        EXPECT_EQ(std::vector<int>{IDOK}, boxes.Seen()[i].buttons);
    }
}
