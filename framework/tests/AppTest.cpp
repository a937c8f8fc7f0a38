// The application object: its name on message boxes, resource strings, command routing from a
// dialog to the application's message map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CDialog.h"
#include "CWinApp.h"
#include "MessageBoxResponder.h"
#include "resource.h"

using support::MessageBoxResponder;

namespace {
// Counts the help commands that reach it, so a test can see whether routing got as far as the
// application, and how often.
class CTestApp : public CWinApp {
public:
    explicit CTestApp(const char* name = nullptr) : CWinApp(name) {}
    int m_nHelp = 0;
    void OnTestHelp() { ++m_nHelp; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_HELP, OnTestHelp)
END_MESSAGE_MAP()

class CHelpDialog : public CDialog {
public:
    CHelpDialog() : CDialog(IDD_TEST_DIALOG) {}
    // SendMessage returns only after the command has been handled, so the count is complete before
    // EndDialog. The dialog has no entry for ID_HELP itself, which leaves the command to the
    // application.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0));
        EndDialog(IDOK);
        return TRUE;
    }
};
}  // namespace

struct BoxCase {
    UINT type;
    int answer;
    // The icon bits expected on the box, which can differ from those in type: MB_OK and MB_YESNO
    // gain the exclamation mark, while MB_RETRYCANCEL stays without an icon.
    UINT iconShown;
};
static const BoxCase kBoxCases[] = {
    {MB_OK, IDOK, MB_ICONEXCLAMATION},  // no icon given: the exclamation mark
    {MB_YESNO, IDNO, MB_ICONEXCLAMATION},
    {MB_OK | MB_ICONHAND, IDOK, MB_ICONHAND},
    {MB_RETRYCANCEL, IDRETRY, 0},
};

TEST(App, CaptionsMessageBoxesWithItsName) {
    CTestApp app("Framework Test");
    // Constructing the object makes it the current application, from which AfxMessageBox takes the
    // caption.
    EXPECT_EQ(AfxGetApp(), &app);
    for (const auto& c : kBoxCases) {
        SCOPED_TRACE(testing::Message() << "type " << std::hex << c.type);
        MessageBoxResponder boxes;
        // The answer has to be set before the call, because AfxMessageBox does not return until
        // its box is closed.
        boxes.Answer(c.answer);
        EXPECT_EQ(AfxMessageBox("The text", c.type), c.answer);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_EQ(boxes.Seen()[0].caption, "Framework Test");
        EXPECT_EQ(boxes.Seen()[0].text, "The text");
        EXPECT_EQ(boxes.Seen()[0].icon, c.iconShown);
    }
}

TEST(App, IsNamedAfterItsExecutableByDefault) {
    CTestApp app;
    // Without a name the application uses that of the executable, less its extension, so renaming
    // the test program breaks these checks.
    EXPECT_STREQ(app.m_pszAppName, "framework_tests");
    EXPECT_STREQ(app.m_pszExeName, "framework_tests");
    MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    AfxMessageBox(IDS_TEST_SHORT, MB_OK | MB_ICONHAND);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].caption, "framework_tests");
    EXPECT_EQ(boxes.Seen()[0].text, "A short string");
}

TEST(App, LoadsStringsOfAnyLength) {
    CString text;
    EXPECT_TRUE(AfxLoadString(IDS_TEST_SHORT, text));
    EXPECT_STREQ(text, "A short string");
    EXPECT_TRUE(AfxLoadString(IDS_TEST_LONG, text));
    EXPECT_EQ(text.GetLength(), 440);
    // Comparing the end as well as the length shows that the long text arrived whole.
    EXPECT_STREQ(text.Right(11), "039-abcdef ");
    EXPECT_FALSE(AfxLoadString(4711, text));
    // A failed load also empties the string; the 440 characters from the call before must not
    // remain.
    EXPECT_TRUE(text.IsEmpty());
}

TEST(App, GetsTheCommandsThatADialogDoesNotHandle) {
    CTestApp app;
    CHelpDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(app.m_nHelp, 1);
}

TEST(App, MakesTheMainWindowOwnerOfOtherDialogsAndForgetsItWhenItIsGone) {
    CTestApp app;
    CWnd main;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FrameworkTestMain";
    RegisterClassA(&wc);
    ASSERT_TRUE(main.CreateEx(0, "FrameworkTestMain", "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    app.m_pMainWnd = &main;
    EXPECT_EQ(AfxGetMainWnd(), &main);
    HWND owner = nullptr;
    // Reads the owner while the dialog's window exists; after DoModal the window is gone and could
    // not be asked.
    class COwnerDialog : public CDialog {
    public:
        explicit COwnerDialog(HWND* pOwner) : CDialog(IDD_TEST_DIALOG), m_pOwner(pOwner) {}
        BOOL OnInitDialog() override {
            *m_pOwner = ::GetWindow(m_hWnd, GW_OWNER);
            EndDialog(IDOK);
            return TRUE;
        }
        HWND* m_pOwner;
    } dlg(&owner);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(owner, main.m_hWnd);
    main.DestroyWindow();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // Its end posted the end of the message loop.
    MSG msg;
    // Besides checking, this takes the quit message off the thread's queue, where it would end the
    // message loop of a later test at once.
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST(App, RunEndsAtOnceWithoutAMainWindow) {
    CTestApp app;
    ASSERT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.Run(), 0);
}

// The message loop's idle time: again after a message that calls for it, not after one that
// does not (the system timer), and IsIdleMessage's judgement of each message.
namespace {
// Points to the vector of the running test. It must be set before Run, since both overrides below
// write through it without a null check.
std::vector<std::string>* g_pLoopLog = nullptr;

// A timer without a window gets its id from the system, so the callback stops it by the id passed
// in; otherwise it would keep firing.
void CALLBACK EndLoop(HWND, UINT, UINT_PTR nId, DWORD) {
    KillTimer(nullptr, nId);
    PostQuitMessage(0);
}

class CIdleLogApp : public CTestApp {
public:
    BOOL OnIdle(LONG) override {
        g_pLoopLog->push_back("idle");
        // The first idle time posts a mouse move, which calls for more; the second the same move
        // again, which does not, and a timer whose message (which does) ends the loop.
        if (++m_nIdle <= 2) PostThreadMessageA(GetCurrentThreadId(), WM_MOUSEMOVE, 0, 0);
        if (m_nIdle == 2) SetTimer(nullptr, 0, 1, EndLoop);
        // Asks for no further idle time, so the loop goes back to waiting for a message.
        return FALSE;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        // Lowercase hexadecimal without a prefix, at most eight digits: WM_MOUSEMOVE becomes "200"
        // and WM_TIMER "113".
        char text[16];
        wsprintfA(text, "%x", pMsg->message);
        g_pLoopLog->push_back(text);
        // Leaves the message to be dispatched, without which EndLoop would not run and the loop
        // would not end.
        return FALSE;
    }
    int m_nIdle = 0;
};
}  // namespace

TEST(App, RunGivesIdleTimeAfterMessagesThatCallForIt) {
    std::vector<std::string> log;
    g_pLoopLog = &log;
    CIdleLogApp app;
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, "STATIC", "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    app.m_pMainWnd = &main;
    app.Run();
    // Cleared first, so that destroying the window does not count as the end of the main window
    // and post another quit message.
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
    // The first "200" brings the second idle time; the second is the same move, so "113" follows
    // with no "idle" between.
    const std::vector<std::string> expected = {"idle", "200", "idle", "200", "113"};
    EXPECT_EQ(expected, log);
    g_pLoopLog = nullptr;

    struct Case {
        UINT message;
        POINT pt;
        BOOL bIdle;
    };
    // The order matters, because a mouse message is judged against the one before: (5,5) again
    // gives FALSE, while another message at the same point or a move to (6,5) gives TRUE.
    const Case cases[] = {
        {WM_PAINT, {0, 0}, FALSE},      {0x0118, {0, 0}, FALSE},         {WM_TIMER, {0, 0}, TRUE},
        {WM_USER + 1, {0, 0}, TRUE},    {WM_MOUSEMOVE, {5, 5}, TRUE},    {WM_MOUSEMOVE, {5, 5}, FALSE},
        {WM_NCMOUSEMOVE, {5, 5}, TRUE}, {WM_MOUSEMOVE, {6, 5}, TRUE},
    };
    for (const Case& c : cases) {
        MSG msg = {};
        msg.message = c.message;
        msg.pt = c.pt;
        EXPECT_EQ(c.bIdle, app.IsIdleMessage(&msg)) << std::hex << c.message << " at " << c.pt.x;
    }
}
