// The main frame's tool bar and status bar as the program makes them: the buttons in their order
// with their gaps, the tool bar picture of 16 x 15 pixel buttons, and the five status panes with
// the trace pane 450 pixels wide.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfxRes.h"
#include "CStatusBar.h"
#include "FerrinTrcApp.h"
#include "MainFrame.h"
#include "MessagePump.h"
#include "TempFolder.h"

namespace {

class FrameBars : public testing::Test {
protected:
    void SetUp() override {
        theApp.m_pszProfileName = profile.c_str();
        ASSERT_TRUE(theApp.InitInstance());
        pMain = static_cast<CMainFrame*>(theApp.m_pMainWnd);
    }
    void TearDown() override {
        if (theApp.m_pMainWnd) theApp.m_pMainWnd->SendMessage(WM_CLOSE);
        support::PumpPending();
        theApp.ExitInstance();
    }
    support::TempFolder folder;
    std::string profile = folder.File("Lumaro.ini");
    CMainFrame* pMain = nullptr;
};

}  // namespace

TEST_F(FrameBars, ToolBarButtonsInTheirOrder) {
    // Open, Save, gap, Cut, Copy, Paste, gap, Print, About; 0 for a gap.
    const std::vector<int> kButtons = {57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664};
    CWnd* pBar = pMain->GetDescendantWindow(AFX_IDW_TOOLBAR, TRUE);
    ASSERT_NE(pBar, nullptr);
    std::vector<int> buttons;
    int images = 0;
    for (int i = 0; i < static_cast<int>(pBar->SendMessage(TB_BUTTONCOUNT)); ++i) {
        TBBUTTON button = {};
        ASSERT_TRUE(
            pBar->SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button)));
        bool gap = (button.fsStyle & TBSTYLE_SEP) != 0;
        buttons.push_back(gap ? 0 : button.idCommand);
        // Each button shows the next picture of the strip.
        if (!gap) {
            EXPECT_EQ(button.iBitmap, images++) << button.idCommand;
        }
    }
    EXPECT_EQ(buttons, kButtons);
    // The strip: one 16 x 15 picture per button.
    HRSRC found = FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(128), RT_BITMAP);
    ASSERT_NE(found, nullptr);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, found)));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->biWidth, 16 * images);
    EXPECT_EQ(header->biHeight, 15);
}

TEST_F(FrameBars, StatusBarPanes) {
    auto* pStatus = static_cast<CStatusBar*>(pMain->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE));
    ASSERT_NE(pStatus, nullptr);
    ASSERT_TRUE(pStatus->IsKindOf(RUNTIME_CLASS(CStatusBar)));
    // Messages, trace, Caps Lock, Num Lock, Scroll Lock.
    const UINT kPanes[] = {ID_SEPARATOR, ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                           ID_INDICATOR_SCRL};
    ASSERT_EQ(pStatus->GetCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pStatus->GetItemID(i), kPanes[i]) << "pane " << i;
    UINT nID = 0, nStyle = 0;
    int cxWidth = 0;
    pStatus->GetPaneInfo(1, nID, nStyle, cxWidth);
    EXPECT_EQ(cxWidth, 450);
    EXPECT_FALSE(nStyle & SBPS_STRETCH);
    // The control shows the trace pane at least that wide.
    int edges[5] = {};
    ASSERT_EQ(pStatus->SendMessage(SB_GETPARTS, 5, reinterpret_cast<LPARAM>(edges)), 5);
    EXPECT_GE(edges[1] - edges[0], 450);
}
