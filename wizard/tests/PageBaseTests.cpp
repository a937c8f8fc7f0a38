// The frame that every page has: the first adapter's side picture, the looping animation of the
// shown page, and tool tips.
#include <gtest/gtest.h>

#include <windows.h>

#include <vfw.h>

#include <memory>

#include "BRIDiagnosticsPage.h"
#include "BRIProductInfoPage.h"
#include "CToolTipCtrl.h"
#include "HalvexBriCfgApp.h"
#include "MciWnd.h"
#include "MessagePump.h"
#include "PageTestHost.h"
#include "TempFolder.h"
#include "TestAdapter.h"
#include "res/resource.h"

namespace wizard_test {
namespace {

// Puts two real pages in one sheet, over two adapters with different pictures and model codes, and
// checks the frame the pages have in common. SetUp writes the movie to disk, gives its path and
// the adapters to the application object and then shows the sheet, so the pages find both in
// place. TearDown goes the other way and closes the sheet first. The helpers ask a page's MCI
// window directly, and a watched window class at the end follows the order in which an animation
// is closed.
class PageBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The animation as start-up writes it from the program's resource.
        HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(IDR_GLOBE_AVI), "AVI");
        ASSERT_NE(nullptr, found);
        const char* data = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
        animation = folder.File("GlobeTmp.avi");
        // The length is taken from the resource because a movie holds zero bytes, at which a plain
        // C string would end.
        ASSERT_TRUE(support::WriteFile(animation, std::string(data, SizeofResource(nullptr, found))));
        WizardApp().m_animationFile = animation.c_str();
        first.m_sidePicture = IDB_SIDE_ONDO_ST;
        second.m_sidePicture = IDB_SIDE_PCI_U;
        // The order matters: the tests expect the first entry's picture. The list holds pointers
        // to members of the fixture, so TearDown has to empty it before they go.
        WizardApp().m_adapters.Add(&first);
        WizardApp().m_adapters.Add(&second);
        sheet = std::make_unique<PageSheet>();
        ASSERT_TRUE(sheet->Show({&one, &two}));
    }
    void TearDown() override {
        // The windows go while the adapters, the path and the movie file still exist; the
        // temporary folder is a member and outlives this call.
        sheet.reset();
        WizardApp().m_adapters.RemoveAll();
        WizardApp().m_animationFile.Empty();
    }
    // With no buffer for the mode's name, the macro still returns the mode as a number.
    static LONG Mode(CHalvexPropertyPage& page) { return MCIWndGetMode(page.m_animation.m_hWnd, nullptr, 0); }
    static LONG Position(CHalvexPropertyPage& page) { return MCIWndGetPosition(page.m_animation.m_hWnd); }
    // The animation window reports that it stopped.
    static void Stopped(CHalvexPropertyPage& page) {
        MCIWndStop(page.m_animation.m_hWnd);
        // The notice is sent, not posted, so the page has already decided whether to restart the
        // movie when this helper returns.
        page.SendMessage(MCIWNDM_NOTIFYMODE, reinterpret_cast<WPARAM>(page.m_animation.m_hWnd),
                         MCI_MODE_STOP);
    }

    support::TempFolder folder;
    std::string animation;
    TestAdapter first{77}, second{25};
    TestPageHost host;
    CBRIDiagnosticsPage one;
    CBRIProductInfoPage two;
    // Declared after the pages, so that it is destroyed before the page objects it shows.
    std::unique_ptr<PageSheet> sheet;
};

TEST_F(PageBaseTest, EveryPageShowsTheFirstAdaptersPictureAndModel) {
    EXPECT_EQ(IDB_SIDE_ONDO_ST, one.m_bitmapId);
    // 77 is the code that the first adapter was constructed with; 25 here would mean that the page
    // took the second.
    EXPECT_EQ(77, one.m_modelCode);
    ASSERT_TRUE(sheet->sheet.SetActivePage(&two));
    EXPECT_EQ(IDB_SIDE_ONDO_ST, two.m_bitmapId);
    EXPECT_NE(0, SendDlgItemMessageA(two.m_hWnd, IDC_SIDE_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    // The animation lies over its placeholder.
    RECT place, movie;
    // Both rectangles are in screen coordinates and can be compared directly, whatever the
    // windows' parents are.
    GetWindowRect(GetDlgItem(two.m_hWnd, IDC_ANIMATION_PLACE), &place);
    GetWindowRect(two.m_animation.m_hWnd, &movie);
    EXPECT_TRUE(EqualRect(&place, &movie));
    // A device number other than 0 means that MCI opened the movie, not just that an empty window
    // exists.
    EXPECT_NE(0u, MCIWndGetDeviceID(two.m_animation.m_hWnd));
}

TEST_F(PageBaseTest, OnlyTheShownPageKeepsItsAnimationGoing) {
    EXPECT_EQ(MCI_MODE_PLAY, Mode(one));
    // The first page's movie must get to position 3 before the page is left. Otherwise the last
    // check, a position below 3, could not tell a restart from a movie that simply went on.
    ASSERT_TRUE(support::PumpUntil([&] { return Position(one) >= 3; }, 10000));
    ASSERT_TRUE(sheet->sheet.SetActivePage(&two));
    EXPECT_EQ(MCI_MODE_PLAY, Mode(two));
    // The hidden page's animation is not started again when it stops.
    Stopped(one);
    EXPECT_NE(MCI_MODE_PLAY, Mode(one));
    // The shown page's is.
    Stopped(two);
    EXPECT_EQ(MCI_MODE_PLAY, Mode(two));
    // Coming back starts the page's animation from its beginning.
    ASSERT_TRUE(sheet->sheet.SetActivePage(&one));
    EXPECT_EQ(MCI_MODE_PLAY, Mode(one));
    EXPECT_LT(Position(one), 3);
}

TEST_F(PageBaseTest, WithoutItsFileThePageHasNoAnimationAndNoMessage) {
    sheet.reset();
    WizardApp().m_animationFile = folder.File("missing.avi").c_str();
    CBRIDiagnosticsPage page;
    // Declared after the page, so the sheet is gone before the page is destroyed.
    PageSheet alone;
    ASSERT_TRUE(alone.Show({&page}));  // an unexpected box would fail the test
    EXPECT_NE(MCI_MODE_PLAY, Mode(page));
}

TEST_F(PageBaseTest, AToolTipShowsItsString) {
    HWND control = GetDlgItem(one.m_hWnd, IDC_DIAG_STATUS);
    // FromHandle may give a temporary object that MFC discards when idle, so the pointer is used
    // for adding and looking up within this test and not kept.
    CWnd* wrapper = CWnd::FromHandle(control);
    one.AddToolTip(wrapper, IDS_NUMERIC_ENTRY);
    one.ActivateToolTips();
    CString tip;
    one.m_pToolTip->GetText(tip, wrapper);
    // The space at the end is part of the string.
    EXPECT_STREQ("This field requires a numeric entry. ", tip);
}

// An animation window whose system procedure is watched: it gets each message after the
// object's own handling, and tells whether the device was still open when it saw WM_DESTROY.
class WatchedMciWnd : public CMciWnd {
public:
    static LRESULT CALLBACK System(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_DESTROY) {
            MCI_STATUS_PARMS status = {};
            status.dwItem = MCI_STATUS_MODE;
            // MCI answers 0 when the command succeeds, which for a status query means that the
            // device number is still valid.
            openAtSystemDestroy = mciSendCommandA(device, MCI_STATUS, MCI_STATUS_ITEM,
                                                  reinterpret_cast<DWORD_PTR>(&status)) == 0;
        }
        return CallWindowProcA(system, window, message, wParam, lParam);
    }
    static inline WNDPROC slot = nullptr, system = nullptr;
    static inline MCIDEVICEID device = 0;
    // Starts as true, so the test fails if WM_DESTROY does not reach the watched procedure.
    static inline bool openAtSystemDestroy = true;

protected:
    // MFC stores the window's previous procedure at this address and calls it through there after
    // the object's own handlers. A slot of the class's own lets the test put another procedure in
    // after creation.
    WNDPROC* GetSuperWndProcAddr() override { return &slot; }
};

TEST_F(PageBaseTest, TheAnimationClosesItsDeviceBeforeItsWindowGoes) {
    WatchedMciWnd movie;
    ASSERT_TRUE(movie.Create(&one, WS_CHILD | MCIWNDF_NOERRORDLG | MCIWNDF_NOMENU | MCIWNDF_NOPLAYBAR,
                             animation.c_str()));
    // The real procedure has to be saved before the slot is overwritten, or System would have
    // nothing of the control's to pass its messages on to.
    WatchedMciWnd::system = WatchedMciWnd::slot;
    WatchedMciWnd::slot = &WatchedMciWnd::System;
    // Read now, since a destroyed window can no longer be asked for its device.
    WatchedMciWnd::device = MCIWndGetDeviceID(movie.m_hWnd);
    ASSERT_NE(0u, WatchedMciWnd::device);
    movie.DestroyWindow();
    EXPECT_FALSE(WatchedMciWnd::openAtSystemDestroy) << "closed by the window object itself";
    MCI_STATUS_PARMS status = {};
    status.dwItem = MCI_STATUS_MODE;
    // The number is unknown to MCI afterwards: the device itself was closed, and did not stay open
    // without a window.
    EXPECT_EQ(static_cast<MCIERROR>(MCIERR_INVALID_DEVICE_ID),
              mciSendCommandA(WatchedMciWnd::device, MCI_STATUS, MCI_STATUS_ITEM,
                              reinterpret_cast<DWORD_PTR>(&status)));
}

}  // namespace
}  // namespace wizard_test
