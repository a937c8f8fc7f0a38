// The setup dialog over the machine's PCI S/T adapter and the simulated driver: its tree, its
// line-status picture as the line changes, and Apply now's questions, sends and writes.
#include <gtest/gtest.h>

#include "BriAdapter.h"
#include "BriLineConfig.h"
#include "MessagePump.h"
#include "SetupDialogFixture.h"
#include "TevDriver.h"
#include "res/resource.h"

using namespace wizard_test;

namespace {
const char kNetKey[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";

std::string TreeText(HWND tree, HTREEITEM item) {
    char text[128] = "";
    TVITEMA tv = {};
    tv.mask = TVIF_TEXT | TVIF_HANDLE;
    tv.hItem = item;
    tv.pszText = text;
    tv.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
    return text;
}

bool IsExpanded(HWND tree, HTREEITEM item) {
    // The reply is masked again because it may carry state bits other than the one asked for.
    return (SendMessageA(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

// Gives an empty string both when the key cannot be opened and when the value is missing, since
// the buffer starts empty and a failed query leaves it so.
std::string StoredSwitchStyle() {
    char text[32] = "";
    DWORD size = sizeof text;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kNetKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
    RegQueryValueExA(key, "Line0.SwitchStyle", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    return text;
}

CBriLineConfig* FirstLine() { return WizardApp().m_adapters.GetAt(0)->GetLine(0); }
}  // namespace

TEST_F(SetupDialogTest, ShowsTheAdapterWithItsLineAndKeepsItExpanded) {
    char caption[128] = "";
    GetWindowTextA(dialog->m_hWnd, caption, sizeof caption);
    EXPECT_STREQ("Halvex Corvanta PCI Adapter Setup", caption);
    HWND tree = dialog->m_tree.m_hWnd;
    auto root = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("[0] Corvanta PCI 1 S/T", TreeText(tree, root));
    auto line = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)));
    EXPECT_NE(nullptr, line);
    // The selection has to stand on the line, the root's child, and not on the adapter itself.
    EXPECT_EQ(line, reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)));
    // The collapse is asked for on purpose: the root must still be expanded afterwards, so the
    // dialog has to refuse it.
    SendMessageA(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(root));
    EXPECT_TRUE(IsExpanded(tree, root));
    EXPECT_FALSE(IsShown(1138));
    EXPECT_FALSE(IsShown(1191));
    EXPECT_TRUE(IsShown(IDOK));
    EXPECT_EQ(0u, (GetWindowLongA(dialog->m_hWnd, GWL_STYLE) & WS_SYSMENU));
}

TEST_F(SetupDialogTest, StatusPictureFollowsTheLine) {
    struct Step {
        uint8_t lineState, layer3, l1;
        UINT picture;
        const char* what;
    };
    // The steps run in order on one dialog. The last one comes down from layer 3 to layer 1, so
    // the picture is also seen going back from GO to YIELD.
    const Step kSteps[] = {
        {0, 0, 0, IDB_STATUS_STOP, "layer 1 inactive"},
        {2, 0, 6, IDB_STATUS_YIELD, "layer 2 active"},
        {3, 1, 6, IDB_STATUS_GO, "layer 3 active"},
        {1, 0, 6, IDB_STATUS_YIELD, "layer 1 active"},
    };
    for (const auto& step : kSteps) {
        ASSERT_EQ(0u, sim.SetLine(ZAV_SIM_ANY, step.lineState, step.layer3, step.l1));
        // Sending the timer message runs one poll at once, so the picture can be checked on the
        // next line without waiting for a real timer.
        dialog->SendMessage(WM_TIMER, 2002, 0);
        EXPECT_TRUE(ShowsPicture(step.picture)) << step.what;
        EXPECT_EQ("Line Status", Text(1198));
    }

    // The driver stops answering: its time-out, then the lost driver's stop sign; the next poll
    // knows nothing any more.
    ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_RECEIVE, TevOpLineGetStatus, ZAV_ACT_NEVER, 0, 1));
    // Two answers for a single poll: the first box is the time-out's, the second, Seen()[1], is
    // the one about the lost driver.
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    dialog->SendMessage(WM_TIMER, 2002, 0);
    ASSERT_EQ(2u, boxes.Seen().size());
    EXPECT_EQ("Communication with the driver has been lost.", boxes.Seen()[1].text);
    EXPECT_EQ("", boxes.Seen()[1].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONHAND), boxes.Seen()[1].icon);
    EXPECT_TRUE(ShowsPicture(IDB_STATUS_STOP));
    // This poll has no answer queued and must raise no box; the count of boxes stays at 2 below.
    dialog->SendMessage(WM_TIMER, 2002, 0);
    EXPECT_TRUE(ShowsPicture(IDB_STATUS_UNKNOWN));
    EXPECT_EQ(2u, boxes.Seen().size());
}

namespace {
enum Calls { NoCall, CallActive, CallUnknown };
// One press of Apply now: the line's state before it, the question expected and its answer, and
// what must follow. Sent and written are separate results, since a configuration can be stored
// without reaching the driver, as with style 7, an active call and IDYES.
struct ApplyCase {
    int newStyle;       // the stored style is the machine's default, 5 (National ISDN-1)
    Calls calls;
    const char* question;  // empty: none asked
    int answer;
    bool sent;
    bool written;
};
// Style 2 asks first and is not sent even on IDOK, only written. Style 7 is sent without a
// question when there is no call. With an active call IDYES only writes, while with an unknown
// call state it sends and writes.
const ApplyCase kApplyCases[] = {
    {2, NoCall, "This configuration may not be activated dynamically.", IDCANCEL, false, false},
    {2, NoCall, "This configuration may not be activated dynamically.", IDOK, false, true},
    {7, NoCall, "", 0, true, true},
    {7, CallActive, "A call is active. The changes may not be applied to the device.", IDNO, false, false},
    {7, CallActive, "A call is active. The changes may not be applied to the device.", IDYES, false, true},
    {7, CallUnknown, "A connection may be active.  Do you want to continue ? ", IDNO, false, false},
    {7, CallUnknown, "A connection may be active.  Do you want to continue ? ", IDYES, true, true},
};

class ApplyNow : public SetupDialogTest, public ::testing::WithParamInterface<ApplyCase> {};
}  // namespace

TEST_P(ApplyNow, AsksSendsAndWritesAsTheLineAllows) {
    const ApplyCase& c = GetParam();
    // The written check at the end compares against this same value, so a style left in the
    // registry beforehand would make it worthless.
    ASSERT_EQ("", StoredSwitchStyle());
    if (c.calls == CallActive) {
        ASSERT_EQ(0u, sim.SetCall(1, 1, 1));
    } else if (c.calls == CallUnknown) {
        // No call is set up here. The rule changes the driver's reply to the call status request
        // instead, which leads to the question whether a connection may be active.
        ASSERT_EQ(0u, sim.AddRule(ZAV_REQ_SEND, TevOpCallGetStatus, ZAV_ACT_REPLY_STATUS, 7, 1));
    }
    CBriLineConfig* line = FirstLine();
    line->m_switchStyle = c.newStyle;
    line->m_modified = 1;

    // Answers are queued in the order the boxes come, the question before the confirmation, and
    // only for boxes the case expects.
    if (*c.question) boxes.Answer(c.answer);
    if (c.sent) boxes.Answer(IDOK);
    Press(1191);

    // Counts the boxes accounted for so far. Style 7 with an unknown call and IDYES has the
    // question at 0 and the confirmation at 1, ending at 2; with IDNO it ends at 1. The comparison
    // after both blocks then catches any extra box.
    size_t box = 0;
    if (*c.question) {
        ASSERT_LT(box, boxes.Seen().size());
        // A position of 0 means the box's text begins with the question; more text may follow it.
        EXPECT_EQ(0u, boxes.Seen()[box].text.find(c.question)) << boxes.Seen()[box].text;
        EXPECT_EQ("Warning", boxes.Seen()[box].caption);
        ++box;
    }
    if (c.sent) {
        ASSERT_LT(box, boxes.Seen().size());
        EXPECT_EQ("New configuration has been applied.", boxes.Seen()[box].text);
        EXPECT_EQ("Information", boxes.Seen()[box].caption);
        EXPECT_EQ(0, line->m_modified);
        ++box;
    }
    EXPECT_EQ(box, boxes.Seen().size());
    EXPECT_EQ(c.sent, ApplySent());
    if (c.sent) {
        EXPECT_EQ(static_cast<uint32_t>(c.newStyle), sim.Config().switchStyle);
    }
    EXPECT_EQ(c.written ? std::to_string(c.newStyle) : "", StoredSwitchStyle());
    EXPECT_EQ(c.written ? "Close" : "&OK", Text(IDOK));
    // Once the configuration is written Cancel is disabled and OK reads Close; if nothing was
    // written both stay as they were.
    EXPECT_EQ(!c.written, IsWindowEnabled(GetDlgItem(dialog->m_hWnd, IDCANCEL)) != FALSE);
    // Written but not sent means the driver still runs with the old style, so the line must be
    // marked as waiting for a restart, as for style 2 with IDOK.
    if (c.written && !c.sent) {
        EXPECT_EQ(1, line->m_restartPending);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplyNow, ::testing::ValuesIn(kApplyCases));

// Apply with nothing changed still counts as applied: it shows one box and turns OK into Close.
// SetModified must then undo that, and the restored text is "OK" without the ampersand that the
// untouched button has.
TEST_F(SetupDialogTest, AnEditAfterAnApplyBringsBackOkAndCancel) {
    boxes.Answer(IDOK);
    Press(1191);
    ASSERT_EQ("Close", Text(IDOK));
    FirstLine()->SetModified();
    EXPECT_EQ("OK", Text(IDOK));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog->m_hWnd, IDCANCEL)));
}
