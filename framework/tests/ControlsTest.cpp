// Controls and data exchange: the DDX_ routines both ways on real controls, DDV_MaxChars with its
// message, edit selections, texts of list items of any length, tool tips, image lists and bitmaps
// from resources.
#include <gtest/gtest.h>

#include "CBitmap.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CImageList.h"
#include "CListBox.h"
#include "CStatusBar.h"
#include "CStatic.h"
#include "CToolTipCtrl.h"
#include "CTreeCtrl.h"
#include "CWinApp.h"
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "resource.h"

using support::MessageBoxResponder;

namespace {
const char* const kNames[] = {"AT&T 5ESS Custom", "Euro ISDN", "NI-1", "Northern DMS-100"};

class CControlsDialog : public CDialog {
public:
    CControlsDialog() : CDialog(IDD_TEST_CONTROLS) {}
    CEdit m_edit;
    CListBox m_list;
    CComboBox m_combo;
    CString m_strEdit;
    CString m_strList;
    CString m_strCombo;
    int m_nListIndex = -1;
    int m_nComboIndex = -1;
    BOOL m_bCheck = FALSE;
    int m_nMaxChars = 3;

    BOOL OnInitDialog() override {
        // The controls exist once bound; fill the lists before the members go in.
        DDX_Control_All();
        for (const char* name : kNames) {
            m_list.AddString(name);
            m_combo.AddString(name);
        }
        return CDialog::OnInitDialog();
    }

protected:
    void DDX_Control_All() {
        CDataExchange dx(this, FALSE);
        DDX_Control(&dx, IDC_TEST_EDIT, m_edit);
        DDX_Control(&dx, IDC_TEST_LIST, m_list);
        DDX_Control(&dx, IDC_TEST_COMBO, m_combo);
    }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_TEST_EDIT, m_strEdit);
        DDV_MaxChars(pDX, m_strEdit, m_nMaxChars);
        DDX_LBString(pDX, IDC_TEST_LIST, m_strList);
        DDX_CBString(pDX, IDC_TEST_COMBO, m_strCombo);
        DDX_Check(pDX, IDC_TEST_CHECK, m_bCheck);
    }
};

class CIndexDialog : public CControlsDialog {
protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_LBIndex(pDX, IDC_TEST_LIST, m_nListIndex);
        DDX_CBIndex(pDX, IDC_TEST_COMBO, m_nComboIndex);
    }
};

struct ExchangeCase {
    const char* listIn;  // member before the exchange to the controls
    const char* comboIn;
    BOOL checkIn;
    const char* listOut;  // member after the exchange back
    const char* comboOut;
    BOOL checkOut;
};
static const ExchangeCase kExchangeCases[] = {
    {"NI-1", "Euro ISDN", TRUE, "NI-1", "Euro ISDN", TRUE},                   // exact names
    {"north", "at&t", FALSE, "Northern DMS-100", "AT&T 5ESS Custom", FALSE},  // the item that begins with it
    {"Other", "Other", 7, "", "", FALSE},  // nothing matches: nothing selected; no such check state
};
}  // namespace

TEST(Controls, ExchangeListSelectionsAndCheckBoxesBothWays) {
    for (const auto& c : kExchangeCases) {
        SCOPED_TRACE(c.listIn);
        CControlsDialog dlg;
        ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
        dlg.m_strList = c.listIn;
        dlg.m_strCombo = c.comboIn;
        dlg.m_bCheck = c.checkIn;
        dlg.m_list.SetCurSel(-1);
        dlg.m_combo.SetCurSel(-1);
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        dlg.m_strList = dlg.m_strCombo = "stale";
        dlg.m_bCheck = 7;
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_STREQ(dlg.m_strList, c.listOut);
        EXPECT_STREQ(dlg.m_strCombo, c.comboOut);
        EXPECT_EQ(dlg.m_bCheck, c.checkOut);
        dlg.DestroyWindow();
    }
}

TEST(Controls, ExchangeListIndexes) {
    CIndexDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    for (int index : {2, -1, 0}) {
        dlg.m_nListIndex = dlg.m_nComboIndex = index;
        dlg.UpdateData(FALSE);
        EXPECT_EQ(dlg.m_list.GetCurSel(), index);
        EXPECT_EQ(dlg.m_combo.GetCurSel(), index);
        dlg.m_nListIndex = dlg.m_nComboIndex = 99;
        dlg.UpdateData(TRUE);
        EXPECT_EQ(dlg.m_nListIndex, index);
        EXPECT_EQ(dlg.m_nComboIndex, index);
    }
    dlg.DestroyWindow();
}

TEST(Controls, MaxCharsLimitsTheEditAndRefusesALongerText) {
    CWinApp app("Framework Test");
    CControlsDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    dlg.ShowWindow(SW_SHOW);
    dlg.UpdateData(FALSE);
    EXPECT_EQ(dlg.m_edit.GetLimitText(), 3u);
    // Typed within the limit: taken.
    dlg.m_edit.SetWindowText("555");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_STREQ(dlg.m_strEdit, "555");
    // Longer (pasted past the limit by the program): refused with the message, the focus on it.
    dlg.m_edit.SetWindowText("55512");
    dlg.m_strList = "unchanged";
    MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "Please enter no more than 3 characters.");
    EXPECT_EQ(boxes.Seen()[0].caption, "Framework Test");
    EXPECT_EQ(boxes.Seen()[0].icon, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(::GetFocus(), dlg.m_edit.m_hWnd);
    EXPECT_STREQ(dlg.m_strList, "unchanged");  // the exchange stopped there
    dlg.DestroyWindow();
}

TEST(Controls, EditSelectsAndReplacesText) {
    CControlsDialog dlg;
    dlg.m_nMaxChars = 10;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    dlg.m_edit.SetWindowText("12a4");
    dlg.m_edit.SetSel(2, 2);
    int start = -1, end = -1;
    dlg.m_edit.GetSel(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);
    dlg.m_edit.SetSel(2, 3);
    dlg.m_edit.ReplaceSel("3");
    CString text;
    dlg.m_edit.GetWindowText(text);
    EXPECT_STREQ(text, "1234");
    EXPECT_EQ(dlg.m_edit.GetSel(), MAKELONG(3, 3));
    dlg.DestroyWindow();
}

TEST(Controls, ListsGiveTheirItemsTextsOfAnyLength) {
    CControlsDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    CString longName('x', 600);
    dlg.m_list.ResetContent();
    dlg.m_combo.ResetContent();
    EXPECT_EQ(dlg.m_list.AddString(longName), 0);
    EXPECT_EQ(dlg.m_combo.AddString(longName), 0);
    CString text;
    EXPECT_EQ(dlg.m_list.GetText(0, text), 600);
    EXPECT_EQ(text, longName);
    EXPECT_EQ(dlg.m_combo.GetLBText(0, text), 600);
    EXPECT_EQ(text, longName);
    EXPECT_EQ(dlg.m_list.GetText(5, text), LB_ERR);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(dlg.m_combo.GetLBText(5, text), CB_ERR);
    EXPECT_TRUE(text.IsEmpty());
    dlg.DestroyWindow();
}

TEST(Controls, ToolTipShowsTheStringOfItsControl) {
    CControlsDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    // Above the windows of other tests that share the display, so that the mouse rests on it.
    dlg.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&dlg, TTS_ALWAYSTIP));
    CWnd* button = dlg.GetDlgItem(IDC_TEST_BUTTON);
    ASSERT_TRUE(tip.AddTool(button, IDS_TEST_TIP));
    EXPECT_EQ(tip.GetToolCount(), 1);
    CString text;
    tip.GetText(text, button);
    EXPECT_STREQ(text, "Create a new location profile");
    tip.Activate(TRUE);
    // The mouse rests on the button; its messages are relayed as a page relays them.
    RECT rect;
    button->GetWindowRect(&rect);
    POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    SetForegroundWindow(dlg.m_hWnd);
    SetCursorPos(centre.x, centre.y);
    ASSERT_TRUE(support::PumpUntil([&] { return WindowFromPoint(centre) == button->m_hWnd; }));
    POINT client = centre;
    button->ScreenToClient(&client);
    // The tip shows once the mouse has rested for its delay; a busy machine may disturb the first
    // rest, so the mouse moves (is relayed) again while the tip has not shown.
    bool shown = false;
    for (int attempt = 0; attempt < 5 && !shown; ++attempt) {
        MSG msg = {button->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y), GetTickCount(), centre};
        tip.RelayEvent(&msg);
        shown = support::PumpUntil([&] { return tip.IsWindowVisible() != FALSE; }, 2000);
    }
    EXPECT_TRUE(shown);
    // Its window goes with its owner's.
    dlg.DestroyWindow();
    EXPECT_EQ(tip.m_hWnd, nullptr);
}

TEST(Controls, ImageListCutsABitmapResourceIntoImages) {
    CImageList images;
    ASSERT_TRUE(images.Create(IDB_TEST_STRIP, 15, 0, CLR_NONE));
    EXPECT_EQ(images.GetImageCount(), 3);
    EXPECT_EQ(CImageList::FromHandlePermanent(images.m_hImageList), &images);
    CImageList masked;
    ASSERT_TRUE(masked.Create(IDB_TEST_STRIP, 15, 0, RGB(255, 0, 255)));
    IMAGEINFO info = {};
    ASSERT_TRUE(masked.GetImageInfo(2, &info));
    EXPECT_NE(info.hbmMask, nullptr);
    EXPECT_EQ(info.rcImage.right - info.rcImage.left, 15);
    // A tree takes it as its state images.
    CControlsDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.SubclassDlgItem(IDC_TEST_TREE, &dlg));
    EXPECT_EQ(tree.SetImageList(&images, TVSIL_STATE), nullptr);
    EXPECT_EQ(tree.SetImageList(&masked, TVSIL_STATE), &images);
    dlg.DestroyWindow();
    CImageList missing;
    EXPECT_FALSE(missing.Create(4711, 15, 0, CLR_NONE));
}

TEST(Controls, PictureShowsALoadedBitmap) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_TEST_STRIP));
    EXPECT_FALSE(bitmap.LoadBitmap(IDB_TEST_STRIP));  // holds one already
    BITMAP bm = {};
    ASSERT_TRUE(bitmap.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 45);
    EXPECT_EQ(bm.bmHeight, 15);
    CControlsDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    CStatic picture;
    ASSERT_TRUE(picture.SubclassDlgItem(IDC_TEST_PICTURE, &dlg));
    EXPECT_EQ(picture.SetBitmap(bitmap), nullptr);
    EXPECT_EQ(picture.GetBitmap(), static_cast<HBITMAP>(bitmap));
    dlg.DestroyWindow();
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(4711));
}

// The control shows what each pane holds, however the pane got its text: from its indicator's
// string, again when its layout changes, or from a caller.
TEST(Controls, StatusBarControlShowsEachPanesText) {
    CControlsDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CONTROLS));
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&dlg));
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    ASSERT_TRUE(bar.SetIndicators(indicators, 4));
    auto shown = [&](int nIndex) {
        char text[64] = "";
        bar.SendMessage(SB_GETTEXTA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(text));
        return std::string(text);
    };
    const char* const kIndicatorTexts[] = {"CAP", "NUM", "SCRL"};
    for (int i = 1; i < 4; ++i) EXPECT_EQ(shown(i), kIndicatorTexts[i - 1]) << "pane " << i;
    UINT nID, nStyle;
    int cxWidth;
    bar.GetPaneInfo(2, nID, nStyle, cxWidth);
    bar.SetPaneInfo(2, nID, nStyle, cxWidth + 10);
    EXPECT_EQ(shown(2), "NUM");
    CString text;
    bar.GetPaneText(3, text);
    bar.SetPaneText(3, text);
    EXPECT_EQ(shown(3), "SCRL");
    dlg.DestroyWindow();
}
