/*
 * Checks a BRI line's configuration in memory and in a tree view, with no driver involved. The
 * plain cases fill a switch table, hand it to a line and read back defaults, SPIDs, switch names
 * and the pages of a group. The tree cases let BuildTree write page groups into a real control and
 * read the items back by window messages. The notice case puts its own window in the application's
 * main window pointer, which is shared by the whole process and so is cleared again before that
 * window goes.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "BriLineConfig.h"
#include "BriLineSettings.h"
#include "BriPageNode.h"
#include "BriPci95LineConfig.h"
#include "CTreeCtrl.h"
#include "HalvexBriCfgApp.h"
#include "SwitchTypeMap.h"

namespace {

// The least a page node needs to be concrete: a name, which the tree shows, and an empty report.
class NamedNode : public CBriPageNode {
public:
    explicit NamedNode(const char* name) : CBriPageNode(name) {}
    void WriteReport(std::ostream&, int) override {}
    // The node's own address serves as a distinct page pointer, good for comparing only. There is
    // no page object behind it, so it must never be dereferenced.
    CPropertyPage* GetPage() override { return reinterpret_cast<CPropertyPage*>(this); }
};

TEST(LineConfig, NewLineDefaults) {
    CSwitchTypeMap full, northAmerican;
    full.BuildFullTable();
    northAmerican.BuildNorthAmericanTable();
    // The defaults have to hold with either table, so code 5 must have its name in the North
    // American one as well.
    for (CSwitchTypeMap* table : {&full, &northAmerican}) {
        CBriPci95LineConfig line;
        line.SetSwitchTable(table);
        EXPECT_EQ(5, line.m_switchStyle);
        EXPECT_EQ(2, line.m_terminalCount);
        EXPECT_EQ(127, line.m_tei[0]);
        EXPECT_EQ(127, line.m_tei[1]);
        EXPECT_TRUE(line.m_dn[0].IsEmpty() && line.m_dn[1].IsEmpty());
        EXPECT_STREQ("National ISDN-1 (NI-1)", line.GetSwitchStyleName());
        // The stored values start equal to the current ones.
        EXPECT_EQ(5, line.m_storedSwitchStyle);
        EXPECT_EQ(2, line.m_storedTerminalCount);
    }
}

// Only the first number is set, so the second SPID shows what each switch type adds by itself.
// Code 7 puts 01 before and 0 after the number: 01 + 5551234 + 0 gives 0155512340, and an empty
// number gives 010. Code 5 appends 0101, code 8 appends 01, and codes 2 and 6 use the number
// alone.
TEST(LineConfig, BuildSpidsFollowsTheSwitchType) {
    CSwitchTypeMap table;
    table.BuildFullTable();
    const struct { int code; const char* spid1; const char* spid2; } cases[] = {
        {7, "0155512340", "010"}, {5, "55512340101", "0101"}, {8, "555123401", "01"},
        {2, "5551234", ""},       {6, "5551234", ""},
    };
    for (const auto& c : cases) {
        CBriLineConfig line;
        line.SetSwitchTable(&table);
        line.m_switchStyle = c.code;
        line.m_terminalCount = 1;  // both terminals are composed all the same
        line.m_dn[0] = "5551234";
        line.BuildSpids();
        EXPECT_STREQ(c.spid1, line.m_spid[0]) << c.code;
        EXPECT_STREQ(c.spid2, line.m_spid[1]) << c.code;
    }
}

TEST(LineConfig, UnknownSwitchNameGivesCodeZero) {
    CSwitchTypeMap table;
    table.BuildFullTable();
    CBriLineConfig line;
    line.SetSwitchTable(&table);
    // A known name first sets 7, so the 0 after the unknown name is seen to replace the earlier
    // code and not merely to be left over.
    line.SetSwitchStyleByName("AT&T 5ESS Custom");
    EXPECT_EQ(7, line.m_switchStyle);
    line.SetSwitchStyleByName("Swiss National");
    EXPECT_EQ(0, line.m_switchStyle);
    EXPECT_STREQ("Other", line.GetSwitchStyleName());
}

TEST(LineConfig, CollectPagesTakesTheGroupsRange) {
    CBriLineConfig line;
    for (const char* name : {"Line 1", "Diagnostics", "Product Information", "Extra"})
        line.m_pageNodes.push_back(new NamedNode(name));
    // The null entry shows that CollectPages empties the vector first: the inclusive range 0 to 2
    // gives 3 pages, not 4. The second call likewise leaves just page 3.
    std::vector<CPropertyPage*> pages = {nullptr};
    line.CollectPages(PageGroup::Make(0, 2, 0, 0), pages);
    ASSERT_EQ(3u, pages.size());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(line.m_pageNodes[i]->GetPage(), pages[i]);
    line.CollectPages(PageGroup::Make(3, 3, 0, 0), pages);
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ(line.m_pageNodes[3]->GetPage(), pages[0]);
}

TEST(LineConfig, PageGroupLocationHalvesAreSigned) {
    // From the low end, byte 01 is the first page, 02 the last, and F7 holds the adapter in its
    // high half and the line in its low half. Each half is a signed 4-bit number, so F reads as -1
    // and 7 stays 7.
    PageGroup group = PageGroup::FromValue(0x00F70201);
    EXPECT_EQ(1, group.firstPage);
    EXPECT_EQ(2, group.lastPage);
    EXPECT_EQ(-1, group.AdapterIndex());
    EXPECT_EQ(7, group.LineIndex());
    EXPECT_FALSE(group.IsAdapterItem());
    // A line half of F marks an adapter's own item; an adapter half of F, as in the value above,
    // does not.
    EXPECT_TRUE(PageGroup::Make(0, 0, 2, 0xF).IsAdapterItem());
    EXPECT_EQ(0x00F70201u, group.Value());
}

// Gives each test a real tree view with one item, which BuildTree is to relabel, and a line with
// three named pages. The tests add the page groups themselves.
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tree view class has to be registered before the window is created, or
        // CreateWindowExA fails.
        INITCOMMONCONTROLSEX init = {sizeof init, ICC_TREEVIEW_CLASSES};
        InitCommonControlsEx(&init);
        HWND window = CreateWindowExA(0, WC_TREEVIEWA, "", WS_OVERLAPPEDWINDOW | TVS_HASBUTTONS, 0, 0,
                                      200, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, window);
        ASSERT_TRUE(tree.Attach(window));
        item = tree.InsertItem("placeholder");
        ASSERT_NE(nullptr, item);
        for (const char* name : {"Line 1", "Diagnostics", "Product Information"})
            line.m_pageNodes.push_back(new NamedNode(name));
    }
    void TearDown() override {
        // Detached first, so that the wrapper no longer refers to the window being destroyed. The
        // handle is null if SetUp stopped before attaching, and TearDown runs even then.
        if (HWND window = tree.Detach()) DestroyWindow(window);
    }

    // Reads an item's text and, if asked, its item data straight from the control. The buffer is
    // zeroed, so a failed query gives an empty text; longer labels are cut at 63 characters.
    CString Text(HTREEITEM it, LPARAM* lParam = nullptr) {
        char text[64] = {};
        TVITEMA tvi = {};
        tvi.mask = TVIF_TEXT | TVIF_PARAM;
        tvi.hItem = it;
        tvi.pszText = text;
        tvi.cchTextMax = sizeof text;
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvi));
        if (lParam) *lParam = tvi.lParam;
        return text;
    }
    // Counts direct children only, not deeper levels.
    int Children() {
        int count = 0;
        for (HTREEITEM c = TreeView_GetChild(tree, item); c; c = TreeView_GetNextSibling(tree, c)) ++count;
        return count;
    }

    CTreeCtrl tree;
    HTREEITEM item = nullptr;
    CBriLineConfig line;
};

TEST_F(TreeTest, OneGroupGivesAnItemWithoutChildren) {
    line.m_pageGroups.push_back(PageGroup::Make(0, 2, 1, 0));
    line.BuildTree(tree, item);
    LPARAM lParam = 0;
    EXPECT_STREQ("Line 1", Text(item, &lParam));
    EXPECT_EQ(PageGroup::Make(0, 2, 1, 0).Value(), static_cast<uint32_t>(lParam));
    EXPECT_EQ(0, Children());
    EXPECT_EQ(item, line.m_treeItem);
}

// Of three groups the first stays on the item and the other two become children, in group order.
// If the second BuildTree did not remove the earlier children, there would be 4.
TEST_F(TreeTest, RebuildingKeepsOneSetOfChildren) {
    line.m_pageGroups = {PageGroup::Make(0, 0, 0, 0), PageGroup::Make(1, 1, 0, 0), PageGroup::Make(2, 2, 0, 0)};
    line.BuildTree(tree, item);
    line.BuildTree(tree, item);
    ASSERT_EQ(2, Children());
    ASSERT_EQ(2u, line.m_childItems.size());
    LPARAM lParam = 0;
    EXPECT_STREQ("Diagnostics", Text(line.m_childItems[0], &lParam));
    EXPECT_EQ(PageGroup::Make(1, 1, 0, 0).Value(), static_cast<uint32_t>(lParam));
    EXPECT_STREQ("Product Information", Text(line.m_childItems[1]));
    EXPECT_TRUE(TreeView_GetItemState(tree, item, TVIS_EXPANDED) & TVIS_EXPANDED);
}

// The main window's view of SetModified: the notice arrives before SetModified returns.
struct Notices {
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_USER + 1001) {
            // Reads the flag while the notice is being delivered, not after SetModified has
            // returned.
            seen.push_back({wParam, lParam, line->m_modified});
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    struct Seen { WPARAM wParam; LPARAM lParam; int modifiedThen; };
    // Static, because a window procedure gets no object of its own; the test must set the line
    // before a notice can arrive.
    static inline std::vector<Seen> seen;
    static inline CBriLineConfig* line = nullptr;
};

TEST(LineConfig, SetModifiedTellsTheMainWindowSynchronously) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Notices::Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "WizardTestMain";
    RegisterClassA(&wc);
    HWND main = CreateWindowExA(0, "WizardTestMain", "", 0, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(nullptr, main);
    CBriLineConfig line;
    Notices::line = &line;

    line.SetModified();  // no main window: nothing to tell
    EXPECT_TRUE(Notices::seen.empty());
    CWnd mainWnd;
    ASSERT_TRUE(mainWnd.Attach(main));
    WizardApp().m_pMainWnd = &mainWnd;
    line.SetModified();
    // Cleared before the window is destroyed and the local wrapper ends, since the application
    // object outlives both.
    WizardApp().m_pMainWnd = nullptr;
    DestroyWindow(mainWnd.Detach());
    // No message loop runs in this test, so a posted notice would never reach Proc; one entry
    // means that it was sent directly.
    ASSERT_EQ(1u, Notices::seen.size());
    EXPECT_EQ(1u, Notices::seen[0].wParam);
    EXPECT_EQ(0, Notices::seen[0].lParam);
    EXPECT_EQ(1, Notices::seen[0].modifiedThen);
}

// Source and target differ in each field checked. The properties and the apply-now mark are 1 in
// the source but stay 0 in the target, so CopyFrom leaves them out as it does the name.
TEST(LineSettings, CopyFromKeepsNameAndClearsTheDeletedMark) {
    CBriLineSettings source, target;
    source.m_name = "Home";
    source.m_dn[1] = "5551234";
    source.m_spid[0] = "01";
    source.m_subAddress[0] = "9";
    source.m_switchStyle = 8;
    source.m_terminalCount = 1;
    source.m_tei[1] = 64;
    source.m_properties[1] = 1;
    source.m_applyNow = 1;
    target.m_name = "My Office";
    target.m_deleted = 1;
    target.CopyFrom(source);
    EXPECT_STREQ("My Office", target.m_name);
    EXPECT_EQ(0, target.m_deleted);
    EXPECT_STREQ("5551234", target.m_dn[1]);
    EXPECT_STREQ("01", target.m_spid[0]);
    EXPECT_STREQ("9", target.m_subAddress[0]);
    EXPECT_EQ(8, target.m_switchStyle);
    EXPECT_EQ(1, target.m_terminalCount);
    EXPECT_EQ(64, target.m_tei[1]);
    EXPECT_EQ(0, target.m_properties[1]);
    EXPECT_EQ(0, target.m_applyNow);
}

}  // namespace
