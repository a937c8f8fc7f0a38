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
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "TempFolder.h"
#include "TraceStore.h"
#include "resource.h"

namespace {

class LiveTrace : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0u, driver.OpenDevice()) << "the driver zavuderez is not running";
        ASSERT_EQ(0u, driver.Reset());
        GetCurrentDirectoryA(MAX_PATH, m_szDirectory);
        SetCurrentDirectoryA(folder.Path().c_str());
        theApp.m_pszProfileName = profile.c_str();
        ASSERT_TRUE(theApp.InitInstance());
        pMain = static_cast<CMainFrame*>(theApp.m_pMainWnd);
    }
    void TearDown() override {
        if (theApp.m_pMainWnd) theApp.m_pMainWnd->SendMessage(WM_CLOSE);
        support::PumpPending();
        theApp.ExitInstance();
        SetCurrentDirectoryA(m_szDirectory);
    }
    void Command(UINT nId) { pMain->SendMessage(WM_COMMAND, MAKEWPARAM(nId, 0), 0); }
    CFerrinTrcDoc* ActiveDevice() {
        CMDIChildWnd* pChild = pMain->MDIGetActive();
        CDocument* pDoc = pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
        return pDoc != nullptr && pDoc->IsKindOf(RUNTIME_CLASS(CFerrinTrcDoc)) ? static_cast<CFerrinTrcDoc*>(pDoc)
                                                                              : nullptr;
    }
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

    support::TempFolder folder;
    std::string profile = folder.File("Lumaro.ini");
    driver_test::DriverClient driver;
    support::MessageBoxResponder boxes;
    CMainFrame* pMain = nullptr;
    char m_szDirectory[MAX_PATH] = {};
};

TEST_F(LiveTrace, ACallArrivesAsDecodedRowsAndARestartGoesOn) {
    Command(ID_FILE_OPEN);
    CFerrinTrcDoc* pDoc = ActiveDevice();
    ASSERT_NE(nullptr, pDoc);
    ASSERT_TRUE(pDoc->IsOpen());
    // The window and the recent-file list name the adapter, not the Open command's text.
    EXPECT_STREQ("ZAVUDEREZ1", pDoc->GetTitle());
    CString strCaption;
    pMain->MDIGetActive()->GetWindowText(strCaption);
    EXPECT_STREQ("ZAVUDEREZ1", strCaption);
    ASSERT_NE(nullptr, theApp.m_pRecentFileList);
    EXPECT_STREQ(pDoc->GetPathName(), (*theApp.m_pRecentFileList)[0]);
    EXPECT_STREQ("ZAVUDEREZ1", pDoc->GetPathName().Right(10));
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

    // The second adapter chosen: its window, named after it.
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
    EXPECT_STREQ("ZAVUDEREZ2", pDoc->GetTitle());
    EXPECT_TRUE(boxes.Seen().empty());
    Command(ID_FILE_CLOSE);  // no record: the log goes without a question
    EXPECT_EQ(nullptr, pMain->MDIGetActive());
    EXPECT_EQ(0u, driver.Status().sessions);
}

}  // namespace
