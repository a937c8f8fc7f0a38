// The viewer's shell and trace window in this process, made by the program's own application
// object: the main frame with its bars and menus, a saved log opened into the trace window with
// one row per record and the texts of all 13 columns, the list's hints and clicks.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMDIChildWnd.h"
#include "CSplitterWnd.h"
#include "FerrinLogDoc.h"
#include "FerrinTrcApp.h"
#include "FerrinTrcListView.h"
#include "MainFrame.h"
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "TempFolder.h"
#include "SelectAdapterDlg.h"
#include "TraceChildFrame.h"
#include "TraceLogFormat.h"
#include "TraceStore.h"
#include "TraceTestSupport.h"
#include "TraceViewTestSupport.h"
#include "resource.h"

namespace {

Bytes Ascii(const std::string& text) {
    return Bytes(text.begin(), text.end());
}
// A note longer than the first line of a text record (54 characters).
const char kNote[] = "Call 1 set up from 5551 to 5552 on B1, cleared after ten seconds";


// Runs the adapter choice and, once its list is filled, reads the list and answers it.
class CAnsweredSelectDlg : public CSelectAdapterDlg {
public:
    CAnsweredSelectDlg(const CString* pNames, int nCount, int nSelect) : CSelectAdapterDlg(pNames, nCount), m_nSelect(nSelect) {}
    BOOL OnInitDialog() override {
        CSelectAdapterDlg::OnInitDialog();
        HWND hList = ::GetDlgItem(m_hWnd, IDC_ADAPTER_LIST);
        for (int i = 0; i < static_cast<int>(::SendMessageA(hList, LB_GETCOUNT, 0, 0)); ++i) {
            char text[64] = "";
            ::SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            m_entries.push_back(text);
        }
        // OK without a selection leaves the dialog open; then the entry is chosen, or Cancel.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
        m_bOpenAfterBareOk = GetChosenIndex() == -1;
        if (m_nSelect < 0) {
            SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
        } else {
            ::SendMessageA(hList, LB_SETCURSEL, static_cast<WPARAM>(m_nSelect), 0);
            SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
        }
        return TRUE;
    }
    std::vector<std::string> m_entries;
    BOOL m_bOpenAfterBareOk = FALSE;
    int m_nSelect;
};

class TraceWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        theApp.m_pszProfileName = profile.c_str();
        ASSERT_TRUE(theApp.InitInstance());
        pMain = static_cast<CMainFrame*>(theApp.m_pMainWnd);
    }
    void TearDown() override {
        if (theApp.m_pMainWnd) theApp.m_pMainWnd->SendMessage(WM_CLOSE);
        support::PumpPending();
        theApp.ExitInstance();
    }
    // Writes a log of these records and opens it as the Open Log File command does.
    CFerrinLogDoc* OpenLog(std::initializer_list<Bytes> records) {
        WriteTraceLog(logPath, records);
        return static_cast<CFerrinLogDoc*>(theApp.m_pLogTemplate->OpenDocumentFile(logPath.c_str()));
    }
    CFerrinTrcListView* ListOf(CDocument* pDoc) {
        POSITION pos = pDoc->GetFirstViewPosition();
        return static_cast<CFerrinTrcListView*>(pDoc->GetNextView(pos));
    }
    std::string Row(CFerrinTrcListView* pList, int nIndex) {
        auto* pDoc = static_cast<CFerrinLogDoc*>(pList->GetDocument());
        std::string row;
        for (int c = 0; c < CFerrinTrcListView::kColumnCount; ++c) {
            if (c) row.push_back('|');
            row.append(Text(CFerrinTrcListView::ColumnText(*pDoc->GetStore(), nIndex, c)));
        }
        return row;
    }

    support::TempFolder folder;
    std::string profile = folder.File("Lumaro.ini");
    std::string logPath = folder.File("call.log");
    CMainFrame* pMain = nullptr;
};
}  // namespace

TEST_F(TraceWindowFixture, MainFrameStartsEmptyWithItsMenuBarsAndTitle) {
    char className[64] = "";
    GetClassNameA(pMain->m_hWnd, className, sizeof className);
    EXPECT_STREQ(className, "AfxMDIFrame40d");
    CString title;
    pMain->GetWindowText(title);
    EXPECT_STREQ(title, "Halvex Corvanta BRI Diagnostics Utility");
    EXPECT_EQ(pMain->MDIGetActive(), nullptr);
    // The menu without a document: File, View, Help.
    HMENU hMenu = GetMenu(pMain->m_hWnd);
    ASSERT_EQ(GetMenuItemCount(hMenu), 3);
    char text[64] = "";
    GetMenuStringA(GetSubMenu(hMenu, 0), 2, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "Open Log File...");
    // Tool bar and status bar: Open and About have handlers, the edit and print buttons none.
    theApp.OnIdle(0);
    CWnd* pBar = pMain->GetDescendantWindow(AFX_IDW_TOOLBAR, TRUE);
    ASSERT_NE(pBar, nullptr);
    struct ButtonCase {
        UINT nID;
        bool enabled;
    };
    static const ButtonCase kButtons[] = {{ID_FILE_OPEN, true},  {ID_FILE_SAVE, false}, {ID_EDIT_CUT, false},
                                          {ID_EDIT_COPY, false}, {ID_EDIT_PASTE, false}, {ID_FILE_PRINT, false},
                                          {ID_APP_ABOUT, true}};
    for (const auto& b : kButtons) EXPECT_EQ(pBar->SendMessage(TB_ISBUTTONENABLED, b.nID) != 0, b.enabled) << b.nID;
    CWnd* pStatus = pMain->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->SendMessage(SB_GETPARTS, 0, 0), 5);
    pMain->SetStatusText("TRACE: Reading from C:\\trace.log");
    char pane[128] = "";
    pStatus->SendMessage(SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(pane));
    EXPECT_STREQ(pane, "TRACE: Reading from C:\\trace.log");
}

TEST_F(TraceWindowFixture, SavedLogShowsOneRowPerRecordInThirteenColumns) {
    CFerrinLogDoc* pDoc = OpenLog({
        Numbered(DchFileRecord(kFromTe, Hex("FC FF 03 0F 5A 3C 01 FF")), 0),
        Numbered(DchFileRecord(kFromTe, Hex("00 81 00 00 08 01 01 05 04 03 80 90 A2 18 01 83 6C 06 00 80 35 35 35 "
                                            "31 70 05 80 35 35 35 32")),
                 1),
        Numbered(Layer1FileRecord(14, 6), 2),
        Numbered(TextFileRecord(kTraceAsciiRecord, Ascii(kNote)), 3),
    });
    ASSERT_NE(pDoc, nullptr);
    CFerrinTrcListView* pList = ListOf(pDoc);
    ASSERT_NE(pList, nullptr);
    CListCtrl& list = pList->GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), 4);

    // Columns: titles and widths, all centred.
    struct ColumnCase {
        const char* title;
        int width;
    };
    static const ColumnCase kColumns[] = {{"Seq #", 45}, {"Timestamp", 75}, {"B", 20},     {"LN", 40},   {"MOD", 50},
                                          {"Source", 50}, {"Address", 70},   {"FTYP", 50}, {"P", 20},    {"NS", 40},
                                          {"NR", 40},     {"CRV", 60},       {"Message", 250}};
    for (int c = 0; c < 13; ++c) {
        char title[32] = "";
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.pszText = title;
        column.cchTextMax = sizeof title;
        ASSERT_TRUE(list.GetColumn(c, &column));
        EXPECT_STREQ(title, kColumns[c].title);
        EXPECT_EQ(column.cx, kColumns[c].width);
        EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_CENTER);
    }
    // The drawn texts of each row; an ASCII text shows up to its first line break.
    static const char* const kRows[] = {
        "000|  12:34:56.78| 2| 3|DCH|TE|63-127-C|UI|0||||ID_REQ R:23100 A:127",
        "001|  12:34:56.78| 2| 3|DCH|TE|00-064-C|I|0|000|000|O00001|SETUP",
        "002|  12:34:56.78| 2| 3|L1||||||||Layer 1 Activated ; Activated (F7) state",
        "003|  12:34:56.78| 2| 3|ASC||||||||Call 1 set up from 5551 to 5552 on B1, cleared after t",
    };
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Row(pList, i), kRows[i]);
    // Texts on request: sequence without leading zeros, the time with colons, the source, else "none".
    EXPECT_STREQ(list.GetItemText(1, 0), "1");
    EXPECT_STREQ(list.GetItemText(1, 1), "  12:34:56:78");
    EXPECT_STREQ(list.GetItemText(1, 2), "TE");
    EXPECT_STREQ(list.GetItemText(1, 7), "none");

    // The window: maximised trace frame, list on top of three rows, the document's title.
    auto* pFrame = static_cast<CTraceChildFrame*>(pMain->MDIGetActive());
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CTraceChildFrame)));
    EXPECT_NE(pFrame->GetStyle() & WS_MAXIMIZE, 0u);
    EXPECT_EQ(pFrame->GetActiveView(), pList);
    EXPECT_STREQ(pDoc->GetTitle(), "call.log");
    EXPECT_EQ(GetMenu(pMain->m_hWnd), theApp.m_pLogTemplate->m_hMenuShared);
    // The rows are drawn by the view.
    pList->Invalidate();
    pList->UpdateWindow();
}

TEST_F(TraceWindowFixture, SplitsTheWindowHeightAmongTheThreePanes) {
    struct SplitCase {
        int height, caption, top, middle, bottom;
    };
    static const SplitCase kCases[] = {
        {600, 18, 291, 194, 97},
        {100, 18, 41, 26, 15},
        {10, 18, 0, 0, 0},  // a window lower than its caption
    };
    for (const auto& c : kCases) {
        auto h = CTraceChildFrame::SplitHeights(c.height, c.caption);
        EXPECT_EQ(h.top, c.top) << c.height;
        EXPECT_EQ(h.middle, c.middle) << c.height;
        EXPECT_EQ(h.bottom, c.bottom) << c.height;
    }
}

TEST_F(TraceWindowFixture, SelectingARowTellsTheOtherViewsOnceAndRightClicksChangeNothing) {
    CFerrinLogDoc* pDoc = OpenLog({Numbered(Layer1FileRecord(14, 6), 0), Numbered(Layer1FileRecord(15, 7), 1)});
    ASSERT_NE(pDoc, nullptr);
    CFerrinTrcListView* pList = ListOf(pDoc);
    CHintView other;  // a view of the document without a window
    pDoc->AddView(&other);
    CListCtrl& list = pList->GetListCtrl();
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);  // selected again: no news
    // The list's one announcement, after the decode tree's own (hint 0x80) that it caused.
    ASSERT_EQ(other.m_hints.size(), 2u);
    EXPECT_EQ(other.m_hints[0], std::make_pair(LPARAM(0x80), INT_PTR(0)));
    EXPECT_EQ(other.m_hints[1], std::make_pair(LPARAM(0x20), INT_PTR(1)));
    // A right click on the other row neither selects it nor tells anyone.
    RECT rect;
    list.GetItemRect(0, &rect, LVIR_BOUNDS);
    pList->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(rect.left + 5, rect.top + 2));
    pList->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(rect.left + 5, rect.top + 2));
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), 0u);
    EXPECT_EQ(other.m_hints.size(), 2u);
    pDoc->RemoveView(&other);
}

TEST_F(TraceWindowFixture, ALogOfAnotherFormatGivesItsMessageAndNoWindow) {
    HANDLE h = CreateFileA(logPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    const char text[] = "Not a trace log at all, just text that is long enough for a header....";
    DWORD written = 0;
    WriteFile(h, text, sizeof text, &written, nullptr);
    CloseHandle(h);
    support::MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    EXPECT_EQ(theApp.m_pLogTemplate->OpenDocumentFile(logPath.c_str()), nullptr);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "This file is not a valid log file.");
    EXPECT_EQ(pMain->MDIGetActive(), nullptr);
}

TEST_F(TraceWindowFixture, ACorruptLogGivesItsMessageAndNoWindow) {
    Bytes corrupt = Numbered(Layer1FileRecord(14, 6), 1);
    corrupt[20] ^= 0xFF;  // the trailer no longer repeats the length
    support::MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    EXPECT_EQ(OpenLog({Numbered(Layer1FileRecord(14, 6), 0), corrupt}), nullptr);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "Inconsistent record contents!");
    EXPECT_EQ(pMain->MDIGetActive(), nullptr);
}

TEST_F(TraceWindowFixture, AdapterChoiceListsTheAdaptersNotInUseAndGivesTheChosenSlot) {
    const CString names[] = {"Corvanta BRI 1", "Corvanta BRI 2", "Corvanta BRI 3"};
    struct ChoiceCase {
        int inUseSlot;  // -1: none in use
        int select;     // list entry; -1: Cancel
        std::vector<std::string> entries;
        int result, chosen;
    };
    const ChoiceCase kCases[] = {
        {-1, 2, {"Corvanta BRI 1 - Inactive", "Corvanta BRI 2 - Inactive", "Corvanta BRI 3 - Inactive"}, IDOK, 2},
        {-1, -1, {"Corvanta BRI 1 - Inactive", "Corvanta BRI 2 - Inactive", "Corvanta BRI 3 - Inactive"}, IDCANCEL, -1},
        // An adapter in use is not listed, and the entries still name their own slots.
        {0, 1, {"Corvanta BRI 2 - Inactive", "Corvanta BRI 3 - Inactive"}, IDOK, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "in use " << c.inUseSlot << " select " << c.select);
        for (int& flag : theApp.m_nInUse) flag = 0;
        if (c.inUseSlot >= 0) theApp.m_nInUse[c.inUseSlot] = 1;
        CAnsweredSelectDlg dialog(names, 3, c.select);
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.m_entries, c.entries);
        EXPECT_TRUE(dialog.m_bOpenAfterBareOk);
        EXPECT_EQ(dialog.GetChosenIndex(), c.chosen);
    }
    for (int& flag : theApp.m_nInUse) flag = 0;
}

TEST_F(TraceWindowFixture, AdapterNamesAreCutToTheirSlots) {
    const CString names[] = {CString('N', 60)};
    CAnsweredSelectDlg dialog(names, 9, -1);  // a count above 8 is cut too
    dialog.DoModal();
    ASSERT_FALSE(dialog.m_entries.empty());
    EXPECT_EQ(dialog.m_entries[0], std::string(39, 'N') + " - Inactive");
}

TEST_F(TraceWindowFixture, OtherViewsSelectionScrollsTheListOnlyWhileItHasNone) {
    std::vector<Bytes> records;
    for (int i = 0; i < 200; ++i) records.push_back(Numbered(Layer1FileRecord(14, 6), static_cast<std::uint8_t>(i)));
    auto header = BuildTraceFileHeader(TraceLogTime{5, 3, 1998, 7, 8, 9});
    Bytes file(header.begin(), header.end());
    for (const Bytes& r : records) file.insert(file.end(), r.begin(), r.end());
    HANDLE h = CreateFileA(logPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(h, file.data(), static_cast<DWORD>(file.size()), &written, nullptr);
    CloseHandle(h);
    auto* pDoc = static_cast<CFerrinLogDoc*>(theApp.m_pLogTemplate->OpenDocumentFile(logPath.c_str()));
    ASSERT_NE(pDoc, nullptr);
    CFerrinTrcListView* pList = ListOf(pDoc);
    CListCtrl& list = pList->GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), 200);
    auto visible = [&](int nItem) {
        int top = list.GetTopIndex();
        return nItem >= top && nItem < top + list.GetCountPerPage() + 1;
    };
    CHintView other;
    pDoc->AddView(&other);
    // Hints the list ignores do not scroll it.
    pDoc->UpdateAllViews(&other, 0x80, reinterpret_cast<CObject*>(150));
    EXPECT_FALSE(visible(150));
    pDoc->UpdateAllViews(&other, 0x20, reinterpret_cast<CObject*>(150));
    EXPECT_TRUE(visible(150));
    // Once a row of its own is selected it stays where it is.
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.EnsureVisible(0, FALSE);
    pDoc->UpdateAllViews(&other, 0x20, reinterpret_cast<CObject*>(180));
    EXPECT_FALSE(visible(180));
    EXPECT_TRUE(visible(0));
    pDoc->RemoveView(&other);
}

// Announced records become rows: at once, or together shortly after while they come in quick
// succession; a hint of another kind shows the rows still waiting first.
TEST_F(TraceWindowFixture, AnnouncedRecordsAllBecomeRows) {
    CFerrinLogDoc* pDoc = OpenLog({Numbered(Layer1FileRecord(14, 6), 0), Numbered(Layer1FileRecord(14, 6), 1)});
    ASSERT_NE(pDoc, nullptr);
    CListCtrl& list = ListOf(pDoc)->GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), 2);
    auto announce = [&](INT_PTR nFirst, INT_PTR nLast) {
        for (INT_PTR i = nFirst; i <= nLast; ++i) pDoc->UpdateAllViews(nullptr, 0x800, reinterpret_cast<CObject*>(i));
    };
    announce(2, 2);
    EXPECT_EQ(list.GetItemCount(), 3) << "a record on its own is a row at once";
    announce(3, 9);
    pDoc->UpdateAllViews(nullptr, 0x200, nullptr);
    EXPECT_EQ(list.GetItemCount(), 10);
    announce(10, 14);
    EXPECT_TRUE(support::PumpUntil([&] { return list.GetItemCount() == 15; }));
    support::PumpPending();
    EXPECT_EQ(list.GetItemCount(), 15);
    EXPECT_TRUE(list.GetTopIndex() + list.GetCountPerPage() >= 14) << "scrolled to the last row";
}

TEST_F(TraceWindowFixture, CardStatisticsWithoutADeviceDocumentFails) {
    support::MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    pMain->SendMessage(WM_COMMAND, MAKEWPARAM(ID_VIEW_CARD_STATISTICS, 0));
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "Command failed.");
    EXPECT_FALSE(pMain->m_bStatsShown);
}
