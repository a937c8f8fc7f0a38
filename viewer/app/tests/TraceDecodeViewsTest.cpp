// The trace window's two lower panes with a saved log open in this process: the decode tree of
// each record kind, the branches and selection it keeps from record to record, its own selection
// told to the other views, and the hex dump's rows and scroll area.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CFont.h"
#include "CSplitterWnd.h"
#include "FerrinLogDoc.h"
#include "FerrinTrcApp.h"
#include "FerrinTrcHexView.h"
#include "FerrinTrcListView.h"
#include "FerrinTrcTreeView.h"
#include "MainFrame.h"
#include "MessageBoxResponder.h"
#include "MessagePump.h"
#include "TempFolder.h"
#include "TraceLogFormat.h"
#include "TraceTestSupport.h"
#include "TraceViewTestSupport.h"
#include "WindowPicture.h"
#include "resource.h"

namespace {


// The I frame with a SETUP of four elements, a TEI identity request, a layer 1 event, a text.
const char kSetup[] = "00 81 00 00 08 01 01 05 04 03 80 90 A2 18 01 83 6C 06 00 80 35 35 35 31 70 05 80 35 35 35 32";
const char kTeiRequest[] = "FC FF 03 0F 5A 3C 01 FF";

class TraceDecodeViewsFixture : public testing::Test {
protected:
    void SetUp() override {
        theApp.m_pszProfileName = profile.c_str();
        ASSERT_TRUE(theApp.InitInstance());
        // What the program's message loop does before the first command: the new windows settle
        // (the MDI client drops the scroll bars it was made with).
        support::PumpPending();
    }
    void TearDown() override {
        if (pDoc && pHints) pDoc->RemoveView(pHints);
        if (theApp.m_pMainWnd) theApp.m_pMainWnd->SendMessage(WM_CLOSE);
        support::PumpPending();
        theApp.ExitInstance();
    }
    // Writes a log of these records, opens it and finds the three panes.
    void OpenLog(std::initializer_list<Bytes> records) {
        WriteTraceLog(logPath, records);
        pDoc = static_cast<CFerrinLogDoc*>(theApp.m_pLogTemplate->OpenDocumentFile(logPath.c_str()));
        ASSERT_NE(pDoc, nullptr);
        POSITION pos = pDoc->GetFirstViewPosition();
        while (pos) {
            CView* pView = pDoc->GetNextView(pos);
            if (auto* p = dynamic_cast<CFerrinTrcListView*>(pView)) pList = p;
            if (auto* p = dynamic_cast<CFerrinTrcTreeView*>(pView)) pTree = p;
            if (auto* p = dynamic_cast<CFerrinTrcHexView*>(pView)) pHex = p;
        }
        ASSERT_TRUE(pList && pTree && pHex);
        pDoc->AddView(pHints = new CHintView);
    }
    // Selects the record's row in the list, as a click does.
    void Select(int nIndex) {
        pList->GetListCtrl().SetItemState(nIndex, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // The tree in display order, two blanks per level, "+" before an expanded item's text and
    // "*" before the selected one's.
    std::vector<std::string> Tree() {
        std::vector<std::string> lines;
        CTreeCtrl& tree = pTree->GetTreeCtrl();
        Walk(tree, tree.GetRootItem(), 0, lines);
        return lines;
    }
    void Walk(CTreeCtrl& tree, HTREEITEM hItem, int depth, std::vector<std::string>& lines) {
        for (; hItem; hItem = tree.GetNextSiblingItem(hItem)) {
            std::string line(2 * depth, ' ');
            if (tree.GetItemState(hItem, TVIS_EXPANDED)) line += "+";
            if (tree.GetItemState(hItem, TVIS_SELECTED)) line += "*";
            lines.push_back(line + Text(tree.GetItemText(hItem)));
            Walk(tree, tree.GetChildItem(hItem), depth + 1, lines);
        }
    }
    // The record index of the tree's last announcement (hint 0x80), -1 without one.
    INT_PTR LastTreeHint() const {
        for (auto it = pHints->m_hints.rbegin(); it != pHints->m_hints.rend(); ++it)
            if (it->first == 0x80) return it->second;
        return -1;
    }
    HTREEITEM Find(const char* pszText, int nOccurrence = 1) {
        CTreeCtrl& tree = pTree->GetTreeCtrl();
        std::vector<HTREEITEM> order;
        for (HTREEITEM h = tree.GetRootItem(); h;) {
            order.push_back(h);
            HTREEITEM next = tree.GetChildItem(h);
            while (!next && h) {
                next = tree.GetNextSiblingItem(h);
                if (!next) h = tree.GetParentItem(h);
            }
            h = next;
        }
        for (HTREEITEM h : order)
            if (Text(tree.GetItemText(h)) == pszText && --nOccurrence == 0) return h;
        return nullptr;
    }

    support::TempFolder folder;
    std::string profile = folder.File("Lumaro.ini");
    std::string logPath = folder.File("call.log");
    CFerrinLogDoc* pDoc = nullptr;
    CFerrinTrcListView* pList = nullptr;
    CFerrinTrcTreeView* pTree = nullptr;
    CFerrinTrcHexView* pHex = nullptr;
    CHintView* pHints = nullptr;
};
}  // namespace

const char* const kFrame[] = {"Frame", "  Seq: 00%d", "  Time:   12:34:56:78", "  B:  2", "  LN:  3"};

std::vector<std::string> WithFrame(int nSequence, std::vector<std::string> rest) {
    std::vector<std::string> lines;
    for (const char* p : kFrame) {
        char line[64];
        snprintf(line, sizeof line, p, nSequence);
        lines.push_back(line);
    }
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

TEST_F(TraceDecodeViewsFixture, TreeOfEachRecordKind) {
    OpenLog({Numbered(DchFileRecord(kFromTe, Hex(kSetup)), 0), Numbered(DchFileRecord(kFromTe, Hex(kTeiRequest)), 1),
             Numbered(Layer1FileRecord(14, 6), 2),
             Numbered(TextFileRecord(kTraceAsciiRecord, Bytes{'L', 'i', 'n', 'e', ' ', 'u', 'p'}), 3)});
    const std::vector<std::string> kTrees[] = {
        WithFrame(0, {"Layer 2", "  Source: TE", "  Address: 00-064-C", "  FTYP: I", "  P: 0", "  NS: 000", "  NR: 000",
                      "  CRV: O00001", "  Message: SETUP", "Layer 3",
                      "  1- bearer capabil ", "    Index: 0008", "    #: 04", "    Ln: 03",
                      "    Name: BEARER CAPABIL ", "    Mnemonic: SPEECH",
                      "  2- channel id     ", "    Index: 000D", "    #: 18", "    Ln: 01",
                      "    Name: CHANNEL ID     ", "    Mnemonic: PREFERRED, ANY",
                      "  3- calling number ", "    Index: 0010", "    #: 6C", "    Ln: 06",
                      "    Name: CALLING NUMBER ", "    Mnemonic: 5551",
                      "  4- called number  ", "    Index: 0018", "    #: 70", "    Ln: 05",
                      "    Name: CALLED NUMBER  ", "    Mnemonic: 5552"}),
        // TEI management: layer 2 only, no layer 3 branch.
        WithFrame(1, {"Layer 2", "  Source: TE", "  Address: 63-127-C", "  FTYP: UI", "  P: 0", "  NS: ", "  NR: ",
                      "  CRV: ", "  Message: ID_REQ R:23100 A:127"}),
        WithFrame(2, {"Layer 1", "  Activation Event Code: Layer 1 Activated",
                      "  Activation State: Activated (F7) state"}),
        WithFrame(3, {"Layer 2", "  Source: ", "  Address: ", "  FTYP: ", "  P: ", "  NS: ", "  NR: ", "  CRV: ",
                      "  Message: Line up\n"}),
    };
    for (int i = 0; i < 4; ++i) {
        Select(i);
        EXPECT_EQ(Tree(), kTrees[i]) << "record " << i;
    }
    // The top items carry the record's index, the others 0.
    CTreeCtrl& tree = pTree->GetTreeCtrl();
    EXPECT_EQ(tree.GetItemData(Find("Frame")), 3u);
    EXPECT_EQ(tree.GetItemData(Find("Layer 2")), 3u);
    EXPECT_EQ(tree.GetItemData(tree.GetChildItem(Find("Layer 2"))), 0u);
}

TEST_F(TraceDecodeViewsFixture, ExpandedBranchesAndSelectionAreKeptByKey) {
    OpenLog({Numbered(DchFileRecord(kFromTe, Hex(kSetup)), 0), Numbered(DchFileRecord(kFromTe, Hex(kTeiRequest)), 1),
             Numbered(Layer1FileRecord(14, 6), 2)});
    CTreeCtrl& tree = pTree->GetTreeCtrl();
    Select(1);
    tree.Expand(Find("Layer 2"), TVE_EXPAND);
    Select(0);
    // "Layer 2" open, "Frame" not; the other record's "Layer 3" was never seen open.
    EXPECT_NE(tree.GetItemState(Find("Layer 2"), TVIS_EXPANDED), 0u);
    EXPECT_EQ(tree.GetItemState(Find("Frame"), TVIS_EXPANDED), 0u);
    EXPECT_EQ(tree.GetItemState(Find("Layer 3"), TVIS_EXPANDED), 0u);

    // A selection under the last element survives and lands on the last "Index" item; the tree
    // tells the other views its selection (the item's data: 0 below the top).
    tree.Expand(Find("Layer 3"), TVE_EXPAND);
    tree.Expand(Find("4- called number  "), TVE_EXPAND);
    tree.SelectItem(Find("Index: 0018"));
    pHints->m_hints.clear();
    Select(2);
    Select(0);
    EXPECT_EQ(tree.GetSelectedItem(), Find("Index: 0018"));
    EXPECT_NE(tree.GetItemState(Find("4- called number  "), TVIS_EXPANDED), 0u);
    EXPECT_EQ(LastTreeHint(), INT_PTR(0));

    // A selection under an earlier element is overwritten by the later "Index" items: lost.
    tree.SelectItem(Find("Index: 0008"));
    Select(1);
    Select(0);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);

    // A selected top item announces the record's index.
    tree.SelectItem(Find("Layer 2"));
    EXPECT_EQ(pHints->m_hints.back(), std::make_pair(LPARAM(0x80), INT_PTR(0)));
    Select(1);
    EXPECT_EQ(tree.GetSelectedItem(), Find("Layer 2"));
    EXPECT_EQ(LastTreeHint(), INT_PTR(1));
}

TEST_F(TraceDecodeViewsFixture, ItemKeysAndTheirBuckets) {
    struct KeyCase {
        const char* text;
        const char* key;
    };
    static const KeyCase kKeys[] = {
        {"Seq: 001", "Seq"}, {"1- bearer capabil ", "1- bearer capabil "}, {": x", ""}, {"", ""}, {"Ln: 03", "Ln"}};
    for (const auto& c : kKeys) EXPECT_STREQ(CFerrinTrcTreeView::ItemKey(c.text), c.key) << c.text;
    // Sum of the first three characters over three, then modulo 17: all three layers share one.
    EXPECT_EQ(HashKey<const char*>("Layer 1") % 17, HashKey<const char*>("Layer 3") % 17);
    EXPECT_EQ(HashKey<const char*>("Layer 2"), ('L' + 'a' + 'y') / 3u);
    EXPECT_EQ(HashKey<const char*>("NS"), ('N' + 'S') / 2u);
}

TEST_F(TraceDecodeViewsFixture, NegativeIndexGivesTheEmptySkeletonAndNoDump) {
    OpenLog({Numbered(Layer1FileRecord(14, 6), 0)});
    Select(0);
    EXPECT_FALSE(pHex->m_dump.IsEmpty());
    pDoc->UpdateAllViews(pList, 0x20, reinterpret_cast<CObject*>(INT_PTR(-1)));
    EXPECT_TRUE(pHex->m_dump.IsEmpty());
    const std::vector<std::string> kSkeleton = {"Frame", "  Seq: 000", "  Time:   00:00:00:00", "  B:  0", "  LN:  0",
                                                "Layer 2", "  Source: ", "  Address: ", "  FTYP: ", "  P: ", "  NS: ",
                                                "  NR: ", "  CRV: ", "  Message: "};
    EXPECT_EQ(Tree(), kSkeleton);
    // Hints without bit 0x20 leave both panes as they are.
    pDoc->UpdateAllViews(pList, 0x800, reinterpret_cast<CObject*>(INT_PTR(0)));
    EXPECT_EQ(Tree(), kSkeleton);
    EXPECT_TRUE(pHex->m_dump.IsEmpty());
}

TEST_F(TraceDecodeViewsFixture, HexDumpRowsAndScrollArea) {
    auto Payload = [](int n) {
        Bytes bytes;
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(0x30 + i % 75));
        return bytes;
    };
    OpenLog({Numbered(TextFileRecord(kTraceHexRecord, Payload(1)), 0),
             Numbered(TextFileRecord(kTraceHexRecord, Payload(16)), 1),
             Numbered(TextFileRecord(kTraceHexRecord, Payload(17)), 2),
             Numbered(TextFileRecord(kTraceHexRecord, Payload(260)), 3)});
    // A row: offset and two blanks, byte fields of "XX ", one blank, the characters, CR LF.
    auto Row = [](const char* offset, const char* fields, const char* chars) {
        std::string row = std::string(offset) + "  " + fields;
        row.resize(8 + 48, ' ');
        row += std::string(" ") + chars;
        row.resize(73, ' ');
        return row + "\r\n";
    };
    struct DumpCase {
        int index, rows;
        std::string lastRow;
    };
    const DumpCase kCases[] = {
        {0, 1, Row("0x0000", "30 ", "0")},
        {1, 1, Row("0x0000", "30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F ", "0123456789:;<=>?")},
        {2, 2, Row("0x0010", "40 ", "@")},
        {3, 17, Row("0x0100", "4F 50 51 52 ", "OPQR")},  // bytes 256 to 259
    };
    for (const auto& c : kCases) {
        Select(c.index);
        const std::string dump = Text(pHex->m_dump);
        ASSERT_EQ(dump.size(), 75u * c.rows) << "record " << c.index;
        EXPECT_EQ(dump.substr(dump.size() - 75), c.lastRow) << "record " << c.index;
        // Every row can be scrolled to: the area holds the rows and the blank line below them.
        EXPECT_GE(pHex->GetTotalSize().cy, (c.rows + 1) * pHex->m_lineStep) << "record " << c.index;
        EXPECT_GE(pHex->GetTotalSize().cx, 75 * pHex->m_charWidth);
    }
    EXPECT_GT(pHex->m_lineStep, 0);
    // The long dump scrolls: the bar's range reaches its last row.
    pHex->UpdateWindow();
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(pHex->m_hWnd, SB_VERT, &info));
    EXPECT_GE(info.nMax + 1, 17 * pHex->m_lineStep);
    LOGFONTA font = {};
    GetObjectA(pHex->m_font->m_hObject, sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, "Courier New");
}

TEST_F(TraceDecodeViewsFixture, BothPanesDrawTheSelectedRecord) {
    OpenLog({Numbered(DchFileRecord(kFromTe, Hex(kTeiRequest)), 0), Numbered(DchFileRecord(kFromTe, Hex(kSetup)), 1),
             Numbered(Layer1FileRecord(14, 6), 2)});
    Select(1);
    CTreeCtrl& tree = pTree->GetTreeCtrl();
    tree.Expand(Find("Layer 2"), TVE_EXPAND);
    tree.Expand(Find("Layer 3"), TVE_EXPAND);
    tree.Expand(Find("1- bearer capabil "), TVE_EXPAND);
    tree.SelectItem(Find("Mnemonic: SPEECH"));
    WindowPicture::KeepOnceShown(theApp.m_pMainWnd->m_hWnd, "trace-window");
    // The dump's text on the white background, in its rows.
    const WindowPicture dump = WindowPicture::Drawn(600, 3 * pHex->m_lineStep, [&](CDC& dc) { pHex->OnDraw(&dc); });
    EXPECT_TRUE(dump.HasOtherThan({0, 0, 600, pHex->m_lineStep}, RGB(255, 255, 255)));
    EXPECT_TRUE(dump.HasOtherThan({0, pHex->m_lineStep, 600, 2 * pHex->m_lineStep}, RGB(255, 255, 255)));
    EXPECT_FALSE(dump.HasOtherThan({0, 2 * pHex->m_lineStep, 600, 3 * pHex->m_lineStep}, RGB(255, 255, 255)));
}

TEST_F(TraceDecodeViewsFixture, CardStatisticsOfASavedLogFails) {
    OpenLog({Numbered(Layer1FileRecord(14, 6), 0)});
    support::MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    auto* pMain = static_cast<CMainFrame*>(theApp.m_pMainWnd);
    pMain->SendMessage(WM_COMMAND, MAKEWPARAM(ID_VIEW_CARD_STATISTICS, 0));
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "Command failed.");
    EXPECT_FALSE(pMain->m_bStatsShown);
}
