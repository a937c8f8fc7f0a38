// The viewer's own application in this process over the running driver, for the cases that drive
// its windows as a user does: commands through the main frame, the menus' and the tool bar's
// states as the user sees them, the statistics windows on the screen, File New's choice.
#pragma once
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildFrame.h"
#include "DriverClient.h"
#include "FerrinTrcApp.h"
#include "FerrinTrcDoc.h"
#include "MainFrame.h"
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "TempFolder.h"

class ViewerFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0u, driver.OpenDevice()) << "the driver zavuderez is not running";
        ASSERT_EQ(0u, driver.Reset());
        GetCurrentDirectoryA(MAX_PATH, m_szDirectory);
        SetCurrentDirectoryA(folder.Path().c_str());
        theApp.m_pszProfileName = profile.c_str();
        ASSERT_TRUE(theApp.InitInstance());
        pMain = static_cast<CMainFrame*>(theApp.m_pMainWnd);
        support::PumpPending();
    }
    void TearDown() override {
        if (theApp.m_pMainWnd) theApp.m_pMainWnd->SendMessage(WM_CLOSE);
        support::PumpPending();
        theApp.ExitInstance();
        SetCurrentDirectoryA(m_szDirectory);
    }
    void Command(UINT nId) { pMain->SendMessage(WM_COMMAND, MAKEWPARAM(nId, 0), 0); }
    CFerrinTrcDoc* ActiveDevice() const {
        CMDIChildWnd* pChild = pMain->MDIGetActive();
        CDocument* pDoc = pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
        return pDoc != nullptr && pDoc->IsKindOf(RUNTIME_CLASS(CFerrinTrcDoc))
                   ? static_cast<CFerrinTrcDoc*>(pDoc)
                   : nullptr;
    }
    // Open Adapter, as the menu does.
    CFerrinTrcDoc* OpenAdapter() {
        Command(ID_FILE_OPEN);
        return ActiveDevice();
    }

    // A command's item as the user sees it: in the menu bar after its menu was opened, or on the
    // tool bar after the program's idle time.
    enum ItemState { kAbsent, kDisabled, kEnabled, kChecked };
    ItemState MenuItem(UINT nId) const {
        HMENU hBar = ::GetMenu(pMain->m_hWnd);
        for (int i = 0; i < ::GetMenuItemCount(hBar); ++i) {
            if (HMENU hPopup = ::GetSubMenu(hBar, i))
                pMain->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), MAKELPARAM(i, FALSE));
        }
        const UINT nState = ::GetMenuState(hBar, nId, MF_BYCOMMAND);
        if (nState == static_cast<UINT>(-1)) return kAbsent;
        if (nState & (MF_GRAYED | MF_DISABLED)) return kDisabled;
        return (nState & MF_CHECKED) ? kChecked : kEnabled;
    }
    ItemState ToolBarButton(UINT nId) const {
        theApp.OnIdle(0);
        CWnd* pBar = pMain->GetDescendantWindow(AFX_IDW_TOOLBAR, TRUE);
        if (pBar == nullptr || pBar->SendMessage(TB_COMMANDTOINDEX, nId) < 0) return kAbsent;
        return pBar->SendMessage(TB_ISBUTTONENABLED, nId) ? kEnabled : kDisabled;
    }

    // The statistics windows on the screen: the visible document windows of the statistics
    // template's frame class, latest first.
    std::vector<CMDIChildWnd*> StatisticsWindows() const {
        std::vector<CMDIChildWnd*> windows;
        for (HWND h = ::GetWindow(pMain->m_hWndMDIClient, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
            CWnd* pWnd = CWnd::FromHandlePermanent(h);
            if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CChildFrame)) && ::IsWindowVisible(h))
                windows.push_back(static_cast<CMDIChildWnd*>(pWnd));
        }
        return windows;
    }
    // The window's close box, as a click on it ends up.
    static void CloseBox(CWnd* pWnd) { pWnd->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }

    // File New: the choice among the templates answered with this entry (-1: Cancel); the
    // entries it offered.
    std::vector<std::string> FileNew(int nEntry);

    // The trace messages the driver was sent after request `after`: their opcodes and links.
    struct Sent {
        uint32_t opcode;
        int link;
        bool operator==(const Sent& o) const { return opcode == o.opcode && link == o.link; }
    };
    std::vector<Sent> SentSince(uint32_t nAfter);
    uint32_t RequestsSoFar() { return driver.Log().total; }

    support::TempFolder folder;
    std::string profile = folder.File("Lumaro.ini");
    driver_test::DriverClient driver;
    support::MessageBoxResponder boxes;
    CMainFrame* pMain = nullptr;
    char m_szDirectory[MAX_PATH] = {};
};
