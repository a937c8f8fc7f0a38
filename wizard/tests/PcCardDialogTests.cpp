// The setup dialog and the install wizard on a PC Card U machine with the card's modem on COM2:
// the location profiles on the Configure page (New... with its wizard, switching, Remove), Apply
// now and OK, and the install wizard from the location page to Finish.
#include <gtest/gtest.h>

#include "BriLineSettings.h"
#include "MessagePump.h"
#include "PcCardDialogFixture.h"
#include "SwitchTypeMap.h"
#include "TevDriver.h"
#include "WizardScript.h"
#include "res/resource.h"

using namespace wizard_test;

namespace {
// Control ids by which IsButtonEnabled finds the sheet's Back and Next buttons. Pressing a button
// goes by the PSBTN_ values instead, so the two kinds are not interchangeable.
constexpr int kBack = 0x3023;
constexpr int kNext = 0x3024;

// The buffer starts empty, so a control that does not exist reads the same as an empty one. Text
// beyond 511 characters is cut.
std::string PageText(HWND page, int id) {
    char text[512] = "";
    GetDlgItemTextA(page, id, text, sizeof text);
    return text;
}

// Gives the text of the chosen switch type, or an empty text when the list has no selection.
std::string ListSelection(HWND page) {
    HWND list = GetDlgItem(page, IDC_SWITCH_LIST);
    const int chosen = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
    if (chosen == LB_ERR) return "";
    char text[128] = "";
    SendMessageA(list, LB_GETTEXT, chosen, reinterpret_cast<LPARAM>(text));
    return text;
}

// A ten-digit number under switch style 5, which the tests see as National ISDN-1. The SPID is the
// whole number with 0101 behind it: 2065551234 gives 20655512340101.
const StoredProfile kHome = {"Home", 5, "2065551234", "20655512340101", nullptr, nullptr};
// Seven-digit numbers under switch style 7, the 5ESS one, with both terminals in use. The SPID is
// 01, the seven digits and 0: 5551111 gives 0155511110.
const StoredProfile kOffice = {"Office", 7, "5551111", "0155511110", "5552222", "0155522220"};

// No stored profiles: the setup dialog then starts with a single location, "My Office", that
// exists in memory and not yet in the registry.
class PcCardSetup : public PcCardDialogTest {};

// Both profiles are in the registry before the dialog is made, and Home is the one shown first.
// The two differ in switch type, number length and count of terminals, so a value carried over
// from the wrong profile shows up.
class PcCardTwoProfiles : public PcCardDialogTest {
protected:
    std::vector<StoredProfile> Profiles() const override { return {kHome, kOffice}; }
    const char* CurrentProfile() const override { return "Home"; }
};

class PcCardInstall : public PcCardDialogTest {
protected:
    int InstallMode() const override { return 1; }
    HWND Sheet() const { return dialog->m_sheet.m_hWnd; }
    // Asks the sheet anew on each call, because the answer changes with every page turn. A test
    // that wants to know whether a page was left compares a handle it kept with a new call.
    HWND ActivePage() const { return reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETCURRENTPAGEHWND, 0, 0)); }
    // A message box that the button brings up has to be answered while this call runs, so queue
    // the answer with boxes.Answer first. The pump afterwards lets posted messages finish before
    // the test looks at the page.
    void PressWizard(int button) {
        SendMessageA(Sheet(), PSM_PRESSBUTTON, button, 0);
        support::PumpPending();
    }
};
}  // namespace

// The script has to exist before the click on New..., because the wizard runs to its end inside
// that click. Each step handles one showing of a page and ends by pressing the button that leads
// to the next step.
TEST_F(PcCardSetup, NewLocationRunsItsFourPagesAndBecomesCurrent) {
    EXPECT_EQ(std::vector<std::string>{"My Office"}, Locations());
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(PageWindow(), IDC_SHOW_ALL)));
    std::string summary;
    std::string spid;
    WizardScript script({
        [](HWND sheet, HWND page) {
            EXPECT_TRUE(WizardScript::IsButtonEnabled(sheet, kNext));
            EXPECT_FALSE(WizardScript::IsButtonEnabled(sheet, kBack));
            WizardScript::Type(page, IDC_LOCATION_NAME, "Home");
            WizardScript::Press(sheet, PSBTN_NEXT);
        },
        [](HWND sheet, HWND page) {
            // The new profile starts as a copy of the current one.
            EXPECT_EQ("National ISDN-1 (NI-1)", ListSelection(page));
            WizardScript::SelectListItem(page, IDC_SWITCH_LIST, "");
            EXPECT_FALSE(WizardScript::IsButtonEnabled(sheet, kNext)) << "no type chosen";
            WizardScript::SelectListItem(page, IDC_SWITCH_LIST, "AT&T 5ESS Custom");
            EXPECT_TRUE(WizardScript::IsButtonEnabled(sheet, kNext));
            WizardScript::Press(sheet, PSBTN_NEXT);
        },
        [&](HWND sheet, HWND page) {
            WizardScript::Type(page, IDC_PH_AREA1, "206");
            WizardScript::Type(page, IDC_PH_EXCHANGE1, "555");
            WizardScript::Type(page, IDC_PH_NUMBER1, "1234");
            // Read here because the page composes the SPID from the typed fields and is gone once
            // the wizard closes. With the 5ESS type chosen on the page before, 206 555 1234
            // becomes 01, 5551234 and 0.
            spid = PageText(page, IDC_PH_SPID1);
            WizardScript::Press(sheet, PSBTN_NEXT);
        },
        [&](HWND sheet, HWND page) {
            summary = PageText(page, IDC_COMMIT_SUMMARY);
            // The apply box starts checked, so Finish also applies the settings; that is where the
            // message box answered below comes from.
            EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(page, IDC_COMMIT_APPLY_NOW));
            WizardScript::Press(sheet, PSBTN_FINISH);
        },
    });
    boxes.Answer(IDOK);  // "New configuration has been applied."
    Click(IDC_NEW_LOCATION);
    ASSERT_TRUE(script.Completed());
    EXPECT_EQ("The information that you have entered for \"Home\" will now be saved, and optionally applied to "
              "your Halvex Corvanta Ondo(tm) PC Card.",
              summary);
    EXPECT_EQ("0155512340", spid) << "the 5ESS SPID leaves the area code out";
    // The new name comes first although it was added last: the box lists the names in alphabetical
    // order, not in order of creation.
    EXPECT_EQ((std::vector<std::string>{"Home", "My Office"}), Locations());
    EXPECT_EQ("Home", ChosenLocation());
    EXPECT_EQ("AT&T 5ESS Custom", Field(IDC_CFG_SWITCH));
    EXPECT_EQ("555", Field(IDC_CFG_EXCHANGE1));
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(PageWindow(), IDC_SECOND_TERMINAL));

    // Apply now ran with the new profile's values.
    ZavSimConfig sent = sim.Config();
    // Style 7 proves that the wizard's choice was sent. The copied profile would still have
    // carried 5.
    EXPECT_EQ(7u, sent.switchStyle);
    EXPECT_STREQ("2065551234", sent.links[0].directoryNumber);
    EXPECT_STREQ("0155512340", sent.links[0].spid);

    PressOk(false);  // Apply now has stored the adapter
    // OK stores "My Office" as well, although it was not edited and the registry had no profile at
    // the start.
    EXPECT_EQ((std::vector<std::string>{"Home", "My Office"}), SubKeys(kNet + "\\Profiles"));
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Home\\Line0", {Dword("SwitchStyle", 7)});
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Home\\Line0\\Channel0",
                      ChannelValues("0155512340", "2065551234"));
    // A terminal without a number still gets its channel key, but with no phone or SPID value in
    // it.
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Home\\Line0\\Channel1", {Binary4("Properties", 1)});
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\My Office\\Line0", {Dword("SwitchStyle", 5)});
    // The TAPI branch holds a copy of the current profile's line, so it has to agree with Home and
    // not with "My Office".
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\TAPI\\Line0\\Channel0", ChannelValues("0155512340", "2065551234"));
    // The lists are compared whole, so a leftover "Line0.LTerm1." value would fail the check as
    // surely as a wrong one.
    const LineValueList kOneTerminal = {{"Line0.LTerm0.DN", "2065551234"}, {"Line0.LTerm0.SPID", "0155512340"},
                                        {"Line0.LTerm0.SubAddress", ""},      {"Line0.LTerm0.TEI", "127"},
                                        {"Line0.LogicalTerminals", "1"},      {"Line0.SwitchStyle", "7"}};
    EXPECT_EQ(kOneTerminal, LineValues(kNet));
    EXPECT_EQ(kOneTerminal, LineValues(kTev));
    EXPECT_EQ("Home", TextValue(kNet, "CurrentProfile"));
}

// The same name is typed twice. The first time "My Office" is taken and 1 is free; the second time
// "My Office1" is taken too, so the number moves on to 2.
TEST_F(PcCardSetup, ANameInUseGetsTheNextFreeNumber) {
    const char* kRenamed[] = {"My Office1", "My Office2"};
    for (const char* renamed : kRenamed) {
        // Meant for the box that reports the new name. It is queued in every round, since each run
        // of the wizard brings the box up once.
        boxes.Answer(IDOK);
        WizardScript script(NamedOnly("My Office"));
        Click(IDC_NEW_LOCATION);
        ASSERT_TRUE(script.Completed()) << renamed;
        ASSERT_FALSE(boxes.Seen().empty()) << renamed;
        const auto& box = boxes.Seen().back();
        EXPECT_EQ("Location Name Already Exists", box.caption);
        EXPECT_EQ(std::string("The location has been renamed to :\n") + renamed, box.text);
        EXPECT_EQ(static_cast<UINT>(MB_ICONASTERISK), box.icon);
        EXPECT_EQ(std::vector<int>{IDOK}, box.buttons);
        EXPECT_EQ(renamed, ChosenLocation());
    }
    EXPECT_FALSE(ApplySent()) << "the apply box was cleared";
    EXPECT_EQ((std::vector<std::string>{"My Office", "My Office1", "My Office2"}), Locations());
}

TEST_F(PcCardSetup, CancelInTheWizardLeavesTheProfilesAsTheyWere) {
    WizardScript script({
        [](HWND sheet, HWND page) {
            WizardScript::Type(page, IDC_LOCATION_NAME, "Home");
            WizardScript::Press(sheet, PSBTN_NEXT);
        },
        [](HWND sheet, HWND) { WizardScript::Press(sheet, PSBTN_CANCEL); },
    });
    Click(IDC_NEW_LOCATION);
    ASSERT_TRUE(script.Completed());
    EXPECT_TRUE(boxes.Seen().empty()) << "cancelled without a question";
    EXPECT_EQ(std::vector<std::string>{"My Office"}, Locations());
    // Counts the profiles themselves, not the box's items: a copy made for the wizard and left
    // behind would not have to show in the list.
    EXPECT_EQ(1, Line()->m_profiles->GetCount());
    EXPECT_EQ("My Office", ChosenLocation());
}

// "My Office" is made up at start-up when nothing is stored. OK on an unchanged adapter must not
// turn it into registry keys, so both the profiles and the line values stay absent.
TEST_F(PcCardSetup, OkWithoutChangesWritesNothing) {
    PressOk(false);
    EXPECT_TRUE(boxes.Seen().empty());
    EXPECT_FALSE(HasValue(kNet, "CurrentProfile"));
    EXPECT_TRUE(SubKeys(kNet + "\\Profiles").empty());
    EXPECT_FALSE(HasValue(kNet, "Line0.LTerm0.DN"));
}

TEST_F(PcCardTwoProfiles, SwitchingSavesTheEditsIntoTheProfileLeft) {
    EXPECT_EQ("Home", ChosenLocation());
    EXPECT_EQ("206", Field(IDC_CFG_AREA1));
    TypeInto(IDC_CFG_NUMBER1, "9999");
    EXPECT_TRUE(Line()->m_modified);
    ChooseLocation("Office");
    // Office's own values, not the edit.
    EXPECT_EQ("AT&T 5ESS Custom", Field(IDC_CFG_SWITCH));
    // Office's number has seven digits, so the area code is empty and 5551111 splits into 555 and
    // 1111. Home's 206 must not stay behind in the field.
    EXPECT_EQ("", Field(IDC_CFG_AREA1));
    EXPECT_EQ("555", Field(IDC_CFG_EXCHANGE1));
    EXPECT_EQ("1111", Field(IDC_CFG_NUMBER1));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(PageWindow(), IDC_SECOND_TERMINAL));
    EXPECT_EQ("2222", Field(IDC_CFG_NUMBER2));
    ChooseLocation("Home");
    EXPECT_EQ("9999", Field(IDC_CFG_NUMBER1)) << "the edit went into Home";
    // Ends on Office so that OK makes it the current profile. Home's edit then has to be stored in
    // Home's own key, although Home is no longer shown.
    ChooseLocation("Office");

    PressOk(true);
    // The SPID follows the edited number: 2065559999 with 0101 behind it.
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Home\\Line0\\Channel0",
                      ChannelValues("20655599990101", "2065559999"));
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Office\\Line0\\Channel0",
                      ChannelValues("0155511110", "5551111"));
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\Office\\Line0\\Channel1",
                      ChannelValues("0155522220", "5552222"));
    // Both TAPI channels come from Office, the location chosen when OK was pressed.
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\TAPI\\Line0\\Channel0", ChannelValues("0155511110", "5551111"));
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\TAPI\\Line0\\Channel1", ChannelValues("0155522220", "5552222"));
    // With two terminals the count is 2 and the LTerm1 values appear beside those of LTerm0.
    const LineValueList kOffice2 = {{"Line0.LTerm0.DN", "5551111"},     {"Line0.LTerm0.SPID", "0155511110"},
                                    {"Line0.LTerm0.SubAddress", ""},    {"Line0.LTerm0.TEI", "127"},
                                    {"Line0.LTerm1.DN", "5552222"},     {"Line0.LTerm1.SPID", "0155522220"},
                                    {"Line0.LTerm1.SubAddress", ""},    {"Line0.LTerm1.TEI", "127"},
                                    {"Line0.LogicalTerminals", "2"},    {"Line0.SwitchStyle", "7"}};
    EXPECT_EQ(kOffice2, LineValues(kNet));
    EXPECT_EQ(kOffice2, LineValues(kTev));
    EXPECT_EQ("Office", TextValue(kNet, "CurrentProfile"));
}

// Home is current and first in the list, so its removal moves the choice on to Office, whose
// number is loaded into the fields.
TEST_F(PcCardTwoProfiles, RemoveShowsTheNextLocationAndOkDeletesTheProfile) {
    Click(IDC_REMOVE_LOCATION);
    EXPECT_EQ(std::vector<std::string>{"Office"}, Locations());
    EXPECT_EQ("Office", ChosenLocation());
    EXPECT_EQ("1111", Field(IDC_CFG_NUMBER1));
    // Removing a location counts as a change, so OK asks about applying. Home's key, stored before
    // the start, is gone afterwards.
    PressOk(true);
    EXPECT_EQ(std::vector<std::string>{"Office"}, SubKeys(kNet + "\\Profiles"));
}

// Office is last in the list and has no successor, so the choice falls back to Home.
TEST_F(PcCardTwoProfiles, RemovingTheLastLocationOfTheListShowsTheOneBefore) {
    ChooseLocation("Office");
    Click(IDC_REMOVE_LOCATION);
    EXPECT_EQ(std::vector<std::string>{"Home"}, Locations());
    EXPECT_EQ("Home", ChosenLocation());
    EXPECT_EQ("206", Field(IDC_CFG_AREA1));
    // A removed profile must not be found by its name any more, even though OK has not been
    // pressed yet.
    EXPECT_EQ(nullptr, Line()->FindProfile("Office")) << "marked removed";
}

// With no other location to load, the fields have nothing to be replaced by and keep what was
// typed. OK then has no profile to store under "Profiles".
TEST_F(PcCardSetup, RemovingTheOnlyLocationEmptiesTheListAndKeepsTheFields) {
    TypeInto(IDC_CFG_NUMBER1, "4321");
    Click(IDC_REMOVE_LOCATION);
    EXPECT_TRUE(Locations().empty());
    EXPECT_EQ("4321", Field(IDC_CFG_NUMBER1));
    PressOk(true);
    EXPECT_TRUE(SubKeys(kNet + "\\Profiles").empty());
}

TEST_F(PcCardTwoProfiles, ApplyNowSendsTheChosenProfile) {
    ChooseLocation("Office");
    // Apply now reports its result in a message box before Press returns, so the answer is queued
    // first.
    boxes.Answer(IDOK);
    Press(IDC_APPLY_NOW);
    EXPECT_EQ("New configuration has been applied.", boxes.Seen().at(0).text);
    ZavSimConfig sent = sim.Config();
    EXPECT_EQ(7u, sent.switchStyle);
    EXPECT_STREQ("5551111", sent.links[0].directoryNumber);
    EXPECT_STREQ("0155511110", sent.links[0].spid);
    // Office has two terminals, and the second one travels in links[1]. Home's single terminal
    // could not fill it.
    EXPECT_STREQ("5552222", sent.links[1].directoryNumber);
    EXPECT_STREQ("0155522220", sent.links[1].spid);
    // The TAPI branch is already written here, without OK: Apply now stores the adapter as well as
    // sending it.
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\TAPI\\Line0\\Channel0", ChannelValues("0155511110", "5551111"));
}

TEST_F(PcCardSetup, ProductInformationShowsTheModemsPartNumber) {
    // Pages count from 0: Configure, Diagnostics, then Product Info at 2. The pump lets the page
    // come up before its text is read.
    dialog->m_sheet.SetActivePage(2);
    support::PumpPending();
    HWND page = reinterpret_cast<HWND>(SendMessageA(dialog->m_sheet.m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
    EXPECT_EQ("Part No. 70431-0101 Rev C", PageText(page, IDC_INFO_FIRMWARE));
}

TEST_F(PcCardInstall, TheLocationPageRefusesNamesThatCannotNameAProfile) {
    struct Case {
        std::string name;
        std::string message;
    };
    // A name becomes a registry key below "Profiles", where a backslash separates keys:
    // Home\Office would mean a key Office inside Home. The last name is one character over the
    // limit of 127.
    const Case kCases[] = {
        {"", "Please enter a location name."},
        {"Home\\Office", "Please enter a location name without the character \\."},
        {std::string(128, 'L'), "Please enter no more than 127 characters."},
    };
    // Taken once, before the loop: a refused Next must leave this very page active, so the handle
    // has to stay equal in every round.
    HWND location = ActivePage();
    for (const Case& c : kCases) {
        boxes.Answer(IDOK);
        SetDlgItemTextA(location, IDC_LOCATION_NAME, c.name.c_str());
        PressWizard(PSBTN_NEXT);
        ASSERT_FALSE(boxes.Seen().empty()) << c.name;
        EXPECT_EQ(c.message, boxes.Seen().back().text) << c.name;
        EXPECT_EQ(location, ActivePage()) << c.name;
    }
    // The refused names must not have reached the profile on the way.
    EXPECT_EQ("My Office", Line()->m_currentProfile);
}

TEST_F(PcCardInstall, FinishLeavesOneProfileNamedAsTyped) {
    // Exactly the longest name that the location page accepts.
    const std::string longName(127, 'L');
    HWND location = ActivePage();
    EXPECT_EQ("My Office", PageText(location, IDC_LOCATION_NAME));
    SetDlgItemTextA(location, IDC_LOCATION_NAME, "Home");
    PressWizard(PSBTN_NEXT);
    ASSERT_NE(location, ActivePage());
    EXPECT_EQ("Home", Line()->m_currentProfile);
    // The install wizard renames its one profile instead of adding another. A count of 2 would
    // mean that "My Office" had stayed beside Home.
    EXPECT_EQ(1, Line()->m_profiles->GetCount());
    EXPECT_NE(nullptr, Line()->FindProfile("Home"));

    // Back and a long name: the one profile is renamed again.
    PressWizard(PSBTN_BACK);
    // The active page is asked for again, since Back has changed it.
    SetDlgItemTextA(ActivePage(), IDC_LOCATION_NAME, longName.c_str());
    PressWizard(PSBTN_NEXT);
    EXPECT_EQ(1, Line()->m_profiles->GetCount());
    HWND switchPage = ActivePage();
    WizardScript::SelectListItem(switchPage, IDC_SWITCH_LIST, "National ISDN-1 (NI-1)");
    PressWizard(PSBTN_NEXT);
    HWND numbers = ActivePage();
    ASSERT_NE(switchPage, numbers);
    SetDlgItemTextA(numbers, IDC_PH_AREA1, "206");
    SetDlgItemTextA(numbers, IDC_PH_EXCHANGE1, "555");
    SetDlgItemTextA(numbers, IDC_PH_NUMBER1, "1234");
    // Queued before Finish, because the box comes up while the button press is still running.
    boxes.Answer(IDOK);
    PressWizard(PSBTN_FINISH);

    // Neither "My Office" nor Home may leave a key: the earlier names lived in memory and were
    // replaced before anything was stored.
    EXPECT_EQ(std::vector<std::string>{longName}, SubKeys(kNet + "\\Profiles"));
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\Profiles\\" + longName + "\\Line0\\Channel0",
                      ChannelValues("20655512340101", "2065551234"));
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet + "\\TAPI\\Line0\\Channel0", ChannelValues("20655512340101", "2065551234"));
    EXPECT_EQ(longName, TextValue(kNet, "CurrentProfile"));
}

namespace {
// A stored profile whose name is as long as the store reads back.
const std::string kLongName(127, 'L');

class PcCardLongName : public PcCardDialogTest {
protected:
    // StoredProfile keeps bare pointers, so the name has to outlive the returned list. kLongName
    // does, being a constant of the whole file; a local string here would not.
    std::vector<StoredProfile> Profiles() const override {
        return {{kLongName.c_str(), 5, "2065551234", "20655512340101", nullptr, nullptr}, kHome};
    }
    const char* CurrentProfile() const override { return kLongName.c_str(); }
};
}  // namespace

// The typed name is in use and already 127 characters long. A digit added at the end would make
// 128, so it replaces the last character: 126 times L and then 1, and 2 on the second round.
TEST_F(PcCardLongName, ANameMadeUniqueStaysWithinWhatTheStoreReadsBack) {
    // The number takes the place of the name's last characters.
    const std::string kRenamed[] = {std::string(126, 'L') + "1", std::string(126, 'L') + "2"};
    for (const std::string& renamed : kRenamed) {
        boxes.Answer(IDOK);
        WizardScript script(NamedOnly(kLongName.c_str()));
        Click(IDC_NEW_LOCATION);
        ASSERT_TRUE(script.Completed()) << renamed;
        ASSERT_FALSE(boxes.Seen().empty()) << renamed;
        EXPECT_EQ("The location has been renamed to :\n" + renamed, boxes.Seen().back().text);
        EXPECT_EQ(renamed, ChosenLocation());
    }
    PressOk(true);
    // The second new location was chosen last, so that is the one OK stores as current.
    EXPECT_EQ(kRenamed[1], TextValue(kNet, "CurrentProfile"));

    // The next start reads every profile back, and the current one is the one chosen.
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, kNet.c_str(), 0, KEY_ALL_ACCESS, &key));
    // Declared before the configuration that is given its address, so that it is destroyed after
    // it.
    CSwitchTypeMap table;
    table.BuildNorthAmericanTable();
    // A second configuration object reads the same key from scratch. It shares nothing with the
    // dialog's own, so what it finds must have come through the registry.
    CBriPcmcia95LineConfig next;
    next.Init(key, 0, 0);
    next.SetSwitchTable(&table);
    ASSERT_TRUE(next.Read());
    // The two stored at the start and the two made by the wizard. Names cut to the same text on
    // reading would make one of the lookups below fail.
    EXPECT_EQ(4, next.m_profiles->GetCount());
    for (const std::string& name : {kLongName, kRenamed[0], kRenamed[1], std::string("Home")})
        EXPECT_NE(nullptr, next.FindProfile(name.c_str())) << name;
    EXPECT_EQ(kRenamed[1], static_cast<const char*>(next.m_currentProfile));
}
