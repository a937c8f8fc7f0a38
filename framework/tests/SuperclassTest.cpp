// A class over a system window class: the MCI window made by MCIWndCreate, attached while it is
// made through the window-creation hook, keeping the class's procedure in one slot for all its
// windows.
#include <gtest/gtest.h>

#include "CWnd.h"

#include <vfw.h>

namespace {
class CTestMciWnd : public CWnd {
public:
    int m_nDeviceQueries = 0;

    BOOL Create(CWnd* pParent, DWORD dwStyle, const char* lpszFile) {
        HookWindowCreate(this);
        HWND hWnd = MCIWndCreateA(pParent ? pParent->m_hWnd : nullptr, GetModuleHandleA(nullptr), dwStyle, lpszFile);
        if (!UnhookWindowCreate()) PostNcDestroy();
        return hWnd != nullptr && hWnd == m_hWnd;
    }
    static WNDPROC s_pfnSuper;

protected:
    WNDPROC* GetSuperWndProcAddr() override { return &s_pfnSuper; }
    LRESULT OnGetDeviceId(WPARAM, LPARAM) {
        ++m_nDeviceQueries;
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};
WNDPROC CTestMciWnd::s_pfnSuper = nullptr;

BEGIN_MESSAGE_MAP(CTestMciWnd, CWnd)
    ON_MESSAGE(MCIWNDM_GETDEVICEID, OnGetDeviceId)
END_MESSAGE_MAP()
}  // namespace

TEST(Superclass, AttachesTheSystemWindowAndKeepsItsProcedureOnce) {
    CTestMciWnd first, second;
    const DWORD style = WS_POPUP | MCIWNDF_NOERRORDLG | MCIWNDF_NOMENU | MCIWNDF_NOPLAYBAR;
    ASSERT_TRUE(first.Create(nullptr, style, ""));
    EXPECT_EQ(CWnd::FromHandlePermanent(first.m_hWnd), &first);
    WNDPROC classProc = CTestMciWnd::s_pfnSuper;
    ASSERT_NE(classProc, nullptr);
    EXPECT_NE(classProc, &CWnd::AfxWndProc);
    ASSERT_TRUE(second.Create(nullptr, style, ""));
    EXPECT_EQ(CTestMciWnd::s_pfnSuper, classProc);
    // Its messages go through the object's map, and on to the system window's own procedure,
    // which knows the window's styles.
    const LRESULT mciStyles = MCIWNDF_NOERRORDLG | MCIWNDF_NOMENU | MCIWNDF_NOPLAYBAR;
    first.SendMessage(MCIWNDM_GETDEVICEID);
    EXPECT_EQ(first.m_nDeviceQueries, 1);
    EXPECT_EQ(first.SendMessage(MCIWNDM_GETSTYLES) & 0xFFFF, mciStyles);
    HWND hWnd = first.m_hWnd;
    first.DestroyWindow();
    EXPECT_EQ(first.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(hWnd));
    // The other window still works through the shared slot.
    second.SendMessage(MCIWNDM_GETDEVICEID);
    EXPECT_EQ(second.m_nDeviceQueries, 1);
    EXPECT_EQ(second.SendMessage(MCIWNDM_GETSTYLES) & 0xFFFF, mciStyles);
    second.DestroyWindow();
}
