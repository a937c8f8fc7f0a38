// The Options sheet of the device document: its boxes start from the trace mask and the list's
// scrolling flag; OK stores them, and a changed mask asks whether tracing restarts now.
#include "DocFixture.h"
#include "resource.h"

#include <commctrl.h>
#include <prsht.h>

namespace {

// Answers the next property sheet of the test's thread: reads the boxes it offers, sets them,
// and presses OK or Cancel. A CBT hook sees the sheet when it is activated; the work is done
// from a timer of the sheet's modal loop, once the sheet is complete.
class OptionsSheetDriver {
public:
    struct Boxes {
        int nAscii, nDChannel, nLayer1, nKeepVisible;
    };
    // Must be constructed before the call that shows the sheet, because that call does not return
    // until the sheet is closed. The hook is limited to the current thread, and a single static
    // pointer leads back to the object, so just one driver may exist at a time.
    OptionsSheetDriver(Boxes set, bool bOk) : m_set(set), m_bOk(bOk) {
        s_pDriver = this;
        m_hHook = SetWindowsHookExA(WH_CBT, CbtHook, nullptr, GetCurrentThreadId());
    }
    ~OptionsSheetDriver() {
        UnhookWindowsHookEx(m_hHook);
        s_pDriver = nullptr;
    }
    // -1 means not read yet, which no check box state can be mistaken for: cleared is 0 and
    // checked is 1.
    Boxes offered = {-1, -1, -1, -1};
    bool bAnswered = false;
    std::string strCaption;

private:
    static LRESULT CALLBACK CbtHook(int nCode, WPARAM wParam, LPARAM lParam) {
        // Once m_hSheet is set, later activations are ignored, so the sheet is driven a single
        // time even if it loses and regains activation.
        if (nCode == HCBT_ACTIVATE && s_pDriver != nullptr && s_pDriver->m_hSheet == nullptr) {
            HWND hWnd = reinterpret_cast<HWND>(wParam);
            // Only a property sheet returns a tab control, which tells it from other windows
            // activated on the thread.
            if (PropSheet_GetTabControl(hWnd) != nullptr) {
                s_pDriver->m_hSheet = hWnd;
                // Without a window the timer gets its identifier from the system and passes it to
                // TimerProc.
                SetTimer(nullptr, 0, 1, TimerProc);
            }
        }
        return CallNextHookEx(nullptr, nCode, wParam, lParam);
    }
    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR nId, DWORD) {
        // A timer repeats until it is killed, and a second run would drive the sheet again.
        KillTimer(nullptr, nId);
        if (s_pDriver != nullptr) s_pDriver->Drive();
    }
    static int State(HWND hPage, int nId) {
        return static_cast<int>(SendDlgItemMessageA(hPage, nId, BM_GETCHECK, 0, 0));
    }
    static void Set(HWND hPage, int nId, int nState) {
        SendDlgItemMessageA(hPage, nId, BM_SETCHECK, nState, 0);
    }
    // Reads each page's boxes before changing them, so that offered holds what the document put
    // there.
    void Drive() {
        char szCaption[128] = {};
        GetWindowTextA(m_hSheet, szCaption, sizeof szCaption);
        strCaption = szCaption;
        HWND hTrace = PropSheet_GetCurrentPageHwnd(m_hSheet);
        offered.nAscii = State(hTrace, IDC_ASCII_TRACE);
        offered.nDChannel = State(hTrace, IDC_DCHANNEL_TRACE);
        offered.nLayer1 = State(hTrace, IDC_LAYER1_TRACE);
        Set(hTrace, IDC_ASCII_TRACE, m_set.nAscii);
        Set(hTrace, IDC_DCHANNEL_TRACE, m_set.nDChannel);
        Set(hTrace, IDC_LAYER1_TRACE, m_set.nLayer1);
        // The second page's window is fetched only after it has been selected, as it may not exist
        // before that.
        PropSheet_SetCurSel(m_hSheet, nullptr, 1);
        HWND hView = PropSheet_GetCurrentPageHwnd(m_hSheet);
        offered.nKeepVisible = State(hView, IDC_KEEP_ADDED_ITEM_VISIBLE);
        Set(hView, IDC_KEEP_ADDED_ITEM_VISIBLE, m_set.nKeepVisible);
        // The button press is posted, so the sheet closes after Drive has returned.
        PropSheet_PressButton(m_hSheet, m_bOk ? PSBTN_OK : PSBTN_CANCEL);
        bAnswered = true;
    }

    static OptionsSheetDriver* s_pDriver;
    Boxes m_set;
    bool m_bOk;
    HWND m_hSheet = nullptr;
    HHOOK m_hHook;
};
OptionsSheetDriver* OptionsSheetDriver::s_pDriver = nullptr;

// The trace messages the driver was sent since `after`: their opcodes, oldest first.
std::vector<uint32_t> SentSince(driver_test::DriverClient& driver, uint32_t after) {
    std::vector<uint32_t> opcodes;
    const ZavSimLog log = driver.Log();
    for (uint32_t i = 0; i < log.count; ++i) {
        const ZavSimLogEntry& e = log.entries[i];
        // The caller passes the log's total from before its action, so higher sequence numbers
        // belong to that action.
        if (e.sequence > after && e.request == ZAV_REQ_SEND) opcodes.push_back(e.opcode);
    }
    return opcodes;
}

TEST_F(DeviceDocument, OptionsStoreTheBoxesAndAskBeforeRestartingTheTrace) {
    struct Case {
        const char* pszName;
        DWORD nMaskBefore;
        OptionsSheetDriver::Boxes set;
        bool bOk;
        int nAnswer;               // to the restart question; 0: no question
        uint32_t nEnableStatus;    // reply status of the restart's enable
        DWORD nMaskAfter;
        BOOL bKeepVisibleAfter;
        std::vector<uint32_t> sent;
        const char* pszMessage;    // after the question, or nullptr
    };
    // The mask bits are 0x08 for ASCII, 0x04 for the D channel and 0x10 for layer 1, so 0x1C is
    // all three and 0x14 lacks ASCII. An unchanged mask asks nothing; a restart sends 0x9900, then
    // 0x9800. In the last case the new mask 0x1C stays stored although the enable is refused.
    const Case cases[] = {
        {"only the view box changed", 0x1C, {1, 1, 1, 1}, true, 0, 0, 0x1C, TRUE, {}, nullptr},
        {"all three cleared, restart", 0x1C, {0, 0, 0, 0}, true, IDYES, 0, 0x00, FALSE,
         {0x9900, 0x9800}, nullptr},
        {"D channel only, no restart", 0x1C, {0, 1, 0, 0}, true, IDNO, 0, 0x04, FALSE, {}, nullptr},
        {"cancelled", 0x1C, {0, 0, 0, 1}, false, 0, 0, 0x1C, FALSE, {}, nullptr},
        {"the restart refused", 0x14, {1, 1, 1, 0}, true, IDYES, 3, 0x1C, FALSE, {0x9900, 0x9800},
         "Could not restart trace."},
    };
    CFerrinTrcDoc* pDoc = Open();
    ASSERT_NE(nullptr, pDoc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The cases share one document, so mask, scrolling flag and driver rules are set anew for
        // each.
        pDoc->TraceMask = c.nMaskBefore;
        pDoc->m_bKeepAddedItemVisible = FALSE;
        ASSERT_EQ(0u, driver.ClearRules());
        if (c.nEnableStatus != 0) {
            ASSERT_EQ(0u, driver.AddRule(ZAV_REQ_SEND, 0x9800, ZAV_ACT_REPLY_STATUS, c.nEnableStatus, 1));
        }
        const uint32_t nBefore = driver.Log().total;
        const size_t nSeen = boxes.Seen().size();
        // Answers are queued in the order in which the boxes appear: the restart question, then
        // the failure message.
        if (c.nAnswer != 0) boxes.Answer(c.nAnswer);
        if (c.pszMessage != nullptr) boxes.Answer(IDOK);
        OptionsSheetDriver sheet(c.set, c.bOk);
        pDoc->OnOptions();
        ASSERT_TRUE(sheet.bAnswered);
        EXPECT_EQ("", sheet.strCaption) << "a sheet without caption";
        EXPECT_EQ((c.nMaskBefore & 0x08) ? 1 : 0, sheet.offered.nAscii);
        EXPECT_EQ((c.nMaskBefore & 0x04) ? 1 : 0, sheet.offered.nDChannel);
        EXPECT_EQ((c.nMaskBefore & 0x10) ? 1 : 0, sheet.offered.nLayer1);
        EXPECT_EQ(0, sheet.offered.nKeepVisible);
        EXPECT_EQ(c.nMaskAfter, pDoc->TraceMask);
        EXPECT_EQ(c.bKeepVisibleAfter, pDoc->m_bKeepAddedItemVisible);
        EXPECT_EQ(c.sent, SentSince(driver, nBefore));
        // The exact count also catches a box that the case does not expect.
        ASSERT_EQ(nSeen + (c.nAnswer != 0 ? 1 : 0) + (c.pszMessage != nullptr ? 1 : 0), boxes.Seen().size());
        if (c.nAnswer != 0) {
            const support::MessageBoxSeen& question = boxes.Seen()[nSeen];
            EXPECT_EQ("Trace must be stopped and restarted before the new settings are activated.\n"
                      "Do you want to reinitialize trace now?",
                      question.text);
            EXPECT_EQ("Information", question.caption);
            EXPECT_EQ(UINT(MB_ICONEXCLAMATION), question.icon);
            EXPECT_EQ((std::vector<int>{IDYES, IDNO}), question.buttons);
        }
        if (c.pszMessage != nullptr) {
            EXPECT_EQ(c.pszMessage, boxes.Seen().back().text);
        }
    }
    pDoc->OnCloseDocument();
}

}  // namespace
