// Message maps and the handle map, on plain windows made by CreateEx.
#include <gtest/gtest.h>

#include <vector>

#include "CWnd.h"

namespace {
// Checks how an object is tied to its window from creation to destruction, and how a message finds
// its handler through a derived and a base table. WindowFixture registers a bare window class and
// makes a new window for each test; the handlers note what they saw in members of the object, and
// the tests send messages and read those members. The messages are sent within one thread, so each
// handler has finished when SendMessage returns and no message loop is needed.
const char kClass[] = "FrameworkTestWindow";

void RegisterTestClass() {
    WNDCLASSA wc = {};
    // The class does default processing and nothing else, so any other effect in these tests comes
    // from the object's own tables.
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);  // fails harmlessly when already registered
}

class CBaseTestWnd : public CWnd {
public:
    std::vector<UINT> m_commands;
    int m_nBaseOnly = 0;
    LRESULT OnBaseOnly(WPARAM wParam, LPARAM) {
        // Adding wParam and returning 11 lets a test check the argument and the result of one
        // call.
        m_nBaseOnly += static_cast<int>(wParam);
        return 11;
    }
    // Returns 1 where the derived handler returns 2, so the result tells which table was used.
    LRESULT OnOverridden(WPARAM, LPARAM) { return 1; }
    void OnCommand100() { m_commands.push_back(100); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTestWnd, CWnd)
    ON_MESSAGE(WM_APP + 1, OnBaseOnly)
    ON_MESSAGE(WM_APP + 2, OnOverridden)
    ON_COMMAND(100, OnCommand100)
END_MESSAGE_MAP()

class CDerivedTestWnd : public CBaseTestWnd {
public:
    // What the object knew while its window was being created.
    bool m_bAttachedAtNcCreate = false;
    bool m_bAttachedAtCreate = false;
    bool m_bDestroyed = false;
    int m_nPostNcDestroy = 0;

    LRESULT OnNcCreate(WPARAM wParam, LPARAM lParam) {
        m_bAttachedAtNcCreate = m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this;
        // The result has to be passed back: FALSE from WM_NCCREATE would make the creation fail.
        return DefWindowProc(WM_NCCREATE, wParam, lParam);
    }
    int OnCreate(LPCREATESTRUCTA lpCreateStruct) {
        m_bAttachedAtCreate = FromHandlePermanent(m_hWnd) == this;
        return CWnd::OnCreate(lpCreateStruct);
    }
    void OnDestroy() { m_bDestroyed = true; }
    LRESULT OnOverridden(WPARAM, LPARAM) { return 2; }
    // Serves the command range and the button click alike, and records 200 whatever the id was.
    void OnRange() { m_commands.push_back(200); }
    // Counts and does not delete: the object is a member of the fixture, not on the heap.
    void PostNcDestroy() override { ++m_nPostNcDestroy; }
    DECLARE_MESSAGE_MAP()
};

// Searched before the base table, which is still consulted for what is not listed here, such as
// command 100.
BEGIN_MESSAGE_MAP(CDerivedTestWnd, CBaseTestWnd)
    ON_MESSAGE(WM_NCCREATE, OnNcCreate)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_APP + 2, OnOverridden)
    ON_COMMAND_RANGE(200, 210, OnRange)
    ON_BN_CLICKED(300, OnRange)
END_MESSAGE_MAP()

struct WindowFixture : testing::Test {
    void SetUp() override {
        RegisterTestClass();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // rely on having a window.
        ASSERT_TRUE(wnd.CreateEx(0, kClass, "test", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    }
    CDerivedTestWnd wnd;
};
}  // namespace

TEST_F(WindowFixture, IsAttachedWhileItsWindowIsBeingCreated) {
    EXPECT_TRUE(wnd.m_bAttachedAtNcCreate);
    EXPECT_TRUE(wnd.m_bAttachedAtCreate);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);
}

TEST_F(WindowFixture, IsDetachedWhenItsWindowIsDestroyed) {
    // Saved first, since destroying the window clears m_hWnd and the map has to be asked about the
    // old handle.
    HWND hWnd = wnd.m_hWnd;
    ASSERT_TRUE(wnd.DestroyWindow());
    EXPECT_TRUE(wnd.m_bDestroyed);
    EXPECT_EQ(wnd.m_nPostNcDestroy, 1);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST_F(WindowFixture, DispatchesThroughItsOwnAndItsBaseClassTable) {
    // The derived table's entry hides the base's for the same message.
    EXPECT_EQ(wnd.SendMessage(WM_APP + 2), 2);
    EXPECT_EQ(wnd.SendMessage(WM_APP + 1, 5), 11);
    EXPECT_EQ(wnd.m_nBaseOnly, 5);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0));
    // The high word of wParam is 0 for a menu and 1 for an accelerator, and both must reach
    // ON_COMMAND. With 205 inside 200 to 210 and 211 outside, the list becomes 100, 100, 200.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 1));  // an accelerator is a plain command
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(205, 0));
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(211, 0));  // outside the range: nobody
    std::vector<UINT> expected = {100, 100, 200};
    EXPECT_EQ(wnd.m_commands, expected);
}

TEST_F(WindowFixture, MatchesControlNotificationsByTheirCode) {
    // For a child window the menu argument carries the control id, here 300.
    HWND button = CreateWindowExA(0, "BUTTON", "b", WS_CHILD, 0, 0, 5, 5, wnd.m_hWnd,
                                  reinterpret_cast<HMENU>(300), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    // Same id but another notification code, so the click entry must not match.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(300, BN_DOUBLECLICKED), reinterpret_cast<LPARAM>(button));
    EXPECT_TRUE(wnd.m_commands.empty());
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(300, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    EXPECT_EQ(wnd.m_commands, std::vector<UINT>{200});
}

TEST_F(WindowFixture, LeavesUnmappedMessagesToTheWindowsOwnProcedure) {
    wnd.SetWindowText("changed by default processing");
    CString text;
    // Neither table lists the text messages, so the string makes the round trip through
    // DefWindowProcA.
    wnd.GetWindowText(text);
    EXPECT_STREQ(text, "changed by default processing");
}

TEST_F(WindowFixture, GivesWindowsFoundByHandleTemporaryObjects) {
    HWND child = CreateWindowExA(0, kClass, "child", WS_CHILD, 0, 0, 5, 5, wnd.m_hWnd,
                                 reinterpret_cast<HMENU>(7), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(child, nullptr);
    // The child was made without an object, so the lookup creates a temporary one for it.
    CWnd* found = wnd.GetDlgItem(7);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_hWnd, child);
    EXPECT_EQ(CWnd::FromHandlePermanent(child), nullptr);
    EXPECT_EQ(CWnd::FromHandle(child), found);  // the same object until the map is cleared
    EXPECT_EQ(found->GetParent(), &wnd);
    // Deletes the object behind found, which must not be used from here on.
    CWnd::DeleteTempMap();
    // A permanent object replaces the temporary one.
    CWnd attached;
    ASSERT_TRUE(attached.SubclassWindow(child));
    EXPECT_EQ(CWnd::FromHandle(child), &attached);
    // Gives the handle back and leaves the child window alive, so it is found once more without a
    // permanent object.
    EXPECT_EQ(attached.UnsubclassWindow(), child);
    EXPECT_EQ(CWnd::FromHandlePermanent(child), nullptr);
}
