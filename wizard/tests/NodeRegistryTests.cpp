// A PCI line's round trip through its Configure page: read from the registry, shown, edited,
// saved into the line and written back, value by value.
#include <gtest/gtest.h>

#include <memory>

#include "BRIConfigurePage.h"
#include "BriPageNode.h"
#include "BriPci95LineConfig.h"
#include "HalvexBriCfgApp.h"
#include "MessageBoxResponder.h"
#include "PageTestHost.h"
#include "RegistryCheck.h"
#include "RegistrySandbox.h"
#include "SwitchTypeMap.h"
#include "TestAdapter.h"
#include "res/resource.h"

namespace wizard_test {
namespace {

// Carries values from a sandboxed registry into a line object, on to the page's controls and back
// again. A test must store its values before ReadLine, which reads them and then shows the pages.
// The line sits between page and registry: edits reach it when the page is left, and Write puts
// into the registry what the line holds at that moment. The application object is shared with
// other tests, so the fixture registers its adapter there and takes it out again.
const char* kNet = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";
const char* kTapi = "System\\CurrentControlSet\\Services\\Class\\Net\\0000\\TAPI";
const char* kTev = "System\\CurrentControlSet\\Services\\Class\\Tev\\0000";

class ConfigureRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sandbox.IsActive());
        table.BuildFullTable();
        WizardApp().m_installMode = 0;
        WizardApp().m_european = 0;
        WizardApp().m_adapters.Add(&adapter);
        // Only the key's existence matters here, so the handle is closed at once. The adapter's
        // own key is the parent of this one and gets no line of its own.
        RegCloseKey(CreateKeyForTest(HKEY_LOCAL_MACHINE, kTapi));
        RegCloseKey(CreateKeyForTest(HKEY_LOCAL_MACHINE, kTev));
    }
    void TearDown() override {
        // The sheet goes first, since its windows belong to pages that the line's nodes hand out.
        // The adapter is a member of the fixture, so its pointer must not stay in the
        // application's list.
        sheet.reset();
        delete line;
        WizardApp().m_adapters.RemoveAll();
    }
    // As the adapter makes a setup-mode line: Init, table, instance key, then the registry read.
    void ReadLine() {
        line = new CBriPci95LineConfig;
        line->Init(CreateKeyForTest(HKEY_LOCAL_MACHINE, kNet), 0, 0);
        line->SetSwitchTable(&table);
        line->SetInstanceKey("0000");
        ASSERT_TRUE(line->Read());
        std::vector<CPropertyPage*> pages;
        line->CollectPages(line->m_pageGroups.at(0), pages);
        sheet = std::make_unique<PageSheet>();
        // Shown after the read, so that the page loads the stored values.
        ASSERT_TRUE(sheet->Show(pages));
    }
    HWND Control(UINT id) {
        // Node 0 is the Configure page; its window exists only once ReadLine has shown the sheet.
        return GetDlgItem(line->m_pageNodes[0]->GetPage()->m_hWnd, static_cast<int>(id));
    }

    support::RegistrySandbox sandbox;
    support::MessageBoxResponder boxes;
    CSwitchTypeMap table;
    TestAdapter adapter{7};
    TestPageHost host;
    CBriPci95LineConfig* line = nullptr;
    std::unique_ptr<PageSheet> sheet;
};

TEST_F(ConfigureRoundTrip, UnchangedPageWritesTheSameValues) {
    // The full set that Write produces for two terminals. The comparison is exact, so a value left
    // out here would count as an extra one afterwards.
    const std::vector<Value> stored = {
        Sz("Line0.SwitchStyle", "8"),        Dword("AllSwitchStyles", 0),
        Sz("Line0.LogicalTerminals", "2"),   Sz("Line0.LTerm0.SPID", "20655512340100"),
        Sz("Line0.LTerm0.SubAddress", ""),   Sz("Line0.LTerm0.TEI", "127"),
        Sz("Line0.LTerm0.DN", "2065551234"), Sz("Line0.LTerm1.SPID", "5551235"),
        Sz("Line0.LTerm1.SubAddress", ""),   Sz("Line0.LTerm1.TEI", "127"),
        Sz("Line0.LTerm1.DN", "5551235")};
    PutValues(HKEY_LOCAL_MACHINE, kNet, stored);
    ReadLine();
    EXPECT_EQ("206", Text(Control(IDC_CFG_AREA1)));
    EXPECT_EQ("", Text(Control(IDC_CFG_AREA2)));
    EXPECT_EQ("5551235", Text(Control(IDC_FULL_NUMBER2)));
    // Moves the page's fields into the line. Without this step Write would return what Read had
    // stored, and the page would go untested.
    ASSERT_TRUE(line->m_pageNodes[0]->GetPage()->OnKillActive());
    EXPECT_EQ(0, line->m_modified);
    ASSERT_EQ(0, line->Write());
    ExpectExactValues(HKEY_LOCAL_MACHINE, kNet, stored);
}

TEST_F(ConfigureRoundTrip, EditedPageWritesTheEdit) {
    PutValues(
        HKEY_LOCAL_MACHINE, kNet,
        {Sz("Line0.SwitchStyle", "5"), Sz("Line0.LogicalTerminals", "2"), Sz("Line0.LTerm0.DN", "5551234"),
         Sz("Line0.LTerm0.SPID", "55512340101"), Sz("Line0.LTerm1.DN", "5559999")});
    ReadLine();
    NoticeWindow main;
    // The stored count of 2 leaves the box checked, so the click clears it.
    Click(Control(IDC_SECOND_TERMINAL));  // one terminal from now on
    SelectInCombo(Control(IDC_CFG_SWITCH), "AT&T 5ESS Custom");
    // This type's SPID is 01, the seven digits 5551234 and a final 0. The area code is no part of
    // it, so typing 303 next changes the number but not the SPID.
    EXPECT_EQ("0155512340", Text(Control(IDC_CFG_SPID1)));
    Type(Control(IDC_CFG_AREA1), "303");
    EXPECT_EQ(1, line->m_modified);
    // One for the box, one for the selection and three for the typed digits.
    EXPECT_EQ(5, main.notices);
    // Leaving the page saves it into the line, which has to happen before Write.
    ASSERT_TRUE(sheet->sheet.SetActivePage(1));
    ASSERT_EQ(0, line->Write());
    // Terminal 2's stored number is missing from this exact list, so writing one terminal must
    // also remove the old values of the other.
    ExpectExactValues(
        HKEY_LOCAL_MACHINE, kNet,
        {Sz("Line0.SwitchStyle", "7"), Dword("AllSwitchStyles", 0), Sz("Line0.LogicalTerminals", "1"),
         Sz("Line0.LTerm0.SPID", "0155512340"), Sz("Line0.LTerm0.SubAddress", ""),
         Sz("Line0.LTerm0.TEI", "127"), Sz("Line0.LTerm0.DN", "3035551234")});
    // The TAPI copy of terminal 1 has the same numbers.
    ExpectExactValues(HKEY_LOCAL_MACHINE, std::string(kTapi) + "\\Line0\\Channel0",
                      {Sz("SPID", "0155512340"), Sz("TEI", "127"), Sz("Phone", "3035551234"),
                       Sz("SubAddress", ""), Binary4("Properties", 0)});
}

}  // namespace
}  // namespace wizard_test
