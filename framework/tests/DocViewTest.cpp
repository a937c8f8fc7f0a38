// The document/view layer in a multiple-document main frame: templates making documents with
// their frames and views, command routing and its user-interface updates, the close question,
// the recent-file list in the profile, the main frame's window class.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "CCmdUI.h"
#include "CDocument.h"
#include "CListView.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CMultiDocTemplate.h"
#include "CRecentFileList.h"
#include "CSplitterWnd.h"
#include "CToolBar.h"
#include "CView.h"
#include "CWinApp.h"
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "TempFolder.h"
#include "resource.h"

using support::MessageBoxResponder;

namespace {
// Who handled the last routed command.
std::vector<std::string> g_handled;
// Counted in the destructor of CTestDoc, since a closed document can no longer be asked anything.
// SetUp sets it back to zero, and so does each turn of the close question's loop, so the expected
// values are 0 or 1.
int g_nDocsDeleted = 0;
// Paths the documents were saved under.
std::vector<std::string> g_saved;

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    ~CTestDoc() override { ++g_nDocsDeleted; }
    // The base class is not called, so this override reads no file and the test paths need not
    // exist. The path is noted even when the open is made to fail.
    BOOL OnOpenDocument(const char* lpszPathName) override {
        m_strOpened = lpszPathName;
        return m_bOpenSucceeds;
    }
    BOOL OnSaveDocument(const char* lpszPathName) override {
        // Noted before the base class saves, so g_saved records the attempt whatever the base
        // returns. SetUp does not clear this list; a test that reads it has to do so.
        g_saved.push_back(lpszPathName);
        return CDocument::OnSaveDocument(lpszPathName);
    }
    void OnAll() { g_handled.push_back("doc"); }
    void OnFromDoc() { g_handled.push_back("doc"); }
    // One handler serves both the menu item and the tool bar button, because pCmdUI stands for
    // whichever is being updated. A test changes the two flags and then triggers an update to see
    // them applied.
    void OnUpdateUpdated(CCmdUI* pCmdUI) {
        pCmdUI->Enable(m_bEnableUpdated);
        pCmdUI->SetCheck(m_bCheckUpdated);
    }
    // Empty on purpose of the map: the command counts as handled, while its enabled state comes
    // from OnUpdateUpdated.
    void OnUpdated() {}

    // Static because the template creates the document and opens it in one call, which leaves a
    // test no object to set up beforehand. It keeps its value between tests, so SetUp puts it back
    // to TRUE.
    static BOOL m_bOpenSucceeds;
    BOOL m_bEnableUpdated = TRUE;
    BOOL m_bCheckUpdated = FALSE;
    CString m_strOpened;
    DECLARE_MESSAGE_MAP()
};
BOOL CTestDoc::m_bOpenSucceeds = TRUE;
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_TEST_ALL, OnAll)
    ON_COMMAND(ID_TEST_FROM_DOC, OnFromDoc)
    ON_COMMAND(ID_TEST_UPDATED, OnUpdated)
    ON_UPDATE_COMMAND_UI(ID_TEST_UPDATED, OnUpdateUpdated)
END_MESSAGE_MAP()

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM lHint, CObject* pHint) override {
        // The hint object is kept as a number and not dereferenced, which lets a test pass a
        // made-up pointer value and compare it later.
        m_hints.push_back({lHint, reinterpret_cast<LPARAM>(pHint)});
    }
    void OnAll() { g_handled.push_back("view"); }
    std::vector<std::pair<LPARAM, LPARAM>> m_hints;
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_COMMAND(ID_TEST_ALL, OnAll)
END_MESSAGE_MAP()

class CTestChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTestChild)
public:
    // One method serves three commands: g_handled tells which class answered, not which command
    // came in.
    void OnHandled() { g_handled.push_back("child"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestChild, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CTestChild, CMDIChildWnd)
    ON_COMMAND(ID_TEST_ALL, OnHandled)
    ON_COMMAND(ID_TEST_FROM_DOC, OnHandled)
    ON_COMMAND(ID_TEST_FROM_CHILD, OnHandled)
END_MESSAGE_MAP()

class CTestMain : public CMDIFrameWnd {
public:
    void OnHandled() { g_handled.push_back("main"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestMain, CMDIFrameWnd)
    ON_COMMAND(ID_TEST_ALL, OnHandled)
    ON_COMMAND(ID_TEST_FROM_DOC, OnHandled)
    ON_COMMAND(ID_TEST_FROM_CHILD, OnHandled)
    ON_COMMAND(ID_TEST_FROM_MAIN, OnHandled)
END_MESSAGE_MAP()

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("Framework Test") {}
    void OnHandled() { g_handled.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};
// The maps are nested: the view takes one test command, the document that and one more, and so on
// outwards until the application takes all five. The name that lands in g_handled therefore shows
// which class was asked first. ID_FILE_NEW goes to the base class's handler, which the New tests
// reach through WM_COMMAND.
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_TEST_ALL, OnHandled)
    ON_COMMAND(ID_TEST_FROM_DOC, OnHandled)
    ON_COMMAND(ID_TEST_FROM_CHILD, OnHandled)
    ON_COMMAND(ID_TEST_FROM_MAIN, OnHandled)
    ON_COMMAND(ID_TEST_FROM_APP, OnHandled)
END_MESSAGE_MAP()

// An owner-drawn report list whose texts are supplied on request.
class CTestListView : public CListView {
    DECLARE_DYNCREATE(CTestListView)
public:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override {
        // The styles have to be in place before the window is created. Owner drawing works in
        // report view, where the control asks its parent to draw each row and the request ends in
        // DrawItem.
        cs.style |= LVS_REPORT | LVS_OWNERDRAWFIXED;
        return CListView::PreCreateWindow(cs);
    }
    void OnInitialUpdate() override {
        // The column comes first, because a report list without columns shows no items.
        GetListCtrl().InsertColumn(0, "Text", LVCFMT_LEFT, 100);
        // The list stores no text for this item. Whenever it needs the text it sends
        // LVN_GETDISPINFO, which OnGetDispInfo answers.
        GetListCtrl().InsertItem(0, LPSTR_TEXTCALLBACKA);
    }
    // Paints nothing and just records the row index, so the first entry is 0 for the single item.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override { m_drawn.push_back(lpDrawItemStruct->itemID); }
    // The control sends this notification to its parent, here the splitter, and the reflecting map
    // entry brings it back to the view itself.
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
        auto* pInfo = reinterpret_cast<NMLVDISPINFOA*>(pNMHDR);
        // The mask says what the list wants; text is written only if asked for. The copy is cut to
        // the list's buffer with its terminator included, so a buffer of 4 would receive "ask".
        if (pInfo->item.mask & LVIF_TEXT) lstrcpynA(pInfo->item.pszText, "asked for", pInfo->item.cchTextMax);
        *pResult = 0;
    }
    std::vector<UINT> m_drawn;
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestListView, CListView)
BEGIN_MESSAGE_MAP(CTestListView, CListView)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFOA, OnGetDispInfo)
END_MESSAGE_MAP()

// A child frame split into three rows: the list above two plain views.
class CSplitChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(CSplitChild)
public:
    // Replaces the base class's way of filling the frame, so the view class named in the template
    // is not used here. The context is handed to every pane, which is how its view gets the
    // document. The chain stops at the first pane that fails and returns FALSE.
    BOOL OnCreateClient(LPCREATESTRUCTA, CCreateContext* pContext) override {
        // Three rows and one column; the grid must exist before views can be put into its panes.
        if (!m_wndSplitter.CreateStatic(this, 3, 1)) return FALSE;
        return m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CTestListView), {200, 100}, pContext) &&
               m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(CTestView), {200, 60}, pContext) &&
               m_wndSplitter.CreateView(2, 0, RUNTIME_CLASS(CTestView), {200, 30}, pContext);
    }
    CSplitterWnd m_wndSplitter;
};
IMPLEMENT_DYNCREATE(CSplitChild, CMDIChildWnd)

// A child frame that opens maximised.
class CMaximizedChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(CMaximizedChild)
public:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override {
        // Set before creation, so the frame comes up maximised without a later ShowWindow.
        cs.style |= WS_MAXIMIZE | WS_VISIBLE;
        return CMDIChildWnd::PreCreateWindow(cs);
    }
};
IMPLEMENT_DYNCREATE(CMaximizedChild, CMDIChildWnd)

class DocViewFixture : public testing::Test {
protected:
    // Runs before each test and leaves a visible main frame with one template and no document. The
    // profile name is set before anything loads settings, so the recent files go to the temporary
    // folder's file. If LoadFrame fails, the test body is skipped but TearDown still runs.
    void SetUp() override {
        g_handled.clear();
        g_nDocsDeleted = 0;
        CTestDoc::m_bOpenSucceeds = TRUE;
        app.m_pszProfileName = profile.c_str();
        pTemplate = new CMultiDocTemplate(IDR_TEST_DOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChild),
                                          RUNTIME_CLASS(CTestView));
        app.AddDocTemplate(pTemplate);
        pMain = new CTestMain;
        ASSERT_TRUE(pMain->LoadFrame(IDR_TEST_MAIN));
        app.m_pMainWnd = pMain;
        pMain->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // Documents go first, while the main window that holds their frames still exists. FALSE
        // matches the unattended use: nobody is there to answer a question.
        app.CloseAllDocuments(FALSE);
        // Null when SetUp stopped at LoadFrame, before the window was assigned.
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        // Empties the thread's queue so that messages left by this test do not reach the next one.
        // A leftover WM_QUIT is taken out here too; it would otherwise end the next modal loop at
        // once.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    // The cast holds because pTemplate was built with the class of CTestDoc. A failed open gives
    // null, which the cast keeps, so callers check the result.
    CTestDoc* Open(const char* path = "C:\\data\\first.tst") {
        return static_cast<CTestDoc*>(pTemplate->OpenDocumentFile(path));
    }
    // Needs a document with at least one view, the first being a CTestView. A split document does
    // not qualify, as its first view is the list.
    CTestView* FirstView(CDocument* pDoc) {
        POSITION pos = pDoc->GetFirstViewPosition();
        return static_cast<CTestView*>(pDoc->GetNextView(pos));
    }
    // Looks along the bar the main frame shows at this moment, which changes with the active
    // document, so call it after opening one if its menu is wanted. The title must match exactly,
    // ampersand included; null means no such popup.
    HMENU PopupOf(const char* title) {
        HMENU hMenu = GetMenu(pMain->m_hWnd);
        for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
            char text[64] = "";
            GetMenuStringA(hMenu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            if (std::string(text) == title) return GetSubMenu(hMenu, i);
        }
        return nullptr;
    }

    // The order of these members matters: the profile path is built from the folder, and
    // destruction runs backwards, so the application goes before the path and the folder it uses.
    support::TempFolder folder;
    std::string profile = folder.File("test.ini");
    CTestApp app;
    CMultiDocTemplate* pTemplate = nullptr;
    CTestMain* pMain = nullptr;
};
}  // namespace

TEST_F(DocViewFixture, TemplateOpensADocumentWithItsFrameAndView) {
    CTestDoc* pDoc = Open();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_STREQ(pDoc->m_strOpened, "C:\\data\\first.tst");
    EXPECT_STREQ(pDoc->GetPathName(), "C:\\data\\first.tst");
    EXPECT_STREQ(pDoc->GetTitle(), "first.tst");
    EXPECT_EQ(pDoc->GetDocTemplate(), pTemplate);
    CTestView* pView = FirstView(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetDocument(), pDoc);
    // The initial update is OnUpdate with hint 0; later broadcasts carry hint and hint object.
    ASSERT_EQ(pView->m_hints.size(), 1u);
    EXPECT_EQ(pView->m_hints[0], std::make_pair(LPARAM(0), LPARAM(0)));
    // 7 is a marker and not an object. It works because CTestView only stores the value.
    pDoc->UpdateAllViews(nullptr, 0x800, reinterpret_cast<CObject*>(7));
    pDoc->UpdateAllViews(pView, 0x20, nullptr);  // the sender is left out
    // Two and not three: the initial update and the 0x800 broadcast. The 0x20 one named this view
    // as its sender.
    ASSERT_EQ(pView->m_hints.size(), 2u);
    EXPECT_EQ(pView->m_hints[1], std::make_pair(LPARAM(0x800), LPARAM(7)));

    CFrameWnd* pFrame = pView->GetParentFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CTestChild)));
    EXPECT_EQ(pMain->MDIGetActive(), pFrame);
    EXPECT_EQ(pFrame->GetActiveView(), pView);
    CString caption;
    pFrame->GetWindowText(caption);
    EXPECT_STREQ(caption, "first.tst");
    // The document's menu is on the bar while its frame is active, the frame's own after it.
    EXPECT_EQ(GetMenu(pMain->m_hWnd), pTemplate->m_hMenuShared);
    // SendMessage returns after the close is done, so the count can be read right away. From here
    // on pDoc, pView and pFrame must not be used.
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(g_nDocsDeleted, 1);
    EXPECT_EQ(pMain->MDIGetActive(), nullptr);
    EXPECT_EQ(GetMenu(pMain->m_hWnd), pMain->m_hMenuDefault);
}

TEST_F(DocViewFixture, DocumentThatFailsToOpenTakesItsFrameWithIt) {
    // Must come before Open, since OnOpenDocument reads the flag during that call.
    CTestDoc::m_bOpenSucceeds = FALSE;
    EXPECT_EQ(Open(), nullptr);
    // The document object was made before the open failed, so exactly one deletion is due, and the
    // template must not list it any more.
    EXPECT_EQ(g_nDocsDeleted, 1);
    EXPECT_EQ(pMain->MDIGetActive(), nullptr);
    EXPECT_EQ(pTemplate->GetFirstDocPosition(), nullptr);
}

TEST_F(DocViewFixture, RoutesCommandsFromViewToDocumentToFramesToApplication) {
    ASSERT_NE(Open(), nullptr);
    struct RouteCase {
        UINT nID;
        const char* handler;  // the first on the route that has one
    };
    static const RouteCase kCases[] = {
        {ID_TEST_ALL, "view"},         {ID_TEST_FROM_DOC, "doc"},   {ID_TEST_FROM_CHILD, "child"},
        {ID_TEST_FROM_MAIN, "main"},   {ID_TEST_FROM_APP, "app"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.handler);
        g_handled.clear();
        // Sent to the main frame, as a menu would, even when the view is expected to answer. The
        // routing has to find its way inwards from there.
        pMain->SendMessage(WM_COMMAND, MAKEWPARAM(c.nID, 0));
        // Comparing the whole list also catches a command that goes on to a second handler after
        // the first.
        EXPECT_EQ(g_handled, std::vector<std::string>{c.handler});
    }
    // Without a document the main frame and the application remain.
    app.CloseAllDocuments(FALSE);
    g_handled.clear();
    // Four classes handle this command. With the document and its child frame gone, the main frame
    // is the first one left.
    pMain->SendMessage(WM_COMMAND, MAKEWPARAM(ID_TEST_FROM_DOC, 0));
    EXPECT_EQ(g_handled, std::vector<std::string>{"main"});
}

TEST_F(DocViewFixture, UpdateHandlersEnableAndCheckMenuItemsAndToolBarButtons) {
    CTestDoc* pDoc = Open();
    ASSERT_NE(pDoc, nullptr);
    auto* pBar = new CToolBar;  // deleted with the main frame's window
    ASSERT_TRUE(pBar->Create(pMain));
    // One button per situation: an update handler, a separator, no handler at all, and a handler
    // without an update handler. The separator counts among the four.
    static const UINT kButtons[] = {ID_TEST_UPDATED, ID_SEPARATOR, ID_TEST_UNHANDLED, ID_TEST_FROM_APP};
    ASSERT_TRUE(pBar->SetButtons(kButtons, 4));
    struct UpdateCase {
        BOOL enable, check;
    };
    // Each case differs from the one before in at least one flag, so a state left over from the
    // previous turn would show up.
    static const UpdateCase kCases[] = {{TRUE, FALSE}, {FALSE, FALSE}, {TRUE, TRUE}};
    HMENU hTest = PopupOf("&Test");
    ASSERT_NE(hTest, nullptr);
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "enable " << c.enable << " check " << c.check);
        pDoc->m_bEnableUpdated = c.enable;
        pDoc->m_bCheckUpdated = c.check;
        // Windows sends this message just before a popup opens; sending it by hand updates the
        // items without showing a menu. The 1 is the popup's position on the bar, and FALSE says
        // it is not the window menu.
        pMain->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hTest), MAKELPARAM(1, FALSE));
        UINT state = GetMenuState(hTest, ID_TEST_UPDATED, MF_BYCOMMAND);
        EXPECT_EQ((state & MF_GRAYED) == 0, c.enable != FALSE);
        EXPECT_EQ((state & MF_CHECKED) != 0, c.check != FALSE);
        // Without an update handler: enabled when the command has a handler, else disabled.
        EXPECT_EQ(GetMenuState(hTest, ID_TEST_FROM_APP, MF_BYCOMMAND) & MF_GRAYED, 0u);
        EXPECT_NE(GetMenuState(hTest, ID_TEST_UNHANDLED, MF_BYCOMMAND) & MF_GRAYED, 0u);

        // The tool bar has no popup moment and is updated at idle time. No message loop is running
        // here, so the idle call is made directly.
        app.OnIdle(0);
        EXPECT_EQ(pBar->SendMessage(TB_ISBUTTONENABLED, ID_TEST_UPDATED) != 0, c.enable != FALSE);
        EXPECT_EQ(pBar->SendMessage(TB_ISBUTTONCHECKED, ID_TEST_UPDATED) != 0, c.check != FALSE);
        EXPECT_NE(pBar->SendMessage(TB_ISBUTTONENABLED, ID_TEST_FROM_APP), 0);
        EXPECT_EQ(pBar->SendMessage(TB_ISBUTTONENABLED, ID_TEST_UNHANDLED), 0);
    }
}

TEST_F(DocViewFixture, ClosingAModifiedDocumentAsksFirst) {
    struct CloseCase {
        int answer;
        bool closed;
        bool saved;
    };
    static const CloseCase kCases[] = {
        {IDCANCEL, false, false},
        {IDNO, true, false},
        {IDYES, true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer);
        // Reset each turn because the turns share one test and SetUp runs only once for all of
        // them.
        g_nDocsDeleted = 0;
        CTestDoc* pDoc = Open();
        ASSERT_NE(pDoc, nullptr);
        CFrameWnd* pFrame = FirstView(pDoc)->GetParentFrame();
        pDoc->SetModifiedFlag();
        g_saved.clear();
        {
            MessageBoxResponder boxes;
            // The answer has to be arranged first: the box opens inside the SendMessage below,
            // which does not return until it is answered.
            boxes.Answer(c.answer);
            pFrame->SendMessage(WM_CLOSE);
            ASSERT_EQ(boxes.Seen().size(), 1u);
            EXPECT_EQ(boxes.Seen()[0].text, "Save changes to first.tst?");
            EXPECT_EQ(boxes.Seen()[0].caption, "Framework Test");
        }
        EXPECT_EQ(g_nDocsDeleted, c.closed ? 1 : 0);
        // Yes saves under the document's path before it goes.
        EXPECT_EQ(g_saved, c.saved ? std::vector<std::string>{"C:\\data\\first.tst"} : std::vector<std::string>{});
        // After Cancel the document is still open. It is closed here so that the next turn starts
        // without one, which also shows that clearing the flag removes the question.
        if (!c.closed) {
            EXPECT_TRUE(IsWindow(pFrame->m_hWnd));
            pDoc->SetModifiedFlag(FALSE);
            pFrame->SendMessage(WM_CLOSE);  // unmodified: closes without a question
            EXPECT_EQ(g_nDocsDeleted, 1);
        }
    }
}

TEST_F(DocViewFixture, MainFrameHasTheMultipleDocumentClass) {
    char className[64] = "";
    GetClassNameA(pMain->m_hWnd, className, sizeof className);
    EXPECT_STREQ(className, "AfxMDIFrame40d");
    // FindWindow searches the top-level windows of the whole desktop. The process id in the title
    // keeps another running copy of the tests from being found instead.
    std::string title = "Framework Test Main " + std::to_string(GetCurrentProcessId());
    pMain->SetWindowText(title.c_str());
    EXPECT_EQ(FindWindowA("AfxMDIFrame40d", title.c_str()), pMain->m_hWnd);
}

TEST_F(DocViewFixture, RecentFilesOutliveTheApplicationRun) {
    app.LoadStdProfileSettings(4);
    // Opened files join the list, newest first; one opened again moves up, in any letter case.
    for (const char* path : {"C:\\a.tst", "C:\\b.tst", "C:\\c.tst", "C:\\A.TST", "C:\\d.tst", "C:\\e.tst"})
        app.AddToRecentFileList(path);
    // Called by hand to end the run, so that the list is in the profile before the second
    // application reads it.
    app.ExitInstance();
    // Traced with room for four: a, then b a, then c b a. "A.TST" replaces a and moves up, giving
    // A c b; d makes it d A c b; e pushes b off the end. The spelling kept is that of the latest
    // opening.
    const std::vector<std::string> expected = {"C:\\e.tst", "C:\\d.tst", "C:\\A.TST", "C:\\c.tst"};
    {
        // The next run of the program reads them back.
        CTestApp second;
        second.m_pszProfileName = profile.c_str();
        second.LoadStdProfileSettings(4);
        ASSERT_NE(second.m_pRecentFileList, nullptr);
        std::vector<std::string> read;
        for (int i = 0; i < second.m_pRecentFileList->GetCount(); ++i)
            read.push_back(static_cast<const char*>((*second.m_pRecentFileList)[i]));
        EXPECT_EQ(read, expected);
    }
    char value[MAX_PATH] = "";
    // The second run would also succeed with any names that reader and writer share. Reading the
    // key directly pins down the section and key names in the file.
    GetPrivateProfileStringA("Recent File List", "File1", "", value, sizeof value, profile.c_str());
    EXPECT_STREQ(value, "C:\\e.tst");
}

TEST_F(DocViewFixture, RecentFileMenuListsTheFilesAndOpensThem) {
    app.LoadStdProfileSettings(4);
    app.AddToRecentFileList("C:\\data\\first.tst");
    app.AddToRecentFileList("C:\\data\\a folder with a long name\\second.tst");
    HMENU hFile = PopupOf("&File");
    ASSERT_NE(hFile, nullptr);
    // The entries are looked up after this message, since the popup's update is what fills them
    // in.
    pMain->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hFile), MAKELPARAM(0, FALSE));
    char text[MAX_PATH] = "";
    GetMenuStringA(hFile, ID_FILE_MRU_FILE1, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&1 second.tst");  // long ones by the file's name
    GetMenuStringA(hFile, ID_FILE_MRU_FILE1 + 1, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&2 C:\\data\\first.tst");  // short paths are shown whole
    // The second entry is the path added first, because the list runs from newest to oldest.
    pMain->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_MRU_FILE1 + 1, 0));
    CDocument* pDoc = pMain->GetActiveDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_STREQ(pDoc->GetPathName(), "C:\\data\\first.tst");
    // Opening it again brings the open document forward instead of a second one.
    EXPECT_EQ(app.OpenDocumentFile("C:\\data\\first.tst"), pDoc);
}

TEST_F(DocViewFixture, StaticSplitterHoldsTheDocumentsViewsInItsPanes) {
    // Uses the same resources as the fixture's template, so the test opens through this template
    // directly and leaves the application no choice to make.
    auto* pSplitTemplate = new CMultiDocTemplate(IDR_TEST_DOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CSplitChild),
                                                 RUNTIME_CLASS(CTestListView));
    app.AddDocTemplate(pSplitTemplate);
    CDocument* pDoc = pSplitTemplate->OpenDocumentFile("C:\\data\\split.tst");
    ASSERT_NE(pDoc, nullptr);
    auto* pFrame = static_cast<CSplitChild*>(pMain->MDIGetActive());
    ASSERT_NE(pFrame, nullptr);
    CSplitterWnd& splitter = pFrame->m_wndSplitter;
    ASSERT_EQ(splitter.GetRowCount(), 3);
    // Every pane is a view of the document, with the pane's id; the first is the active view.
    int views = 0;
    // GetNextView moves pos on and makes it null after the last view, which ends the loop.
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos;) {
        pDoc->GetNextView(pos);
        ++views;
    }
    EXPECT_EQ(views, 3);
    for (int row = 0; row < 3; ++row) {
        CWnd* pPane = splitter.GetPane(row, 0);
        ASSERT_NE(pPane, nullptr);
        ASSERT_TRUE(pPane->IsKindOf(RUNTIME_CLASS(CView)));
        EXPECT_EQ(static_cast<CView*>(pPane)->GetDocument(), pDoc);
        // Pane ids are 16 apart from row to row: the first id plus 0, 16 and 32.
        EXPECT_EQ(pPane->GetDlgCtrlID(), AFX_IDW_PANE_FIRST + row * 16);
    }
    EXPECT_EQ(pFrame->GetActiveView(), splitter.GetPane(0, 0));
    // Rows get their ideal heights; the last takes the rest (when there is room).
    RECT client;
    splitter.GetClientRect(&client);
    int cy = 0, cyMin = 0;
    splitter.GetRowInfo(0, cy, cyMin);
    EXPECT_EQ(cy, 100);
    splitter.GetRowInfo(1, cy, cyMin);
    EXPECT_EQ(cy, 60);
    splitter.GetRowInfo(2, cy, cyMin);
    // 160 is the 100 and 60 of the rows above, and three rows have two gaps between them. The 30
    // asked for when the third pane was created does not limit it.
    EXPECT_EQ(cy, client.bottom - 160 - 2 * CSplitterWnd::kSplitterGap);

    // F6 and Shift+F6 go round the panes' views, whichever frame gets the command.
    struct PaneCase {
        UINT nID;
        int row;
    };
    // The steps build on each other, starting from row 0: forward to 1 and 2, round to 0, then
    // backwards round to 2. Reordering them changes the expected rows.
    static const PaneCase kPanes[] = {{ID_NEXT_PANE, 1}, {ID_NEXT_PANE, 2}, {ID_NEXT_PANE, 0}, {ID_PREV_PANE, 2}};
    for (const auto& c : kPanes) {
        // The 1 in the high word marks the command as coming from an accelerator key.
        pMain->SendMessage(WM_COMMAND, MAKEWPARAM(c.nID, 1));
        EXPECT_EQ(pFrame->GetActiveView(), splitter.GetPane(c.row, 0)) << c.row;
    }
    pFrame->SetActiveView(static_cast<CView*>(splitter.GetPane(0, 0)));

    // The list's notifications and drawing reach the list view through the splitter.
    auto* pList = static_cast<CTestListView*>(splitter.GetPane(0, 0));
    // The item was inserted without a text of its own, so this string can only come from
    // OnGetDispInfo.
    EXPECT_STREQ(pList->GetListCtrl().GetItemText(0, 0), "asked for");
    // Invalidate merely marks the window. The paint arrives through the message queue, hence the
    // pumping until a row has been drawn.
    pList->Invalidate();
    EXPECT_TRUE(support::PumpUntil([&] { return !pList->m_drawn.empty(); }));
    EXPECT_EQ(pList->m_drawn[0], 0u);
}

namespace {
// Answers the New command's choice from inside its modal loop: reads the list, picks an entry.
struct NewChoice {
    int pick;  // list entry; -1: Cancel
    std::vector<std::string> entries;
    RECT shown;  // where the choice appeared
};
// A timer procedure gets no pointer of the caller's, so the choice is passed through this global.
// It must point to a live object before the timer starts and until the dialog has closed.
NewChoice* g_pChoice = nullptr;
// Called for each top-level window of the thread. Returning TRUE continues the search, FALSE ends
// it; l carries the address of the handle to fill in, which stays null if no title matches.
BOOL CALLBACK FindNewDialog(HWND h, LPARAM l) {
    char title[16] = "";
    GetWindowTextA(h, title, sizeof title);
    if (std::string(title) != "New") return TRUE;
    *reinterpret_cast<HWND*>(l) = h;
    return FALSE;
}
// Runs from the dialog's own modal loop, which dispatches the timer while the code that opened the
// dialog is still waiting.
void CALLBACK AnswerNewChoice(HWND, UINT, UINT_PTR nIDEvent, DWORD) {
    HWND hDlg = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindNewDialog, reinterpret_cast<LPARAM>(&hDlg));
    // The dialog is not up yet. The timer is left running, so the search is repeated at the next
    // tick.
    if (!hDlg) return;
    // Stopped as soon as the dialog is found, so that the answer is given once.
    KillTimer(nullptr, nIDEvent);
    GetWindowRect(hDlg, &g_pChoice->shown);
    HWND hList = GetDlgItem(hDlg, 0xE202);
    for (int i = 0; i < static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0)); ++i) {
        char text[64] = "";
        SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        g_pChoice->entries.push_back(text);
    }
    if (g_pChoice->pick >= 0) SendMessageA(hList, LB_SETCURSEL, static_cast<WPARAM>(g_pChoice->pick), 0);
    // Posted and not sent, so this procedure returns before the dialog starts to close.
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(g_pChoice->pick >= 0 ? IDOK : IDCANCEL, BN_CLICKED), 0);
}
}  // namespace

TEST_F(DocViewFixture, NewOffersTheTemplatesByNameWhenThereAreSeveral) {
    auto* pOther = new CMultiDocTemplate(IDR_TEST_OTHER_DOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChild),
                                         RUNTIME_CLASS(CTestView));
    app.AddDocTemplate(pOther);
    struct NewCase {
        int pick;
        const char* title;  // of the new document; null: none
    };
    // The title's number is 1 both times, although "Test1" comes after "Other1": each template
    // counts its own documents.
    static const NewCase kCases[] = {{1, "Other1"}, {-1, nullptr}, {0, "Test1"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pick);
        NewChoice choice = {c.pick, {}, {}};
        g_pChoice = &choice;
        // Must be started before the command, because the command does not return until the dialog
        // has been answered.
        SetTimer(nullptr, 0, 20, AnswerNewChoice);
        CDocument* pBefore = pMain->GetActiveDocument();
        pMain->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_NEW, 0));
        EXPECT_EQ(choice.entries, (std::vector<std::string>{"Test", "Other sheet"}));
        CDocument* pDoc = pMain->GetActiveDocument();
        if (c.title) {
            ASSERT_NE(pDoc, nullptr);
            EXPECT_NE(pDoc, pBefore);
            EXPECT_STREQ(pDoc->GetTitle(), c.title);
            EXPECT_TRUE(pDoc->GetPathName().IsEmpty());
        } else {
            EXPECT_EQ(pDoc, pBefore);
        }
    }
    // The object it pointed to lived for one turn of the loop.
    g_pChoice = nullptr;
}

namespace CaptionWatch {
HWND s_hWnd = nullptr;
bool s_bSet = false;
// Notes a caption set on s_hWnd.
LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam) {
    auto* p = reinterpret_cast<CWPSTRUCT*>(lParam);
    // WM_SETTEXT is what SetWindowText sends, and this kind of hook sees sent messages before the
    // window does. The flag records that a caption was set, even to the same text.
    if (nCode == HC_ACTION && p->message == WM_SETTEXT && p->hwnd == s_hWnd) s_bSet = true;
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}
}  // namespace CaptionWatch

TEST_F(DocViewFixture, MaximisedChildShowsItsTitleInTheMainCaption) {
    auto* pMaxTemplate = new CMultiDocTemplate(IDR_TEST_DOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMaximizedChild),
                                               RUNTIME_CLASS(CTestView));
    app.AddDocTemplate(pMaxTemplate);
    ASSERT_NE(pMaxTemplate->OpenDocumentFile("C:\\data\\wide.tst"), nullptr);
    BOOL maximized = FALSE;
    ASSERT_NE(pMain->MDIGetActive(&maximized), nullptr);
    EXPECT_TRUE(maximized);
    CString caption;
    pMain->GetWindowText(caption);
    EXPECT_STREQ(caption, "Framework Test Main - [wide.tst]");

    // The idle update leaves the caption alone while the text it asks for stays the same.
    CaptionWatch::s_hWnd = pMain->m_hWnd;
    // Run once before the hook is in place, so a caption change that is still due does not count.
    // The two calls under the hook then have nothing new to ask for.
    pMain->OnIdleUpdateCmdUI();
    // Limited to the current thread, whose procedure lies in this process, so no module handle is
    // needed.
    HHOOK hHook = SetWindowsHookExA(WH_CALLWNDPROC, CaptionWatch::Hook, nullptr, GetCurrentThreadId());
    pMain->OnIdleUpdateCmdUI();
    pMain->OnIdleUpdateCmdUI();
    UnhookWindowsHookEx(hHook);
    EXPECT_FALSE(CaptionWatch::s_bSet) << "the caption was set again at idle";
    pMain->GetWindowText(caption);
    EXPECT_STREQ(caption, "Framework Test Main - [wide.tst]");
}

// The choice, a modal dialog without a place of its own, appears in the middle of the main window.
TEST_F(DocViewFixture, NewsChoiceAppearsInTheMiddleOfTheMainWindow) {
    // With a single template there is nothing to choose; the second one makes New show its dialog.
    app.AddDocTemplate(new CMultiDocTemplate(IDR_TEST_OTHER_DOC, RUNTIME_CLASS(CTestDoc),
                                             RUNTIME_CLASS(CTestChild), RUNTIME_CLASS(CTestView)));
    pMain->SetWindowPos(nullptr, 100, 80, 600, 480, SWP_NOZORDER);
    // Cancels, as just the position is of interest and no document is needed.
    NewChoice choice = {-1, {}, {}};
    g_pChoice = &choice;
    SetTimer(nullptr, 0, 20, AnswerNewChoice);
    pMain->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_NEW, 0));
    g_pChoice = nullptr;
    // 100 plus half of 600 is 400 across, and 80 plus half of 480 is 320 down. The tolerance of 1
    // allows for the rounding when an odd size is halved.
    EXPECT_NEAR((choice.shown.left + choice.shown.right) / 2, 400, 1);
    EXPECT_NEAR((choice.shown.top + choice.shown.bottom) / 2, 320, 1);
}
