// The views beside the document list: a form view made from its dialog template, a scroll view's
// bars and positions, a tree view's reflected notifications, and a mini frame's window.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "CCreateContext.h"
#include "CDataExchange.h"
#include "CDocument.h"
#include "CFormView.h"
#include "CMiniFrameWnd.h"
#include "CScrollView.h"
#include "CTreeView.h"
#include "MessagePump.h"
#include "resource.h"

namespace {
class CViewsDoc : public CDocument {};

class CTestForm : public CFormView {
public:
    CTestForm() : CFormView(IDD_TEST_FORM) {}
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_FORM_EDIT, m_strText); }
    void OnPress() { ++m_nPressed; }
    CString m_strText = "from the member";
    int m_nPressed = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestForm, CFormView)
    ON_BN_CLICKED(IDC_FORM_BUTTON, OnPress)
END_MESSAGE_MAP()

class CTestScroll : public CScrollView {
public:
    void OnDraw(CDC*) override {}
};

class CTestTree : public CTreeView {
public:
    void OnDraw(CDC*) override {}
    void OnSelchanged(NMHDR* pNMHDR, LRESULT* pResult) {
        m_selected.push_back(reinterpret_cast<NMTREEVIEWA*>(pNMHDR)->itemNew.lParam);
        *pResult = 0;
    }
    std::vector<LPARAM> m_selected;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestTree, CTreeView)
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDA, OnSelchanged)
END_MESSAGE_MAP()

// A top-level window that holds the views under test.
class ViewsFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.CreateEx(0, "STATIC", "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        doc.m_bAutoDelete = FALSE;  // on the stack
        context.m_pCurrentDoc = &doc;
    }
    void TearDown() override {
        if (host.m_hWnd) host.DestroyWindow();
        support::PumpPending();
    }
    CWnd host;
    CViewsDoc doc;
    CCreateContext context;
};
}  // namespace

TEST_F(ViewsFixture, FormViewIsItsTemplatesDialogAndScrollsOverIt) {
    auto* pForm = new CTestForm;
    ASSERT_TRUE(pForm->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, {0, 0, 300, 120}, &host, 7, &context));
    EXPECT_EQ(pForm->GetDocument(), &doc);
    EXPECT_EQ(GetDlgCtrlID(pForm->m_hWnd), 7);
    pForm->OnInitialUpdate();
    char text[64] = "";
    GetDlgItemTextA(pForm->m_hWnd, IDC_FORM_EDIT, text, sizeof text);
    EXPECT_STREQ(text, "from the member");
    // The button's click reaches the form's own map.
    pForm->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FORM_BUTTON, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(pForm->m_hWnd, IDC_FORM_BUTTON)));
    EXPECT_EQ(pForm->m_nPressed, 1);
    // 300 dialog units are higher than 120 pixels: a vertical bar over the template's height.
    EXPECT_NE(pForm->GetStyle() & WS_VSCROLL, 0u);
    SCROLLINFO info = {sizeof info, SIF_RANGE, 0, 0, 0, 0, 0};
    GetScrollInfo(pForm->m_hWnd, SB_VERT, &info);
    EXPECT_EQ(info.nMax + 1, pForm->GetTotalSize().cy);
    // Scrolled to the end, the button at the template's bottom comes into the window.
    pForm->SendMessage(WM_VSCROLL, SB_BOTTOM);
    RECT button, form;
    GetWindowRect(GetDlgItem(pForm->m_hWnd, IDC_FORM_BUTTON), &button);
    GetWindowRect(pForm->m_hWnd, &form);
    EXPECT_LT(button.bottom, form.bottom);
}

TEST_F(ViewsFixture, ScrollViewShowsBarsOnlyForAnAreaLargerThanItsWindow) {
    auto* pView = new CTestScroll;
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, {0, 0, 200, 100}, &host, 8, &context));
    pView->SetScrollSizes(MM_TEXT, {150, 1000}, CScrollView::sizeDefault, {10, 25});
    RECT client;
    GetClientRect(pView->m_hWnd, &client);
    EXPECT_NE(pView->GetStyle() & WS_VSCROLL, 0u);
    EXPECT_EQ(pView->GetStyle() & WS_HSCROLL, 0u);
    SCROLLINFO info = {sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(pView->m_hWnd, SB_VERT, &info);
    EXPECT_EQ(info.nMax, 999);
    EXPECT_EQ(static_cast<int>(info.nPage), client.bottom);
    // A line down moves by the line size, a page by the window, the end stops at the last page.
    pView->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(pView->GetScrollPosition().y, 25);
    pView->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(pView->GetScrollPosition().y, 25 + client.bottom);
    pView->SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(pView->GetScrollPosition().y, 1000 - client.bottom);
    // An area that fits: no bars, back at the origin.
    pView->SetScrollSizes(MM_TEXT, {100, 50});
    EXPECT_EQ(pView->GetStyle() & (WS_VSCROLL | WS_HSCROLL), 0u);
    EXPECT_EQ(pView->GetScrollPosition().y, 0);
}

TEST_F(ViewsFixture, TreeViewTakesItsReflectedNotifications) {
    auto* pView = new CTestTree;
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, {0, 0, 200, 200}, &host, 9, &context));
    CTreeCtrl& tree = pView->GetTreeCtrl();
    HTREEITEM hTop = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "Top: one", 0, 0, 0, 0, 42, TVI_ROOT, TVI_LAST);
    HTREEITEM hChild = tree.InsertItem("Child", hTop);
    EXPECT_STREQ(tree.GetItemText(hTop), "Top: one");
    EXPECT_EQ(tree.GetItemData(hTop), 42u);
    EXPECT_EQ(tree.GetParentItem(hChild), hTop);
    EXPECT_EQ(tree.GetCount(), 2u);
    tree.SelectItem(hTop);
    EXPECT_EQ(tree.GetSelectedItem(), hTop);
    EXPECT_NE(tree.GetItemState(hTop, TVIS_SELECTED), 0u);
    ASSERT_EQ(pView->m_selected.size(), 1u);
    EXPECT_EQ(pView->m_selected[0], 42);
    tree.DeleteAllItems();
    EXPECT_EQ(tree.GetCount(), 0u);
}

TEST_F(ViewsFixture, MiniFrameIsAToolWindowOwnedByItsParent) {
    auto* pFrame = new CMiniFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "Mini", WS_POPUP | WS_CAPTION | WS_SYSMENU, {10, 10, 210, 110}, &host));
    EXPECT_NE(pFrame->GetExStyle() & WS_EX_TOOLWINDOW, 0u);
    EXPECT_EQ(GetWindow(pFrame->m_hWnd, GW_OWNER), host.m_hWnd);
    char caption[16] = "";
    GetWindowTextA(pFrame->m_hWnd, caption, sizeof caption);
    EXPECT_STREQ(caption, "Mini");
    pFrame->DestroyWindow();  // the frame goes with its window
}
