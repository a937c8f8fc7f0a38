// The viewer's own application in this process with the adapter of the running driver: the
// Open Adapter command, a live call arriving as rows of the trace window, stop and restart
// through the Trace menu's commands, the adapter choice cancelled, and the close without saving.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "CMDIChildWnd.h"
#include "CRecentFileList.h"
#include "DriverClient.h"
#include "FerrinTrcApp.h"
#include "FerrinTrcDoc.h"
#include "FerrinTrcListView.h"
#include "MainFrame.h"
#include "StatsForm.h"
#include "StatusFrame.h"
#include "StatusSheet.h"
#include "WindowPicture.h"
#include "TevWire.h"
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "TempFolder.h"
#include "TraceStore.h"
#include "ViewerFixture.h"
#include "resource.h"

namespace {

// The program's frame on an empty folder of its own, with the simulated adapter (ViewerFixture),
// and what the trace and statistics cases read of its windows.
class LiveTrace : public ViewerFixture {
protected:
    static CFerrinTrcListView* ListOf(CDocument* pDoc) {
        POSITION pos = pDoc->GetFirstViewPosition();
        return static_cast<CFerrinTrcListView*>(pDoc->GetNextView(pos));
    }
    bool WaitForRows(CFerrinTrcListView* pList, int nRows) {
        return support::PumpUntil([&] { return pList->GetListCtrl().GetItemCount() >= nRows; }, 10000);
    }
    // The row's texts without the time of day, '|' between the columns.
    static std::string Row(CFerrinTrcDoc* pDoc, int nIndex) {
        std::string row;
        for (int c = 0; c < CFerrinTrcListView::kColumnCount; ++c) {
            if (c) row.push_back('|');
            if (c != 1) row.append(CFerrinTrcListView::ColumnText(*pDoc->GetTraceStore(), nIndex, c));
        }
        return row;
    }
    bool LogExists(const char* pszName) { return support::FileExists(folder.File(pszName)); }
    // Opens the adapter with this many logical terminals and then the statistics window.
    CStatsForm* OpenStatistics(int nTerminals) {
        Command(ID_FILE_OPEN);
        CFerrinTrcDoc* pDoc = ActiveDevice();
        if (!pDoc) return nullptr;
        pDoc->m_config.nLogicalTerminals = nTerminals;
        Command(ID_VIEW_CARD_STATISTICS);
        return pMain->m_pStatsFrame ? dynamic_cast<CStatsForm*>(pMain->m_pStatsFrame->GetActiveView()) : nullptr;
    }
    static std::string Shown(CStatsForm* pForm, int nId) {
        char text[64] = "";
        GetDlgItemTextA(pForm->m_hWnd, nId, text, sizeof text);
        return text;
    }
};

TEST_F(LiveTrace, ACallArrivesAsDecodedRowsAndARestartGoesOn) {
    Command(ID_FILE_OPEN);
    CFerrinTrcDoc* pDoc = ActiveDevice();
    ASSERT_NE(nullptr, pDoc);
    ASSERT_TRUE(pDoc->IsOpen());
    // The window and the recent-file list name the board that the adapter's stored
    // configuration names, not the Open command's text.
    const char kBoard[] = "CORVANTA - PCI 1 ST";
    EXPECT_STREQ(kBoard, pDoc->GetTitle());
    CString strCaption;
    pMain->MDIGetActive()->GetWindowText(strCaption);
    EXPECT_STREQ(kBoard, strCaption);
    ASSERT_NE(nullptr, theApp.m_pRecentFileList);
    EXPECT_STREQ(pDoc->GetPathName(), (*theApp.m_pRecentFileList)[0]);
    EXPECT_STREQ(kBoard, pDoc->GetPathName().Right(sizeof kBoard - 1));
    CFerrinTrcListView* pList = ListOf(pDoc);
    Command(ID_TRACE_START);
    ASSERT_TRUE(pDoc->GetTraceStore()->IsCapturing());
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CALL, 1));
    ASSERT_TRUE(WaitForRows(pList, 12));
    const char* const rows[] = {
        "000|| 0| 0|ASC||||||||Outgoing call to 5551234",
        "001|| 0| 1|DCH|TE|00-064-C|I|0|000|000|O00001|SETUP",
        "002|| 0| 1|DCH|NT|00-064-R|RR|0||001||",
        "003|| 0| 1|DCH|NT|00-064-C|I|0|000|001|D00001|CALL PROCEEDING",
        "007|| 0| 1|DCH|NT|00-064-C|I|0|002|001|D00001|CONNECT",
        "009|| 0| 1|DCH|TE|00-064-C|I|0|001|003|O00001|CONNECT ACKNOWLEDGE",
        "011|| 0| 0|L1||||||||Received B1 channel activation ; Activated (F7) state",
    };
    for (const char* pszRow : rows) {
        const int nIndex = std::atoi(pszRow);
        EXPECT_EQ(pszRow, Row(pDoc, nIndex)) << "row " << nIndex;
    }

    Command(ID_TRACE_STOP);
    EXPECT_FALSE(pDoc->GetTraceStore()->IsCapturing());
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CLEAR, 1));  // tracing is off: nothing arrives
    Command(ID_TRACE_START);
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_L1_DROP));
    ASSERT_TRUE(WaitForRows(pList, 15));
    support::PumpPending();
    EXPECT_EQ(15, pList->GetListCtrl().GetItemCount());
    EXPECT_EQ("012|| 0| 0|ASC||||||||Layer 1 lost", Row(pDoc, 12));
    Command(ID_TRACE_STOP);

    // Closed without saving: the question, No, and the log is gone.
    boxes.Answer(IDNO);
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(1u, boxes.Seen().size());
    EXPECT_EQ("You have not saved the trace log file.\n Would you like to save it?", boxes.Seen()[0].text);
    EXPECT_EQ(nullptr, pMain->MDIGetActive());
    EXPECT_FALSE(LogExists("trc0000.log"));
    EXPECT_EQ(0u, driver.Status().openAdapters);
}

// A trace enable that the adapter never answers: one wait of 10 s, the time-out message, then
// the start's own message; the session has ended, the window stays and the adapter opens again.
TEST_F(LiveTrace, AnUnansweredStartEndsTheSessionAfterOneWait) {
    Command(ID_FILE_OPEN);
    CFerrinTrcDoc* pDoc = ActiveDevice();
    ASSERT_NE(nullptr, pDoc);
    ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_SEND, 0x9800, ZAV_ACT_NEVER, 0, 1));
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    const DWORD start = GetTickCount();
    Command(ID_TRACE_START);
    const DWORD elapsed = GetTickCount() - start;
    EXPECT_GE(elapsed, 9900u);
    EXPECT_LT(elapsed, 15000u) << "one wait, and a close that does not wait again";
    ASSERT_EQ(2u, boxes.Seen().size());
    EXPECT_EQ("The device is not responding.\nThere is potential for loss of signal.\nPlease check the configuration.",
              boxes.Seen()[0].text);
    EXPECT_EQ("Could not start trace.", boxes.Seen()[1].text);
    EXPECT_FALSE(pDoc->IsOpen());
    EXPECT_FALSE(pDoc->GetTraceStore()->IsCapturing());
    EXPECT_EQ(pDoc, ActiveDevice());
    EXPECT_EQ(0u, driver.Status().openAdapters);

    Command(ID_FILE_OPEN);  // the document's re-open
    EXPECT_TRUE(pDoc->IsOpen());
    Command(ID_TRACE_START);
    EXPECT_TRUE(pDoc->GetTraceStore()->IsCapturing());
    EXPECT_EQ(2u, boxes.Seen().size());
    Command(ID_TRACE_STOP);
}

// Answers the next "Select an Adapter" dialog once it is shown: the entry s_nChoice and OK, or
// Cancel when it is -1.
class AnswerAdapterChoice {
public:
    explicit AnswerAdapterChoice(int nChoice) : m_hHook(SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId())) {
        s_nChoice = nChoice;
    }
    ~AnswerAdapterChoice() { UnhookWindowsHookEx(m_hHook); }
    static int s_nEntries;  // what its list offered

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam) {
        if (nCode == HCBT_ACTIVATE) {
            HWND hWnd = reinterpret_cast<HWND>(wParam);
            char szTitle[64] = {};
            GetWindowTextA(hWnd, szTitle, sizeof szTitle);
            if (lstrcmpA(szTitle, "Select an Adapter") == 0) {
                s_nEntries = static_cast<int>(SendDlgItemMessageA(hWnd, IDC_ADAPTER_LIST, LB_GETCOUNT, 0, 0));
                if (s_nChoice >= 0) SendDlgItemMessageA(hWnd, IDC_ADAPTER_LIST, LB_SETCURSEL, s_nChoice, 0);
                PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(s_nChoice >= 0 ? IDOK : IDCANCEL, BN_CLICKED), 0);
            }
        }
        return CallNextHookEx(nullptr, nCode, wParam, lParam);
    }
    HHOOK m_hHook;
    static int s_nChoice;
};
int AnswerAdapterChoice::s_nChoice = -1;
int AnswerAdapterChoice::s_nEntries = -1;

TEST_F(LiveTrace, TwoAdaptersAreOfferedAndCancelOpensNothing) {
    ZavSimCommand adapters = {};
    adapters.command = ZAV_SIM_SET_ADAPTERS;
    adapters.u.adapters.count = 2;
    const wchar_t* names[] = {L"ZAVUDEREZ1", L"ZAVUDEREZ2"};
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; names[i][k]; ++k) adapters.u.adapters.names[i][k] = names[i][k];
    }
    ASSERT_EQ(0u, driver.Sim(adapters));
    {
        AnswerAdapterChoice cancel(-1);
        Command(ID_FILE_OPEN);
    }
    EXPECT_EQ(2, AnswerAdapterChoice::s_nEntries);
    EXPECT_EQ(nullptr, pMain->MDIGetActive());
    EXPECT_TRUE(boxes.Seen().empty());
    EXPECT_FALSE(LogExists("trc0000.log"));
    EXPECT_EQ(0u, driver.Status().sessions) << "the registration is undone";

    // The second adapter chosen: its window, named after the family's board in the registry,
    // which on Windows 95 is the first family adapter's whichever adapter was chosen.
    AnswerAdapterChoice::s_nEntries = -1;
    {
        AnswerAdapterChoice second(1);
        Command(ID_FILE_OPEN);
    }
    EXPECT_EQ(2, AnswerAdapterChoice::s_nEntries);
    CFerrinTrcDoc* pDoc = ActiveDevice();
    ASSERT_NE(nullptr, pDoc);
    EXPECT_TRUE(pDoc->IsOpen());
    EXPECT_EQ(1, pDoc->GetChosenAdapter());
    EXPECT_STREQ("CORVANTA - PCI 1 ST", pDoc->GetTitle());
    EXPECT_TRUE(boxes.Seen().empty());
    Command(ID_FILE_CLOSE);  // no record: the log goes without a question
    EXPECT_EQ(nullptr, pMain->MDIGetActive());
    EXPECT_EQ(0u, driver.Status().sessions);
}

}  // namespace

TEST_F(LiveTrace, StatisticsOpenZeroedAndFollowTheTrafficOnTheirTimer) {
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_LINE_UP));
    CStatsForm* pForm = OpenStatistics(2);
    ASSERT_NE(pForm, nullptr);
    CFerrinTrcDoc* pDoc = static_cast<CFerrinTrcDoc*>(pForm->GetDocument());
    EXPECT_TRUE(pMain->m_bStatsShown);
    EXPECT_TRUE(pDoc->AutoUpdate(-1));
    // Opening zeroed the counters the line-up had made.
    struct TextCase {
        int id;
        const char* text;
    };
    static const TextCase kOpened[] = {
        {IDC_LINE_TYPE, "ISDN S/T Interface"}, {IDC_LINK1_TYPE, "LAPD"},         {IDC_LINK1_MTU, "260"},
        {IDC_LINK1_IN_PACKETS, "0"},            {IDC_LINK1_OUT_OCTETS, "0"},      {IDC_LINK2_TYPE, "LAPD"},
        {IDC_LINK2_IN_OCTETS, "0"},             {IDC_LINK1_IN_ERRORS, "0"},       {IDC_LINK2_OUT_DISCARDS, "0"},
    };
    for (const auto& c : kOpened) EXPECT_EQ(Shown(pForm, c.id), c.text) << c.id;
    EXPECT_EQ(Shown(pForm, IDC_LINE_LAST_CHANGED).substr(0, 4), "0: 0");

    // A call on link 1: its counters move on the next 5 s refresh, link 2's stay.
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CALL, 1));
    ASSERT_TRUE(support::PumpUntil([&] { return Shown(pForm, IDC_LINK1_IN_PACKETS) != "0"; }, 8000));
    static const TextCase kAfterCall[] = {
        {IDC_LINK1_IN_PACKETS, "5"},      {IDC_LINK1_IN_PACKET_TOTAL, "5"}, {IDC_LINK1_OUT_PACKETS, "5"},
        {IDC_LINK1_OUT_PACKET_TOTAL, "5"}, {IDC_LINK2_IN_PACKETS, "0"},      {IDC_LINK2_OUT_OCTETS, "0"},
    };
    for (const auto& c : kAfterCall) EXPECT_EQ(Shown(pForm, c.id), c.text) << c.id;
    EXPECT_NE(Shown(pForm, IDC_LINK1_IN_OCTETS), "0");
    EXPECT_EQ(Shown(pForm, IDC_LINK1_IN_OCTETS),
              std::to_string(pDoc->GetLinkStats(1)->m_nInOctets));

    // Reset zeroes the line and both links and shows it at once.
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CALL, 2));
    pForm->SendMessage(WM_TIMER, CStatsForm::kTimerId);
    EXPECT_NE(Shown(pForm, IDC_LINK2_IN_PACKETS), "0");
    pForm->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RESET, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(pForm->m_hWnd, IDC_RESET)));
    EXPECT_EQ(Shown(pForm, IDC_LINK1_IN_PACKETS), "0");
    EXPECT_EQ(Shown(pForm, IDC_LINK2_IN_PACKETS), "0");
    EXPECT_EQ(Shown(pForm, IDC_LINE_LAST_CHANGED).substr(0, 4), "0: 0");
    EXPECT_TRUE(boxes.Seen().empty());

    // Card Statistics again closes the window.
    Command(ID_VIEW_CARD_STATISTICS);
    EXPECT_FALSE(pMain->m_bStatsShown);
    EXPECT_FALSE(pDoc->AutoUpdate(-1));
}

TEST(StatisticsCounters, ShowAsSignedDecimals) {
    EXPECT_STREQ(CStatsForm::CounterText(0), "0");
    EXPECT_STREQ(CStatsForm::CounterText(2147483647u), "2147483647");
    EXPECT_STREQ(CStatsForm::CounterText(4000000000u), "-294967296");
}

TEST_F(LiveTrace, StatisticsOfOneTerminalAskNothingOfLink2) {
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_LINE_UP));
    CStatsForm* pForm = OpenStatistics(1);
    ASSERT_NE(pForm, nullptr);
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CALL, 2));
    pForm->SendMessage(WM_TIMER, CStatsForm::kTimerId);
    // Link 2 keeps the holder's zeros (and no type) although its link carried a call.
    EXPECT_EQ(Shown(pForm, IDC_LINK2_IN_PACKETS), "0");
    EXPECT_EQ(Shown(pForm, IDC_LINK2_TYPE), "");
    EXPECT_EQ(Shown(pForm, IDC_LINK1_TYPE), "LAPD");
}

TEST_F(LiveTrace, AFailedStatisticsRequestStopsTheRefresh) {
    CStatsForm* pForm = OpenStatistics(2);
    ASSERT_NE(pForm, nullptr);
    CFerrinTrcDoc* pDoc = static_cast<CFerrinTrcDoc*>(pForm->GetDocument());
    ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_SEND, TEV_OP_LINK_GET_STATISTICS, ZAV_ACT_REPLY_STATUS, 7));
    boxes.Answer(IDOK);
    pForm->SendMessage(WM_TIMER, CStatsForm::kTimerId);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_FALSE(boxes.Seen()[0].text.empty());
    EXPECT_FALSE(pDoc->AutoUpdate(-1));
    // No refresh of its own any more; Reset still zeroes and refreshes once.
    ASSERT_EQ(0u, driver.ClearRules());
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CALL, 1));
    pForm->SendMessage(WM_TIMER, CStatsForm::kTimerId);
    EXPECT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(Shown(pForm, IDC_LINK1_IN_PACKETS), "0");
    EXPECT_FALSE(pDoc->AutoUpdate(-1));
}

TEST_F(LiveTrace, AStatisticsAnswerThatNeverComesShowsOnlyTheTimeOut) {
    CStatsForm* pForm = OpenStatistics(2);
    ASSERT_NE(pForm, nullptr);
    CFerrinTrcDoc* pDoc = static_cast<CFerrinTrcDoc*>(pForm->GetDocument());
    ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_SEND, TEV_OP_LINE_GET_STATISTICS, ZAV_ACT_NEVER, 0, 1));
    boxes.Answer(IDOK);
    pForm->SendMessage(WM_TIMER, CStatsForm::kTimerId);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "TevLineGetStatistics response timed out");
    EXPECT_FALSE(pDoc->IsOpen());
    EXPECT_FALSE(pDoc->AutoUpdate(-1));
    // With the session gone, Reset fails silently.
    pForm->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RESET, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(pForm->m_hWnd, IDC_RESET)));
    EXPECT_EQ(boxes.Seen().size(), 1u);
}

namespace {
// Pictures are kept only when asked for (LUMARO_PICTURES).
bool PicturesWanted() { return std::getenv("LUMARO_PICTURES") != nullptr; }

WindowPicture g_sheetPicture;
// Takes the Adapter Information sheet's picture once it shows on the screen, then closes it.
void CALLBACK PictureOfSheet(HWND, UINT, UINT_PTR nTimer, DWORD) {
    HWND hSheet = FindWindowA(nullptr, "Adapter Information");
    if (!hSheet || !IsWindowVisible(hSheet)) return;
    g_sheetPicture = WindowPicture::Of(hSheet);
    static int s_nLooks = 0;
    if (!g_sheetPicture.ShowsActiveCaption() && ++s_nLooks < 250) return;  // looked at for up to 5 s
    KillTimer(nullptr, nTimer);
    PostMessageA(hSheet, WM_COMMAND, IDCANCEL, 0);
}
}  // namespace

TEST_F(LiveTrace, TheDeviceWindowsAreLaidOut) {
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_LINE_UP));
    CStatsForm* pForm = OpenStatistics(2);
    ASSERT_NE(pForm, nullptr);
    CFerrinTrcDoc* pDoc = static_cast<CFerrinTrcDoc*>(pForm->GetDocument());
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_CALL, 1));
    pForm->SendMessage(WM_TIMER, CStatsForm::kTimerId);
    // The form scrolls over its template when the window is smaller.
    RECT form;
    GetClientRect(pForm->m_hWnd, &form);
    EXPECT_GT(pForm->GetTotalSize().cy, 300);
    EXPECT_EQ(form.bottom < pForm->GetTotalSize().cy, (pForm->GetStyle() & WS_VSCROLL) != 0);
    WindowPicture::KeepOnceShown(pMain->m_hWnd, "statistics");

    // The Card Status frame holds its sheet exactly, the sheet at the client's origin.
    Command(ID_VIEW_CARD_STATUS);
    ASSERT_NE(pDoc->m_pStatusFrame, nullptr);
    RECT client, sheet;
    GetClientRect(pDoc->m_pStatusFrame->m_hWnd, &client);
    GetWindowRect(pDoc->m_pStatusFrame->m_pSheet->m_hWnd, &sheet);
    EXPECT_EQ(client.right, sheet.right - sheet.left);
    EXPECT_EQ(client.bottom, sheet.bottom - sheet.top);
    POINT origin = {0, 0};
    ClientToScreen(pDoc->m_pStatusFrame->m_hWnd, &origin);
    EXPECT_EQ(origin.x, sheet.left);
    EXPECT_EQ(origin.y, sheet.top);
    EXPECT_NE(GetWindowLongA(pDoc->m_pStatusFrame->m_hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(GetWindow(pDoc->m_pStatusFrame->m_hWnd, GW_OWNER), pMain->m_hWnd);
    if (PicturesWanted()) {
        WindowPicture::KeepOnceShown(pDoc->m_pStatusFrame->m_hWnd, "card-status");
        SetTimer(nullptr, 0, 20, PictureOfSheet);
        Command(ID_VIEW_INFORMATION);
        g_sheetPicture.Keep("information");
    }
}
