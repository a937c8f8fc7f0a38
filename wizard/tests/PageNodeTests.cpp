// The PCI line's pages through their nodes, on real windows in a sheet of the test's own: what
// the nodes load and save, the digits-only fields, SPID composition, the install pages' checks,
// and what marks the line modified.
#include <gtest/gtest.h>

#include <memory>

#include "BRIConfigurePage.h"
#include "BRIPhoneNumbersPropertyPage.h"
#include "BRISwitchPCMCIAPropertyPage.h"
#include "BRISwitchPropertyPage.h"
#include "BriPageNode.h"
#include "BriPci95LineConfig.h"
#include "DirectoryNumber.h"
#include "HalvexBriCfgApp.h"
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "PageTestHost.h"
#include "SwitchTypeMap.h"
#include "TestAdapter.h"
#include "res/resource.h"

namespace wizard_test {
namespace {

// Checks the splitting of directory numbers on plain strings, then drives the pages' real controls
// over a PCI line. The fixture makes a line for the mode set in the application object, shows the
// pages of its first group in a sheet, and lets a test type, click and paste as a user would.
// Values go from the line into the controls when a page is shown and back when it is left, so
// tests compare the line's fields before and after. Modes must be set before the line is made, and
// the sheet must go before the line.
TEST(DirectoryNumber, SplitsIntoAreaExchangeAndNumber) {
    struct Case {
        const char* dn;
        const char* area;
        const char* exchange;
        const char* number;
        const char* joined;
    };
    // The number is the last four digits and the exchange the first three of the last seven, so
    // short inputs overlap: "12345" gives 123 and 2345. The rows of ten and eleven digits also
    // have an area, their first three digits.
    const Case cases[] = {
        {"2065551234", "206", "555", "1234", "2065551234"},
        {"5551234", "", "555", "1234", "5551234"},
        {"12345", "", "123", "2345", "1232345"},
        {"12065551234", "120", "555", "1234", "1205551234"},  // 11 digits lose one
        {"123", "", "123", "123", "123123"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        DirectoryNumberParts parts = SplitDirectoryNumber(c.dn);
        EXPECT_STREQ(c.area, parts.area) << c.dn;
        EXPECT_STREQ(c.exchange, parts.exchange) << c.dn;
        EXPECT_STREQ(c.number, parts.number) << c.dn;
        // Joining undoes the split just for the rows of seven and ten digits and the empty one;
        // overlapping digits are repeated, so "123" comes back as "123123".
        EXPECT_STREQ(c.joined, JoinDirectoryNumber(parts.area, parts.exchange, parts.number)) << c.dn;
    }
}

// The line is a raw pointer that the fixture owns. A test that makes several lines closes the
// sheet, deletes the line and sets the pointer to null before the next one.
class PciLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.BuildFullTable();
        // The application object is shared by the tests of this program, so its modes are set here
        // and put back in TearDown.
        app.m_installMode = 0;
        app.m_european = 0;
        app.m_adapters.Add(&adapter);
    }
    void TearDown() override {
        // The sheet shows pages that belong to the line's nodes, so it has to be gone before the
        // line is deleted.
        sheet.reset();
        delete line;
        app.m_adapters.RemoveAll();
        app.m_installMode = 0;
        app.m_european = 0;
    }
    // A line as the adapter makes it: Init (which makes the nodes), then the switch table.
    void MakeLine(int adapterIndex = 0) {
        // A line still held here would be lost, not deleted; the caller clears the pointer first.
        line = new CBriPci95LineConfig;
        // Init picks the pages and the first switch style from the application's modes, so a test
        // sets those before it calls MakeLine.
        line->Init(nullptr, 0, adapterIndex);
        // The line is handed the table's address, so a table given here must outlast the line's
        // use of it.
        line->SetSwitchTable(&table);
    }
    std::vector<CPropertyPage*> Pages() {
        std::vector<CPropertyPage*> pages;
        // Takes the first group; at() throws if Init made none.
        line->CollectPages(line->m_pageGroups.at(0), pages);
        return pages;
    }
    void ShowPages(bool wizard) {
        sheet = std::make_unique<PageSheet>(wizard);
        ASSERT_TRUE(sheet->Show(Pages()));
    }
    template <class PAGE>
    PAGE* Page(int index) {
        // The cast is not checked: the caller has to name the class that stands at this index in
        // the current mode.
        return static_cast<PAGE*>(line->m_pageNodes.at(index)->GetPage());
    }
    // A property page gets its window when it is first shown, so a later page's controls can be
    // asked for only after a move to that page.
    HWND Control(int page, UINT id) { return sheet->Control(line->m_pageNodes.at(page)->GetPage(), id); }
    // Windows also counts a control as invisible while its page is hidden, so this tells something
    // just for the active page.
    bool Visible(int page, UINT id) { return IsWindowVisible(Control(page, id)) != FALSE; }

    CHalvexBriCfgApp& app = WizardApp();
    CSwitchTypeMap table;
    TestAdapter adapter{7};
    CBriPci95LineConfig* line = nullptr;
    TestPageHost host;
    support::MessageBoxResponder boxes;
    std::unique_ptr<PageSheet> sheet;
};

TEST_F(PciLineTest, InitMakesTheModesPagesInOneGroup) {
    struct Case {
        int installMode;
        int european;
        int adapterIndex;
        std::vector<std::string> names;
        int switchStyle;
        int location;
    };
    // Adapter index 1 gives location 0x10, index 0 gives 0. The last row shows that the European
    // mode changes the first switch style in install mode only: it is still 5 here.
    const Case cases[] = {
        {1, 0, 0, {"Line 1", "Phone Numbers"}, 5, 0x00},
        {1, 1, 0, {"Line 1", "Phone Numbers"}, 2, 0x00},  // Euro ISDN in a European time zone
        {0, 0, 1, {"Line 1", "Diagnostics", "Product Information"}, 5, 0x10},
        {0, 1, 0, {"Line 1", "Diagnostics", "Product Information"}, 5, 0x00},
    };
    for (const auto& c : cases) {
        app.m_installMode = c.installMode;
        app.m_european = c.european;
        MakeLine(c.adapterIndex);
        std::vector<std::string> names;
        for (CBriPageNode* node : line->m_pageNodes)
            names.push_back(static_cast<const char*>(node->GetName()));
        EXPECT_EQ(c.names, names);
        ASSERT_EQ(1u, line->m_pageGroups.size());
        const PageGroup& group = line->m_pageGroups[0];
        EXPECT_EQ(0, group.firstPage);
        // The last page is an inclusive index: two names give 1, three give 2.
        EXPECT_EQ(c.names.size() - 1, group.lastPage);
        EXPECT_EQ(c.location, group.location);
        EXPECT_EQ(0, group.reserved);
        EXPECT_EQ(c.switchStyle, line->m_switchStyle);
        // The number pages' nodes leave the new line without numbers and with one terminal.
        EXPECT_EQ(1, line->m_terminalCount);
        delete line;
        // Cleared so that TearDown does not delete the same line again.
        line = nullptr;
    }
}

TEST_F(PciLineTest, ConfigureShowsTheStoredNumbersAndSavesThemBack) {
    MakeLine();
    line->m_switchStyle = 5;
    line->m_terminalCount = 2;
    line->m_dn[0] = "2065551234";
    // Eleven digits, to show what the three fields make of a number that is too long for them.
    line->m_dn[1] = "12065551234";
    line->m_spid[0] = "20655512340101";
    line->m_spid[1] = "1";
    ShowPages(false);
    auto* page = Page<CBRIConfigurePage>(0);
    EXPECT_EQ("206", Text(Control(0, IDC_CFG_AREA1)));
    EXPECT_EQ("555", Text(Control(0, IDC_CFG_EXCHANGE1)));
    EXPECT_EQ("1234", Text(Control(0, IDC_CFG_NUMBER1)));
    // The whole-number field is filled as well, although a North American type keeps it hidden;
    // the visibility checks below confirm that.
    EXPECT_EQ("2065551234", Text(Control(0, IDC_FULL_NUMBER1)));
    EXPECT_EQ("120", Text(Control(0, IDC_CFG_AREA2)));
    EXPECT_EQ("20655512340101", Text(Control(0, IDC_CFG_SPID1)));
    EXPECT_EQ("National ISDN-1 (NI-1)", Text(Control(0, IDC_CFG_SWITCH)));
    EXPECT_EQ(BST_CHECKED, SendMessageA(Control(0, IDC_SECOND_TERMINAL), BM_GETCHECK, 0, 0));
    EXPECT_FALSE(Visible(0, IDC_FULL_NUMBER1));
    EXPECT_TRUE(Visible(0, IDC_SPID_LABEL1));
    EXPECT_FALSE(Visible(0, IDC_SUBADDRESS_LABEL1));
    EXPECT_EQ(1, host.applyNowShown);
    EXPECT_EQ(1, host.lineStatusShown);
    EXPECT_EQ(0, host.updateShown);
    EXPECT_EQ(0, line->m_modified) << "showing the page is no edit";

    // Called directly, as the sheet does when a page is left; this is the step that writes the
    // fields to the line.
    ASSERT_TRUE(page->OnKillActive());
    EXPECT_STREQ("2065551234", line->m_dn[0]);
    // The save joins the fields 120, 555 and 1234, so the stored eleven digits become ten even
    // without an edit.
    EXPECT_STREQ("1205551234", line->m_dn[1]);
    EXPECT_STREQ("20655512340101", line->m_spid[0]);
    EXPECT_STREQ("", line->m_subAddress[0]);
    EXPECT_EQ(5, line->m_switchStyle);
    EXPECT_EQ(2, line->m_terminalCount);
}

TEST_F(PciLineTest, ConfigureShowsSubAddressesWhenTheLineHasOne) {
    app.m_european = 1;
    MakeLine();
    line->m_switchStyle = 2;
    line->m_dn[0] = "4930123456";
    // The line holds a SPID and a sub-address for terminal 1, and one field serves both. The
    // checks below expect the sub-address to win.
    line->m_spid[0] = "spid";
    line->m_subAddress[0] = "11";
    line->m_subAddress[1] = "22";
    ShowPages(false);
    EXPECT_EQ("11", Text(Control(0, IDC_CFG_SPID1)));
    EXPECT_EQ("22", Text(Control(0, IDC_CFG_SPID2)));
    // A European type: the whole numbers and the sub-address labels only.
    EXPECT_TRUE(Visible(0, IDC_FULL_NUMBER1));
    EXPECT_TRUE(Visible(0, IDC_SUBADDRESS_LABEL2));
    for (UINT id : {IDC_CFG_AREA1, IDC_CFG_EXCHANGE2, IDC_CFG_NUMBER1, IDC_SPID_LABEL1, IDC_SPID_LABEL2})
        EXPECT_FALSE(Visible(0, id)) << id;
    // Saving stores the whole numbers and sub-addresses and no SPIDs; terminal 2 is kept in the
    // line although only one terminal is in use.
    ASSERT_TRUE(Page<CBRIConfigurePage>(0)->OnKillActive());
    EXPECT_STREQ("4930123456", line->m_dn[0]);
    EXPECT_STREQ("11", line->m_subAddress[0]);
    EXPECT_STREQ("22", line->m_subAddress[1]);
    // The stored SPID is emptied, because under a European type the field's text was saved as the
    // sub-address.
    EXPECT_STREQ("", line->m_spid[0]);
    EXPECT_EQ(1, line->m_terminalCount);
    EXPECT_EQ(2, line->m_switchStyle);
}

TEST_F(PciLineTest, ALineWhoseTypeIsNotListedKeepsItsNumbers) {
    // A European line on a machine in a North American time zone: its type is not in the list.
    MakeLine();
    // SetUp left the European mode off, so the region's list has no entry for style 2 and the box
    // shows no selection.
    line->m_switchStyle = 2;
    line->m_terminalCount = 2;
    line->m_dn[0] = "493012345678";
    line->m_dn[1] = "4930999";
    line->m_subAddress[0] = "11";
    line->m_subAddress[1] = "22";
    ShowPages(false);
    EXPECT_EQ("", Text(Control(0, IDC_CFG_SWITCH)));
    ASSERT_TRUE(Page<CBRIConfigurePage>(0)->OnKillActive());
    EXPECT_EQ(2, line->m_switchStyle);
    // Twelve digits show that the save takes the whole number: split and joined again, it would be
    // 4932345678.
    EXPECT_STREQ("493012345678", line->m_dn[0]);
    EXPECT_STREQ("4930999", line->m_dn[1]);
    EXPECT_STREQ("11", line->m_subAddress[0]);
    EXPECT_STREQ("22", line->m_subAddress[1]);
    EXPECT_STREQ("", line->m_spid[0]);
}

TEST_F(PciLineTest, ConfigureComposesSpidsUntilTheUserTypesOne) {
    MakeLine();
    ShowPages(false);
    // Made once the pages are up, so that the count covers the edits that follow.
    NoticeWindow main;
    Click(Control(0, IDC_SECOND_TERMINAL));
    EXPECT_EQ(1, main.notices) << "the second-terminal box is an edit";
    Type(Control(0, IDC_CFG_AREA1), "555");
    // The third digit fills the area field, which passes the focus on; the exchange and number
    // fields do the same in turn, up to the SPID.
    EXPECT_EQ(Control(0, IDC_CFG_EXCHANGE1), GetFocus()) << "a full area code moves on";
    Type(Control(0, IDC_CFG_EXCHANGE1), "123");
    Type(Control(0, IDC_CFG_NUMBER1), "4567");
    EXPECT_EQ(Control(0, IDC_CFG_SPID1), GetFocus());
    // National ISDN-1 is the type of a new line here: 555, 123 and 4567, followed by 0101.
    EXPECT_EQ("55512345670101", Text(Control(0, IDC_CFG_SPID1)));
    // One for the click and ten for the digits. The SPID that the page composes meanwhile adds
    // none.
    EXPECT_EQ(1 + 10, main.notices) << "one notice per typed digit";
    EXPECT_EQ(1, line->m_modified);

    // Typed by hand, a terminal's SPID is left alone, for either terminal.
    Type(Control(0, IDC_CFG_SPID1), "9");
    const std::string typed = Text(Control(0, IDC_CFG_SPID1));
    // The backspace changes the number, which would compose a new SPID had the user not typed in
    // that field.
    SendMessageA(Control(0, IDC_CFG_NUMBER1), WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(typed, Text(Control(0, IDC_CFG_SPID1)));
    // Typed before terminal 2 has a number, so its area code must not start a composed SPID
    // either.
    Type(Control(0, IDC_CFG_SPID2), "7");
    Type(Control(0, IDC_CFG_AREA2), "206");
    EXPECT_EQ("7", Text(Control(0, IDC_CFG_SPID2)));
}

TEST_F(PciLineTest, ConfigureSwitchSelectionRecomposesAndShowAllIsNoEdit) {
    MakeLine();
    line->m_allSwitchStyles = 0;
    ShowPages(false);
    NoticeWindow main;
    // North American types only, in a North American time zone.
    EXPECT_EQ((std::vector<std::string>{"AT&T 5ESS Custom", "National ISDN-1 (NI-1)",
                                        "Northern Telecom (Nortel) DMS 100 Custom"}),
              Items(Control(0, IDC_CFG_SWITCH)));
    Type(Control(0, IDC_CFG_AREA1), "555");
    Type(Control(0, IDC_CFG_EXCHANGE1), "123");
    Type(Control(0, IDC_CFG_NUMBER1), "4567");
    // Remembered so that the checks below count just the notices of the selection and of the
    // show-all box.
    int typed = main.notices;
    SelectInCombo(Control(0, IDC_CFG_SWITCH), "AT&T 5ESS Custom");
    // This type leaves the area code out: 01, then 1234567, then 0.
    EXPECT_EQ("0112345670", Text(Control(0, IDC_CFG_SPID1)));
    EXPECT_EQ(typed + 1, main.notices) << "a selection is an edit";
    Click(Control(0, IDC_SHOW_ALL));
    EXPECT_EQ(typed + 1, main.notices) << "showing all types is none";
    // The three types of the region and the three European ones.
    EXPECT_EQ(6u, Items(Control(0, IDC_CFG_SWITCH)).size());
    EXPECT_EQ("AT&T 5ESS Custom", Text(Control(0, IDC_CFG_SWITCH)));
    SelectInCombo(Control(0, IDC_CFG_SWITCH), "German National");
    EXPECT_TRUE(Visible(0, IDC_FULL_NUMBER1));
    EXPECT_FALSE(Visible(0, IDC_CFG_AREA1));
    // Back to the region's list: the European type is gone, the table's default is chosen.
    Click(Control(0, IDC_SHOW_ALL));
    EXPECT_EQ(3u, Items(Control(0, IDC_CFG_SWITCH)).size());
    EXPECT_EQ(table.GetDefaultName().operator const char*(), Text(Control(0, IDC_CFG_SWITCH)));
    // Leaving the page stores both the box, now clear again, and the default type that replaced
    // the European choice.
    ASSERT_TRUE(Page<CBRIConfigurePage>(0)->OnKillActive());
    EXPECT_EQ(0, line->m_allSwitchStyles);
    EXPECT_EQ(table.GetSwitchStyle(table.GetDefaultName()), line->m_switchStyle);
}

TEST_F(PciLineTest, AnUnknownSwitchCodeShowsAsOtherAndSavesAsZero) {
    MakeLine();
    line->m_switchStyle = 99;
    ShowPages(false);
    auto items = Items(Control(0, IDC_CFG_SWITCH));
    // "Other" is not among a known type's entries, as the region's list checked in the test above
    // shows; code 99 brings it in.
    EXPECT_NE(items.end(), std::find(items.begin(), items.end(), "Other"));
    EXPECT_EQ("Other", Text(Control(0, IDC_CFG_SWITCH)));
    ASSERT_TRUE(Page<CBRIConfigurePage>(0)->OnKillActive());
    EXPECT_EQ(0, line->m_switchStyle);
}

TEST_F(PciLineTest, ANonDigitIsRefusedWhereItWasTyped) {
    MakeLine();
    ShowPages(false);
    Type(Control(0, IDC_CFG_NUMBER1), "12");
    // The answer is queued before the key, because the message box is modal and the typing does
    // not return until it is closed.
    boxes.Answer(IDOK);
    Type(Control(0, IDC_CFG_NUMBER1), "x");
    ASSERT_EQ(1u, boxes.Seen().size());
    EXPECT_EQ("This field requires a numeric entry. ", boxes.Seen()[0].text);
    EXPECT_EQ("Error", boxes.Seen()[0].caption);
    EXPECT_EQ(std::vector<int>{IDOK}, boxes.Seen()[0].buttons);
    EXPECT_EQ("12", Text(Control(0, IDC_CFG_NUMBER1)));
    // The refused letter leaves the caret after the two digits, so typing can go on from there.
    EXPECT_EQ(2, Caret(Control(0, IDC_CFG_NUMBER1)));
    EXPECT_EQ(Control(0, IDC_CFG_NUMBER1), GetFocus());

    // A pasted text whose third character is a letter: the field is what it was before, the
    // caret at the letter's place as far as the text reaches.
    boxes.Answer(IDOK);
    Paste(Control(0, IDC_CFG_SPID2), "12a45");
    EXPECT_EQ(2u, boxes.Seen().size());
    // The field was empty before, so the two good digits in front of the letter are dropped too.
    EXPECT_EQ("", Text(Control(0, IDC_CFG_SPID2)));
    Paste(Control(0, IDC_CFG_SPID2), "9876");
    boxes.Answer(IDOK);
    Paste(Control(0, IDC_CFG_SPID2), "12a45");
    EXPECT_EQ("9876", Text(Control(0, IDC_CFG_SPID2)));
    // The letter stands at index 2 of the pasted text, and the restored "9876" is long enough for
    // the caret to go there.
    EXPECT_EQ(2, Caret(Control(0, IDC_CFG_SPID2)));
    // Characters above 127 are no digits either.
    boxes.Answer(IDOK);
    Paste(Control(0, IDC_FULL_NUMBER1), "1\xB2");
    // One box for the typed letter and three for the refused pastes; pasting "9876" raised none.
    EXPECT_EQ(4u, boxes.Seen().size());
    EXPECT_EQ("", Text(Control(0, IDC_FULL_NUMBER1)));
}

TEST_F(PciLineTest, ARefusedPageKeepsTheLineAndGivesTheFocusBack) {
    MakeLine();
    line->m_dn[0] = "5551234";
    ShowPages(false);
    // Longer than its limit, as only a program could put it there; the field's own check says so
    // at once, and leaving the page says so again.
    boxes.Answer(IDOK);
    // An edit control's length limit holds for typing and not for SetWindowText, so five
    // characters fit in here.
    SetWindowTextA(Control(0, IDC_CFG_AREA1), "12345");
    SetFocus(Control(0, IDC_CFG_SPID1));
    // A second answer, for the box that leaving the page raises; the first was used up by the
    // focus change.
    boxes.Answer(IDOK);
    // FALSE tells the sheet to stay on this page.
    EXPECT_FALSE(Page<CBRIConfigurePage>(0)->OnKillActive());
    ASSERT_EQ(2u, boxes.Seen().size());
    EXPECT_EQ("Please enter no more than 3 characters.", boxes.Seen()[1].text);
    EXPECT_STREQ("5551234", line->m_dn[0]);
    MSG msg;
    // The page posts this message to the sheet. Nothing has pumped messages since, so it is still
    // in the queue and can be taken out and examined.
    ASSERT_TRUE(PeekMessageA(&msg, sheet->sheet.m_hWnd, WM_PAGE_REFUSED, WM_PAGE_REFUSED, PM_REMOVE));
    // The control that has the focus then: the refusing field, which its check focused.
    EXPECT_EQ(reinterpret_cast<WPARAM>(Control(0, IDC_CFG_AREA1)), msg.wParam);
    EXPECT_EQ(0, msg.lParam);
}

TEST_F(PciLineTest, ActivationLoadsWhatChangedElsewhereWithoutMarkingTheLine) {
    MakeLine();
    ShowPages(false);
    // Moves to the third page, so that the line changes while the configure page is hidden.
    ASSERT_TRUE(sheet->sheet.SetActivePage(2));
    line->m_dn[0] = "3035550000";
    line->m_switchStyle = 8;
    ASSERT_TRUE(sheet->sheet.SetActivePage(0));
    EXPECT_EQ("303", Text(Control(0, IDC_CFG_AREA1)));
    EXPECT_EQ("Northern Telecom (Nortel) DMS 100 Custom", Text(Control(0, IDC_CFG_SWITCH)));
    // Loading sets the same controls that the user edits, and those changes must not count as
    // edits.
    EXPECT_EQ(0, line->m_modified);
}

// The install wizard's pages.
class PciInstallTest : public PciLineTest {
protected:
    void SetUp() override {
        // The base goes first: it sets install mode to 0, and the other order would undo the next
        // line.
        PciLineTest::SetUp();
        app.m_installMode = 1;
    }
};

TEST_F(PciInstallTest, SwitchPageListsTheRegionAndSavesTheChoice) {
    app.m_european = 1;
    MakeLine();
    ShowPages(true);
    HWND list = Control(0, IDC_SWITCH_LIST);
    EXPECT_EQ((std::vector<std::string>{"Euro ISDN (ETSI)", "French National", "German National"}),
              Items(list));
    EXPECT_EQ("Euro ISDN (ETSI)", Selected(list));
    EXPECT_TRUE(Visible(0, IDC_SHOW_ALL));
    // With nothing selected the show-all box changes nothing.
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    // The list stays at three entries although the box is now checked, which is why the next click
    // clears it again before a type is selected.
    Click(Control(0, IDC_SHOW_ALL));
    EXPECT_EQ(3u, Items(list).size());
    Click(Control(0, IDC_SHOW_ALL));  // off again
    SelectInList(list, "German National");
    Click(Control(0, IDC_SHOW_ALL));
    EXPECT_EQ(6u, Items(list).size());
    Click(Control(0, IDC_SHOW_ALL));
    EXPECT_EQ(3u, Items(list).size());
    EXPECT_EQ("German National", Selected(list)) << "a type of the region stays chosen";
    // PressButton posts its message, so the page changes only once the queue has been pumped.
    sheet->sheet.PressButton(PSBTN_NEXT);
    support::PumpPending();
    EXPECT_EQ(4, line->m_switchStyle);
    // The box was left clear, and that state is saved along with the type.
    EXPECT_EQ(0, line->m_allSwitchStyles);
}

TEST_F(PciInstallTest, PhoneNumbersShowWhatTheLineHoldsWhenFirstShown) {
    MakeLine();
    // Stored before the sheet exists: the second page must fetch these when Next first brings it
    // up.
    line->m_dn[0] = "2065551234";
    line->m_spid[0] = "20655512340101";
    ShowPages(true);
    sheet->sheet.PressButton(PSBTN_NEXT);
    support::PumpPending();
    EXPECT_EQ("206", Text(Control(1, IDC_PH_AREA1)));
    EXPECT_EQ("1234", Text(Control(1, IDC_PH_NUMBER1)));
    EXPECT_EQ("20655512340101", Text(Control(1, IDC_PH_SPID1)));
}

TEST_F(PciInstallTest, PhoneNumbersComposeTheSpidAndFinishChecksThem) {
    MakeLine();
    ShowPages(true);
    sheet->sheet.PressButton(PSBTN_NEXT);
    support::PumpPending();
    ASSERT_EQ(1, sheet->sheet.GetActiveIndex());
    // Incomplete: the check's message with the terminal's caption, and the wizard stays.
    Type(Control(1, IDC_PH_AREA1), "55");
    boxes.Answer(IDOK);
    sheet->sheet.PressButton(PSBTN_FINISH);
    support::PumpPending();
    ASSERT_EQ(1u, boxes.Seen().size());
    EXPECT_EQ("Logical Terminal #1", boxes.Seen()[0].caption);
    EXPECT_EQ("Phone number is incomplete", boxes.Seen()[0].text);
    EXPECT_TRUE(host.calls.empty());
    // The check comes before the save, so a refused finish leaves the line as it was.
    EXPECT_STREQ("", line->m_dn[0]) << "nothing saved";
    SetForegroundWindow(sheet->sheet.m_hWnd);  // back from the box, as the user is

    Type(Control(1, IDC_PH_AREA1), "5");
    EXPECT_EQ(Control(1, IDC_PH_EXCHANGE1), GetFocus()) << "a full area code moves on";
    EXPECT_EQ("5550101", Text(Control(1, IDC_PH_SPID1)));  // NI-1: no prefix, suffix 0101
    Type(Control(1, IDC_PH_EXCHANGE1), "123");
    Type(Control(1, IDC_PH_NUMBER1), "4567");
    // A hand-typed SPID stands until a digit of the number changes.
    SetFocus(Control(1, IDC_PH_SPID1));
    Paste(Control(1, IDC_PH_SPID1), "99");
    SendMessageA(Control(1, IDC_PH_NUMBER1), WM_CHAR, VK_BACK, 1);
    // The backspace and this digit turn 4567 into 4568, and the SPID is composed anew over the
    // pasted 99. The configure page differs here: it leaves a hand-typed SPID alone.
    Type(Control(1, IDC_PH_NUMBER1), "8");
    EXPECT_EQ("55512345680101", Text(Control(1, IDC_PH_SPID1)));
    // Terminal 2 is not checked while its box is clear.
    sheet->sheet.PressButton(PSBTN_FINISH);
    support::PumpPending();
    // Still the one box from the refused finish: the second attempt raised none.
    EXPECT_EQ(1u, boxes.Seen().size());
    // The changes are applied before the wizard finishes.
    EXPECT_EQ((std::vector<std::string>{"ApplyNow", "Finish"}), host.calls);
    EXPECT_STREQ("5551234568", line->m_dn[0]);
    EXPECT_STREQ("55512345680101", line->m_spid[0]);
    EXPECT_EQ(1, line->m_terminalCount);
}

TEST_F(PciInstallTest, SpidsFollowTheSwitchTypesRule) {
    struct Case {
        const char* switchType;
        const char* area;
        const char* exchange;
        const char* number;
        const char* spid;
    };
    // The last row has no digits at all and expects an empty SPID, not a bare 0101.
    const Case cases[] = {
        {"AT&T 5ESS Custom", "555", "123", "4567", "0112345670"},  // exchange and number only
        {"National ISDN-1 (NI-1)", "555", "123", "4567", "55512345670101"},
        {"National ISDN-1 (NI-1)", "", "", "", ""},
    };
    MakeLine();
    ShowPages(true);
    for (const auto& c : cases) {
        SelectInList(Control(0, IDC_SWITCH_LIST), c.switchType);
        // Changing pages saves the selected type to the line, and the phone page composes by the
        // type it finds there.
        ASSERT_TRUE(sheet->sheet.SetActivePage(1));
        // Digits of the case before are removed first, so that they do not mix with the new ones.
        for (UINT id : {IDC_PH_AREA1, IDC_PH_EXCHANGE1, IDC_PH_NUMBER1}) Paste(Control(1, id), "");
        Paste(Control(1, IDC_PH_AREA1), c.area);
        Paste(Control(1, IDC_PH_EXCHANGE1), c.exchange);
        Paste(Control(1, IDC_PH_NUMBER1), c.number);
        EXPECT_EQ(c.spid, Text(Control(1, IDC_PH_SPID1))) << c.switchType << " " << c.area;
        ASSERT_TRUE(sheet->sheet.SetActivePage(0));
    }
}

TEST_F(PciInstallTest, EuropeanNumbersNeedNoCheckAndKeepNoSpid) {
    app.m_european = 1;
    MakeLine();
    ShowPages(true);
    sheet->sheet.PressButton(PSBTN_NEXT);
    support::PumpPending();
    EXPECT_TRUE(Visible(1, IDC_FULL_NUMBER1));
    EXPECT_TRUE(Visible(1, IDC_SUBADDRESS_LABEL1));
    EXPECT_FALSE(Visible(1, IDC_PH_AREA1));
    EXPECT_FALSE(Visible(1, IDC_SPID_LABEL1));
    // Terminal 2 is switched on but gets no number; the finish below must still raise no box.
    Click(Control(1, IDC_SECOND_TERMINAL));
    Paste(Control(1, IDC_FULL_NUMBER1), "4930123456");
    Paste(Control(1, IDC_PH_SPID1), "12");
    sheet->sheet.PressButton(PSBTN_FINISH);
    support::PumpPending();
    EXPECT_TRUE(boxes.Seen().empty());
    EXPECT_EQ((std::vector<std::string>{"ApplyNow", "Finish"}), host.calls);
    EXPECT_STREQ("4930123456", line->m_dn[0]);
    // Under a European type the field with the SPID's identifier holds the sub-address, and is
    // saved as such.
    EXPECT_STREQ("12", line->m_subAddress[0]);
    EXPECT_STREQ("", line->m_spid[0]);
    EXPECT_EQ(2, line->m_terminalCount);
    EXPECT_EQ(2, line->m_switchStyle);
}

TEST_F(PciInstallTest, PcCardSwitchPageOffersNextOnlyOnceATypeIsChosen) {
    CBRISwitchPCMCIAPropertyPage page;
    // This page is used without a node or a line, so the test gives it the table itself.
    page.m_pSwitchTable = &table;
    sheet = std::make_unique<PageSheet>(true);
    ASSERT_TRUE(sheet->Show({&page}));
    HWND list = sheet->Control(&page, IDC_SWITCH_LIST);
    HWND next = GetDlgItem(sheet->sheet.m_hWnd, 0x3024);  // the wizard's Next button
    HWND back = GetDlgItem(sheet->sheet.m_hWnd, 0x3023);
    // Filling the list selects nothing, which is why Next is disabled until the selection below.
    page.FillSwitchList();
    EXPECT_FALSE(IsWindowEnabled(next));
    EXPECT_TRUE(IsWindowEnabled(back));
    SelectInList(list, "National ISDN-1 (NI-1)");
    EXPECT_TRUE(IsWindowEnabled(next));
    EXPECT_TRUE(IsWindowEnabled(back));
}

TEST_F(PciInstallTest, EveryFieldOfThePhonePageTakesDigitsOnly) {
    MakeLine();
    ShowPages(true);
    sheet->sheet.PressButton(PSBTN_NEXT);
    support::PumpPending();
    ASSERT_EQ(1, sheet->sheet.GetActiveIndex());
    // Switches terminal 2 on, since the list below includes its fields.
    Click(Control(1, IDC_SECOND_TERMINAL));
    const UINT kFields[] = {IDC_FULL_NUMBER2, IDC_FULL_NUMBER1, IDC_PH_SPID2,   IDC_PH_SPID1,
                            IDC_PH_EXCHANGE2, IDC_PH_EXCHANGE1, IDC_PH_NUMBER2, IDC_PH_NUMBER1,
                            IDC_PH_AREA2,     IDC_PH_AREA1};
    for (UINT id : kFields) {
        HWND field = Control(1, id);
        // One good digit first, so that both the text and the caret have a known state to return
        // to.
        Paste(field, "1");
        // The responder keeps the boxes of earlier rounds, so the check counts from here.
        const size_t before = boxes.Seen().size();
        boxes.Answer(IDOK);
        Type(field, "x");
        ASSERT_EQ(before + 1, boxes.Seen().size()) << id;
        const auto& box = boxes.Seen().back();
        EXPECT_EQ("This field requires a numeric entry. ", box.text) << id;
        EXPECT_EQ("Error", box.caption) << id;
        EXPECT_EQ(std::vector<int>{IDOK}, box.buttons) << id;
        EXPECT_EQ("1", Text(field)) << id;
        EXPECT_EQ(1, Caret(field)) << id;
        EXPECT_EQ(field, GetFocus()) << id;
    }
}

TEST_F(PciInstallTest, FinishChecksTheSecondTerminalUnderItsOwnCaption) {
    MakeLine();
    ShowPages(true);
    sheet->sheet.PressButton(PSBTN_NEXT);
    support::PumpPending();
    // Terminal 1 is complete, so the box that follows can only be about terminal 2.
    Type(Control(1, IDC_PH_AREA1), "555");
    Type(Control(1, IDC_PH_EXCHANGE1), "123");
    Type(Control(1, IDC_PH_NUMBER1), "4567");
    Click(Control(1, IDC_SECOND_TERMINAL));
    Type(Control(1, IDC_PH_AREA2), "55");
    boxes.Answer(IDOK);
    sheet->sheet.PressButton(PSBTN_FINISH);
    support::PumpPending();
    ASSERT_EQ(1u, boxes.Seen().size());
    EXPECT_EQ("Logical Terminal #2", boxes.Seen()[0].caption);
    EXPECT_EQ("Phone number is incomplete", boxes.Seen()[0].text);
    EXPECT_EQ(std::vector<int>{IDOK}, boxes.Seen()[0].buttons);
    EXPECT_TRUE(host.calls.empty()) << "neither applied nor finished";
    EXPECT_EQ(1, sheet->sheet.GetActiveIndex());
    // Terminal 1 passed its check, but its number is not saved while terminal 2 is refused.
    EXPECT_STREQ("", line->m_dn[0]) << "nothing saved";
}

TEST_F(PciInstallTest, SwitchPageDefaultsToButtonTwoAndOffersAllTypesOnlyWithBothRegions) {
    const struct {
        // A pointer to the member function that builds the row's table.
        void (CSwitchTypeMap::*build)();
        bool showAll;
        const char* what;
    } kTables[] = {
        {&CSwitchTypeMap::BuildFullTable, true, "both regions"},
        {&CSwitchTypeMap::BuildNorthAmericanTable, false, "North American only"},
        {&CSwitchTypeMap::BuildEuropeanTable, false, "European only"},
    };
    for (const auto& t : kTables) {
        CSwitchTypeMap own;  // a table is built once, as each adapter builds its own
        (own.*t.build)();
        MakeLine();
        // Replaces the fixture's table before the pages are shown. The line is deleted at the end
        // of the round, while this table still exists.
        line->SetSwitchTable(&own);
        ShowPages(true);
        EXPECT_EQ(t.showAll, Visible(0, IDC_SHOW_ALL)) << t.what;
        const LRESULT defId = SendMessageA(Page<CPropertyPage>(0)->m_hWnd, DM_GETDEFID, 0, 0);
        // The answer packs the default button's number in the low word and DC_HASDEFID in the high
        // one; IDCANCEL is button 2.
        EXPECT_EQ(MAKELRESULT(IDCANCEL, DC_HASDEFID), defId) << t.what;
        sheet.reset();
        delete line;
        line = nullptr;
    }
}

TEST_F(PciInstallTest, SwitchPageSavesTheShowAllBoxAndAnEmptyChoice) {
    const struct {
        bool showAll;
        const char* pick;  // null: nothing selected
        int switchStyle, allSwitchStyles;
    } kCases[] = {
        {true, "German National", 4, 1},
        {false, nullptr, 0, 0},  // no type chosen: the code no table holds
        {true, nullptr, 0, 1},
    };
    for (const auto& c : kCases) {
        MakeLine();
        ShowPages(true);
        HWND list = Control(0, IDC_SWITCH_LIST);
        // Clicked before the selection is cleared, because this page ignores the box for its list
        // while nothing is selected.
        if (c.showAll) Click(Control(0, IDC_SHOW_ALL));
        if (c.pick)
            SelectInList(list, c.pick);
        else
            SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        sheet->sheet.PressButton(PSBTN_NEXT);
        support::PumpPending();
        // Next moves on even when no type is selected; the style is then saved as 0.
        EXPECT_EQ(1, sheet->sheet.GetActiveIndex()) << c.switchStyle << c.showAll;
        EXPECT_EQ(c.switchStyle, line->m_switchStyle) << c.switchStyle << c.showAll;
        EXPECT_EQ(c.allSwitchStyles, line->m_allSwitchStyles) << c.switchStyle << c.showAll;
        sheet.reset();
        delete line;
        line = nullptr;
    }
}

TEST_F(PciLineTest, ATerminalsTypedSpidStaysWhileTheOtherTerminalsIsComposed) {
    const struct {
        UINT typedSpid, area, exchange, number, composedSpid;
    } kCases[] = {
        {IDC_CFG_SPID2, IDC_CFG_AREA1, IDC_CFG_EXCHANGE1, IDC_CFG_NUMBER1, IDC_CFG_SPID1},
        {IDC_CFG_SPID1, IDC_CFG_AREA2, IDC_CFG_EXCHANGE2, IDC_CFG_NUMBER2, IDC_CFG_SPID2},
    };
    for (const auto& c : kCases) {
        MakeLine();
        ShowPages(false);
        Click(Control(0, IDC_SECOND_TERMINAL));
        // Typed before the other terminal's number, so that composing has the chance to overwrite
        // it.
        Type(Control(0, c.typedSpid), "7");
        Type(Control(0, c.area), "555");
        Type(Control(0, c.exchange), "123");
        Type(Control(0, c.number), "4567");
        // Terminal 2 gets the same ending, 0101, as terminal 1.
        EXPECT_EQ("55512345670101", Text(Control(0, c.composedSpid))) << c.composedSpid;  // NI-1
        EXPECT_EQ("7", Text(Control(0, c.typedSpid))) << c.typedSpid;
        sheet.reset();
        delete line;
        line = nullptr;
    }
}

TEST_F(PciLineTest, AEuropeanSecondTerminalIsEnabledByItsBox) {
    const struct {
        int installMode;
        int page;
        // The phone page of install mode is at index 1 and the configure page at index 0; apart
        // from the field for the sub-address, the controls are the same.
        std::vector<UINT> controls;  // the second terminal's European controls
    } kPages[] = {
        {1, 1, {IDC_SUBADDRESS_LABEL2, IDC_FULL_NUMBER2, IDC_PH_SPID2, IDC_TELEPHONE2}},
        {0, 0, {IDC_SUBADDRESS_LABEL2, IDC_FULL_NUMBER2, IDC_CFG_SPID2, IDC_TELEPHONE2}},
    };
    app.m_european = 1;
    for (const auto& p : kPages) {
        // Set before MakeLine, as Init chooses the pages by it.
        app.m_installMode = p.installMode;
        MakeLine();
        // Needed for the second row: outside install mode a new line starts with style 5 even in
        // the European mode.
        line->m_switchStyle = 2;  // Euro ISDN
        ShowPages(p.installMode != 0);
        ASSERT_TRUE(sheet->sheet.SetActivePage(p.page));
        // The order counts: the first pass looks at the untouched page, where the box is clear,
        // and the second clicks it once.
        for (bool checked : {false, true}) {
            if (checked) Click(Control(p.page, IDC_SECOND_TERMINAL));
            for (UINT id : p.controls)
                EXPECT_EQ(checked, IsWindowEnabled(Control(p.page, id)) != FALSE) << p.page << " " << id;
        }
        sheet.reset();
        delete line;
        line = nullptr;
    }
}

}  // namespace
}  // namespace wizard_test
