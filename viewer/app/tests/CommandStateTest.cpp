// The viewer's commands as the user finds them in the menus and on the tool bar, state by state
// of an opened adapter, and the Card Statistics check mark against the statistics windows on the
// screen, however they were opened and closed.
#include "ViewerFixture.h"

#include "StatusFrame.h"
#include "TraceViewTestSupport.h"
#include "resource.h"

namespace {
struct Expected {
    UINT nId;
    int state;  // ViewerFixture::ItemState
};
}  // namespace

// Each step changes the adapter's state through the frame; then every command listed shows as
// the user would find it. The edit commands have no handler in any state.
TEST_F(ViewerFixture, CommandsFollowTheStateOfTheAdapter) {
    enum { A = kAbsent, D = kDisabled, E = kEnabled, C = kChecked };
    enum Action {
        kNothing,
        kOpenAdapter,
        kStart,
        kStop,
        kCardStatus,
        kCloseBoxOfCardStatus,
        kSheetEnded,
        kCardStatistics,
        kCloseBoxOfStatistics,
        kEndSession,
        kReopen,
        kOpenLog
    };
    struct Step {
        const char* pszName;
        Action action;
        std::vector<Expected> menu;
        std::vector<Expected> toolBar;
    };
    const Step kSteps[] = {
        {"no document",
         kNothing,
         {{ID_FILE_OPEN, E},
          {ID_FILE_OPEN_LOG_NODOC, E},
          {ID_APP_ABOUT, E},
          {ID_TRACE_START, A},
          {ID_VIEW_CARD_STATISTICS, A},
          {ID_VIEW_CARD_STATUS, A}},
         {{ID_FILE_OPEN, E}, {ID_APP_ABOUT, E}, {ID_FILE_PRINT, D}, {ID_EDIT_CUT, D}}},
        {"adapter opened",
         kOpenAdapter,
         {{ID_FILE_OPEN, D},
          {ID_FILE_OPEN_LOG, E},
          {ID_FILE_CLOSE, E},
          {ID_TRACE_START, E},
          {ID_TRACE_STOP, D},
          {ID_VIEW_CARD_STATUS, E},
          {ID_VIEW_CARD_STATISTICS, E},
          {ID_VIEW_INFORMATION, E},
          {ID_FILE_SAVE_DIAGNOSTICS, E},
          {ID_VIEW_OPTIONS, E},
          {ID_APP_ABOUT, E}},
         {{ID_FILE_OPEN, D}, {ID_APP_ABOUT, E}, {ID_FILE_PRINT, D}}},
        {"capturing", kStart, {{ID_TRACE_START, D}, {ID_TRACE_STOP, E}, {ID_FILE_OPEN, D}}, {}},
        {"stopped", kStop, {{ID_TRACE_START, E}, {ID_TRACE_STOP, D}}, {}},
        {"Card Status shown", kCardStatus, {{ID_VIEW_CARD_STATUS, C}, {ID_VIEW_CARD_STATISTICS, E}}, {}},
        {"Card Status closed by its close box", kCloseBoxOfCardStatus, {{ID_VIEW_CARD_STATUS, E}}, {}},
        {"Card Status shown again", kCardStatus, {{ID_VIEW_CARD_STATUS, C}}, {}},
        {"command 821, the sheet's end", kSheetEnded, {{ID_VIEW_CARD_STATUS, E}}, {}},
        {"Card Statistics shown",
         kCardStatistics,
         {{ID_VIEW_CARD_STATISTICS, C}, {ID_TRACE_START, E}, {ID_FILE_OPEN, D}, {ID_VIEW_CARD_STATUS, E}},
         {}},
        {"Card Statistics closed by its close box",
         kCloseBoxOfStatistics,
         {{ID_VIEW_CARD_STATISTICS, E}},
         {}},
        {"session ended",
         kEndSession,
         {{ID_FILE_OPEN, E}, {ID_TRACE_START, E}, {ID_TRACE_STOP, D}},
         {{ID_FILE_OPEN, E}}},
        {"re-opened", kReopen, {{ID_FILE_OPEN, D}}, {{ID_FILE_OPEN, D}}},
        // A saved log's window beside it: Open is the application's Open Adapter again.
        {"a saved log active",
         kOpenLog,
         {{ID_FILE_OPEN, E},
          {ID_FILE_OPEN_LOG, E},
          {ID_FILE_CLOSE, E},
          {ID_TRACE_START, A},
          {ID_VIEW_CARD_STATUS, A},
          {ID_VIEW_CARD_STATISTICS, A}},
         {{ID_FILE_OPEN, E}}},
    };
    const std::vector<Expected> kEditCommands = {
        {ID_EDIT_UNDO, D}, {ID_EDIT_CUT, D}, {ID_EDIT_COPY, D}, {ID_EDIT_PASTE, D}};
    CFerrinTrcDoc* pDoc = nullptr;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.pszName);
        CString strError;
        switch (step.action) {
            case kNothing:
                break;
            case kOpenAdapter:
                pDoc = OpenAdapter();
                ASSERT_NE(pDoc, nullptr);
                break;
            case kStart:
                Command(ID_TRACE_START);
                break;
            case kStop:
                Command(ID_TRACE_STOP);
                break;
            case kCardStatus:
                Command(ID_VIEW_CARD_STATUS);
                break;
            case kCloseBoxOfCardStatus:
                ASSERT_NE(pDoc->m_pStatusFrame, nullptr);
                CloseBox(pDoc->m_pStatusFrame);
                break;
            case kSheetEnded:
                Command(ID_CARD_STATUS_CLOSED);
                break;
            case kCardStatistics:
                Command(ID_VIEW_CARD_STATISTICS);
                break;
            case kCloseBoxOfStatistics:
                ASSERT_FALSE(StatisticsWindows().empty());
                CloseBox(StatisticsWindows().front());
                break;
            case kEndSession:
                pDoc->CloseDevice(strError);
                break;  // as a request's time-out ends it
            case kReopen:
                Command(ID_FILE_OPEN);
                break;
            case kOpenLog:
                WriteTraceLog(folder.File("call.log"), {Numbered(Layer1FileRecord(14, 6), 0)});
                ASSERT_NE(theApp.m_pLogTemplate->OpenDocumentFile(folder.File("call.log").c_str()), nullptr);
                break;
        }
        for (const Expected& e : step.menu) EXPECT_EQ(MenuItem(e.nId), e.state) << "menu " << e.nId;
        for (const Expected& e : step.toolBar)
            EXPECT_EQ(ToolBarButton(e.nId), e.state) << "tool bar " << e.nId;
        if (pDoc != nullptr) {
            for (const Expected& e : kEditCommands) EXPECT_EQ(MenuItem(e.nId), e.state) << "menu " << e.nId;
        }
    }
    EXPECT_TRUE(boxes.Seen().empty());
}

// However a statistics window comes (Card Statistics, or File New's choice of the statistics
// template) and goes (the command, its close box, its document's close), the check mark shows
// whether one is on the screen, and the command, while checked, takes them away.
TEST_F(ViewerFixture, CardStatisticsCheckFollowsTheStatisticsWindowsOnTheScreen) {
    const std::vector<std::string> kNewChoices = {"Lumaro", "Lumaro", "Log"};
    const int kStatisticsEntry = 1;  // the templates' order: trace, statistics, log
    enum Action { kCardStatistics, kCloseBoxOfLatest, kCloseBoxOfAdapters, kNewStatistics, kCloseAdapter };
    struct Step {
        const char* pszName;
        Action action;
        size_t nWindows;  // statistics windows on the screen afterwards
    };
    static const Step kSteps[] = {
        {"Card Statistics", kCardStatistics, 1},
        {"its close box", kCloseBoxOfLatest, 0},
        {"File New's statistics window", kNewStatistics, 1},
        {"Card Statistics takes it away", kCardStatistics, 0},
        {"Card Statistics again", kCardStatistics, 1},
        {"and one from File New beside it", kNewStatistics, 2},
        {"the close box of File New's", kCloseBoxOfLatest, 1},
        {"the close box of the adapter's", kCloseBoxOfAdapters, 0},
        {"Card Statistics once more", kCardStatistics, 1},
        {"the adapter closed", kCloseAdapter, 0},
    };
    CFerrinTrcDoc* pDevice = OpenAdapter();
    ASSERT_NE(pDevice, nullptr);
    CMDIChildWnd* pTraceWindow = pMain->MDIGetActive();
    CMDIChildWnd* pAdapters = nullptr;  // the statistics window of the adapter
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.pszName);
        const std::vector<CMDIChildWnd*> before = StatisticsWindows();
        switch (step.action) {
            case kCardStatistics:
                if (before.empty()) pTraceWindow->MDIActivate();
                Command(ID_VIEW_CARD_STATISTICS);
                if (before.empty() && !StatisticsWindows().empty()) pAdapters = StatisticsWindows().front();
                break;
            case kCloseBoxOfLatest:
                ASSERT_FALSE(before.empty());
                CloseBox(before.front());
                break;
            case kCloseBoxOfAdapters:
                ASSERT_NE(pAdapters, nullptr);
                CloseBox(pAdapters);
                break;
            case kNewStatistics:
                EXPECT_EQ(FileNew(kStatisticsEntry), kNewChoices);
                break;
            case kCloseAdapter:
                pTraceWindow->MDIActivate();
                Command(ID_FILE_CLOSE);
                break;
        }
        support::PumpPending();
        EXPECT_EQ(StatisticsWindows().size(), step.nWindows);
        EXPECT_EQ(MenuItem(ID_VIEW_CARD_STATISTICS) == kChecked, step.nWindows > 0)
            << "the check mark with " << StatisticsWindows().size() << " windows";
        EXPECT_EQ(pMain->m_bStatsShown, step.nWindows > 0);
    }
    EXPECT_TRUE(boxes.Seen().empty());
}

// The tool bar and the status bar belong to the main frame, while the active document's window
// gets the commands first: with no document, an adapter's window and a log's window, the View
// items are checked while their bar shows, and choosing one hides its bar and shows it again.
TEST_F(ViewerFixture, BarItemsShowAndHideTheMainFramesBars) {
    struct Bar {
        UINT nCommand;
        UINT nWindow;
    };
    const Bar kBars[] = {{ID_VIEW_TOOLBAR, AFX_IDW_TOOLBAR}, {ID_VIEW_STATUS_BAR, AFX_IDW_STATUS_BAR}};
    const char* const kWindows[] = {"no document", "adapter", "log"};
    for (const char* pszWindow : kWindows) {
        if (std::string(pszWindow) == "adapter") {
            ASSERT_NE(OpenAdapter(), nullptr);
        }
        if (std::string(pszWindow) == "log") {
            WriteTraceLog(folder.File("call.log"), {Numbered(Layer1FileRecord(14, 6), 0)});
            ASSERT_NE(theApp.m_pLogTemplate->OpenDocumentFile(folder.File("call.log").c_str()), nullptr);
        }
        for (const Bar& bar : kBars) {
            CWnd* pBar = pMain->GetDescendantWindow(static_cast<int>(bar.nWindow), TRUE);
            ASSERT_NE(pBar, nullptr);
            EXPECT_EQ(MenuItem(bar.nCommand), kChecked) << pszWindow << ", bar " << bar.nWindow;
            Command(bar.nCommand);
            EXPECT_FALSE(pBar->IsWindowVisible()) << pszWindow << ", bar " << bar.nWindow;
            EXPECT_EQ(MenuItem(bar.nCommand), kEnabled) << pszWindow << ", bar " << bar.nWindow;
            Command(bar.nCommand);
            EXPECT_TRUE(pBar->IsWindowVisible()) << pszWindow << ", bar " << bar.nWindow;
            EXPECT_EQ(MenuItem(bar.nCommand), kChecked) << pszWindow << ", bar " << bar.nWindow;
        }
    }
}
