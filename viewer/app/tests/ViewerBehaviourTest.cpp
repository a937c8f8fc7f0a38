// What the viewer's windows do beyond their commands, through the program's own windows and the
// running driver: the statistics window's own refresh, the trace window's panes, styles, colours
// and scrolling, the Card Status query, the trace log's fate at close, the open failures of the
// platform test, Open Log File's dialog, and what the exit leaves.
#include "ViewerFixture.h"

#include <algorithm>

#include "CDC.h"
#include "CSplitterWnd.h"
#include "FerrinLogDoc.h"
#include "FerrinTrcHexView.h"
#include "FerrinTrcListView.h"
#include "FerrinTrcTreeView.h"
#include "SaveDialogDriver.h"
#include "StatusFrame.h"
#include "StatusSheet.h"
#include "TevWire.h"
#include "TraceChildFrame.h"
#include "TraceViewTestSupport.h"
#include "WindowPicture.h"
#include "resource.h"

namespace {

const char kNotResponding[] =
    "The device is not responding.\nThere is potential for loss of signal.\nPlease check the configuration.";

// The views of a document by their class.
template <typename View>
View* ViewOf(CDocument* pDoc) {
    POSITION pos = pDoc->GetFirstViewPosition();
    while (pos) {
        if (auto* p = dynamic_cast<View*>(pDoc->GetNextView(pos))) return p;
    }
    return nullptr;
}

bool RowVisible(CListCtrl& list, int nRow) {
    const int nTop = list.GetTopIndex();
    return nRow >= nTop && nRow <= nTop + list.GetCountPerPage();
}

// For its lifetime this executable's calls of one function it imports from a system library go
// to a stand-in: the slots of its import table that hold the function are changed.
class ImportStandIn {
public:
    ImportStandIn(const char* pszModule, const char* pszFunction, void* pStandIn)
        : m_pReal(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(pszModule), pszFunction))) {
        auto* pBase = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
        auto* pNt =
            reinterpret_cast<IMAGE_NT_HEADERS*>(pBase + reinterpret_cast<IMAGE_DOS_HEADER*>(pBase)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* pModule = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(pBase + imports.VirtualAddress);
             m_pReal != nullptr && pModule->Name != 0; ++pModule) {
            for (auto* pSlot = reinterpret_cast<void**>(pBase + pModule->FirstThunk); *pSlot; ++pSlot) {
                if (*pSlot != m_pReal) continue;
                Put(pSlot, pStandIn);
                m_slots.push_back(pSlot);
            }
        }
    }
    ~ImportStandIn() {
        for (void** pSlot : m_slots) Put(pSlot, m_pReal);
    }
    ImportStandIn(const ImportStandIn&) = delete;
    ImportStandIn& operator=(const ImportStandIn&) = delete;
    bool Active() const { return !m_slots.empty(); }
    void* Real() const { return m_pReal; }

private:
    static void Put(void** pSlot, void* pValue) {
        DWORD nOld = 0;
        VirtualProtect(pSlot, sizeof *pSlot, PAGE_READWRITE, &nOld);
        *pSlot = pValue;
        VirtualProtect(pSlot, sizeof *pSlot, nOld, &nOld);
    }
    void* m_pReal;
    std::vector<void**> m_slots;
};

BOOL WINAPI VersionQueryFails(OSVERSIONINFOA*) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}
BOOL WINAPI Win32sVersion(OSVERSIONINFOA* pVersion) {
    pVersion->dwMajorVersion = 3;
    pVersion->dwMinorVersion = 10;
    pVersion->dwBuildNumber = 0;
    pVersion->dwPlatformId = VER_PLATFORM_WIN32s;
    pVersion->szCSDVersion[0] = 0;
    return TRUE;
}

// What the program asked of the open-file dialog; the dialog itself then runs.
struct OpenDialogAsked {
    std::string strDefExt, strFile, strFilter;
    DWORD nFlags = 0;
};
OpenDialogAsked g_asked;
void* g_pRealOpen = nullptr;
BOOL WINAPI RecordingOpen(OPENFILENAMEA* pOfn) {
    g_asked.strDefExt = pOfn->lpstrDefExt ? pOfn->lpstrDefExt : "";
    g_asked.strFile = pOfn->lpstrFile ? pOfn->lpstrFile : "";
    g_asked.strFilter.clear();
    for (const char* p = pOfn->lpstrFilter; p && *p; p += lstrlenA(p) + 1)
        g_asked.strFilter += std::string(p) + "|";
    g_asked.nFlags = pOfn->Flags;
    return reinterpret_cast<BOOL(WINAPI*)(OPENFILENAMEA*)>(g_pRealOpen)(pOfn);
}

// What a window inside the trace window saw when it was destroyed with it.
struct DestroyWitness {
    bool bSeen = false;
    HCURSOR hCursor = nullptr;
    bool bFrameVisible = true;
    WNDPROC pfnOld = nullptr;
};
DestroyWitness g_witness;
LRESULT CALLBACK WitnessProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
    if (nMessage == WM_DESTROY) {
        g_witness.bSeen = true;
        g_witness.hCursor = GetCursor();
        g_witness.bFrameVisible = IsWindowVisible(GetParent(hWnd)) != FALSE;
    }
    return CallWindowProcA(g_witness.pfnOld, hWnd, nMessage, wParam, lParam);
}

// The creation height that a document window of the main frame was made with.
int g_nCreationHeight = -1;
HWND g_hMdiClient = nullptr;
LRESULT CALLBACK CreationHook(int nCode, WPARAM wParam, LPARAM lParam) {
    const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMsg->message == WM_CREATE && GetParent(pMsg->hwnd) == g_hMdiClient)
        g_nCreationHeight = reinterpret_cast<const CREATESTRUCTA*>(pMsg->lParam)->cy;
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

}  // namespace

// The statistics window's timer: no refresh within 4 s of its opening, one after about 5 s.
TEST_F(ViewerFixture, TheStatisticsWindowRefreshesOnItsOwnEveryFiveSeconds) {
    ASSERT_NE(OpenAdapter(), nullptr);
    Command(ID_VIEW_CARD_STATISTICS);
    ASSERT_EQ(StatisticsWindows().size(), 1u);
    const uint32_t nOpened = RequestsSoFar();
    const DWORD nStart = GetTickCount();
    auto refreshes = [&] {
        const std::vector<Sent> sent = SentSince(nOpened);
        return std::count_if(sent.begin(), sent.end(),
                             [](const Sent& s) { return s.opcode == TEV_OP_LINE_GET_STATISTICS; });
    };
    ASSERT_TRUE(support::PumpUntil([&] { return refreshes() > 0; }, 10000)) << "no refresh of its own";
    const DWORD nElapsed = GetTickCount() - nStart;
    EXPECT_GE(nElapsed, 4000u);
    EXPECT_LE(nElapsed, 6500u);
    EXPECT_EQ(refreshes(), 1);
}

// "Always keep added item visible": with a row selected, a captured record past the page is
// scrolled to only while the option is on.
TEST_F(ViewerFixture, WithARowSelectedNewRowsAreShownOnlyWithTheOption) {
    CFerrinTrcDoc* pDoc = OpenAdapter();
    ASSERT_NE(pDoc, nullptr);
    CListCtrl& list = ViewOf<CFerrinTrcListView>(pDoc)->GetListCtrl();
    Command(ID_TRACE_START);
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_LINE_UP));
    ASSERT_TRUE(support::PumpUntil([&] { return list.GetItemCount() >= 4; }, 10000));
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnsureVisible(0, FALSE);
    struct Case {
        BOOL bKeepVisible;
        bool bLastShown;
    };
    static const Case kCases[] = {{FALSE, false}, {TRUE, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.bKeepVisible);
        pDoc->m_bKeepAddedItemVisible = c.bKeepVisible;
        const int nRows = pDoc->GetTraceStore()->GetCount() + 80;
        ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_RR_BURST, 1, 80));
        ASSERT_TRUE(support::PumpUntil([&] { return list.GetItemCount() >= nRows; }, 10000));
        support::PumpPending();
        ASSERT_GT(list.GetItemCount() - 1, list.GetCountPerPage());
        EXPECT_EQ(RowVisible(list, list.GetItemCount() - 1), c.bLastShown);
        EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), UINT(LVIS_SELECTED));
    }
    Command(ID_TRACE_STOP);
    boxes.Answer(IDNO);
}

// The trace window: its panes share the creation height less a caption, its windows have their
// styles, the hex view steps its rows by its window's own font and paints nothing without records.
TEST_F(ViewerFixture, TheTraceWindowsPanesStylesAndHexRows) {
    g_hMdiClient = pMain->m_hWndMDIClient;
    HHOOK hHook = SetWindowsHookExA(WH_CALLWNDPROC, CreationHook, nullptr, GetCurrentThreadId());
    CFerrinTrcDoc* pDoc = OpenAdapter();
    UnhookWindowsHookEx(hHook);
    ASSERT_NE(pDoc, nullptr);
    ASSERT_GT(g_nCreationHeight, 0);
    CMDIChildWnd* pFrame = pMain->MDIGetActive();
    auto* pSplitter = static_cast<CSplitterWnd*>(
        CWnd::FromHandlePermanent(::GetDlgItem(pFrame->m_hWnd, AFX_IDW_PANE_FIRST)));
    ASSERT_NE(pSplitter, nullptr);
    const int h = g_nCreationHeight - GetSystemMetrics(SM_CYCAPTION);
    const int top = h / 2, middle = (top / 3) * 2;
    int cy = 0, cyMin = 0;
    pSplitter->GetRowInfo(0, cy, cyMin);
    EXPECT_EQ(cy, top) << "creation height " << g_nCreationHeight;
    pSplitter->GetRowInfo(1, cy, cyMin);
    EXPECT_EQ(cy, middle);

    const DWORD nTraceWindowStyle = pFrame->GetStyle();  // maximised until another window is

    // Styles: the document windows maximised in their frames; the list a report of fixed
    // owner-drawn rows, one selected at a time and always shown, without a sorting header; the
    // tree with buttons, lines also at its root, no dragging and its selection always shown.
    Command(ID_VIEW_CARD_STATISTICS);
    ASSERT_EQ(StatisticsWindows().size(), 1u);
    const DWORD kDocumentWindow = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
    struct StyleCase {
        const char* pszName;
        DWORD nStyle;
        DWORD nSet;
        DWORD nTypeMask, nType;
    };
    const StyleCase kStyles[] = {
        {"trace window", nTraceWindowStyle, kDocumentWindow, 0, 0},
        {"statistics window", StatisticsWindows().front()->GetStyle(), kDocumentWindow, 0, 0},
        {"list", ViewOf<CFerrinTrcListView>(pDoc)->GetStyle(),
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | LVS_ALIGNLEFT |
             LVS_NOSORTHEADER,
         LVS_TYPEMASK, LVS_REPORT},
        {"tree", ViewOf<CFerrinTrcTreeView>(pDoc)->GetStyle(),
         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS |
             WS_BORDER,
         0, 0},
    };
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(c.nStyle & c.nSet, c.nSet) << std::hex << c.nStyle;
        EXPECT_EQ(c.nStyle & c.nTypeMask, c.nType);
    }

    // The hex view's rows are the window's default font's height less one apart; with the store
    // still empty it paints nothing, not even the blank row that closes a dump.
    CFerrinTrcHexView* pHex = ViewOf<CFerrinTrcHexView>(pDoc);
    ASSERT_NE(pHex, nullptr);
    HDC hdc = ::GetDC(pHex->m_hWnd);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(hdc, &metrics);
    ::ReleaseDC(pHex->m_hWnd, hdc);
    EXPECT_EQ(pHex->m_lineStep, metrics.tmHeight - 1);
    ASSERT_EQ(pDoc->GetTraceStore()->GetCount(), 0);
    const COLORREF kGrey = RGB(128, 128, 128);
    const WindowPicture empty = WindowPicture::Drawn(600, 40, [&](CDC& dc) {
        HBRUSH hGrey = CreateSolidBrush(kGrey);
        RECT all = {0, 0, 600, 40};
        FillRect(dc.m_hDC, &all, hGrey);
        DeleteObject(hGrey);
        pHex->OnDraw(&dc);
    });
    EXPECT_FALSE(empty.HasOtherThan({0, 0, 600, 40}, kGrey));
}

// A selected row is drawn in the highlight colour while the list is its frame's active view, and
// black while another pane is.
TEST_F(ViewerFixture, ASelectedRowIsBlackWhileTheListIsNotTheActivePane) {
    const std::string strLog = folder.File("call.log");
    WriteTraceLog(strLog, {Numbered(Layer1FileRecord(14, 6), 0), Numbered(Layer1FileRecord(15, 7), 1)});
    auto* pDoc = static_cast<CFerrinLogDoc*>(theApp.m_pLogTemplate->OpenDocumentFile(strLog.c_str()));
    ASSERT_NE(pDoc, nullptr);
    CFerrinTrcListView* pList = ViewOf<CFerrinTrcListView>(pDoc);
    CFerrinTrcTreeView* pTree = ViewOf<CFerrinTrcTreeView>(pDoc);
    ASSERT_TRUE(pList && pTree);
    CFrameWnd* pFrame = pList->GetParentFrame();
    struct ColourCase {
        const char* pszName;
        CView* pActive;
        UINT nState;
        COLORREF background;
    };
    const ColourCase kCases[] = {
        {"selected, list active", pList, ODS_SELECTED, GetSysColor(COLOR_HIGHLIGHT)},
        {"selected, tree active", pTree, ODS_SELECTED, RGB(0, 0, 0)},
        {"not selected", pTree, 0, GetSysColor(COLOR_WINDOW)},
    };
    for (const ColourCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        pFrame->SetActiveView(c.pActive);
        const WindowPicture row = WindowPicture::Drawn(900, 16, [&](CDC& dc) {
            HBRUSH hGrey = CreateSolidBrush(RGB(128, 128, 128));
            RECT all = {0, 0, 900, 16};
            FillRect(dc.m_hDC, &all, hGrey);
            DeleteObject(hGrey);
            DRAWITEMSTRUCT item = {};
            item.CtlType = ODT_LISTVIEW;
            item.itemID = 1;
            item.itemAction = ODA_DRAWENTIRE;
            item.itemState = c.nState;
            item.hwndItem = pList->m_hWnd;
            item.hDC = dc.m_hDC;
            item.rcItem = {0, 0, 900, 16};
            pList->DrawItem(&item);
        });
        // Past the last column only the background is drawn.
        EXPECT_EQ(row.At(880, 8), c.background);
        EXPECT_EQ(row.At(2, 1), c.background);
    }
}

// The Card Status window asks for both links, whatever the adapter's terminal count.
TEST_F(ViewerFixture, CardStatusAsksForTheLineAndBothLinks) {
    CFerrinTrcDoc* pDoc = OpenAdapter();
    ASSERT_NE(pDoc, nullptr);
    ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_LINE_UP));
    for (int nTerminals : {1, 2}) {
        SCOPED_TRACE(nTerminals);
        pDoc->m_config.nLogicalTerminals = nTerminals;
        const uint32_t nBefore = RequestsSoFar();
        Command(ID_VIEW_CARD_STATUS);
        ASSERT_NE(pDoc->m_pStatusFrame, nullptr);
        const std::vector<Sent> kAsked = {
            {TEV_OP_LINE_GET_STATUS, 0}, {TEV_OP_LINK_GET_STATUS, 1}, {TEV_OP_LINK_GET_STATUS, 2}};
        EXPECT_EQ(SentSince(nBefore), kAsked);
        EXPECT_STRNE(pDoc->m_pStatusFrame->m_pSheet->m_link2Page.m_strLayer2State, "Link not configured");
        Command(ID_VIEW_CARD_STATUS);
    }
    EXPECT_TRUE(boxes.Seen().empty());
}

// The trace log at close when it cannot be deleted (another program holds it): "Error removing
// file", and the file stays.
TEST_F(ViewerFixture, ATraceLogThatCannotBeDeletedSaysSo) {
    struct Case {
        const char* pszName;
        bool bRecords;
        int nAnswer;  // to "You have not saved the trace log file...", 0: not asked
        bool bSaveDialog;
    };
    static const Case kCases[] = {
        {"header only", false, 0, false},
        {"records, No", true, IDNO, false},
        {"records, Yes and Cancel", true, IDYES, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_EQ(0u, driver.Reset());
        CFerrinTrcDoc* pDoc = OpenAdapter();
        ASSERT_NE(pDoc, nullptr);
        ASSERT_NE(pDoc->m_pTraceLogFile, nullptr);
        const std::string strLog = static_cast<const char*>(pDoc->m_pTraceLogFile->GetFilePath());
        if (c.bRecords) {
            Command(ID_TRACE_START);
            ASSERT_EQ(0u, driver.Traffic(ZAV_TRAFFIC_LINE_UP));
            ASSERT_TRUE(support::PumpUntil([&] { return pDoc->GetTraceStore()->GetCount() >= 4; }, 10000));
            Command(ID_TRACE_STOP);
        }
        HANDLE hHeld = CreateFileA(strLog.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
        const size_t nSeen = boxes.Seen().size();
        if (c.nAnswer != 0) boxes.Answer(c.nAnswer);
        boxes.Answer(IDOK);
        {
            SaveDialogDriver dialog("");  // Cancel
            Command(ID_FILE_CLOSE);
            EXPECT_EQ(dialog.Answered(), c.bSaveDialog);
        }
        CloseHandle(hHeld);
        ASSERT_EQ(boxes.Seen().size(), nSeen + (c.nAnswer != 0 ? 2 : 1));
        EXPECT_EQ(boxes.Seen().back().text, "Error removing file");
        EXPECT_EQ(pMain->MDIGetActive(), nullptr);
        EXPECT_TRUE(support::FileExists(strLog));
        DeleteFileA(strLog.c_str());
    }
}

// Saving the log while it is being captured is refused with its warning; nothing is asked and
// the file stays as it is.
TEST_F(ViewerFixture, ALogStillCapturedIsNotSaved) {
    CFerrinTrcDoc* pDoc = OpenAdapter();
    ASSERT_NE(pDoc, nullptr);
    Command(ID_TRACE_START);
    ASSERT_TRUE(pDoc->GetTraceStore()->IsCapturing());
    const CString strLog = pDoc->m_pTraceLogFile->GetFilePath();
    boxes.Answer(IDOK);
    pDoc->SaveTraceLog(strLog);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text,
              "The file is currently in use.  \nPlease stop trace before saving the file.");
    EXPECT_EQ(boxes.Seen()[0].caption, "Warning");
    EXPECT_EQ(boxes.Seen()[0].icon, UINT(MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes.Seen()[0].buttons, std::vector<int>{IDOK});
    EXPECT_TRUE(support::FileExists(static_cast<const char*>(strLog)));
    EXPECT_FALSE(pDoc->m_bSaved);
    Command(ID_TRACE_STOP);
}

// The close's TevGsmClose that is never answered: string 131 after the wait, and the close goes
// on to the end of the session.
TEST_F(ViewerFixture, AnUnansweredCloseSaysTheDeviceIsNotRespondingAndCloses) {
    ASSERT_NE(OpenAdapter(), nullptr);
    ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_SEND, TEV_OP_GSM_CLOSE, ZAV_ACT_NEVER, 0, 1));
    boxes.Answer(IDOK);
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, kNotResponding);
    EXPECT_EQ(pMain->MDIGetActive(), nullptr);
    const ZavSimStatus status = driver.Status();
    EXPECT_EQ(status.openAdapters, 0u);
    EXPECT_EQ(status.sessions, 0u);
}

// A platform that cannot be told, or is neither Windows 95 nor Windows NT, ends the open with its
// message; the adapter is closed again and the log goes.
TEST_F(ViewerFixture, AnOpenOnAnUnknownPlatformEndsWithItsMessage) {
    struct Case {
        void* pVersion;
        const char* pszMessage;
    };
    const Case kCases[] = {
        {reinterpret_cast<void*>(&VersionQueryFails), "FATAL - Cannot determine Platform Version"},
        {reinterpret_cast<void*>(&Win32sVersion), "FATAL - Unsupported Platform Version"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszMessage);
        const size_t nSeen = boxes.Seen().size();
        boxes.Answer(IDOK);
        {
            ImportStandIn version("kernel32.dll", "GetVersionExA", c.pVersion);
            ASSERT_TRUE(version.Active());
            Command(ID_FILE_OPEN);
        }
        ASSERT_EQ(boxes.Seen().size(), nSeen + 1);
        EXPECT_EQ(boxes.Seen().back().text, c.pszMessage);
        EXPECT_EQ(pMain->MDIGetActive(), nullptr);
        EXPECT_FALSE(support::FileExists(folder.File("trc0000.log")));
        EXPECT_EQ(driver.Status().openAdapters, 0u);
    }
}

// Open Log File from either menu: a dialog for an existing file, "trace.log" offered, the
// default extension "log" and the log filter; Cancel opens nothing.
TEST_F(ViewerFixture, OpenLogFileOffersTraceLogOfTheLogFilesOnly) {
    for (const char* pszName : {"call.log", "other.log"})
        WriteTraceLog(folder.File(pszName), {Numbered(Layer1FileRecord(14, 6), 0)});
    struct Case {
        UINT nCommand;
        const char* pszTyped;   // "": Cancel
        const char* pszOpened;  // title of the active window's document afterwards, or nullptr
    };
    static const Case kCases[] = {
        {ID_FILE_OPEN_LOG_NODOC, "", nullptr},
        {ID_FILE_OPEN_LOG_NODOC, "call.log", "call.log"},
        {ID_FILE_OPEN_LOG, "other.log", "other.log"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszTyped);
        g_asked = OpenDialogAsked();
        ImportStandIn open("comdlg32.dll", "GetOpenFileNameA", reinterpret_cast<void*>(&RecordingOpen));
        ASSERT_TRUE(open.Active());
        g_pRealOpen = open.Real();
        SaveDialogDriver dialog(*c.pszTyped ? folder.File(c.pszTyped) : "");
        Command(c.nCommand);
        EXPECT_TRUE(dialog.Answered());
        EXPECT_EQ(dialog.Offered(), "trace.log");
        EXPECT_EQ(g_asked.strFile, "trace.log");
        EXPECT_EQ(g_asked.strDefExt, "log");
        EXPECT_EQ(g_asked.strFilter, "Log files (*.log)|*.log|All files (*.*)|*.*|");
        EXPECT_NE(g_asked.nFlags & OFN_FILEMUSTEXIST, 0u);
        CMDIChildWnd* pChild = pMain->MDIGetActive();
        if (c.pszOpened == nullptr) {
            EXPECT_EQ(pChild, nullptr);
            continue;
        }
        ASSERT_NE(pChild, nullptr);
        EXPECT_STREQ(pChild->GetActiveDocument()->GetTitle(), c.pszOpened);
        EXPECT_TRUE(pChild->GetActiveDocument()->IsKindOf(RUNTIME_CLASS(CFerrinLogDoc)));
    }
    EXPECT_TRUE(boxes.Seen().empty());
}

// Closing a trace window: it is hidden and the hourglass shows while its panes go; afterwards
// the cursor is the arrow again.
TEST_F(ViewerFixture, TheHourglassShowsWhileATraceWindowGoes) {
    const std::string strLog = folder.File("call.log");
    WriteTraceLog(strLog, {Numbered(Layer1FileRecord(14, 6), 0)});
    ASSERT_NE(theApp.m_pLogTemplate->OpenDocumentFile(strLog.c_str()), nullptr);
    CMDIChildWnd* pFrame = pMain->MDIGetActive();
    ASSERT_NE(pFrame, nullptr);
    HWND hWitness =
        CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 1, 1, pFrame->m_hWnd, nullptr, nullptr, nullptr);
    g_witness = DestroyWitness();
    g_witness.pfnOld = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWitness, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WitnessProc)));
    Command(ID_FILE_CLOSE);
    ASSERT_TRUE(g_witness.bSeen);
    EXPECT_EQ(g_witness.hCursor, LoadCursorA(nullptr, IDC_WAIT));
    EXPECT_FALSE(g_witness.bFrameVisible);
    EXPECT_EQ(pMain->MDIGetActive(), nullptr);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(theApp.m_nWaitCursorCount, 0);
}

// The exit gives the main frame's window class back.
TEST_F(ViewerFixture, TheExitUnregistersTheMainFramesClass) {
    WNDCLASSA wc = {};
    EXPECT_TRUE(GetClassInfoA(AfxGetInstanceHandle(), "AfxMDIFrame40d", &wc));
    pMain->SendMessage(WM_CLOSE);
    support::PumpPending();
    theApp.ExitInstance();
    EXPECT_FALSE(GetClassInfoA(AfxGetInstanceHandle(), "AfxMDIFrame40d", &wc));
}
