// Modal dialogs from a template: data exchange in both directions and the end codes. Each test
// scripts the dialog from inside its own modal loop, through a message the dialog posts itself.
#include <gtest/gtest.h>

#include <functional>

#include "CButton.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "MessageBoxResponder.h"
#include "resource.h"

namespace {
const UINT WM_RUN_SCRIPT = WM_APP + 10;

class CTestDialog : public CDialog {
public:
    CTestDialog() : CDialog(IDD_TEST_DIALOG) {}

    CString m_strName;
    CButton m_end42Button;
    std::function<void(CTestDialog&)> m_script;
    // Copies of what the controls held during initialisation, kept in members because the windows
    // no longer exist when DoModal returns.
    CString m_strShownAtInit;
    bool m_bButtonAttachedAtInit = false;

    BOOL OnInitDialog() override {
        // Must come first: it runs the data exchange that fills the edit control and attaches the
        // button, and the next two lines read the result.
        CDialog::OnInitDialog();
        GetDlgItem(IDC_TEST_EDIT)->GetWindowText(m_strShownAtInit);
        // Comparing addresses shows that the handle belongs to the member itself, not to some
        // other wrapper object.
        m_bButtonAttachedAtInit = FromHandlePermanent(::GetDlgItem(m_hWnd, IDC_TEST_END42)) == &m_end42Button;
        // Posted, not sent, so that the script runs after initialisation has returned and the
        // modal loop is fetching messages.
        PostMessage(WM_RUN_SCRIPT);
        return TRUE;
    }

protected:
    // Serves both directions; pDX tells each routine whether to fill the control or the member.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_TEST_END42, m_end42Button);
        DDX_Text(pDX, IDC_TEST_EDIT, m_strName);
    }
    LRESULT OnRunScript(WPARAM, LPARAM) {
        // Calling an empty std::function would throw, so a dialog without a script does nothing
        // here and stays open.
        if (m_script) m_script(*this);
        return 0;
    }
    // Ends the dialog without UpdateData, so text typed into the edit control does not reach
    // m_strName.
    void OnEnd42() { EndDialog(42); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
    ON_MESSAGE(WM_RUN_SCRIPT, OnRunScript)
    ON_BN_CLICKED(IDC_TEST_END42, OnEnd42)
END_MESSAGE_MAP()

// Types into the edit control and presses a button, as the user would.
std::function<void(CTestDialog&)> TypeAndPress(const char* text, int buttonId) {
    // Captures the pointer, not the characters, so the text must live until the script runs;
    // string literals do. The click is posted, which lets the script return before the button's
    // handler ends the dialog.
    return [text, buttonId](CTestDialog& dlg) {
        SetDlgItemTextA(dlg.m_hWnd, IDC_TEST_EDIT, text);
        ::PostMessageA(::GetDlgItem(dlg.m_hWnd, buttonId), BM_CLICK, 0, 0);
    };
}
}  // namespace

TEST(Dialog, PutsTheMembersIntoTheControlsAtInitialisation) {
    CTestDialog dlg;
    dlg.m_strName = "initial text";
    dlg.m_script = TypeAndPress("", IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_STREQ(dlg.m_strShownAtInit, "initial text");
    EXPECT_TRUE(dlg.m_bButtonAttachedAtInit);
    // After DoModal neither the dialog nor its button member may still hold the handle of a
    // destroyed window.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_end42Button.m_hWnd, nullptr);
}

struct EndCase {
    int button;
    INT_PTR result;
    const char* nameAfter;
};
static const EndCase kEndCases[] = {
    {IDOK, IDOK, "typed"},            // OK takes the controls' data
    {IDCANCEL, IDCANCEL, "initial"},  // Cancel leaves the members alone
    {IDC_TEST_END42, 42, "initial"},  // a handler's own end code
};

TEST(Dialog, EndsWithTheCodeOfTheButtonPressed) {
    for (const auto& c : kEndCases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button);
        CTestDialog dlg;
        dlg.m_strName = "initial";
        dlg.m_script = TypeAndPress("typed", c.button);
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_STREQ(dlg.m_strName, c.nameAfter);
    }
}

TEST(Dialog, UpdateDataMovesTextBothWays) {
    CTestDialog dlg;
    CString seenInControl, seenInMember;
    // Capturing the locals by reference is fine because DoModal returns only after the script has
    // ended the dialog.
    dlg.m_script = [&](CTestDialog& d) {
        d.m_strName = "from the member";
        d.UpdateData(FALSE);
        d.GetDlgItem(IDC_TEST_EDIT)->GetWindowText(seenInControl);
        SetDlgItemTextA(d.m_hWnd, IDC_TEST_EDIT, "from the control");
        d.UpdateData(TRUE);
        seenInMember = d.m_strName;
        // Ending with IDCANCEL avoids the further exchange that OK would make, so the script's own
        // UpdateData calls are the ones under test.
        d.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_STREQ(seenInControl, "from the member");
    EXPECT_STREQ(seenInMember, "from the control");
}

TEST(Dialog, ReportsAMissingTemplate) {
    CDialog dlg(4711);
    // With no template there is no window and no loop; -1 sets this failure apart from the end
    // codes used above.
    EXPECT_EQ(dlg.DoModal(), -1);
}

// Where a dialog appears: a modal dialog that has no place of its own (its template's, hidden
// until shown, and not moved by its initialisation) in the middle of its owner and within the
// screen; one that placed itself, and a modeless one, where they are.
namespace {
class CPlacedDialog : public CDialog {
public:
    CPlacedDialog(UINT nIDTemplate, CWnd* pOwner) : CDialog(nIDTemplate, pOwner) {}
    POINT m_moveTo = {-1, -1};  // where OnInitDialog puts it, when set
    RECT m_shown = {};          // where it was once up

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (m_moveTo.x >= 0)
            SetWindowPos(nullptr, m_moveTo.x, m_moveTo.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        PostMessage(WM_RUN_SCRIPT);
        return TRUE;
    }

protected:
    LRESULT OnRunScript(WPARAM, LPARAM) {
        GetWindowRect(&m_shown);
        EndDialog(IDCANCEL);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPlacedDialog, CDialog)
ON_MESSAGE(WM_RUN_SCRIPT, OnRunScript)
END_MESSAGE_MAP()

// A plain top-level window at this place, as the dialogs' owner.
struct OwnerWindow {
    explicit OwnerWindow(const RECT& place) {
        HWND hWnd = CreateWindowExA(0, "Static", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, place.left,
                                    place.top, place.right - place.left, place.bottom - place.top, nullptr,
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
        wnd.Attach(hWnd);
    }
    ~OwnerWindow() { ::DestroyWindow(wnd.Detach()); }
    CWnd wnd;
};

POINT Middle(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
}  // namespace

TEST(Dialog, AModalDialogWithoutAPlaceOfItsOwnAppearsInTheMiddleOfItsOwner) {
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    OwnerWindow owner({200, 150, 700, 550});
    CPlacedDialog dlg(IDD_TEST_DIALOG, &owner.wnd);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    const POINT middle = Middle(dlg.m_shown);
    EXPECT_NEAR(middle.x, 450, 1);
    EXPECT_NEAR(middle.y, 350, 1);

    // Over an owner at the screen's corner it stays within the screen.
    OwnerWindow corner({work.right - 60, work.bottom - 40, work.right + 100, work.bottom + 60});
    CPlacedDialog cornered(IDD_TEST_DIALOG, &corner.wnd);
    EXPECT_EQ(cornered.DoModal(), IDCANCEL);
    EXPECT_EQ(cornered.m_shown.right, work.right);
    EXPECT_EQ(cornered.m_shown.bottom, work.bottom);

    // A dialog that places itself stays where it went.
    CPlacedDialog placed(IDD_TEST_DIALOG, &owner.wnd);
    placed.m_moveTo = {30, 40};
    EXPECT_EQ(placed.DoModal(), IDCANCEL);
    EXPECT_EQ(placed.m_shown.left, 30);
    EXPECT_EQ(placed.m_shown.top, 40);
}

TEST(Dialog, AModelessDialogStaysAtItsTemplatesPlace) {
    OwnerWindow owner({200, 150, 700, 550});
    CPlacedDialog modeless(IDD_TEST_DIALOG, &owner.wnd);
    ASSERT_TRUE(modeless.Create(IDD_TEST_DIALOG, &owner.wnd));
    RECT rect;
    modeless.GetWindowRect(&rect);
    EXPECT_NE(Middle(rect).x, 450);
    modeless.DestroyWindow();
}
